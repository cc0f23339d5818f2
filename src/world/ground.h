#pragma once

#include <cstdint>

// The ground types of map tiles, and the cost of stepping onto a tile.
namespace Maps::Ground {
enum ground_t : std::uint16_t {
  UNKNOWN = 0x0000,
  DESERT = 0x0001,
  SNOW = 0x0002,
  SWAMP = 0x0004,
  WASTELAND = 0x0008,
  BEACH = 0x0010,
  LAVA = 0x0020,
  DIRT = 0x0040,
  GRASS = 0x0080,
  WATER = 0x0100,
  ALL = DESERT | SNOW | SWAMP | WASTELAND | BEACH | LAVA | DIRT | GRASS,
};

// Translated name; any value but a single ground bit gives "Water".
const char* String(std::uint16_t ground);

// Move points for a straight step onto the tile, for a hero of that Pathfinding level (0 none ... 3 expert).
std::uint16_t GetBasePenalty(std::int32_t index, std::uint8_t pathfinding);
// A step's move points from the tile's base penalty: diagonals cost base * 1.44, truncated.
constexpr std::uint16_t StepPenalty(std::uint16_t base, std::uint16_t direction) {
  constexpr std::uint16_t kDiagonals = 0x01 | 0x04 | 0x10 | 0x40;
  return (direction & kDiagonals) ? static_cast<std::uint16_t>(base * 144 / 100) : base;
}

// Move points for a step onto the tile in direction (diagonals cost 1.44 times); 0xFFFF for direction 0.
std::uint16_t GetPenalty(std::int32_t index, std::uint16_t direction, std::uint8_t pathfinding);
}  // namespace Maps::Ground
