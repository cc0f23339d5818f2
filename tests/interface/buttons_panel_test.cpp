/*
 * Queues scripted mouse events and checks how the button panel and the status window answer them.
 * A test loads a map, starts a game so that the windows get their places, fills the script, and
 * lets Feed alternate between taking input and calling the window's handler. Results are read from
 * recorded texts, settings and window state, which outlive a single test, so a test first sets or
 * clears what it depends on.
 */
#include <gtest/gtest.h>

#include "actors/kingdom.h"
#include "interface/adventure_fixture.h"
#include "interface/buttons_panel.h"
#include "interface/status_window.h"
#include "rules/funds.h"
#include "sample_data/art_catalogue.h"

namespace {

using Interface::ButtonsPanel;

// Passes of input until the script runs dry, each handed to the part.
template <typename Part>
void Feed(Part handle) {
  // HandleEvents comes first because the handler looks at the state that this pass left in
  // LocalEvent.
  LocalEvent& le = LocalEvent::Get();
  while (VirtualSdl::Pending() != 0) {
    le.HandleEvents(false);
    handle();
  }
}

// The classic panel starts at (480, 320) with 36-pixel buttons, so (490, 330) hits column 0 of row
// 0 and (600, 370) hits column 3 of row 1.
TEST_F(AdventureTest, HoldingTheRightButtonOnAButtonShowsItsHelp) {
  if (!DrawnText::isRecording()) GTEST_SKIP() << "texts are not recorded";
  LoadMap(SmallMap());
  StartGame(640, 480);
  int result = 0;
  // clang-format off
  const struct { Point at; const char* header; const char* text; } kHelp[] = {
      {{490, 330}, "Next Hero", "Select the next Hero."},
      {{600, 370}, "System Options", "Bring up the system options menu, alloving you to customize your game."},
  };
  // clang-format on
  for (const auto& help : kHelp) {
    // Without this, texts left from the previous button's help could satisfy the search.
    DrawnText::Clear();
    ScriptedInput::MousePress(help.at.x, help.at.y, SDL_BUTTON_RIGHT);
    ScriptedInput::MouseRelease(help.at.x, help.at.y, SDL_BUTTON_RIGHT);
    Feed([&] { ButtonsPanel::Get().QueueEventProcessing(result); });
    EXPECT_TRUE(DrawnText::Find(help.header)) << help.header;
    const std::vector<std::string> all = DrawnText::Strings();
    std::string joined;
    for (const std::string& line : all) joined += line + " ";
    // Only the first 12 characters are compared, such as "Bring up the", because a longer text may
    // be split over several drawn lines.
    EXPECT_NE(joined.find(std::string(help.text).substr(0, 12)), std::string::npos) << joined;
  }
  EXPECT_EQ(result, 0);
}

TEST_F(AdventureTest, EachButtonsHelpNamesTheCommandItsSamplePictureShows) {
  // The sample art draws each button's picture for the command the catalogue names at its frames.
  if (!DrawnText::isRecording()) GTEST_SKIP() << "texts are not recorded";
  LoadMap(SmallMap());
  StartGame(640, 480);
  int result = 0;
  // The panel keeps its look in both passes; only the catalogue entry that supplies the expected
  // captions changes.
  for (const char* file : {"ADVBTNS", "ADVEBTNS"}) {
    const SampleData::SpriteFileSpec pictures = SampleData::FindSpriteFile(file);
    for (int i = 0; i < ButtonsPanel::BUTTON_COUNT; ++i) {
      const Rect& area = ButtonsPanel::Get().GetButton(static_cast<ButtonsPanel::button_t>(i)).GetArea();
      DrawnText::Clear();
      ScriptedInput::MousePress(area.x + area.w / 2, area.y + area.h / 2, SDL_BUTTON_RIGHT);
      ScriptedInput::MouseRelease(area.x + area.w / 2, area.y + area.h / 2, SDL_BUTTON_RIGHT);
      Feed([&] { ButtonsPanel::Get().QueueEventProcessing(result); });
      const std::string command(SampleData::CaptionOf(pictures, i));
      EXPECT_TRUE(DrawnText::Find(command)) << file << " button " << i << " pictures " << command;
    }
  }
  EXPECT_EQ(result, 0);
}

TEST_F(AdventureTest, APressThatEndsOnAnotherButtonRunsNeither) {
  LoadMap(SmallMap());
  Settings& conf = Settings::Get();
  // The mode has to be set before StartGame, which lays the windows out by it.
  conf.ExtSetModes(Settings::GAME_HIDE_INTERFACE);
  conf.SetShowButtons(true);
  StartGame(640, 480);
  const Rect& kingdom = ButtonsPanel::Get().GetButton(ButtonsPanel::KINGDOM).GetArea();
  int result = 0;
  // A press on one button released on another runs neither.
  const Rect& spell = ButtonsPanel::Get().GetButton(ButtonsPanel::SPELL).GetArea();
  ScriptedInput::MousePress(kingdom.x + 5, kingdom.y + 5);
  ScriptedInput::MouseRelease(spell.x + 5, spell.y + 5);
  Feed([&] { ButtonsPanel::Get().QueueEventProcessing(result); });
  EXPECT_TRUE(conf.ShowButtons());
  EXPECT_EQ(result, 0);
}

TEST_F(AdventureTest, AClickOnTheStatusWindowShowsTheNextPage) {
  LoadMap(SmallMap());
  StartGame(640, 480);
  Interface::StatusWindow& status = Interface::StatusWindow::Get();
  // The window is shared between tests; Reset puts it on STATUS_DAY, one click before
  // STATUS_FUNDS.
  status.Reset();
  ScriptedInput::Click(500, 420);
  Feed([&] { status.QueueEventProcessing(); });
  EXPECT_EQ(status.GetState(), Interface::StatusWindow::STATUS_FUNDS);
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(DrawnText::Find(std::to_string(world.GetCurrentKingdom().GetFunds().gold)));
  }
  TestScreen::Save("adventure_status_funds");
}

}  // namespace
