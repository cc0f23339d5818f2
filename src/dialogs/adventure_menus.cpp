/*
 * Two modal panels of five picture buttons are centred on the display, and each returns the number
 * its table pairs with the button picked. An entry function first switches the cursor to the
 * pointer, then builds a panel that saves the pixels beneath it, paints itself and creates its
 * buttons; a shared loop polls that panel until it has an answer. On return the panel is destroyed
 * before the cursor guard, so the old picture is back before the caller's cursor look is shown and
 * the display flipped.
 */
#include "dialogs/adventure_menus.h"

#include <array>
#include <cstdint>
#include <optional>

#include "config/settings.h"
#include "engine/background.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "game/menu_states.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "resources/agg.h"

namespace {
// clang-format off
enum ActionAnswer : int {
  kViewWorld = 512,
  kPuzzle    = 1024,
  kInfo      = 2048,
  kDig       = 4096,
  kCancel    = 8,
};
// Returned through the same int as the Game::MenuState values and the 0 for cancel, so it must
// stay different from all of them.
constexpr int kSaveGame = 19;

struct PanelButton {
  Point       pos;
  int         answer;
  const char* help;  // null for none
};
// Top left, top right, middle left, middle right, bottom; frames 0/1, 2/3 ... 8/9.
constexpr std::array<PanelButton, 5> kActions{{
  {{ 62,  30}, kViewWorld, "View the entire world."},
  {{195,  30}, kPuzzle,    "View the obelisk puzzle."},
  {{ 62, 107}, kInfo,      "View information on the scenario you are currently playing."},
  {{195, 107}, kDig,       "Dig for the Ultimate Artifact."},
  {{128, 184}, kCancel,    "Exit this menu without doing anything."},
}};
constexpr std::array<PanelButton, 5> kFileActions{{
  {{ 62,  31}, Game::NEWGAME,  nullptr},
  {{195,  31}, Game::LOADGAME, nullptr},
  {{ 62, 107}, kSaveGame,      nullptr},
  {{195, 107}, Game::QUITGAME, nullptr},
  {{128, 184}, 0,              nullptr},
}};
// An index into kActions, so it has to follow when that table is reordered.
constexpr size_t kDigButton = 3;
// The cancelling button must stay last: Pass loops over the buttons below this index and ties the
// exit key to this one.
constexpr size_t kBottomButton = 4;
// clang-format on

// A background centred on the display with five buttons; answers the first button clicked.
class ButtonPanel {
 public:
  ButtonPanel(ICN::icn_t background, ICN::icn_t buttons, const std::array<PanelButton, 5>& table) : table_(table) {
    Display& display = Display::Get();
    const Sprite& sprite = AGG::GetICN(background, 0);
    const Point origin(int16_t((display.GetWidth() - sprite.GetWidth()) / 2),
                       int16_t((display.GetHeight() - sprite.GetHeight()) / 2));
    // Saved before the blit; the other way round, Restore would bring the panel itself back.
    under_.Save(origin.x, origin.y, sprite.GetWidth(), sprite.GetHeight());
    display.Blit(sprite, origin);
    for (size_t i = 0; i < table.size(); ++i)
      buttons_[i] = SpriteButton(origin + table[i].pos, buttons, uint16_t(2 * i), uint16_t(2 * i + 1));
  }
  ~ButtonPanel() {
    // The cursor stays hidden from here until the destructor of RestoredCursor shows it.
    Cursor::Get().Hide();
    under_.Restore();
  }
  // A copy would restore the same saved pixels a second time.
  ButtonPanel(const ButtonPanel&) = delete;
  ButtonPanel& operator=(const ButtonPanel&) = delete;

  void Disable(size_t index) { buttons_[index].Disable(); }

  void Show() {
    for (const SpriteButton& button : buttons_) button.Redraw();
    Cursor::Get().Show();
    Display::Get().Flip();
  }

  // The answer that ends the panel, or none yet.
  std::optional<int> Pass() {
    LocalEvent& le = LocalEvent::Get();
    for (SpriteButton& button : buttons_) FollowLeftPress(button);
    for (size_t i = 0; i < kBottomButton; ++i)
      if (le.MouseClickLeft(buttons_[i].GetArea()) && !buttons_[i].isDisabled()) return table_[i].answer;
    // The exit key counts as the bottom button, so it answers 8 in the actions panel and 0 in the
    // file menu.
    if (le.MouseClickLeft(buttons_[kBottomButton].GetArea()) || Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT))
      return table_[kBottomButton].answer;
    // Help is looked up even for a disabled button, and showing it gives no answer, so the panel
    // stays open.
    for (size_t i = 0; i < buttons_.size(); ++i)
      if (table_[i].help && le.MousePressRight(buttons_[i].GetArea()))
        Dialog::TextMessage("", _(table_[i].help), Font::NORMAL, 0);
    return std::nullopt;
  }

 private:
  // Only a reference is kept, so the table has to outlive the panel; both tables here are static
  // constants.
  const std::array<PanelButton, 5>& table_;
  Background under_;
  std::array<SpriteButton, 5> buttons_;
};

int RunPanel(ButtonPanel& panel, int when_events_end) {
  panel.Show();
  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents())
    if (const std::optional<int> answer = panel.Pass()) return *answer;
  return when_events_end;
}

// The pointer while the panel lives; afterwards the caller's look comes back and shows.
class RestoredCursor {
 public:
  // The initializer reads the caller's theme before the body replaces it.
  RestoredCursor() : previous_(Cursor::Get().GetTheme()) { Cursor::Get().UsePointer(); }
  ~RestoredCursor() {
    Cursor::Get().Hide();
    Cursor::Get().SetTheme(previous_);
    Cursor::Get().Show();
    Display::Get().Flip();
  }
  RestoredCursor(const RestoredCursor&) = delete;
  RestoredCursor& operator=(const RestoredCursor&) = delete;

 private:
  uint16_t previous_;
};

bool isEvil() { return Settings::Get().ExtGameEvilInterface(); }
}  // namespace

namespace Dialog {
int AdventureActionsMenu(bool dig_allowed) {
  // Declared before the panel so that it is destroyed after it.
  const RestoredCursor cursor;
  ButtonPanel panel(isEvil() ? ICN::APANBKGE : ICN::APANBKG, isEvil() ? ICN::APANELE : ICN::APANEL, kActions);
  if (!dig_allowed) panel.Disable(kDigButton);
  return RunPanel(panel, 0);
}

int GameFileMenu() {
  const RestoredCursor cursor;
  ButtonPanel panel(isEvil() ? ICN::CPANBKGE : ICN::CPANBKG, isEvil() ? ICN::CPANELE : ICN::CPANEL, kFileActions);
  // Cancel already answers 0, so the end of events needs a value of its own.
  return RunPanel(panel, Game::QUITGAME);
}
}  // namespace Dialog
