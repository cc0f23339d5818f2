/*
 * Checks the castle's lookup tables for names, descriptions and pictures, its footprint on the
 * map, its building count and debug text, and the list that owns castles. The table functions are
 * static and take a building bit and a race, so they need no castle. The other tests set up small
 * castles directly through SetBuildings. The building count also depends on the global expansion
 * setting, which its test saves and restores.
 */
#include "actors/castle.h"

#include <gtest/gtest.h>

#include <string>

#include "actors/castle_fixture.h"
#include "config/settings.h"
#include "rules/race.h"

// A lookup expects a single building bit: BUILD_NOTHING and two bits joined both give "Unknown".
// An upgrade the race lacks falls back to the name of the plain dwelling.
TEST(Castle, BuildingNamesFollowTheRaceAndFallBackToUnknown) {
  struct Case {
    std::uint32_t building;
    std::uint8_t race;
    const char* name;
  };
  const Case cases[] = {
      {BUILD_WEL2, Race::NECROMANCER, "Skull Pile"},
      {BUILD_SPEC, Race::WIZARD, "Library"},
      {DWELLING_MONSTER1, 0, "Thatched Hut"},  // an unplayable race takes the Knight's column
      {DWELLING_MONSTER1, Race::RANDOM, "Thatched Hut"},
      {DWELLING_UPGRADE6, Race::SORCERESS, "Red Tower"},  // a missing upgrade shows the plain dwelling
      {DWELLING_UPGRADE7, Race::WARLOCK, "Black Tower"},
      {DWELLING_UPGRADE7, Race::KNIGHT, ""},
      {BUILD_NOTHING, Race::KNIGHT, "Unknown"},
      {BUILD_WELL | BUILD_TAVERN, Race::KNIGHT, "Unknown"},
  };
  // Names are compared as std::string, since comparing the pointers would say nothing about the
  // text. The race is printed as int because a uint8_t would be streamed as a character.
  for (const Case& c : cases)
    EXPECT_EQ(std::string(Castle::GetBuildingName(c.building, c.race)), c.name) << c.building << " " << int(c.race);
}

TEST(Castle, DescriptionsShareTheGuildTextAndLeaveDwellingsUnknown) {
  const std::string guild = Castle::GetBuildingDescription(BUILD_MAGEGUILD1, Race::KNIGHT);
  EXPECT_EQ(guild, "The Mage Guild allows heroes to learn spells and replenish their spell points.");
  // The guild's text depends neither on its level nor on the race.
  EXPECT_EQ(Castle::GetBuildingDescription(BUILD_MAGEGUILD4, Race::WIZARD), guild);
  EXPECT_STREQ(Castle::GetBuildingDescription(DWELLING_MONSTER3, Race::KNIGHT), "Unknown");
  EXPECT_STREQ(Castle::GetBuildingDescription(BUILD_MOAT | BUILD_WELL, Race::KNIGHT), "Unknown");
  // The special building is described per race, unlike the guild.
  EXPECT_STREQ(Castle::GetBuildingDescription(BUILD_SPEC, Race::BARBARIAN),
               "The Coliseum provides inspiring spectacles to defending troops, raising their morale by two during "
               "combat.");
}

TEST(Castle, BuildingPicturesExistOnlyForTheRacesThatHaveThem) {
  struct Case {
    std::uint32_t building;
    std::uint8_t race;
    ICN::icn_t icn;
  };
  // Pictures are stricter than names: race 0 gets UNKNOWN here rather than the Knight's entry, and
  // a missing upgrade such as the Wizard's fourth does not fall back to the plain dwelling.
  const Case cases[] = {
      {BUILD_THIEVESGUILD, Race::KNIGHT, ICN::TWNKTHIE},     {BUILD_TAVERN, Race::NECROMANCER, ICN::UNKNOWN},
      {BUILD_SHRINE, Race::NECROMANCER, ICN::TWNNTVRN},      {BUILD_SHRINE, Race::KNIGHT, ICN::UNKNOWN},
      {DWELLING_UPGRADE7, Race::WARLOCK, ICN::TWNWUP5B},     {DWELLING_UPGRADE4, Race::WIZARD, ICN::UNKNOWN},
      {BUILD_MAGEGUILD5, Race::WIZARD, ICN::TWNZMAGE},       {BUILD_WELL, 0, ICN::UNKNOWN},
      {BUILD_WELL | BUILD_MOAT, Race::KNIGHT, ICN::UNKNOWN},
  };
  for (const Case& c : cases) EXPECT_EQ(Castle::GetBuildingICN(c.building, c.race), c.icn) << c.building;
  EXPECT_EQ(Castle::GetBoatICN(Race::NECROMANCER), ICN::TWNNBOAT);
  // Race::MULTI is no playable race, so it has no boat picture.
  EXPECT_EQ(Castle::GetBoatICN(Race::MULTI), ICN::UNKNOWN);
}

