/*
 * Feeds the scenario list with maps made in memory, and once with sample files, and steers it with
 * queued keys and clicks. Click points are worked out from the dialog's background centred on a
 * 640 x 480 display, so they follow the picture's size but rely on fixed offsets inside it. The
 * call returns the chosen map or nothing; the help popups are judged by the texts recorded during
 * the run.
 */
#include "dialogs/scenario_chooser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "sample_data/sample_maps.h"
#include "world/file_info.h"

using namespace ScriptedInput;

namespace {
// A square map that differs from the others only in name and width. Victory code 1 is the capture
// of a town; the loss code keeps its default, which the help reads as losing everything.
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
// Nine rows share 175 pixels, and multiplying before dividing keeps the rounding small: row 2 is
// at 55 + 350 / 9 + 8 = 55 + 38 + 8 = 101.
Point Row(int row) { return Origin() + Point(int16_t(150), int16_t(55 + 175 * row / 9 + 8)); }
Point LargeFilter() { return Origin() + Point(170, 30); }

// Two small, two medium and one of 252, which fits none of the size filters and so appears only
// among all maps.
const std::vector<Maps::FileInfo> kMaps{Map("Isles", 36), Map("Vale", 72), Map("Fjord", 36), Map("Moor", 72),
                                        Map("Endless", 252)};
}  // namespace

using ScenarioChooserTest = DialogTest;

TEST_F(ScenarioChooserTest, ReturnsACopyOfTheMapChosenUnderAFilter) {
  struct Case {
    std::vector<SDLKey> keys;
    const char* chosen;  // null: none
  };
  // A change of filter puts the choice back on the first map listed: s shows Isles and Fjord, Down
  // takes Fjord, a shows all again and Return accepts Isles.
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
      // This list dies with the block, before the result is read, so the result has to own its
      // data.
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
  // The first click only made Fjord current; it takes the second on the same row to close the
  // dialog.
  Click(Row(2).x, Row(2).y);
  const std::optional<Maps::FileInfo> chosen = Dialog::ScenarioChooser(kMaps);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->name, "Fjord");
  if (DrawnText::isRecording()) {
    EXPECT_EQ(DrawnText::Find("Fjord")->font, Font::NORMAL);
    EXPECT_TRUE(Drawn("Maps Difficulty:"));
  }
}

TEST_F(ScenarioChooserTest, ALongNameStaysInItsRowAndInTheNameBox) {
  if (!DrawnText::isRecording()) GTEST_SKIP() << "the names are read back from the drawn text";
  // As long as a translated name of the file's sixteen bytes may grow.
  const std::vector<Maps::FileInfo> maps{Map(std::string(32, 'w'), 36)};
  Key(SDLK_ESCAPE);
  EXPECT_FALSE(Dialog::ScenarioChooser(maps));
  int seen = 0;
  for (const DrawnText::Text& text : DrawnText::All()) {
    if (!text.text.starts_with("www")) continue;
    ++seen;
    const int right = text.x + Font::TextWidth(text.text, text.font);
    // The height tells the place. The name box runs from x = 107 to 107 + 166 = 273 inside the
    // dialog.
    if (text.y == Origin().y + 265) {  // the name box under the list
      EXPECT_GE(text.x, Origin().x + 107);
      EXPECT_LE(right, Origin().x + 107 + 166);
    } else if (text.y < Origin().y + 55 + 175) {  // a row of the list; below, the description
      EXPECT_LT(right, Origin().x + 267) << "the row's victory column";
    }
  }
  // One in the list and one in the name box; without this count the loop could pass having checked
  // nothing.
  EXPECT_GE(seen, 2);
}

TEST_F(ScenarioChooserTest, ADisabledFilterStillShowsItsHelp) {
  // No large map is on offer, so the click changes nothing and Return still accepts the first map.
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
  // No input is queued for this call: code 9 has to return at once, without drawing a box.
  PopupVictoryConditionText(map);
  EXPECT_TRUE(DrawnText::All().empty());
}

