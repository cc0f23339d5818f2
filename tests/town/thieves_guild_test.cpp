#include "dialogs/thieves_guild.h"

#include <gtest/gtest.h>

#include <vector>

#include "actors/heroes.h"
#include "rules/color.h"
#include "rules/funds.h"
#include "support/test_screen.h"
#include "town/town_fixture.h"

using namespace ScriptedInput;

namespace {
Funds Gold(std::int32_t gold) { return Funds(0, 0, 0, 0, 0, 0, gold); }

// The colours at the points while the guild is shown.
std::vector<TestScreen::Rgb> ShownAt(bool show_all, const std::vector<Point>& points) {
  const std::vector<TestScreen::Rgb>& seen = ColoursAtF11(points);
  Key(SDLK_ESCAPE);
  Dialog::ThievesGuild(show_all);
  Reset();
  return seen;
}
}  // namespace

TEST_F(TownTest, TiedKingdomsShareAPlaceAndTheNextValueTakesTheNext) {
  Settings::Get().GetPlayers().Init(Color::BLUE | Color::GREEN | Color::RED);
  world.GetKingdom(Color::BLUE).SetFunds(Gold(7));
  world.GetKingdom(Color::GREEN).SetFunds(Gold(3));
  world.GetKingdom(Color::RED).SetFunds(Gold(7));
  ThievesGuildRanking ranking{{99, Color::PURPLE}};
  RankGold(ranking, Colors(Color::BLUE | Color::GREEN | Color::RED));
  ASSERT_EQ(ranking.size(), 2u);
  EXPECT_EQ(ranking[0].value, 7);
  EXPECT_EQ(ranking[0].colors, std::uint32_t(Color::BLUE | Color::RED));
  EXPECT_EQ(ranking[1].value, 3);
  EXPECT_EQ(ranking[1].colors, std::uint32_t(Color::GREEN));

  // Resources count as 16-bit amounts.
  world.GetKingdom(Color::BLUE).SetFunds(Funds(5, 70000, 0, 0, 0, 0, 0));
  world.GetKingdom(Color::GREEN).SetFunds(Funds(0, 0, 0, 0, 0, 0, 0));
  RankWoodAndOre(ranking, Colors(Color::BLUE | Color::GREEN));
  ASSERT_EQ(ranking.size(), 2u);
  EXPECT_EQ(ranking[0].value, 70000 - 65536 + 5);

  CollectBestHeroes(ranking, Colors(Color::BLUE | Color::GREEN));
  ASSERT_EQ(ranking.size(), 2u);
  EXPECT_EQ(ranking[0].value, 72);  // nobody
}

TEST_F(TownTest, TheViewersGuildsDecideWhichRowsShowFlags) {
  EXPECT_EQ(ThievesGuildDetail(false), 0);
  EXPECT_EQ(ThievesGuildDetail(true), 255);
  Castle& castle = MakeCastle(Race::KNIGHT, BUILD_CASTLE | BUILD_THIEVESGUILD);
  world.GetKingdom(Color::BLUE).AddCastle(&castle);
  EXPECT_EQ(ThievesGuildDetail(false), 1);

  // Per row, the number of guilds from which its flags are shown.
  std::vector<std::uint8_t> levels;
  for (const ThievesGuildStatistic& row : ThievesGuildStatistics()) levels.push_back(row.level);
  EXPECT_EQ(levels, (std::vector<std::uint8_t>{0, 0, 0, 2, 2, 2, 3, 4, 5}));

  world.GetKingdom(Color::BLUE).SetFunds(Gold(5000));
  world.GetKingdom(Color::RED).SetFunds(Gold(100));
  // Two players: the first place's column is centred at 210 + 215 / 2, its one flag starts 8 pixels left of it.
  const std::vector<Point> first_place{Point(317, 110)};
  EXPECT_NE(ShownAt(false, first_place), ShownAt(true, first_place));
  world.GetKingdom(Color::BLUE).RemoveCastle(&castle);
}

TEST_F(TownTest, TiedFlagsStandSideBySideInTheirPlace) {
  Settings::Get().GetPlayers().Init(Color::BLUE | Color::GREEN | Color::RED);
  world.GetKingdom(Color::BLUE).SetFunds(Gold(7));
  world.GetKingdom(Color::GREEN).SetFunds(Gold(7));
  world.GetKingdom(Color::RED).SetFunds(Gold(3));
  // Columns of 143 pixels from x 210; a flag is 16 wide, its colour 3 pixels in; the gold row at y 106.
  const std::vector<Point> spots{Point(274, 110), Point(290, 110), Point(425, 110), Point(576, 110)};
  const std::vector<TestScreen::Rgb> bare = ShownAt(false, spots);
  const std::vector<TestScreen::Rgb> flags = ShownAt(true, spots);
  ASSERT_EQ(flags.size(), spots.size());
  EXPECT_NE(flags[0], bare[0]);  // blue, first place
  EXPECT_NE(flags[1], bare[1]);  // green beside it
  EXPECT_NE(flags[0], flags[1]);
  EXPECT_NE(flags[2], bare[2]);  // red, second place
  EXPECT_EQ(flags[3], bare[3]);  // the third place stays empty
}

TEST_F(TownTest, TheGuildLabelsAPlacePerPlayer) {
  Heroes* hero = world.GetHeroesByID(Heroes::SANDRO);
  ASSERT_TRUE(hero->Recruit(Color::RED, Point(12, 12)));
  ThievesGuildRanking heroes;
  CollectBestHeroes(heroes, Colors(Color::BLUE | Color::RED));
  ASSERT_EQ(heroes.size(), 2u);
  EXPECT_EQ(heroes[0].value, 72);  // Blue has none: its column stays empty
  EXPECT_EQ(heroes[1].value, Heroes::SANDRO);
  Picture("thieves_guild");
  Key(SDLK_RETURN);
  Dialog::ThievesGuild(true);
  EXPECT_TRUE(ScreenRestored());
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("Thieves' Guild: Player RanKings"));
    EXPECT_TRUE(Drawn("1st"));
    EXPECT_TRUE(Drawn("2nd"));
    EXPECT_FALSE(Drawn("3rd"));
    EXPECT_TRUE(Drawn("Best Monster:"));
    EXPECT_EQ(TextAt("Blue").y, 270);
  }
}
