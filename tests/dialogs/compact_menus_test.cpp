/*
 * Drives the small-screen menus and the scenario list with queued keys and clicks, and checks the
 * game state that each call returns. The fixture switches to 320 x 240 and can write small map
 * files into the test's own program directory for the list to find. Choices such as the picked map
 * are read back from the shared settings. Between two runs in one test the input is reset, so that
 * events left by the first cannot answer the second.
 */
#include "dialogs/compact_menus.h"

#include <gtest/gtest.h>

#include <string>

#include "dialog_fixture.h"
#include "game/menu_states.h"
#include "rules/color.h"
#include "support/scenario_builder.h"

using namespace ScriptedInput;

namespace {
class CompactMenusTest : public DialogTest {
 protected:
  void SetUp() override {
    // The base has to run first: it creates the directory that Configure writes to, and it resets
    // the settings, which would undo a configuration read earlier.
    DialogTest::SetUp();
    Configure("videomode = 320x240\n");
    Screen(320, 240);
  }
  // A one-player map of the width, named for it.
  void WriteMap(const std::string& name, std::uint16_t width) const {
    Scenario map(width);
    map.Castle(Color::BLUE, {6, 6}).Castle(Color::RED, {20, 20});
    map.Header().humans[0] = 1;
    map.Header().computers[0] = 1;
    map.Header().computers[2] = 1;
    // The file and the header get the same name, so a test can compare the chosen map's name with
    // the one it passed in.
    map.Header().name = name;
    const std::vector<std::uint8_t> bytes = map.Bytes();
    dir_->Write("maps/" + name + ".mp2", FlowFixture::AsText(bytes));
  }
  // The top-left corner of an entry's text, found by a first run that quits.
  Point EntryAt(int (*menu)(), const std::string& text) {
    // Clears older texts so that the position comes from this run. The Escape must be queued
    // before the menu starts, and the reset afterwards leaves the queue empty for the caller's
    // click.
    DrawnText::Clear();
    Key(SDLK_ESCAPE);
    menu();
    Reset();
    return TextAt(text);
  }
};
}  // namespace

TEST_F(CompactMenusTest, EachMenuAnswersItsKeysWithTheNextState) {
  struct Case {
    int (*menu)();
    SDLKey key;
    int state;
  };
  // clang-format off
  for (const Case& c : {Case{Game::CompactMainMenu,      SDLK_n,      Game::NEWSTANDARD},
                        Case{Game::CompactMainMenu,      SDLK_l,      Game::LOADGAME},
                        Case{Game::CompactMainMenu,      SDLK_h,      Game::HIGHSCORES},
                        Case{Game::CompactMainMenu,      SDLK_c,      Game::CREDITS},
                        Case{Game::CompactMainMenu,      SDLK_ESCAPE, Game::QUITGAME},
                        Case{Game::CompactNewGameMenu,   SDLK_s,      Game::NEWSTANDARD},
                        Case{Game::CompactNewGameMenu,   SDLK_c,      Game::MAINMENU},
                        Case{Game::CompactNewGameMenu,   SDLK_m,      Game::NEWMULTI},
                        Case{Game::CompactNewGameMenu,   SDLK_ESCAPE, Game::MAINMENU},
                        Case{Game::CompactMultiGameMenu, SDLK_h,      Game::NEWHOTSEAT},
                        Case{Game::CompactMultiGameMenu, SDLK_ESCAPE, Game::MAINMENU}}) {
    // clang-format on
    SCOPED_TRACE(testing::Message() << "key " << c.key);
    Reset();
    Key(c.key);
    EXPECT_EQ(c.menu(), c.state);
  }
}

TEST_F(CompactMenusTest, EntriesAnswerClicksAndNetworkOnlyExplains) {
  const Point load = EntryAt(Game::CompactMainMenu, "Load Game");
  Snapshot("compact_main_menu");
  Click(load.x + 5, load.y + 5);
  EXPECT_EQ(Game::CompactMainMenu(), Game::LOADGAME);

  const Point network = EntryAt(Game::CompactMultiGameMenu, "Network");
  Snapshot("compact_multi_menu");
  Click(network.x + 5, network.y + 5);
  Key(SDLK_RETURN);  // the message's OK
  EXPECT_EQ(Game::CompactMultiGameMenu(), Game::MAINMENU);
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(DrawnWrapped("This release is compiled without network support."));
    EXPECT_TRUE(Drawn(Settings::Get().BuildVersion()));
  }
}

