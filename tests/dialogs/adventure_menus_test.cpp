/*
 * Runs the two adventure-map panels, file menu and adventure options, against scripted input and
 * checks the answer each returns. The input is queued before the dialog call, since the call
 * returns only once the panel has its answer. Afterwards the tests check that the screen is
 * restored, even when the panel throws.
 */
#include "dialogs/adventure_menus.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "game/menu_states.h"

using namespace ScriptedInput;

namespace {
// Turns an offset within the panel into a screen point, taking the panel as centred on 640 x 480,
// plus 5 pixels each way to land inside the button. With a background 320 wide, offset 62 gives x
// = 160 + 62 + 5 = 227.
Point PanelButton(ICN::icn_t background, const Point& offset) {
  const Sprite& back = AGG::GetICN(background, 0);
  return Point(int16_t((640 - back.GetWidth()) / 2 + offset.x + 5),
               int16_t((480 - back.GetHeight()) / 2 + offset.y + 5));
}
}  // namespace

using AdventureMenusTest = DialogTest;

TEST_F(AdventureMenusTest, EveryButtonAndExitAnswer) {
  struct Case {
    bool file_menu;
    Point button;  // none: "default exit"
    int answer;
  };
  // Marks the rows that press Escape instead of clicking; no button has a negative offset.
  const Point kExit{-1, -1};
  // clang-format off
  const Case cases[] = {
      {false, { 62,  30}, 512},  {false, {195,  30}, 1024},           {false, { 62, 107}, 2048},
      {false, {195, 107}, 4096}, {false, {128, 184}, 8},              {false, kExit,      8},
      {true,  { 62,  31}, Game::NEWGAME}, {true, {195, 31}, Game::LOADGAME}, {true, {62, 107}, 19},
      {true,  {195, 107}, Game::QUITGAME}, {true, {128, 184}, 0},       {true,  kExit,      0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.file_menu ? "file menu " : "options ") << c.answer);
    Reset();
    if (c.file_menu && c.answer == Game::NEWGAME) Snapshot("game_file_menu");
    if (!c.file_menu && c.answer == 512) Snapshot("adventure_options");
    if (c.button == kExit) {
      Key(SDLK_ESCAPE);
    } else {
      const Point at = PanelButton(c.file_menu ? ICN::CPANBKG : ICN::APANBKG, c.button);
      Click(at.x, at.y);
    }
    EXPECT_EQ(c.file_menu ? Dialog::GameFileMenu() : Dialog::AdventureActionsMenu(true), c.answer);
    EXPECT_TRUE(ScreenWhollyRestored());
    EXPECT_EQ(Cursor::Get().GetTheme(), Cursor::WAIT);
  }
}

// With true, this button answers 4096; here neither click may close the panel, so the answer 8
// comes from Escape.
TEST_F(AdventureMenusTest, DigWithoutAHeroOnlyExplainsItself) {
  const Point dig = PanelButton(ICN::APANBKG, {195, 107});
  Click(dig.x, dig.y);
  MousePress(dig.x, dig.y, SDL_BUTTON_RIGHT);
  Idle();
  MouseRelease(dig.x, dig.y, SDL_BUTTON_RIGHT);
  Key(SDLK_ESCAPE);
  EXPECT_EQ(Dialog::AdventureActionsMenu(false), 8);
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(DrawnWrapped("Dig for the Ultimate Artifact."));
  }
  EXPECT_TRUE(ScreenWhollyRestored());
}

TEST_F(AdventureMenusTest, ClosingTheWindowThrowsFromBothPanels) {
  CloseWindow();
  EXPECT_THROW(Dialog::GameFileMenu(), Error::Exception);
  EXPECT_TRUE(ScreenWhollyRestored());
  // Clears what the first panel left behind before the second is scripted.
  Reset();
  CloseWindow();
  EXPECT_THROW(Dialog::AdventureActionsMenu(true), Error::Exception);
  EXPECT_TRUE(ScreenWhollyRestored());
  EXPECT_EQ(Cursor::Get().GetTheme(), Cursor::WAIT);
}
