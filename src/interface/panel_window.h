#pragma once

#include <cstdint>
#include <optional>

#include "engine/geometry.h"
#include "gui/window.h"

class Settings;

namespace Interface {
// What the radar, the icons, the buttons and the status window share: a framed window that floats
// over the map in hide-interface mode, where the player shows, hides and drags it.
class PanelWindow {
 public:
  using SavePosition = void (Settings::*)(const Point&);
  using ShowFlag = bool (Settings::*)() const;

  PanelWindow(const Rect& area, SavePosition save, ShowFlag shown);
  PanelWindow(const PanelWindow&) = delete;
  PanelWindow& operator=(const PanelWindow&) = delete;

  // The outer frame once placed in hide-interface mode, else the inner area.
  const Rect& GetArea() const;
  const Rect& GetInnerArea() const { return area_; }

 protected:
  // Classic mode: (x, y) is the area's origin. Hide-interface mode: the frame's outer origin,
  // clamped onto the display and kept in the settings.
  void PlaceWindow(std::int16_t x, std::int16_t y);
  // Hide-interface mode with the window hidden: nothing drawn, no events taken.
  bool isHidden() const;
  // The frame, in hide-interface mode only.
  void DrawFrame();
  // The drag of the frame's top strip, run when the left button is held there: the outer origin
  // of the drop, or nothing when no drag started.
  std::optional<Point> Drag();

  Rect area_;
  BorderedWindow border_;

 private:
  SavePosition save_;
  ShowFlag shown_;
};
}  // namespace Interface
