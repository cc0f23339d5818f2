/*
 * Numbers the luck steps from -3 to 3 and declares their text lookups.
 */
#pragma once

#include <cstdint>

namespace Luck {
enum luck_t : std::int8_t {
  CURSED = -3,
  AWFUL = -2,
  BAD = -1,
  NORMAL = 0,
  GOOD = 1,
  GREAT = 2,
  IRISH = 3,
};

const char* String(int luck);
const char* Description(int luck);
}  // namespace Luck
