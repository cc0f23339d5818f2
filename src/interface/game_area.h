#pragma once

#include <cstdint>

#include "engine/geometry.h"
#include "engine/sdl_system.h"

class Sprite;
class Surface;

namespace Interface {
// The adventure screen's map view: a rectangle of the display showing a window of map tiles,
// scrolled pixel by pixel or jumped to a centre.
class GameArea {
 public:
  enum scroll_t : std::uint8_t { SCROLL_LEFT = 0x01, SCROLL_RIGHT = 0x02, SCROLL_TOP = 0x04, SCROLL_BOTTOM = 0x08 };
  // What Redraw draws besides the ground.
  enum level_t : std::uint8_t {
    LEVEL_BOTTOM = 0x01,
    LEVEL_TOP = 0x02,
    LEVEL_HEROES = 0x04,
    LEVEL_OBJECTS = 0x08,
    LEVEL_FOG = 0x20,
    LEVEL_ALL = 0xFF,
  };

  static GameArea& Get();

  // Places the view for the display and the options: the whole screen in hide-interface mode,
  // inside the frame otherwise.
  void Build();
  void SetAreaPosition(std::int16_t x, std::int16_t y, std::uint16_t w, std::uint16_t h);
  // The view on the display, in pixels.
  const Rect& GetArea() const { return area_position_; }
  // The window of tiles drawn: its first tile in map points and its size in tiles. Never larger
  // than the map, and always inside it.
  const Rect& GetTilesRect() const { return rect_maps_; }
  // Where the window's first tile lands on the display.
  const Point& GetTilesOrigin() const { return tiles_origin_; }
  const Point& GetScrollOffset() const { return scroll_offset_; }

  // The map index under a display point; -1 outside the map.
  std::int32_t GetIndexFromMousePoint(const Point& p) const;

  void SetCenter(std::int16_t x, std::int16_t y);
  void SetCenter(const Point& tile) { SetCenter(tile.x, tile.y); }

  // Asks for one scroll step; a direction that cannot move is refused.
  void SetScroll(std::uint8_t direction);
  bool NeedScroll() const { return scroll_direction_ != 0; }
  void Scroll();
  // The arrow cursor of the pending direction, 0 for none.
  std::uint16_t GetScrollCursor() const;
  void SetUpdateCursor() { update_cursor_ = true; }

  void Redraw(Surface& dst, std::uint8_t levels) const;
  // Only the tiles of part: x, y from the window's first tile, w, h in tiles.
  void Redraw(Surface& dst, std::uint8_t levels, const Rect& part) const;

  // Draws at the tile's screen position plus (ox, oy), clipped to the view; false when nothing of
  // it is visible.
  bool BlitOnTile(Surface& dst, const Surface& sprite, std::int16_t ox, std::int16_t oy, const Point& tile) const;
  // The same at the sprite's own offsets.
  bool BlitOnTile(Surface& dst, const Sprite& sprite, const Point& tile) const;

  // The visible part, in the image's own coordinates, of a w x h image placed at dst; dst moves to
  // where that part starts. Empty when nothing shows.
  static void ClipToArea(Rect& src, Point& dst, std::uint16_t w, std::uint16_t h);
  static void ClipToArea(Rect& src, std::int16_t& x, std::int16_t& y, std::uint16_t w, std::uint16_t h);

  // The pointer over the view: the cursor for its tile, clicks on the tile, drag scrolling.
  void QueueEventProcessing();

  // The obelisk puzzle's picture: the land around the tile, without heroes, objects or fog.
  static void GenerateUltimateArtifactAreaSurface(std::int32_t index, Surface& sf);

 private:
  GameArea() = default;
  // The largest pixel offset that still fills the view, for each direction.
  std::int16_t MaxOffsetX() const;
  std::int16_t MaxOffsetY() const;
  void UpdateTilesOrigin();
  void DragScroll();
  void RedrawRoute(Surface& dst, const Rect& part) const;

  Rect area_position_{-1, -1, 0, 0};
  Rect rect_maps_{-1, -1, 0, 0};
  Point tiles_origin_;
  Point scroll_offset_;
  std::int32_t old_index_ = -1;
  std::uint8_t scroll_direction_ = 0;
  std::uint8_t scroll_step_ = 8;
  std::uint8_t tail_x_ = 0;
  std::uint8_t tail_y_ = 0;
  bool update_cursor_ = false;
  SDL::Time scroll_time_;
};
}  // namespace Interface
