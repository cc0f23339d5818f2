#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/sprite_cursor.h"
#include "engine/surface.h"
#include "interface/panel_window.h"

namespace Interface {
// The mini map: the whole map in 144 x 144 pixels by ground colour, the owners' colours of towns,
// heroes and captured objects, the fog blacked out, and a dotted rectangle where the view is.
class Radar : public PanelWindow {
 public:
  static Radar& Get();

  // Surfaces for the map being played and the view's size; paints the map picture.
  void Build();
  void SetPos(std::int16_t x, std::int16_t y) { PlaceWindow(x, y); }
  // While hidden the fixed picture shows instead of the map.
  void SetHide(bool hide) { hide_ = hide; }

  void Redraw();
  // The map picture with the spots the colour sees.
  void RedrawObjects(std::uint32_t color);
  // The view rectangle.
  void RedrawCursor();
  void QueueEventProcessing();

  // The spot of a colour (0 neutral), null for any other value.
  const Surface* GetColor(std::uint32_t color) const;
  // The palette index of a ground on the map picture; 0 for a value that is not a ground.
  static std::uint8_t GetPaletteIndexFromGround(std::uint16_t ground);

 private:
  Radar();
  void Generate();
  // Pixels of the map picture for tile i: its corner and the spot's side.
  Point TileCorner(std::int32_t index) const;

  Surface sprite_area_;
  Surface cursor_surface_;
  std::unique_ptr<SpriteCursor> cursor_area_;
  // Blue, green, red, yellow, orange, purple, neutral and the fog.
  std::array<Surface, 8> spots_;
  std::array<std::uint32_t, 8> spot_pixels_{};
  std::uint16_t spot_size_ = 2;
  bool hide_ = true;
};
}  // namespace Interface
