/*
 * Names the speed steps and works out the slowed and hasted step, where any value past INSTANT
 * counts as standing.
 */
#include "rules/speed.h"

#include <algorithm>
#include <array>

#include "engine/translation.h"

namespace {
constexpr std::array<const char*, 10> kNames{
    "speed|Standing", "speed|Crawling",  "speed|Very Slow",  "speed|Slow",    "speed|Average",
    "speed|Fast",     "speed|Very Fast", "speed|Ultra Fast", "speed|Blazing", "speed|Instant",
};
}  // namespace

const char* Speed::String(std::uint32_t speed) { return speed < kNames.size() ? _(kNames[speed]) : "Unknown"; }

std::uint8_t Speed::GetSlowed(std::uint32_t speed) {
  if (speed == STANDING || speed > INSTANT) return STANDING;
  // Rounding up keeps a crawling unit moving: 1 stays 1, and 5 becomes 3.
  return static_cast<std::uint8_t>((speed + 1) / 2);
}

std::uint8_t Speed::GetHasted(std::uint32_t speed) {
  if (speed == STANDING || speed > INSTANT) return STANDING;
  return static_cast<std::uint8_t>(std::min<std::uint32_t>(speed + 2, INSTANT));
}
