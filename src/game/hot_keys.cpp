/*
 * Ties numbered game events to key codes through one shared array, key_events. The array starts
 * with the built-in codes, HotKeysDefaults restores them and HotKeysLoad lays the player's file
 * over them. The two functions that react to keys only read it: isHotKeyPressed answers for one
 * event on request, while KeyboardGlobalFilter handles the system keys wherever the game happens
 * to be.
 */
#include "game/hot_keys.h"

#include <array>
#include <ctime>
#include <filesystem>
#include <string_view>

#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/tiny_config.h"
#include "resources/agg.h"

namespace {
// A row carries no event number: event n is row n - 1, so a new event needs its row at the
// matching position. Too many rows do not compile, but a missing one leaves a null name at the end
// of the table.
struct HotKey {
  // Also the entry's name in the key file, so changing a spelling, even "button campain", cuts off
  // existing files.
  const char* name;
  int key;  // the built-in key code, -1 for none
};

// By event number, from 1.
// clang-format off
constexpr std::array<HotKey, Game::EVENT_LAST - 1> kHotKeys = {{
    {"button newgame",         110},
    {"button loadgame",        108},
    {"button highscores",      104},
    {"button credits",          99},
    {"button standard",        115},
    {"button campain",          99},
    {"button multigame",       109},
    {"button settings",        116},
    {"button select",          115},
    {"button hotseat",         104},
    {"button network",         110},
    {"button host",            104},
    {"button guest",           103},
    {"button battleonly",       98},
    {"default ready",           13},
    {"default exit",            27},
    {"default left",            -1},
    {"default right",           -1},
    {"system fullscreen",      285},
    {"system screenshot",      316},
    {"system debug1",           -1},
    {"system debug2",           -1},
    {"sleep hero",             122},
    {"end turn",               101},
    {"next hero",              104},
    {"next town",              116},
    {"continue move",          109},
    {"save game",              115},
    {"load game",              108},
    {"show file dialog",       102},
    {"show puzzle maps",       112},
    {"show game info",         105},
    {"dig artifact",           100},
    {"cast spell",              99},
    {"default action",          32},
    {"open focus",              -1},
    {"show system options",    111},
    {"battle cast spell",       99},
    {"battle retreat",          27},
    {"battle surrender",       115},
    {"battle auto switch",      97},
    {"battle options",         111},
    {"battle hard skip",       104},
    {"battle soft skip",        32},
    {"move left",              276},
    {"move right",             275},
    {"move top",               273},
    {"move bottom",            274},
    {"move top left",           -1},
    {"move top right",          -1},
    {"move bottom left",        -1},
    {"move bottom right",       -1},
    {"scroll left",             -1},
    {"scroll right",            -1},
    {"scroll up",               -1},
    {"scroll down",             -1},
    {"control panel",           49},
    {"show radar",              50},
    {"show buttons",            51},
    {"show status",             52},
    {"show icons",              53},
    {"switch group",            -1},
    {"emulate mouse toggle",    -1},
}};
// clang-format on

bool isEvent(int event) { return event > Game::EVENT_NONE && event < Game::EVENT_LAST; }
}  // namespace

// Slot 0 belongs to no event and stays at -1. Codes may repeat between slots: 104 answers to both
// "button highscores" and "next hero", and which one counts depends on the event a screen asks
// for.
std::array<int, Game::EVENT_LAST> Game::key_events = [] {
  std::array<int, Game::EVENT_LAST> keys{};
  keys.fill(-1);
  for (std::size_t i = 0; i < kHotKeys.size(); ++i) keys[i + 1] = kHotKeys[i].key;
  return keys;
}();

const char* Game::HotKeyName(int event) { return isEvent(event) ? kHotKeys[event - 1].name : nullptr; }

void Game::HotKeysDefaults() {
  key_events.fill(-1);
  for (std::size_t i = 0; i < kHotKeys.size(); ++i) key_events[i + 1] = kHotKeys[i].key;
}

void Game::HotKeysLoad(const std::string& path) {
  Tiny::Config config;
  config.SetSeparator('=');
  config.SetComment('#');
  // A file that cannot be loaded leaves the current bindings alone.
  if (!config.Load(path.c_str())) return;
  // An entry "end turn = 32" puts LocalEvent::GetKeyCode(32) in that event's slot; events without
  // an entry keep their code.
  for (int event = 1; event < EVENT_LAST; ++event)
    if (const Tiny::Entry* entry = config.Find(kHotKeys[event - 1].name))
      key_events[event] = LocalEvent::GetKeyCode(entry->GetInt());
}

bool Game::isHotKeyPressed(int event) {
  // The range check must come first because it guards the array index. The second test keeps an
  // unbound event, stored as -1, from ever matching.
  if (!isEvent(event) || key_events[event] < 0) return false;
  const LocalEvent& le = LocalEvent::Get();
  return le.KeyPress() && le.KeyValue() == key_events[event];
}

void Game::KeyboardGlobalFilter(std::int32_t key, std::uint16_t) {
  // Unbound events hold -1, so a negative key would otherwise set off one of the actions below.
  // When two of them share a key, only the first in this order runs.
  if (key < 0) return;
  if (key == key_events[EVENT_SYSTEM_FULLSCREEN]) {
    Display::Get().ToggleFullScreen();
  } else if (key == key_events[EVENT_SYSTEM_SCREENSHOT]) {
    const std::filesystem::path dir = std::filesystem::path(Settings::Get().LocalPrefix()) / "files" / "save";
    std::error_code error;
    // The error code form does not throw when the folder cannot be made, which matters inside an
    // input filter; a folder that already exists is no error.
    std::filesystem::create_directories(dir, error);
    Display::Get().Save((dir / ("screenshot_" + std::to_string(std::time(nullptr)) + ".bmp")).string());
  } else if (key == key_events[EVENT_SYSTEM_DEBUG1]) {
    (void)AGG::Cache::Get().Dump();
  }
}
