#pragma once

// The hot-key events: numbered 1 to 63 as in the key-binding file, each bound to one key code.
namespace Game {
enum HotKeyEvent : int {
  EVENT_NONE = 0,
  EVENT_DEFAULT_READY = 15,
  EVENT_DEFAULT_EXIT = 16,
  EVENT_DEFAULT_LEFT = 17,
  EVENT_DEFAULT_RIGHT = 18,
};

// True only in a pass whose key press is the key bound to the event.
bool isHotKeyPressed(int event);
}  // namespace Game
