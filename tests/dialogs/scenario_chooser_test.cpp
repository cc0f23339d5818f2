#include "dialogs/scenario_chooser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_fixture.h"

using namespace ScriptedInput;

namespace {
Maps::FileInfo Map(const std::string& name, uint16_t width) {
  Maps::FileInfo map;
  map.file = "/maps/" + name + ".mp2";
  map.name = name;
  map.description = "The land of " + name + ".";
  map.size_w = map.size_h = width;
  map.kingdom_colors = 0x03;
  map.conditions_wins = 1;
  return map;
}

Point Origin() {
  const Sprite& back = AGG::GetICN(ICN::REQSBKG, 0);
  return Point(int16_t((640 - back.GetWidth()) / 2), int16_t((480 - back.GetHeight()) / 2));
}
Point Row(int row) { return Origin() + Point(int16_t(150), int16_t(55 + 175 * row / 9 + 8)); }
Point LargeFilter() { return Origin() + Point(170, 30); }

const std::vector<Maps::FileInfo> kMaps{Map("Isles", 36), Map("Vale", 72), Map("Fjord", 36), Map("Moor", 72),
                                        Map("Endless", 252)};
}  // namespace

using ScenarioChooserTest = DialogTest;

TEST_F(ScenarioChooserTest, ReturnsACopyOfTheMapChosenUnderAFilter) {
  struct Case {
    std::vector<SDLKey> keys;
    const char* chosen;  // null: none
  };
  const std::vector<Case> cases{
      {{SDLK_RETURN}, "Isles"},
      {{SDLK_ESCAPE}, nullptr},
      {{SDLK_m, SDLK_RETURN}, "Vale"},
      {{SDLK_DOWN, SDLK_DOWN, SDLK_m, SDLK_DOWN, SDLK_RETURN}, "Moor"},
      {{SDLK_s, SDLK_DOWN, SDLK_a, SDLK_RETURN}, "Isles"},
      {{SDLK_l, SDLK_x, SDLK_RETURN}, "Isles"},  // no large or extra large maps: the keys do nothing
      {{SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}, "Endless"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "until " << (c.chosen ? c.chosen : "none"));
    Reset();
    for (const SDLKey key : c.keys) Key(key);
    std::optional<Maps::FileInfo> chosen;
    {
      const std::vector<Maps::FileInfo> maps = kMaps;
      chosen = Dialog::ScenarioChooser(maps);
    }
    ASSERT_EQ(chosen.has_value(), c.chosen != nullptr);
    if (!chosen) continue;
    EXPECT_EQ(chosen->name, c.chosen);
    EXPECT_EQ(chosen->description, std::string("The land of ") + c.chosen + ".");
  }
  EXPECT_TRUE(ScreenRestored());
}

TEST_F(ScenarioChooserTest, ASecondClickOnTheCurrentRowAccepts) {
  Click(Row(2).x, Row(2).y);
  Snapshot("scenario_chooser");
  Click(Row(2).x, Row(2).y);
  const std::optional<Maps::FileInfo> chosen = Dialog::ScenarioChooser(kMaps);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->name, "Fjord");
  if (DrawnText::isRecording()) {
    EXPECT_EQ(DrawnText::Find("Fjord")->font, Font::NORMAL);
    EXPECT_TRUE(Drawn("Maps Difficulty:"));
  }
}

TEST_F(ScenarioChooserTest, ADisabledFilterStillShowsItsHelp) {
  Click(LargeFilter().x, LargeFilter().y);
  MousePress(LargeFilter().x, LargeFilter().y, SDL_BUTTON_RIGHT);
  Idle();
  MouseRelease(LargeFilter().x, LargeFilter().y, SDL_BUTTON_RIGHT);
  Key(SDLK_RETURN);
  const std::optional<Maps::FileInfo> chosen = Dialog::ScenarioChooser(kMaps);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->name, "Isles");
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("Large Maps"));
    EXPECT_TRUE(DrawnWrapped("View only maps of size large (108x108)."));
  }
}

TEST_F(ScenarioChooserTest, VictoryAndLossHelpFollowTheRawCodes) {
  if (!DrawnText::isRecording()) GTEST_SKIP() << "the help is read back from the drawn text";
  Maps::FileInfo map = Map("Gold", 36);
  map.conditions_wins = 5;
  map.conditions_loss = 3;
  for (const bool victory : {true, false}) {
    Reset();
    DrawnText::Clear();
    MousePress(0, 0, SDL_BUTTON_RIGHT);
    MouseRelease(0, 0, SDL_BUTTON_RIGHT);
    victory ? PopupVictoryConditionText(map) : PopupLossConditionText(map);
    EXPECT_TRUE(Drawn(victory ? "Victory Condition" : "Loss Condition"));
    EXPECT_TRUE(DrawnWrapped(victory ? "Accumulate a large amount of gold."
                                     : "Run out of time. Fail to win by a certain point."));
  }
  map.conditions_wins = 9;
  DrawnText::Clear();
  PopupVictoryConditionText(map);
  EXPECT_TRUE(DrawnText::All().empty());
}
