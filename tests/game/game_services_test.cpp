/*
 * Checks the score, video mode, map text, player colour and sound services of Game against fixed
 * expected values. The plain tests put their inputs into two process-wide objects, Settings and
 * world, which outlive a test, so each sets what its result depends on before asking. The FlowTest
 * cases go through a scenario file on disk instead.
 */
#include "game/game_services.h"

#include <gtest/gtest.h>

#include <vector>

#include "config/settings.h"
#include "engine/display.h"
#include "game/flow_fixture.h"
#include "game/map_text.h"
#include "game/player_colors.h"
#include "resources/m82.h"
#include "support/test_screen.h"
#include "world/file_info.h"
#include "world/mp2.h"
#include "world/world.h"

namespace {
void SetGame(std::uint8_t map_difficulty, std::uint8_t game_difficulty, std::uint16_t width = 72) {
  // Settings is shared by the whole test program, so these values stay in force until something
  // overwrites them.
  Settings& conf = Settings::Get();
  conf.CurrentFileInfo().difficulty = map_difficulty;
  conf.CurrentFileInfo().size_w = width;
  conf.CurrentFileInfo().size_h = width;
  conf.SetGameDifficulty(game_difficulty);
}

// The day count goes in whole, with week and month left at 1: 5000 days is day 5000, not a date
// split into weeks.
void SetDay(std::uint16_t day) { world.SetDate(day, 1, 1, WeekInfo(), WeekInfo()); }

struct ScoreCase {
  std::uint16_t width;
  std::uint16_t days;
  std::uint16_t score;  // at rating 100
};
}  // namespace

TEST(Rating, TheMapsDifficultyIsTheBaseAndTheChosenOneTheBonus) {
  // clang-format off
  const struct { std::uint8_t map, game, rating; } cases[] = {
      {1, 1, 100}, {4, 4, 220}, {0, 0, 50}, {3, 0, 130}, {4, 0, 130}, {2, 3, 160}, {9, 9, 50},
  };
  // clang-format on
  for (const auto& c : cases) {
    SetGame(c.map, c.game);
    EXPECT_EQ(Game::GetRating(), c.rating) << int(c.map) << " " << int(c.game);
  }
}

TEST(FinalScore, LongerGamesOnLargerMapsScoreLess) {
  // clang-format off
  const std::vector<ScoreCase> cases = {
      {72, 0, 200},  {72, 1, 199},  {72, 7, 193},  {72, 30, 170}, {72, 60, 140}, {72, 100, 120},
      {72, 150, 95}, {72, 180, 80}, {72, 181, 20}, {72, 200, 19},
      {36, 7, 191},  {36, 43, 140}, {36, 100, 100}, {36, 150, 18}, {36, 5000, 18},
      {144, 30, 182}, {144, 100, 140}, {144, 300, 80}, {144, 1000, 19},
      {50, 1000, 200},
  };
  // clang-format on
  SetGame(1, 1);  // rating 100
  // Width sets how fast days cost points: 60 days at width 72, 43 at 36 and 100 at 144 all bring
  // 200 down to 140. Width 50 loses nothing even after 1000 days.
  for (const ScoreCase& c : cases) {
    SetGame(1, 1, c.width);
    SetDay(c.days);
    EXPECT_EQ(Game::GetFinalScore(), c.score) << c.width << " wide, " << c.days << " days";
  }
  // The rating scales the score as a percentage: 200 points at day 0 times 220 / 100 gives 440.
  SetGame(4, 4, 72);  // rating 220
  SetDay(0);
  EXPECT_EQ(Game::GetFinalScore(), 440);
}

