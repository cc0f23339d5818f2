/*
 * Places, frames and drags a panel that floats when the interface is hidden and is a plain
 * rectangle otherwise. PlaceWindow sets the inner area, the border and the saved position
 * together, and the other methods read them. Drag moves just an outline and returns the new outer
 * origin, leaving the window where it was.
 */
#include "interface/panel_window.h"

#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/sprite_cursor.h"
#include "engine/surface.h"
#include "gui/cursor.h"
#include "interface/map_screen.h"

namespace Interface {
namespace {
constexpr std::uint8_t kDragOutlineColor = 112;
constexpr std::int16_t kFrameWidth = 16;
}  // namespace

PanelWindow::PanelWindow(const Rect& area, SavePosition save, ShowFlag shown)
    : area_(area), save_(save), shown_(shown) {}

const Rect& PanelWindow::GetArea() const {
  return Settings::Get().ExtGameHideInterface() && border_.isPlaced() ? border_.GetOuterRect() : area_;
}

void PanelWindow::PlaceWindow(std::int16_t x, std::int16_t y) {
  Settings& conf = Settings::Get();
  if (!conf.ExtGameHideInterface()) {
    area_.x = x;
    area_.y = y;
    return;
  }
  // From here (x, y) is the outer origin: (464, 40) puts the inner area at (480, 56). The clamped
  // outer origin is what gets saved.
  ClampPanelPosition(area_, x, y);
  area_.x = static_cast<std::int16_t>(x + kFrameWidth);
  area_.y = static_cast<std::int16_t>(y + kFrameWidth);
  border_.Place(x, y, area_.w, area_.h);
  (conf.*save_)(Point(x, y));
}

bool PanelWindow::isHidden() const {
  const Settings& conf = Settings::Get();
  return conf.ExtGameHideInterface() && !(conf.*shown_)();
}

void PanelWindow::DrawFrame() {
  if (Settings::Get().ExtGameHideInterface()) border_.DrawStandardFrame();
}

std::optional<Point> PanelWindow::Drag() {
  if (!Settings::Get().ExtGameHideInterface() || isHidden() || !border_.isPlaced()) return std::nullopt;
  LocalEvent& le = LocalEvent::Get();
  if (!le.MousePressLeft(border_.GetTopStrip())) return std::nullopt;

  const Rect outer = border_.GetOuterRect();
  Surface outline(outer.w, outer.h);
  Cursor::DrawFrame(outline, kDragOutlineColor, false);
  SpriteCursor frame(outline, outer.x, outer.y);
  // Keeps the grabbed point under the pointer: a window at (464, 40) grabbed at (500, 45) and
  // released at (300, 105) yields (264, 100).
  const Point offset = le.GetMouseCursor() - Point(outer.x, outer.y);

  Cursor& cursor = Cursor::Get();
  Display& display = Display::Get();
  cursor.Hide();
  frame.Show();
  cursor.Show();
  display.Flip();
  while (le.HandleEvents() && le.MousePressLeft()) {
    if (!le.MouseMotion()) continue;
    cursor.Hide();
    frame.Move(le.GetMouseCursor() - offset);
    cursor.Show();
    display.Flip();
  }
  // The cursor is still hidden on return, and nothing is flipped after the outline goes.
  cursor.Hide();
  frame.Hide();
  return le.GetMouseCursor() - offset;
}
}  // namespace Interface
