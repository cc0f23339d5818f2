/*
 * Logs the query and returns false for every sprite, so callers see none as passable.
 */
#include <cstdio>

#include "world/sprite_passability.h"

namespace Maps {

bool isSpritePassable(ICN::icn_t, uint8_t, uint16_t) {
  std::fputs("pending: Maps::isSpritePassable\n", stderr);
  return false;
}

}  // namespace Maps
