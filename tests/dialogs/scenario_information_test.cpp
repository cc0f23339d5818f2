#include "dialogs/scenario_information.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "rules/difficulty.h"
#include "world/file_info.h"

using namespace ScriptedInput;

using ScenarioInformationTest = DialogTest;

TEST_F(ScenarioInformationTest, ShowsTheRunningScenario) {
  if (!DrawnText::isRecording()) GTEST_SKIP() << "the facts are read back from the drawn text";
  Maps::FileInfo map;
  map.name = "Broken Crown";
  map.description = "Two lords, one throne.";
  map.size_w = map.size_h = 252;
  map.difficulty = Difficulty::HARD;
  Settings::Get().SetCurrentFileInfo(map);
  Settings::Get().SetGameDifficulty(Difficulty::EXPERT);
  Snapshot("scenario_information");
  Key(SDLK_ESCAPE);
  Dialog::ScenarioInformation();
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
  Key(SDLK_RETURN);
  Dialog::ScenarioInformation();
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(DrawnWrapped("For the QVGA version is not available."));
    EXPECT_FALSE(Drawn("Opponents"));
  }
  EXPECT_TRUE(ScreenRestored());
}