TEST_F(CompactMenusTest, SettingsOpenTheListAndTheMenuStays) {
  Settings& conf = Settings::Get();
  const bool rewrite = conf.ExtGameRewriteConfirm();
  // The keys pass through two screens: T opens the settings list, Return closes it, and Escape
  // then reaches the menu again. The quit answer therefore shows that the menu was still running
  // after the list closed.
  Key(SDLK_t);
  Click(60, 48);  // the first option of the list
  Key(SDLK_RETURN);
  Key(SDLK_ESCAPE);
  EXPECT_EQ(Game::CompactMainMenu(), Game::QUITGAME);
  EXPECT_NE(conf.ExtGameRewriteConfirm(), rewrite);
}

TEST_F(CompactMenusTest, ClosingTheWindowThrows) {
  CloseWindow();
  EXPECT_THROW(Game::CompactNewGameMenu(), Error::Exception);
}

TEST_F(CompactMenusTest, TheScenarioListPicksTheCurrentMapOfItsFilter) {
  // Two maps are 72 wide and Beta is 36. The unfiltered list runs Alpha, Beta, Gamma, so one step
  // down picks Beta; the M filter leaves Alpha and Gamma, so one step down picks Gamma.
  WriteMap("Alpha", 72);
  WriteMap("Beta", 36);
  WriteMap("Gamma", 72);
  Snapshot("compact_scenario_list");
  Key(SDLK_DOWN);
  Key(SDLK_RETURN);
  EXPECT_EQ(Game::SmallScreenScenarioList(), Game::SCENARIOINFO);
  EXPECT_EQ(Settings::Get().MapsName(), "Beta");
  EXPECT_EQ(Settings::Get().GameDifficulty(), 1);

  // A filter starts at its first map; a disabled filter takes no key.
  Reset();
  Key(SDLK_DOWN);
  Key(SDLK_x);
  Key(SDLK_m);
  Key(SDLK_DOWN);
  Key(SDLK_RETURN);
  EXPECT_EQ(Game::SmallScreenScenarioList(), Game::SCENARIOINFO);
  EXPECT_EQ(Settings::Get().MapsName(), "Gamma");

  Reset();
  // The filter moves the list to Alpha, but Escape leaves without picking, so the settings keep
  // Gamma from the run before.
  Key(SDLK_m);
  Key(SDLK_ESCAPE);
  EXPECT_EQ(Game::SmallScreenScenarioList(), Game::MAINMENU);
  EXPECT_EQ(Settings::Get().MapsName(), "Gamma");
}

TEST_F(CompactMenusTest, ADoubleClickOnARowOnlySelects) {
  WriteMap("Alpha", 72);
  WriteMap("Beta", 36);
  // The rows start at (17, 45), 19 pixels apart.
  Click(150, 45 + 19 + 8);
  // The same point again makes the double click. Its y is 72, eight pixels into the second row,
  // which begins at 64. Alpha comes first in the list, so Beta as the result shows that the click
  // moved the selection.
  Click(150, 45 + 19 + 8);
  Idle(2);
  Key(SDLK_RETURN);
  EXPECT_EQ(Game::SmallScreenScenarioList(), Game::SCENARIOINFO);
  EXPECT_EQ(Settings::Get().MapsName(), "Beta");
}

TEST_F(CompactMenusTest, TheScenarioListWithoutMapsWarns) {
  // No map was written to this test's fresh directory, so the list has nothing to show. The single
  // Return closes the warning, and the call ends with the main menu state.
  Key(SDLK_RETURN);
  EXPECT_EQ(Game::SmallScreenScenarioList(), Game::MAINMENU);
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("No maps available!"));
  }
}