TEST(GameServices, ASmallMapShrinksTheVideoModeButNeverEnlargesIt) {
  Settings& conf = Settings::Get();
  TestScreen::Use(640, 480);
  SetGame(1, 1, 36);
  conf.SetAutoVideoMode();
  const Size configured = conf.VideoMode();
  Game::FitVideoModeToMap();
  const Display& display = Display::Get();
  // Each side is capped on its own, so a configured side below 1344 must come through unchanged.
  EXPECT_EQ(display.GetWidth(), std::min<int>(1344, configured.w));
  EXPECT_EQ(display.GetHeight(), std::min<int>(1344, configured.h));
  // Fitting resizes the display but must leave the configured mode as it was.
  EXPECT_EQ(conf.VideoMode(), configured);
}

TEST(GameServices, MapTextsPassTheTranslationAndEmptyStaysEmpty) {
  EXPECT_EQ(Game::TranslateMapText(""), "");
  EXPECT_EQ(Game::TranslateMapText(nullptr), "");
  EXPECT_EQ(Game::TranslateMapText("A sign"), "A sign");
}

TEST(GameServices, TheForwardersGiveTheBuiltInRules) {
  EXPECT_EQ(Game::GetWhirlpoolLostPercent(), 50);
  EXPECT_EQ(Game::GetGameOverLostDays(), 7);
  EXPECT_EQ(Game::GetOverviewDistance(4), 10);
  EXPECT_EQ(Game::GetOverviewDistance(6), 0);
}

TEST_F(FlowTest, ATileSoundsAfterItsObject) {
  Scenario map = FlowFixture::Duel("Sounds");
  map.Object({10, 10}, MP2::OBJ_SAWMILL);
  const FlowFixture::Bytes bytes = map.Bytes();
  const std::string path = dir_->Write("maps/sounds.mp2", FlowFixture::AsText(bytes)).string();
  world.LoadScenario(path);
  EXPECT_EQ(Game::GetTileLoopSound(world.GetTiles(map.Index({10, 10}))), M82::GetLoopIndexFromObject(MP2::OBJ_SAWMILL));
  // 255 is the answer for a tile without a looping sound.
  EXPECT_EQ(Game::GetTileLoopSound(world.GetTiles(map.Index({11, 11}))), 255);
}

TEST_F(FlowTest, ThePlayerColoursAreThoseOfTheScenariosPlayers) {
  ASSERT_TRUE(Settings::Get().LoadFileMaps((dir_->Path() / "maps" / "duel.mp2").string()));
  EXPECT_EQ(Game::GetPlayerColors(), Color::BLUE | Color::RED);
}

TEST_F(FlowTest, TheLoudestObjectNearTheFocusSetsItsLoopsVolume) {
  Scenario map = FlowFixture::Duel("Sawmills");
  map.Object({12, 12}, MP2::OBJ_SAWMILL).Object({13, 7}, MP2::OBJ_SAWMILL).Object({0, 0}, MP2::OBJ_SAWMILL);
  const FlowFixture::Bytes bytes = map.Bytes();
  world.LoadScenario(dir_->Write("maps/sawmills.mp2", FlowFixture::AsText(bytes)).string());
  const std::uint8_t sawmill = M82::GetLoopIndexFromObject(MP2::OBJ_SAWMILL);

  // Two tiles away diagonally beats three tiles away; the corner is out of reach.
  std::array<std::uint16_t, M82::kLoopCount> volumes = Game::LoopVolumes(Point(10, 10));
  EXPECT_EQ(volumes[sawmill], 64);
  // With the sawmill's slot cleared, the whole array must be zero, which shows that no other loop
  // was given a volume.
  volumes[sawmill] = 0;
  EXPECT_EQ(volumes, (std::array<std::uint16_t, M82::kLoopCount>{}));
  // The volume drops by 32 a tile, counted along the longer axis: 128 on the sawmill, 96 from (1,
  // 1) to the corner one, 64 at two tiles, and nothing at eight.
  EXPECT_EQ(Game::LoopVolumes(Point(12, 12))[sawmill], 128);
  EXPECT_EQ(Game::LoopVolumes(Point(1, 1))[sawmill], 96);
  EXPECT_EQ(Game::LoopVolumes(Point(20, 20))[sawmill], 0);
}
