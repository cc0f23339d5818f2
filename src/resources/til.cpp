/*
 * Turns a tile set into its chunk name through a table indexed by enumerator.
 */
#include "resources/til.h"

#include <array>

namespace TIL {

const char* GetString(til_t til) {
  static constexpr std::array<const char*, UNKNOWN> kNames = {"CLOF32.TIL", "GROUND32.TIL", "STON.TIL"};
  return til < UNKNOWN ? kNames[til] : nullptr;
}

}  // namespace TIL