TEST(Castle, FootprintIsTheBlockAboveTheGateAndTheTwoWings) {
  Castle castle(10, 10, Race::KNIGHT);
  // Counts hits in a window of 9 by 7 tiles around the gate at (10, 10). The total of 8 catches
  // stray tiles that the single points below would miss, and those points pin the shape.
  int inside = 0;
  for (int y = 7; y <= 13; ++y)
    for (int x = 6; x <= 14; ++x)
      if (CastleHavePoint{Point(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y))}(&castle)) ++inside;
  EXPECT_EQ(inside, 8);
  EXPECT_TRUE(CastleHavePoint{Point(10, 9)}(&castle));
  EXPECT_TRUE(CastleHavePoint{Point(8, 10)}(&castle));
  EXPECT_FALSE(CastleHavePoint{Point(8, 9)}(&castle));
  EXPECT_FALSE(CastleHavePoint{Point(12, 9)}(&castle));
  EXPECT_FALSE(CastleHavePoint{Point(10, 11)}(&castle));
  // A null castle contains no point, so the predicate can be used on a list that may hold null.
  EXPECT_FALSE(CastleHavePoint{Point(10, 10)}(nullptr));
}

TEST(Castle, BuildingCountLeavesOutUpgradesTentAndTheNecromancerTavern) {
  Castle knight(5, 5, Race::KNIGHT);
  knight.SetBuildings(BUILD_CASTLE | BUILD_TAVERN | BUILD_MAGEGUILD1 | BUILD_MAGEGUILD2 | DWELLING_MONSTER2 |
                      DWELLING_UPGRADE2 | BUILD_TENT | BUILD_SHRINE);
  // Castle, tavern, guild and dwelling 2 make 4. The two guild levels count once, and the shrine
  // does not count for a Knight.
  EXPECT_EQ(knight.GetBuildingCount(), 4);

  Castle necromancer(5, 5, Race::NECROMANCER);
  necromancer.SetBuildings(BUILD_CASTLE | BUILD_TAVERN | BUILD_SHRINE);
  Settings& settings = Settings::Get();
  const bool expansion = settings.ExpansionData();
  settings.SetExpansionData(false);
  // Without the expansion just the castle counts. With it the shrine is added, making 2, while the
  // tavern bit stays out both times.
  EXPECT_EQ(necromancer.GetBuildingCount(), 1);
  settings.SetExpansionData(true);
  EXPECT_EQ(necromancer.GetBuildingCount(), 2);
  settings.SetExpansionData(expansion);
}

TEST(Castle, DebugDumpEndsEveryLine) {
  GrassMap(36);
  Castle castle(5, 5, Race::WARLOCK);
  castle.SetName("Grim");
  castle.SetBuildings(BUILD_CASTLE | BUILD_WELL);
  const std::string dump = castle.DebugDump();
  EXPECT_NE(dump.find("name            : Grim\n"), std::string::npos);
  // The buildings are printed as one hexadecimal mask: the two bits 0x800 and 0x008 give 0x808.
  EXPECT_NE(dump.find("build           : 0x808\n"), std::string::npos);
  EXPECT_NE(dump.find("is castle       : yes\n"), std::string::npos);
  EXPECT_EQ(dump.back(), '\n');
}

TEST(CastleList, FindsCastlesByPointAndDeletesThemOnInit) {
  CastleList castles;
  castles.Init();
  EXPECT_TRUE(castles.empty());
  // The list takes over the unique_ptr and returns a reference to the castle. That reference is
  // good until Init destroys the castles.
  Castle& town = castles.Add(std::make_unique<Castle>(5, 5, Race::KNIGHT));
  Castle& castle = castles.Add(std::make_unique<Castle>(20, 5, Race::WIZARD));
  castle.SetBuildings(BUILD_CASTLE);
  // Any tile of the footprint finds the castle, not just its centre: (4, 4) lies up and left of
  // the town at (5, 5), and (22, 5) is the end of the other castle's wing.
  EXPECT_EQ(castles.Get(Point(4, 4)), &town);
  EXPECT_EQ(castles.Get(Point(22, 5)), &castle);
  EXPECT_EQ(castles.Get(Point(12, 5)), nullptr);
  // The town was added first but has no BUILD_CASTLE, so it is passed over.
  EXPECT_EQ(castles.GetFirstCastle(), &castle);
  castle.ChangeColor(Color::RED);
  castles.ChangeColors(Color::RED, Color::GREEN);
  EXPECT_EQ(castle.GetColor(), Color::GREEN);
  // Recolouring must reach the garrison too, or its troops would still belong to the old owner.
  EXPECT_EQ(castle.GetGarrison().GetColor(), Color::GREEN);
  // From here on town and castle are dangling references and must not be used.
  castles.Init();
  EXPECT_TRUE(castles.empty());
}
