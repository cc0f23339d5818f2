/*
 * Opens the scenario window with clicks and keys queued beforehand, then checks the recorded text
 * and that the screen was put back. The map facts and the difficulty go into the global settings
 * first, since the dialog takes no arguments. A screen of 320 x 240 gets a message in place of the
 * window.
 */
#include "dialogs/scenario_information.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "dialog_fixture.h"
#include "resources/agg.h"
#include "rules/difficulty.h"
#include "world/file_info.h"

using namespace ScriptedInput;

using ScenarioInformationTest = DialogTest;

TEST_F(ScenarioInformationTest, ShowsTheRunningScenario) {
  if (!DrawnText::isRecording()) GTEST_SKIP() << "the facts are read back from the drawn text";
  Maps::FileInfo map;
  map.name = "Broken Crown";
  map.description = "Two lords, one throne.";
  // A side of 252 is shown under the label size256, as checked below.
  map.size_w = map.size_h = 252;
  map.difficulty = Difficulty::HARD;
  Settings::Get().SetCurrentFileInfo(map);
  Settings::Get().SetGameDifficulty(Difficulty::EXPERT);
  const Sprite& back = AGG::GetICN(ICN::SCENIBKG, 0);
  // Centres the background on the 640 x 480 screen, so that click offsets count from the window's
  // corner.
  const Point origin(int16_t((640 - back.GetWidth()) / 2), int16_t((480 - back.GetHeight()) / 2));
  Snapshot("scenario_information");
  Click(origin.x + 60, origin.y + 430);  // the settings, read only
  // The first Escape closes the settings that the click opened, the second the scenario window.
  Key(SDLK_ESCAPE);
  Key(SDLK_ESCAPE);
  Dialog::ScenarioInformation();
  EXPECT_TRUE(Drawn("Tarvex Settings"));
  // The last line of the window, the score, stands on its background.
  const auto score = std::find_if(DrawnText::All().begin(), DrawnText::All().end(),
                                  [](const DrawnText::Text& t) { return t.text.starts_with("score: "); });
  ASSERT_NE(score, DrawnText::All().end());
  EXPECT_LE(score->y + 11, origin.y + back.GetHeight());
  EXPECT_TRUE(Drawn("Broken Crown"));
  EXPECT_TRUE(Drawn("Two lords, one throne."));
  EXPECT_TRUE(Drawn("160 %"));
  EXPECT_TRUE(Drawn("size256"));
  EXPECT_TRUE(Drawn("Hard"));
  EXPECT_TRUE(Drawn("Expert"));
  EXPECT_TRUE(ScreenRestored());
}

TEST_F(ScenarioInformationTest, SmallScreensGetOnlyAMessage) {
  Configure("videomode = 320x240\n");
  Screen(320, 240);
  Snapshot("scenario_information_small");
  // One Return is enough, as the message is all that opens.
  Key(SDLK_RETURN);
  Dialog::ScenarioInformation();
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(DrawnWrapped("For the QVGA version is not available."));
    EXPECT_FALSE(Drawn("Opponents"));
  }
  EXPECT_TRUE(ScreenRestored());
}
