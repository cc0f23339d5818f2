/*
 * Names the seven morale steps, symmetric around 0, and declares their texts.
 */
#pragma once

#include <cstdint>

namespace Morale {
enum morale_t : std::int8_t {
  TREASON = -3,
  AWFUL = -2,
  POOR = -1,
  NORMAL = 0,
  GOOD = 1,
  GREAT = 2,
  BLOOD = 3,
};

const char* String(int morale);
const char* Description(int morale);
}  // namespace Morale
