/*
 * Turns a difficulty value into its translated name by indexing kNames; values of 5 and above give
 * "Unknown".
 */
#include "rules/difficulty.h"

#include <array>

#include "engine/translation.h"

namespace {
constexpr std::array<const char*, 5> kNames{
    "difficulty|Easy", "difficulty|Normal", "difficulty|Hard", "difficulty|Expert", "difficulty|Impossible",
};
}  // namespace

const char* Difficulty::String(std::uint32_t difficulty) {
  return difficulty < kNames.size() ? _(kNames[difficulty]) : "Unknown";
}
