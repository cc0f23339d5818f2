#pragma once

#include <functional>
#include <optional>

#include "engine/geometry.h"
#include "gui/window.h"
#include "town/compact_castle_screen.h"

class Castle;

// What every compact castle screen opens with and starts each pass with: the window over the saved screen, the
// stone background, the exit button and the column of screen buttons.
class CompactScreenFrame {
 public:
  // Hides the cursor, sets the pointer look and draws the window and its stone; the controls come later, over
  // the screen's own drawing.
  CompactScreenFrame(const Castle& castle, bool readonly, CompactScreen::screen_t own);

  const Rect& GetArea() const { return area_; }
  void DrawControls() const;
  // The start of a pass: the screen that the exit or another screen's button asks for; none to go on.
  std::optional<CompactScreen::screen_t> Pass();

 private:
  BorderedWindow window_;
  Rect area_;
  Rect exit_;
  CompactScreenButtons buttons_;
  CompactScreen::screen_t own_;
  bool readonly_;
};

// The end of drawing: the cursor shown and the display flipped.
void ShowCursorAndFlip();
// A compact screen's loop: each pass names the screen to show next, or none to go on; a pass that hid the cursor to
// redraw gets it shown again.
CompactScreen::screen_t RunPasses(const std::function<std::optional<CompactScreen::screen_t>()>& pass);
