#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "gui/button.h"
#include "resources/icn.h"

namespace Game {
// The title background centred on the display; its corner is the origin of every menu screen.
// Hides the cursor and sets the pointer; the caller shows it.
Point DrawTitleBackground();

// One entry of a button column of the menu screens.
struct MenuEntry {
  Point offset;  // from the origin
  ICN::icn_t icn;
  std::uint16_t released;
  std::uint16_t pressed;
  int hot_key;         // a Game::HotKeyEvent, EVENT_NONE for none
  const char* header;  // the help shown on a right press; null for none
  const char* help;
  int result;  // what a click or the hot key answers
  bool disabled;
};

// The title background, the red panel and a column of buttons: the screens between the main menu
// and the scenario setup.
class MenuColumn {
 public:
  explicit MenuColumn(std::vector<MenuEntry> entries);

  // One pass of input on the buttons: the result of a click or hot key, else 0. A right press shows
  // the entry's help.
  int QueueEventProcessing();
  const Point& Origin() const { return origin_; }

 private:
  std::vector<MenuEntry> entries_;
  std::vector<SpriteButton> buttons_;
  Point origin_;
};
}  // namespace Game
