/*
 * Text menus for small screens are built from constant tables, one row for each entry with its
 * label, position, hot key and outcome. The constructor of CompactMenu paints the title picture,
 * the panel and the entries once and records a clickable rectangle for each; Run then matches keys
 * and clicks against those rectangles. Most entries end the menu with their state, while the
 * settings entry opens a list and keeps the menu running. Each public function differs only in its
 * table and in whether the version is shown.
 */
#include "dialogs/compact_menus.h"

#include <span>
#include <string>
#include <vector>

#include "config/settings.h"
#include "dialogs/compact_window.h"
#include "dialogs/extended_settings_list.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "game/menu_states.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "gui/text.h"
#include "resources/agg.h"

namespace {
// What an entry does besides returning a state.
enum class Act : uint8_t { kReturn, kSettings, kNetwork };

// One row of a menu; the table order is also the order in which Run tests the entries.
struct CompactEntry {
  const char* text;
  int16_t offset;  // below the panel's top
  int hot_key;
  // The Game::MenuState to return; Run ignores it for kSettings, which does not end the menu.
  int result;
  Act act;
};

// clang-format off
constexpr CompactEntry kMainEntries[] = {
    {"New Game",          35, Game::EVENT_BUTTON_NEWGAME,    Game::NEWSTANDARD, Act::kReturn},
    {"Load Game",         55, Game::EVENT_BUTTON_LOADGAME,   Game::LOADGAME,    Act::kReturn},
    {"Settings",          75, Game::EVENT_BUTTON_SETTINGS,   0,                 Act::kSettings},
    {"High Scores",       95, Game::EVENT_BUTTON_HIGHSCORES, Game::HIGHSCORES,  Act::kReturn},
    {"Credits",          115, Game::EVENT_BUTTON_CREDITS,    Game::CREDITS,     Act::kReturn},
    {"Quit",             135, Game::EVENT_DEFAULT_EXIT,      Game::QUITGAME,    Act::kReturn},
};
constexpr CompactEntry kNewGameEntries[] = {
    {"Standard Game",     45, Game::EVENT_BUTTON_STANDARD,   Game::NEWSTANDARD, Act::kReturn},
    {"Campaign Game",     70, Game::EVENT_BUTTON_CAMPAIN,    Game::MAINMENU,    Act::kReturn},
    {"Multi-Player Game", 95, Game::EVENT_BUTTON_MULTIGAME,  Game::NEWMULTI,    Act::kReturn},
    {"Cancel",           120, Game::EVENT_DEFAULT_EXIT,      Game::MAINMENU,    Act::kReturn},
};
constexpr CompactEntry kMultiEntries[] = {
    {"Hot Seat",          45, Game::EVENT_BUTTON_HOTSEAT,    Game::NEWHOTSEAT,  Act::kReturn},
    {"Network",           70, Game::EVENT_BUTTON_NETWORK,    Game::MAINMENU,    Act::kNetwork},
    {"Cancel",           120, Game::EVENT_DEFAULT_EXIT,      Game::MAINMENU,    Act::kReturn},
};

constexpr int16_t  kPanelCut    = 13;  // columns at the left and rows at the bottom of QWIKTOWN left out
constexpr int16_t  kTitleY      = 12;
constexpr int16_t  kVersionY    = 148;
constexpr int16_t  kEntryMargin = 5;
// clang-format on

// The title picture behind a panel with a column of text entries.
class CompactMenu {
 public:
  // The span does not copy the rows, so the table must outlive the menu; the static tables above
  // do.
  CompactMenu(std::span<const CompactEntry> entries, bool with_version) : entries_(entries) {
    Cursor::Get().UsePointer();
    // Painted first, because the panel and the texts go on top of it.
    DrawCompactTitlePicture();
    Display& display = Display::Get();

    const Sprite& panel = AGG::GetICN(ICN::QWIKTOWN, 0);
    const uint16_t width = uint16_t(panel.GetWidth() - kPanelCut);
    const uint16_t height = uint16_t(panel.GetHeight() - kPanelCut);
    // Centred by the trimmed size, so the columns and rows left out do not shift the panel.
    const Point corner(int16_t((display.GetWidth() - width) / 2), int16_t((display.GetHeight() - height) / 2));
    display.Blit(panel, Rect(kPanelCut, 0, width, height), corner);

    const TextItem name("Tarvex", Font::YELLOW_NORMAL);
    name.Blit(int16_t(corner.x + (width - name.GetWidth()) / 2), int16_t(corner.y + kTitleY));
    if (with_version) {
      const TextItem version(Settings::Get().BuildVersion(), Font::YELLOW_SMALL);
      version.Blit(int16_t(corner.x + (width - version.GetWidth()) / 2), int16_t(corner.y + kVersionY));
    }
    for (const CompactEntry& entry : entries_) {
      const TextItem text(_(entry.text), Font::NORMAL);
      // The margin enlarges the click target. In a panel 200 wide starting at 0, a text of 100
      // gets an area from 45 to 155.
      const Rect area(int16_t(corner.x + (width - text.GetWidth()) / 2 - kEntryMargin),
                      int16_t(corner.y + entry.offset), uint16_t(text.GetWidth() + 2 * kEntryMargin),
                      uint16_t(text.GetHeight() + 2 * kEntryMargin));
      text.Blit(area.x, area.y);
      // Pushed once for each entry in table order, which is why Run can use one index for both
      // areas_ and entries_.
      areas_.push_back(area);
    }
    Cursor::Get().Show();
    display.Flip();
  }

  int Run() {
    LocalEvent& le = LocalEvent::Get();
    while (le.HandleEvents()) {
      for (std::size_t i = 0; i < entries_.size(); ++i) {
        const CompactEntry& entry = entries_[i];
        // A key and a click are equal here; entries that got neither are passed over.
        if (!Game::isHotKeyPressed(entry.hot_key) && !le.MouseClickLeft(areas_[i])) continue;
        if (entry.act == Act::kReturn) return entry.result;
        if (entry.act == Act::kNetwork) {
          // The message is shown first; the menu then ends with the entry's state once it is
          // closed.
          Dialog::TextMessage(_("Error"), _("This release is compiled without network support."), Font::NORMAL,
                              Answer::OK);
          return entry.result;
        }
        // The only act left is kSettings, so a new value of Act needs its own branch above.
        Dialog::ExtendedSettingsList(false);
        Cursor::Get().Show();
        Display::Get().Flip();
        // Leaves the entry loop, not the menu: the remaining entries are not tested against the
        // input that opened the settings, and fresh events are fetched.
        break;
      }
    }
    // The end of events closes the menu in the same way as choosing to quit.
    return Game::QUITGAME;
  }

 private:
  std::span<const CompactEntry> entries_;
  std::vector<Rect> areas_;
};
}  // namespace

// No version line here: the last entry starts at 135, just 13 above the version's 148, while the
// other two menus end at 120.
int Game::CompactMainMenu() { return CompactMenu(kMainEntries, false).Run(); }

int Game::CompactNewGameMenu() { return CompactMenu(kNewGameEntries, true).Run(); }

int Game::CompactMultiGameMenu() { return CompactMenu(kMultiEntries, true).Run(); }
