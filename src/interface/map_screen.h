#pragma once

#include <atomic>
#include <cstdint>

#include "engine/geometry.h"
#include "gui/text.h"

class Surface;

namespace Interface {
class GameArea;
class Radar;
class IconsPanel;
class ButtonsPanel;
class StatusWindow;
class ScreenFrame;
class ControlPanel;

// The parts of the adventure screen to draw again, ORed together.
enum redraw_t : std::uint8_t {
  REDRAW_RADAR = 0x01,
  REDRAW_HEROES = 0x02,
  REDRAW_CASTLES = 0x04,
  REDRAW_ICONS = REDRAW_HEROES | REDRAW_CASTLES,
  REDRAW_BUTTONS = 0x08,
  REDRAW_STATUS = 0x10,
  REDRAW_BORDER = 0x20,
  // In hide-interface mode also the control panel.
  REDRAW_GAMEAREA = 0x40,
  REDRAW_ALL = 0x7F,
};

// A palette colour as a pixel of dst: the display's format may differ from the one the palette
// table is kept in.
std::uint32_t PaletteColor(const Surface& dst, std::uint8_t index);

// Drawing of the adventure screen is switched off (computer turns without a screen).
bool NoGUI();
// The thickness of the frame and of the screen-edge scroll strips: 16 pixels, 12 on small screens.
std::uint16_t BorderWidth();
// Keeps a floating window, whose inner area is w x h, from being dropped off the display: (x, y) is
// its outer origin.
void ClampPanelPosition(const Rect& area, std::int16_t& x, std::int16_t& y);

// The adventure screen: the map view, the radar, the icons, the buttons, the status window, the
// frame and, in hide-interface mode, the control panel. Each part is a singleton of its own; this
// composite lays them out and draws what was asked for, in a fixed order.
class MapScreen {
 public:
  static MapScreen& Get();
  MapScreen(const MapScreen&) = delete;
  MapScreen& operator=(const MapScreen&) = delete;

  // Lays the panels and the scroll strips out for the display and the options as they are now; a
  // game calls it once its video mode is set.
  void Reset();

  // Safe from any thread: the status window's timer asks for its redraw from SDL's timer thread.
  void SetRedraw(std::uint8_t bits) { redraw_.fetch_or(bits); }
  bool GetRedraw() const { return redraw_.load() != 0; }
  // Draws what is pending or forced; the caller hides the cursor before, shows it and flips after.
  void Redraw(std::uint8_t force = 0);

  const Rect& GetScrollLeft() const { return scroll_left_; }
  const Rect& GetScrollRight() const { return scroll_right_; }
  const Rect& GetScrollTop() const { return scroll_top_; }
  const Rect& GetScrollBottom() const { return scroll_bottom_; }

  // The tile the player picks for Dimension Door, or -1.
  std::int32_t GetDimensionDoorDestination(std::int32_t from, std::uint32_t distance, bool water);
  // "mem. usage: ...Kb, cur. time: hh:mm:ss" at (x, y).
  void RedrawSystemInfo(std::int16_t x, std::int16_t y, std::uint32_t usage);

 private:
  MapScreen();
  void MemoryLimitCheck(std::uint32_t usage);

  GameArea& game_area_;
  Radar& radar_;
  IconsPanel& icons_panel_;
  ButtonsPanel& buttons_panel_;
  StatusWindow& status_window_;
  ScreenFrame& border_window_;
  ControlPanel& control_panel_;
  std::atomic<std::uint8_t> redraw_{0};
  Rect scroll_left_{-1, -1, 0, 0};
  Rect scroll_right_{-1, -1, 0, 0};
  Rect scroll_bottom_{-1, -1, 0, 0};
  Rect scroll_top_{-1, -1, 0, 0};
  TextItem system_info_;
};

// The number of icon rows of the classic layout for a display height: 4, 7 or 8.
std::uint8_t ClassicIconRows(std::uint16_t display_height);
}  // namespace Interface
