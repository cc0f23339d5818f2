#pragma once

#include <cstdint>

// The colours of barriers and tents on the adventure map; these are not player colours.
namespace BarrierColor {
enum color_t : std::uint8_t {
  NONE = 0,
  AQUA = 0x01,
  BLUE = 0x02,
  BROWN = 0x04,
  GOLD = 0x08,
  GREEN = 0x10,
  ORANGE = 0x20,
  PURPLE = 0x40,
  RED = 0x80,
};

// From the colour byte of a barrier or tent object in a scenario file.
color_t GetFromMP2(std::uint8_t value);
const char* String(std::uint32_t color);
}  // namespace BarrierColor
