#include "dialogs/adventure_menus.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "game/menu_states.h"

using namespace ScriptedInput;

namespace {
Point PanelButton(ICN::icn_t background, const Point& offset) {
  const Sprite& back = AGG::GetICN(background, 0);
  return Point(int16_t((640 - back.GetWidth()) / 2 + offset.x + 5),
               int16_t((480 - back.GetHeight()) / 2 + offset.y + 5));
}
}  // namespace

using AdventureMenusTest = DialogTest;

// The sample's panel buttons are as large as the screen, so only the first button and the keys can
// be told apart under a script.
TEST_F(AdventureMenusTest, FirstButtonAndExitAnswer) {
  struct Case {
    bool file_menu;
    bool click;  // on the top left button, else "default exit"
    int answer;
  };
  for (const Case c :
       {Case{false, true, 512}, Case{false, false, 8}, Case{true, true, Game::NEWGAME}, Case{true, false, 0}}) {
    SCOPED_TRACE(testing::Message() << (c.file_menu ? "file menu " : "options ") << (c.click ? "click" : "exit"));
    Reset();
    if (c.file_menu && c.click) Snapshot("game_file_menu");
    if (!c.file_menu && c.click) Snapshot("adventure_options");
    if (c.click) {
      const Point at = PanelButton(c.file_menu ? ICN::CPANBKG : ICN::APANBKG, {62, 31});
      Click(at.x, at.y);
    } else {
      Key(SDLK_ESCAPE);
    }
    EXPECT_EQ(c.file_menu ? Dialog::GameFileMenu() : Dialog::AdventureActionsMenu(false), c.answer);
    EXPECT_TRUE(ScreenWhollyRestored());
    EXPECT_EQ(Cursor::Get().GetTheme(), Cursor::WAIT);
  }
}

TEST_F(AdventureMenusTest, ClosingTheWindowThrowsFromBothPanels) {
  CloseWindow();
  EXPECT_THROW(Dialog::GameFileMenu(), Error::Exception);
  EXPECT_TRUE(ScreenWhollyRestored());
  Reset();
  CloseWindow();
  EXPECT_THROW(Dialog::AdventureActionsMenu(true), Error::Exception);
  EXPECT_TRUE(ScreenWhollyRestored());
  EXPECT_EQ(Cursor::Get().GetTheme(), Cursor::WAIT);
}
