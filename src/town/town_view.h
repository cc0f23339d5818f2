#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "resources/sprite.h"

class Castle;

// The picture of a town at the top of the castle screen and the rectangles that take its clicks.
namespace CastleDialog {
// Handed to every animated sprite of the town; advances with each drawing of the town and each fade step.
extern std::uint32_t animation_ticket;

// One building of the race in drawing order; coord is on the screen, the contour's offset is from the origin.
struct builds_t {
  std::uint32_t building = 0;
  Rect coord{-1, -1, 0, 0};
  Sprite contour;
};

// Every building of the castle's race in drawing order, built or not, then building 0 with no rectangle.
class BuildingCache {
 public:
  BuildingCache(const Castle& castle, const Point& origin);

  // The first entry's rectangle; the empty rectangle of building 0 when the race has no such building.
  const Rect& GetRect(std::uint32_t building) const;

  std::vector<builds_t>::iterator begin() { return entries_.begin(); }
  std::vector<builds_t>::iterator end() { return entries_.end(); }
  std::vector<builds_t>::const_iterator begin() const { return entries_.begin(); }
  std::vector<builds_t>::const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }

 private:
  std::vector<builds_t> entries_;
};

// The click rectangle moved by origin; (-1, -1, 0, 0), unmoved, when the race has none.
Rect GetBuildingRect(std::uint8_t race, std::uint32_t building, const Point& origin);
// The race's town picture at origin; empty at origin for a race outside the six.
Rect GetTownArea(std::uint8_t race, const Point& origin);
// The sprite at origin + its offset, only where it falls inside the town picture.
void BlitInArea(const Sprite& sprite, const Point& origin, std::uint8_t race);
// Exactly one building bit other than the Thieves' Guild.
bool IsFlashable(std::uint32_t building);
// The banner with the town's name under the picture.
void DrawTownName(const Castle& castle, const Point& origin);
}  // namespace CastleDialog
