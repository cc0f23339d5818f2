#pragma once

#include <cstdint>

// Map geometry on the current world's width and height.
namespace Maps {
// The neighbour of a tile in a direction, by plain arithmetic: test isValidDirection first.
std::int32_t GetDirectionIndex(std::int32_t from, std::uint16_t direction);
// Whether the neighbour of a tile in a direction lies on the map.
bool isValidDirection(std::int32_t from, std::uint16_t direction);
}  // namespace Maps
