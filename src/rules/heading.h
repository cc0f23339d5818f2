#pragma once

#include <cstdint>

// The eight neighbours of a map tile, and the tile itself.
namespace Heading {
enum heading_t : std::uint16_t {
  NONE = 0,
  TOP_LEFT = 0x001,
  TOP = 0x002,
  TOP_RIGHT = 0x004,
  RIGHT = 0x008,
  BOTTOM_RIGHT = 0x010,
  BOTTOM = 0x020,
  BOTTOM_LEFT = 0x040,
  LEFT = 0x080,
  CENTER = 0x100,
};

// Plain English, for debug texts.
const char* String(std::uint32_t direction);
heading_t Reflect(std::uint32_t direction);
// The direction in which the tile `to` lies next to `from` on the current map; NONE when it is not a neighbour.
heading_t GetFromIndexes(std::int32_t from, std::int32_t to);
// Whether a figure facing `from` turns clockwise to face `to`.
bool TurnsClockwise(std::uint32_t from, std::uint32_t to);
}  // namespace Heading
