#pragma once

#include <cstdint>

#include "engine/geometry.h"

// Map geometry on the current world's width and height.
namespace Maps {
// The neighbour of a tile in a direction, by plain arithmetic: test isValidDirection first.
std::int32_t GetDirectionIndex(std::int32_t from, std::uint16_t direction);
// Whether the neighbour of a tile in a direction lies on the map.
bool isValidDirection(std::int32_t from, std::uint16_t direction);

// The tile an object occupies.
class Position {
 public:
  explicit Position(const Point& center = Point()) : center_(center) {}

  const Point& GetCenter() const { return center_; }
  void SetCenter(const Point& center) { center_ = center; }

 protected:
  Point center_;
};
}  // namespace Maps