TEST_F(ScenarioChooserTest, ARightPressExplainsTheElementUnderIt) {
  if (!DrawnText::isRecording()) GTEST_SKIP() << "the help is read back from the drawn text";
  struct Case {
    Point at;            // from the dialog's corner
    const char* header;  // null: no help
    const char* text;
  };
  // The current map, Isles, is won by capturing a town and lost by losing everything; Vale below it is won by gold.
  const std::vector<Case> cases{
      {{45, 30}, "Small Maps", "View only maps of size small (36x36)."},
      {{290, 30}, "All Maps", "View all maps, regardless of size."},
      {{50, 60}, "Players Icon", "Any positions not occupied by humans will be occupied by computer players."},
      {{70, 60}, "Size Icon", "or extra large (144x144)."},
      {{70, 268}, "Players Icon", "Indicates how many players total are in the OstrandForge."},
      {{90, 268}, "Size Icon", "Indicates whether the maps is small (36x36)"},
      {{150, 268}, "Selected Name", "The name of the currently selected map."},
      {{270, 80}, "Victory Condition", "Accumulate a large amount of gold."},  // the second row's map
      {{290, 60}, "Loss Condition", "Lose all your heroes and towns."},
      {{270, 220}, nullptr, nullptr},  // below the last map
      {{280, 268}, "Victory Condition", "Capture a specific town."},
      {{300, 268}, "Loss Condition", "Lose all your heroes and towns."},
      {{250, 300}, "Selected Map Difficulty", "The map difficulty is determined by the OstrandForge designer."},
      {{100, 350}, "Selected Description", "The description of the currently selected map."},
      {{150, 415}, "OK", "Accept the choice made."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.at.x << ", " << c.at.y);
    Reset();
    DrawnText::Clear();
    const Point at = Origin() + c.at;
    MousePress(at.x, at.y, SDL_BUTTON_RIGHT);
    // Compared as strings, since == on two char pointers would compare addresses.
    if (c.header && std::string(c.header) == "Selected Name")
      Snapshot("scenario_chooser_help");  // while the popup is up
    else
      Idle();
    MouseRelease(at.x, at.y, SDL_BUTTON_RIGHT);
    Key(SDLK_ESCAPE);
    std::vector<Maps::FileInfo> maps = kMaps;
    // Vale alone is won by gold, so the help must follow the row under the pointer and not the
    // current map.
    maps[1].conditions_wins = 5;
    Dialog::ScenarioChooser(maps);
    // Of these headers just the expected one may appear, and none when it is null; testing for
    // null first keeps std::string from being built from it.
    for (const char* header :
         {"Small Maps", "All Maps", "Players Icon", "Size Icon", "Selected Name", "Victory Condition", "Loss Condition",
          "Selected Map Difficulty", "Selected Description", "OK"})
      EXPECT_EQ(Drawn(header), c.header && std::string(c.header) == header) << header;
    if (c.text) {
      EXPECT_TRUE(DrawnWrapped(c.text)) << c.text;
    }
  }
}

// The sample maps come in all four sizes, so on them no size button is greyed and each offers its maps.
TEST_F(ScenarioChooserTest, TheSampleMapsFillEverySizeList) {
  std::filesystem::create_directories(dir_->Path() / "maps");
  for (const SampleData::SampleMap& map : SampleData::BuildSampleMaps()) {
    // Binary mode keeps the bytes as they are, and the stream closes at the end of each pass,
    // before the scan reads the files.
    std::ofstream out(dir_->Path() / "maps" / map.file_name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(map.bytes.data()), static_cast<std::streamsize>(map.bytes.size()));
  }
  std::vector<Maps::FileInfo> maps;
  ASSERT_TRUE(Maps::ScanScenarioFiles(maps, false));
  for (const MapSizeFilter& filter : MapSizeFilters())
    EXPECT_TRUE(std::any_of(maps.begin(), maps.end(), [&](const Maps::FileInfo& map) {
      // Width 0 is the filter for all sizes and accepts any map.
      return !filter.width || map.size_w == filter.width;
    })) << filter.header;
  Key(SDLK_m);
  Snapshot("scenario_chooser_sample_maps");
  Key(SDLK_RETURN);
  const std::optional<Maps::FileInfo> chosen = Dialog::ScenarioChooser(maps);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->size_w, 72);
}
