#pragma once

#include <cstdint>

#include "engine/geometry.h"

class Sprite;
class Surface;

namespace Interface {
// The adventure screen's map view: the window of visible tiles and where a tile lands on the screen.
class GameArea {
 public:
  static GameArea& Get();

  // The visible tiles, in map points.
  const Rect& GetTilesRect() const;
  // Draws at the tile's screen position plus (ox, oy); false when nothing of it is visible.
  bool BlitOnTile(Surface& dst, const Surface& sprite, std::int16_t ox, std::int16_t oy, const Point& tile) const;
  // The same at the sprite's own offsets.
  bool BlitOnTile(Surface& dst, const Sprite& sprite, const Point& tile) const;
};
}  // namespace Interface
