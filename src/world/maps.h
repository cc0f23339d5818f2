#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

// Map geometry on the current world's width and height: indexes, points, directions, scans and fog.
// A map index is x + y * width; -1 means no tile. Directions are Heading::heading_t bits.
namespace Maps {
std::int32_t GetIndexFromAbsPoint(std::int16_t x, std::int16_t y);
std::int32_t GetIndexFromAbsPoint(const Point& point);
bool isValidAbsPoint(std::int16_t x, std::int16_t y);
bool isValidAbsPoint(const Point& point);
bool isValidAbsIndex(std::int32_t index);

// The neighbour of a tile in a direction, by plain arithmetic: test isValidDirection first.
std::int32_t GetDirectionIndex(std::int32_t from, std::uint16_t direction);
// Whether the neighbour of a tile in a direction lies on the map.
bool isValidDirection(std::int32_t from, std::uint16_t direction);
// Eight-way steps between two tiles, ground ignored.
std::uint16_t GetStepDistance(std::int32_t a, std::int32_t b);

// The directions, not in exclude, whose neighbour holds the MP2::object_t.
std::uint16_t GetDirectionsToObject(std::int32_t center, std::uint8_t object, std::uint16_t exclude);
// The directions from which monster stacks guard the tile; 0 when it is unguarded.
std::uint16_t GetTileProtection(std::int32_t index);
// Fills out with the tiles around center that hold the object, nearest ring first; whether any was found.
bool FindObjectsInRadius(std::int32_t center, std::uint8_t object, std::uint16_t radius,
                         std::vector<std::int32_t>& out);
// The directions whose neighbour lies off the map or has a ground bit of the mask.
std::uint16_t GetDirectionsToGround(std::int32_t center, std::uint16_t ground);
std::uint8_t CountDirectionsToGround(std::int32_t center, std::uint16_t ground);
// The OR of the ground bits most common among the eight neighbours.
std::uint16_t GetMostCommonGround(std::int32_t center);

// Clears the colour's fog in a square with its corners cut off; computer kingdoms see farther.
void ClearFog(std::int32_t index, std::uint8_t radius, std::uint32_t color);

// Translated mine name by Resource::resource_t bit.
const char* GetMineName(std::uint8_t resource);
// Translated size name by map width.
const char* SizeString(std::uint16_t width);

// The map animation tick, raised once per animation step.
std::uint32_t AnimationTick();
void IncreaseAnimationTick();

// The tile an object occupies; for a castle, its entrance.
class Position {
 public:
  explicit Position(const Point& center = Point()) : center_(center) {}

  const Point& GetCenter() const { return center_; }
  void SetCenter(const Point& center) { center_ = center; }
  // -1 when both coordinates are negative.
  std::int32_t GetIndex() const;
  // An index off the map gives (-1, -1).
  void SetIndex(std::int32_t index);
  bool isPosition(std::int32_t index) const { return GetIndex() == index; }

 protected:
  Point center_;
};
}  // namespace Maps
