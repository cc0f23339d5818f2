#pragma once

#include <array>
#include <cstdint>
#include <string>

// The hot-key events: numbered 1 to 63 as in the key-binding file, each bound to one key code.
namespace Game {
enum HotKeyEvent : int {
  EVENT_NONE = 0,
  EVENT_BUTTON_NEWGAME = 1,
  EVENT_BUTTON_LOADGAME = 2,
  EVENT_BUTTON_HIGHSCORES = 3,
  EVENT_BUTTON_CREDITS = 4,
  EVENT_BUTTON_STANDARD = 5,
  EVENT_BUTTON_CAMPAIN = 6,
  EVENT_BUTTON_MULTIGAME = 7,
  EVENT_BUTTON_SETTINGS = 8,
  EVENT_BUTTON_SELECT = 9,
  EVENT_BUTTON_HOTSEAT = 10,
  EVENT_BUTTON_NETWORK = 11,
  EVENT_BUTTON_HOST = 12,
  EVENT_BUTTON_GUEST = 13,
  EVENT_BUTTON_BATTLEONLY = 14,
  EVENT_DEFAULT_READY = 15,
  EVENT_DEFAULT_EXIT = 16,
  EVENT_DEFAULT_LEFT = 17,
  EVENT_DEFAULT_RIGHT = 18,
  EVENT_SYSTEM_FULLSCREEN = 19,
  EVENT_SYSTEM_SCREENSHOT = 20,
  EVENT_SYSTEM_DEBUG1 = 21,
  EVENT_SYSTEM_DEBUG2 = 22,
  EVENT_SLEEP_HERO = 23,
  EVENT_END_TURN = 24,
  EVENT_NEXT_HERO = 25,
  EVENT_NEXT_TOWN = 26,
  EVENT_CONTINUE_MOVE = 27,
  EVENT_SAVE_GAME = 28,
  EVENT_LOAD_GAME = 29,
  EVENT_SHOW_FILE_DIALOG = 30,
  EVENT_SHOW_PUZZLE_MAPS = 31,
  EVENT_SHOW_GAME_INFO = 32,
  EVENT_DIG_ARTIFACT = 33,
  EVENT_CAST_SPELL = 34,
  EVENT_DEFAULT_ACTION = 35,
  EVENT_OPEN_FOCUS = 36,
  EVENT_SHOW_SYSTEM_OPTIONS = 37,
  EVENT_BATTLE_CAST_SPELL = 38,
  EVENT_BATTLE_RETREAT = 39,
  EVENT_BATTLE_SURRENDER = 40,
  EVENT_BATTLE_AUTO_SWITCH = 41,
  EVENT_BATTLE_OPTIONS = 42,
  EVENT_BATTLE_HARD_SKIP = 43,
  EVENT_BATTLE_SOFT_SKIP = 44,
  EVENT_MOVE_LEFT = 45,
  EVENT_MOVE_RIGHT = 46,
  EVENT_MOVE_TOP = 47,
  EVENT_MOVE_BOTTOM = 48,
  EVENT_MOVE_TOP_LEFT = 49,
  EVENT_MOVE_TOP_RIGHT = 50,
  EVENT_MOVE_BOTTOM_LEFT = 51,
  EVENT_MOVE_BOTTOM_RIGHT = 52,
  EVENT_SCROLL_LEFT = 53,
  EVENT_SCROLL_RIGHT = 54,
  EVENT_SCROLL_UP = 55,
  EVENT_SCROLL_DOWN = 56,
  EVENT_CONTROL_PANEL = 57,
  EVENT_SHOW_RADAR = 58,
  EVENT_SHOW_BUTTONS = 59,
  EVENT_SHOW_STATUS = 60,
  EVENT_SHOW_ICONS = 61,
  EVENT_SWITCH_GROUP = 62,
  EVENT_EMULATE_MOUSE_TOGGLE = 63,
  EVENT_LAST = 64,
};

// The key code of every event, -1 for none; entry 0 carries no event.
extern std::array<int, EVENT_LAST> key_events;

// The event's name in the key-binding file; null for 0 and numbers above 63.
const char* HotKeyName(int event);
// Every event back to its built-in key.
void HotKeysDefaults();
// "name = value" lines of the key-binding file; a value is a key code or a handheld button number.
// Events without a line keep their key; a missing file changes nothing.
void HotKeysLoad(const std::string& path);
// True only in a pass whose key press is the key bound to the event.
bool isHotKeyPressed(int event);
// The key hook of the input layer: full screen, screenshot and the cache report work everywhere.
void KeyboardGlobalFilter(std::int32_t key, std::uint16_t mod);
}  // namespace Game
