#pragma once

#include <array>
#include <cstdint>

#include "engine/geometry.h"
#include "engine/surface.h"

namespace Interface {
// The five translucent toggles of hide-interface mode in the top right corner: radar, icons,
// buttons, status window and end of turn.
class ControlPanel {
 public:
  static ControlPanel& Get();

  void SetPos(std::int16_t x, std::int16_t y);
  const Rect& GetArea() const { return area_; }
  // Takes the pictures again for the interface look.
  void ResetTheme();
  void Redraw();
  void QueueEventProcessing(int& result);

 private:
  ControlPanel();

  Rect area_{-1, -1, 180, 36};
  // Radar, icons, buttons, status, end.
  std::array<Surface, 5> pictures_;
  std::array<Rect, 5> rects_;
  std::uint8_t alpha_ = 130;
};
}  // namespace Interface
