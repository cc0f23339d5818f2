/*
 * Checks the world's calendar and what it sets off: week and month numbers, week types, the growth
 * of monster stacks and dwellings, and the monsters a month can bring. The tests load a small
 * scenario into the global world, then either advance it day by day or call one growth or
 * placement step directly. LoadedWorld has to stay alive for the whole test, since the tiles and
 * dates are read from that shared world. A Scenario must be complete before it is loaded.
 */
#include <gtest/gtest.h>

#include "config/settings.h"
#include "rules/artifact.h"
#include "rules/monster.h"
#include "world/tiles.h"
#include "world/world_test_support.h"

namespace {

// Bans the monster weeks while it lives.
class BanWeeksOf {
 public:
  BanWeeksOf() { Settings::Get().ExtSetModes(Settings::WORLD_BAN_WEEK_OF); }
  // The mode is cleared whatever it was before, so this guard does not nest: the inner one would
  // lift the ban of the outer.
  ~BanWeeksOf() { Settings::Get().ExtResetModes(Settings::WORLD_BAN_WEEK_OF); }
};

TEST(Calendar, WeeksAndMonthsBeginOnTheirFirstDays) {
  LoadedWorld loaded(Scenario(36));
  struct Step {
    std::uint16_t day, week;
    std::uint8_t month;
  };
  // Weeks have 7 days and months 28, and both count on from day 1 of the game. Day 57 gives 56 / 7
  // + 1 = week 9 and 56 / 28 + 1 = month 3. Rows must stay in rising order of day, because the
  // loop waits for one row at a time.
  const Step expected[] = {{1, 1, 1}, {7, 1, 1}, {8, 2, 1}, {28, 4, 1}, {29, 5, 2}, {57, 9, 3}};
  std::size_t next = 0;
  for (std::uint16_t day = 1; day <= 57; ++day) {
    world.AdvanceDay();
    if (next < std::size(expected) && expected[next].day == day) {
      EXPECT_EQ(world.GetWeek(), expected[next].week) << day;
      EXPECT_EQ(world.GetMonth(), expected[next].month) << day;
      ++next;
    }
  }
  // Fails if a row was passed over, which the checks inside the loop would not notice.
  EXPECT_EQ(next, std::size(expected));
}

TEST(Calendar, DateStringCountsWithinTheMonthAndTheWeek) {
  LoadedWorld loaded(Scenario(36));
  world.SetDate(14, 2, 1, {}, {});
  EXPECT_EQ(world.DateString(), "month: 1, week: 2, day: 7");
  // Week 5 of the game is printed as week 1, since the text restarts the weeks with the month.
  world.SetDate(29, 5, 2, {}, {});
  EXPECT_EQ(world.DateString(), "month: 2, week: 1, day: 1");
}

TEST(Calendar, TheWeekDrawnAheadBecomesTheCurrentWeek) {
  LoadedWorld loaded(Scenario(36));
  for (int day = 0; day < 7 * 12; ++day) {
    // Has to be read before the day advances, because on the last day of a week the advance makes
    // this draw the current one.
    const WeekInfo ahead = world.GetNextWeekType();
    world.AdvanceDay();
    if (world.isFirstDayOfWeek()) {
      EXPECT_EQ(world.GetWeekType().type, ahead.type);
    }
  }
}

TEST(Calendar, BansKeepMonsterWeeksAndPlaguesAway) {
  LoadedWorld loaded(Scenario(36));
  {
    BanWeeksOf ban;
    for (std::uint16_t week = 0; week < 40; ++week) {
      world.SetDate(1, week, static_cast<std::uint8_t>(week / 4), {}, {});
      EXPECT_NE(world.NextWeekType(), WeekInfo::MONSTERS);
      EXPECT_NE(world.NextMonthType(), WeekInfo::MONSTERS);
    }
  }
  // With the ban gone, the same two calls do give monsters for this date. Otherwise the loop above
  // would also pass in a world that never draws them.
  world.SetDate(1, 2, 2, {}, {});
  EXPECT_EQ(world.NextWeekType(), WeekInfo::MONSTERS);
  EXPECT_EQ(world.NextMonthType(), WeekInfo::MONSTERS);
}

TEST(Calendar, WeekNames) {
  // The extra parentheses keep the preprocessor from splitting the macro's arguments at the comma
  // inside the braces.
  EXPECT_EQ((WeekInfo{2, 0}.GetName()), "Ant");
  EXPECT_EQ((WeekInfo{1, 0}.GetName()), "PLAGUE");
  EXPECT_EQ((WeekInfo{24, 0}.GetName()), "Condor");
  // Type 25 takes its name from the monster in the second field; types outside 1 to 25 fall back
  // to "Unnamed".
  EXPECT_EQ((WeekInfo{25, Monster::OGRE}.GetName()), Monster(Monster::OGRE).GetName());
  EXPECT_EQ((WeekInfo{26, 0}.GetName()), "Unnamed");
  EXPECT_EQ((WeekInfo{0, 0}.GetName()), "Unnamed");
}

TEST(Calendar, StacksGrowByAnEighthOfSevenAndStopAtTheLargestCount) {
  Scenario map(36);
  const Point at[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
  for (Point p : at) map.Monster(Monster::OGRE, 1, p);
  LoadedWorld loaded(map);
  const std::uint16_t counts[] = {6, 7, 14, 59069, 60000};
  // The growth is count * 8 / 7, rounded down: 6 stays 6, 7 gives 8 and 14 gives 16. 59069 would
  // give 67507, which no longer fits in 16 bits, so the result has to be capped before it is
  // stored.
  const std::uint16_t grown[] = {6, 8, 16, 65280, 65280};
  for (std::size_t i = 0; i < std::size(at); ++i) {
    Maps::Tiles& tile = world.GetTiles(map.Index(at[i]));
    tile.SetMonsterCount(counts[i]);
    // A count given by the map exempts a stack from growth, as the next test shows, so the mark is
    // taken off here.
    tile.SetMonsterCountFixed(false);
  }
  world.GrowMonsterStacks();
  for (std::size_t i = 0; i < std::size(at); ++i)
    EXPECT_EQ(world.GetTiles(map.Index(at[i])).GetMonsterCount(), grown[i]) << counts[i];
}

TEST(Calendar, StacksWhoseCountTheMapGaveDoNotGrow) {
  Scenario map(36);
  map.Monster(Monster::OGRE, 20, {1, 1});
  LoadedWorld loaded(map);
  world.GrowMonsterStacks();
  // Growth would have made it 160 / 7 = 22.
  EXPECT_EQ(world.GetTiles(map.Index({1, 1})).GetMonsterCount(), 20);
}

TEST(Calendar, DwellingsFillOnTheFirstDayAndGrowEachWeek) {
  Scenario map(36);
  map.Object({2, 2}, MP2::OBJ_ARCHERHOUSE);
  LoadedWorld loaded(map);
  const Maps::Tiles& house = world.GetTiles(map.Index({2, 2}));
  EXPECT_EQ(house.GetMonsterCount(), 0);
  world.AdvanceDay();
  const std::uint16_t first = house.GetMonsterCount();
  EXPECT_GT(first, 0);
  // Days 2 to 7 must add nothing; the advance after this loop reaches day 8, the start of week 2.
  for (int day = 2; day <= 7; ++day) world.AdvanceDay();
  EXPECT_EQ(house.GetMonsterCount(), first);
  world.AdvanceDay();
  EXPECT_GT(house.GetMonsterCount(), first);
}

TEST(Calendar, DwellingGrowthStopsAtTheLargestCount) {
  Scenario map(36);
  map.Object({2, 2}, MP2::OBJ_TREECITY);
  LoadedWorld loaded(map);
  Maps::Tiles& city = world.GetTiles(map.Index({2, 2}));
  // Ten below the limit, so that one week's growth runs past it.
  city.SetMonsterCount(65270);
  world.GrowDwellings();
  EXPECT_EQ(city.GetMonsterCount(), 65280);
}

TEST(Calendar, MonthMonstersAvoidTheUltimateArtifactsPlace) {
  Scenario map(36);
  // Water everywhere leaves the four grass tiles as the sole places for a stack on land.
  for (MP2::TileRecord& tile : map.Image().tiles) tile.tile_index = Scenario::kWater;
  const Point land[] = {{10, 10}, {11, 10}, {12, 10}, {13, 10}};
  for (Point p : land) map.Ground(p, Scenario::kGrass);
  map.Ultimate({10, 10});
  LoadedWorld loaded(map);
  // The tile's first quantity holds the id of the buried artifact, so a stack placed here could
  // destroy it.
  const std::uint8_t buried = world.GetTiles(map.Index({10, 10})).GetQuantity1();
  world.PlaceMonthMonsters(Monster(Monster::OGRE));
  EXPECT_EQ(world.GetTiles(map.Index({10, 10})).GetObject(), MP2::OBJ_ZERO);
  EXPECT_EQ(world.GetTiles(map.Index({10, 10})).GetQuantity1(), buried);
  EXPECT_EQ(world.GetUltimateArtifact().GetID(), buried);
  // Three neighbouring tiles cannot lie in three separate blocks twelve wide, yet all three get a
  // stack. The number of stacks therefore follows from the area of the map, not from one stack in
  // each block.
  for (std::size_t i = 1; i < std::size(land); ++i)
    EXPECT_EQ(world.GetTiles(map.Index(land[i])).GetObject(), MP2::OBJ_MONSTER);
}

TEST(Calendar, AMonthOfMonstersPlacesOneStackPerTwelveByTwelve) {
  LoadedWorld loaded(Scenario(36));
  const std::uint32_t uniq = World::uniq0;
  world.PlaceMonthMonsters(Monster(Monster::OGRE));
  std::vector<std::int32_t> stacks;
  world.GetObjectPositions(MP2::OBJ_MONSTER, stacks, false);
  // 36 * 36 / (12 * 12) = 9, and each stack takes one new id from uniq0.
  EXPECT_EQ(stacks.size(), 9u);
  EXPECT_EQ(World::uniq0, uniq + 9);
  // An empty monster places nothing. The count of 9 also shows that GetObjectPositions replaces
  // the contents of the vector, as appending would give 18.
  world.PlaceMonthMonsters(Monster());
  world.GetObjectPositions(MP2::OBJ_MONSTER, stacks, false);
  EXPECT_EQ(stacks.size(), 9u);
}

}  // namespace
