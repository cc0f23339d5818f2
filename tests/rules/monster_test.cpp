/*
 * Checks the creature table and what is derived from a creature's id: names, costs, groups,
 * dwellings, upgrades, stack sizes and pictures. A Monster can be made from an id, a spell, a race
 * with a dwelling bit, or a map object, and input that matches nothing becomes UNKNOWN, which has
 * values of its own, so its getters still answer. Random tests set the seed first and collect the
 * drawn ids in a set. The stack size test also depends on the difficulty in the shared Settings
 * object.
 */
#include "rules/monster.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>

#include "config/settings.h"
#include "rules/funds.h"
#include "rules/spell.h"

namespace {

void Seed(unsigned seed) {
  std::printf("random seed %u\n", seed);
  std::srand(seed);
}

// One expected table row. Prices list only gold and the four rarer resources; wood and ore are
// checked to be zero for all rows, so a creature that costs either does not fit in here.
struct Row {
  Monster::monster_t id;
  int attack, defense, damage_min, damage_max, hit_points;
  Speed::speed_t speed;
  int grown, shots;
  const char* name;
  const char* plural;
  int gold, sulfur, crystal, gems, mercury;
};

TEST(Monster, TableRowsHoldTheirValues) {
  const Row rows[] = {
      {Monster::ARCHER, 5, 3, 2, 3, 10, Speed::VERY_SLOW, 8, 12, "Archer", "Archers", 150, 0, 0, 0, 0},
      {Monster::CYCLOPS, 12, 9, 12, 24, 80, Speed::FAST, 2, 0, "Cyclops", "Cyclopes", 750, 0, 1, 0, 0},
      {Monster::PHOENIX, 12, 10, 20, 40, 100, Speed::ULTRA_FAST, 1, 0, "Phoenix", "Phoenix", 1500, 0, 0, 0, 1},
      {Monster::BLACK_DRAGON, 14, 14, 25, 50, 300, Speed::VERY_FAST, 1, 0, "Black Dragon", "Black Dragons", 4000, 2, 0,
       0, 0},
      {Monster::TITAN, 15, 15, 20, 30, 300, Speed::VERY_FAST, 1, 24, "Titan", "Titans", 5000, 0, 0, 2, 0},
      {Monster::WATER_ELEMENTAL, 6, 8, 3, 7, 45, Speed::AVERAGE, 4, 0, "Water Elemental", "Water Elementals", 500, 0, 0,
       0, 0},
      {Monster::UNKNOWN, 0, 0, 0, 0, 0, Speed::VERY_SLOW, 0, 0, "Unknown Monster", "Unknown Monsters", 0, 0, 0, 0, 0},
  };
  for (const Row& row : rows) {
    const Monster monster(row.id);
    // Names the creature in each failure message, since all rows run through the same checks.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(monster.GetAttack(), row.attack);
    EXPECT_EQ(monster.GetDefense(), row.defense);
    EXPECT_EQ(monster.GetDamageMin(), row.damage_min);
    EXPECT_EQ(monster.GetDamageMax(), row.damage_max);
    EXPECT_EQ(monster.GetHitPoints(), row.hit_points);
    EXPECT_EQ(monster.GetSpeed(), row.speed);
    EXPECT_EQ(monster.GetGrown(), row.grown);
    EXPECT_EQ(monster.GetShots(), row.shots);
    EXPECT_STREQ(monster.GetName(), row.name);
    EXPECT_STREQ(monster.GetMultiName(), row.plural);
    const Funds cost = monster.GetCost();
    EXPECT_EQ(cost.gold, row.gold);
    EXPECT_EQ(cost.sulfur, row.sulfur);
    EXPECT_EQ(cost.crystal, row.crystal);
    EXPECT_EQ(cost.gems, row.gems);
    EXPECT_EQ(cost.mercury, row.mercury);
    EXPECT_EQ(cost.wood + cost.ore, 0);
  }
}

TEST(Monster, IdsBeyondTheTableAreUnknown) {
  // 256 + PEASANT has the low byte of a real creature, so it would turn into a peasant if the id
  // were narrowed before the range check.
  for (uint32_t id : {0u, 72u, 255u, 256u + Monster::PEASANT}) {
    EXPECT_EQ(Monster(id).GetID(), Monster::UNKNOWN) << id;
    EXPECT_FALSE(Monster(id).isValid());
  }
  // The last real creature; the ids from 1 up to this one are the 66 creatures.
  EXPECT_EQ(Monster(66).GetID(), Monster::WATER_ELEMENTAL);
}

TEST(Monster, PlaceholderIdsBecomeRandomCreaturesOfTheirLevel) {
  Seed(101);
  std::set<int> any;
  for (int i = 0; i < 500; ++i) {
    for (uint32_t level = 1; level <= 4; ++level) {
      // Relies on the four level placeholders having consecutive ids. The constructor resolves a
      // placeholder at once, so the object already holds a real creature and its id stays the same
      // when read again.
      const Monster monster(Monster::RANDOM_LEVEL1 + level - 1);
      ASSERT_GE(monster.GetID(), Monster::PEASANT);
      ASSERT_LE(monster.GetID(), Monster::WATER_ELEMENTAL);
      ASSERT_EQ(monster.GetLevel(), level);
    }
    const Monster monster(Monster::RANDOM_ANY_LEVEL);
    ASSERT_GE(monster.GetID(), Monster::PEASANT);
    ASSERT_LE(monster.GetID(), Monster::WATER_ELEMENTAL);
    any.insert(monster.GetID());
  }
  // A loose bound: the draw should spread over most of the 66 creatures, but missing a few is no
  // error.
  EXPECT_GT(any.size(), 50u);
}

TEST(Monster, RandomOfALevelDrawsFromEveryCreatureOfIt) {
  Seed(202);
  // Creatures per level, 66 in total. A creature that moves to another level changes two of these
  // numbers.
  const size_t expected[] = {10, 15, 27, 14};
  for (uint8_t level = 1; level <= 4; ++level) {
    std::set<int> seen;
    // Even for the 27 creatures of level 3, 2000 draws make it very unlikely that one is missed.
    for (int i = 0; i < 2000; ++i) {
      const Monster monster = Monster::Rand(level);
      ASSERT_EQ(monster.GetLevel(), level);
      seen.insert(monster.GetID());
    }
    EXPECT_EQ(seen.size(), expected[level - 1]) << int(level);
  }
}

TEST(Monster, WeekAndMonthCreaturesComeFromTheirLists) {
  Seed(303);
  // Ids up to 57 that may not be creature of the week. There are ten of them, which leaves the 47
  // expected below; ids from 58 on are ruled out by the range check.
  const std::set<int> never_weekly = {10, 11, 20, 29, 36, 37, 38, 46, 47, 57};
  const std::set<int> monthly = {1,  2,  4,  6,  8,  12, 13, 15, 16, 18, 21, 22, 24, 26, 28,
                                 30, 31, 32, 33, 35, 39, 40, 41, 43, 44, 48, 49, 51, 53, 55};
  std::set<int> weeks, months;
  for (int i = 0; i < 3000; ++i) {
    weeks.insert(Monster::RandWeekOf().GetID());
    months.insert(Monster::RandMonthOf().GetID());
  }
  // Together with the check of each id this proves that every allowed creature turned up: 47
  // distinct ids drawn from 47 possible ones.
  EXPECT_EQ(weeks.size(), 47u);
  for (int id : weeks) {
    EXPECT_TRUE(id >= 1 && id <= 57 && !never_weekly.count(id)) << id;
  }
  // Compared as a whole set, so both a stray creature and one that was never drawn fail the test.
  EXPECT_EQ(months, monthly);
}

TEST(Monster, NameForCountIsSingularOnlyForOne) {
  EXPECT_STREQ(Monster(Monster::PHOENIX).GetNameForCount(1), "Phoenix");
  EXPECT_STREQ(Monster(Monster::PHOENIX).GetNameForCount(2), "Phoenix");
  // Zero takes the plural, like any number other than one.
  EXPECT_STREQ(Monster(Monster::PEASANT).GetNameForCount(0), "Peasants");
  EXPECT_STREQ(Monster(Monster::PEASANT).GetNameForCount(1), "Peasant");
  EXPECT_STREQ(Monster().GetNameForCount(1), "Unknown Monster");
}

TEST(Monster, CountFromHitPointsRoundsUp) {
  const Monster zombie(Monster::ZOMBIE);
  EXPECT_EQ(zombie.GetCountFromHitPoints(0), 0u);
  // A zombie has 15 hit points: 25 are one whole zombie and a wounded one, 30 are exactly two, and
  // 31 already need a third.
  EXPECT_EQ(zombie.GetCountFromHitPoints(25), 2u);
  EXPECT_EQ(zombie.GetCountFromHitPoints(30), 2u);
  EXPECT_EQ(zombie.GetCountFromHitPoints(31), 3u);
  // The unknown creature has 0 hit points, so the count must be answered without dividing by them.
  EXPECT_EQ(Monster().GetCountFromHitPoints(100), 0u);
}

TEST(Monster, PropertiesBySet) {
  // The sets overlap, so every property is listed for every row: a bone dragon is undead, dragon,
  // flying and wide at once, and a wolf strikes twice without being an archer.
  struct {
    Monster::monster_t id;
    bool undead, elemental, dragon, flying, wide, archers, twice, no_retaliation;
  } const rows[] = {
      {Monster::RANGER, false, false, false, false, false, true, true, false},
      {Monster::WOLF, false, false, false, false, true, false, true, false},
      {Monster::SPRITE, false, false, false, true, false, false, false, true},
      {Monster::HYDRA, false, false, false, false, true, false, false, true},
      {Monster::GHOST, true, false, false, true, false, false, false, false},
      {Monster::BONE_DRAGON, true, false, true, true, true, false, false, false},
      {Monster::POWER_LICH, true, false, false, false, false, true, false, false},
      {Monster::FIRE_ELEMENTAL, false, true, false, false, false, false, false, false},
      {Monster::ROGUE, false, false, false, false, false, false, false, true},
      {Monster::PEASANT, false, false, false, false, false, false, false, false},
  };
  for (const auto& row : rows) {
    const Monster monster(row.id);
    SCOPED_TRACE(monster.GetName());
    EXPECT_EQ(monster.isUndead(), row.undead);
    EXPECT_EQ(monster.isElemental(), row.elemental);
    EXPECT_EQ(monster.isDragon(), row.dragon);
    EXPECT_EQ(monster.isFlying(), row.flying);
    EXPECT_EQ(monster.isWide(), row.wide);
    EXPECT_EQ(monster.isArchers(), row.archers);
    EXPECT_EQ(monster.isDoubleAttack(), row.twice);
    EXPECT_EQ(monster.isNoEnemyRetaliation(), row.no_retaliation);
  }
}

TEST(Monster, RaceAndLevelAtTheGroupEdges) {
  EXPECT_EQ(Monster(Monster::CRUSADER).GetRace(), Race::KNIGHT);
  EXPECT_EQ(Monster(Monster::GOBLIN).GetRace(), Race::BARBARIAN);
  EXPECT_EQ(Monster(Monster::PHOENIX).GetRace(), Race::SORCERESS);
  EXPECT_EQ(Monster(Monster::CENTAUR).GetRace(), Race::WARLOCK);
  EXPECT_EQ(Monster(Monster::TITAN).GetRace(), Race::WIZARD);
  EXPECT_EQ(Monster(Monster::BONE_DRAGON).GetRace(), Race::NECROMANCER);
  EXPECT_EQ(Monster(Monster::ROGUE).GetRace(), Race::NONE);
  // Level 0 is kept for the unknown creature; real ones have 1 to 4.
  EXPECT_EQ(Monster().GetLevel(), 0);
  EXPECT_EQ(Monster(Monster::GHOST).GetLevel(), 3);
  EXPECT_EQ(Monster(Monster::GENIE).GetLevel(), 4);
}

TEST(Monster, MadeFromSpellsDwellingsAndObjects) {
  EXPECT_EQ(Monster(Spell(Spell::SUMMON_EARTH_ELEMENTAL)).GetID(), Monster::EARTH_ELEMENTAL);
  EXPECT_EQ(Monster(Spell(Spell::SET_AIR_GUARDIAN)).GetID(), Monster::AIR_ELEMENTAL);
  EXPECT_EQ(Monster(Spell(Spell::SUMMON_FIRE_ELEMENTAL)).GetID(), Monster::FIRE_ELEMENTAL);
  EXPECT_EQ(Monster(Spell(Spell::SET_WATER_GUARDIAN)).GetID(), Monster::WATER_ELEMENTAL);
  // A spell that summons no elemental gives the unknown creature.
  EXPECT_EQ(Monster(Spell(Spell::HAUNT)).GetID(), Monster::UNKNOWN);

  EXPECT_EQ(Monster::FromDwelling(Race::KNIGHT, 0x00100000).GetID(), Monster::PEASANT);
  EXPECT_EQ(Monster::FromDwelling(Race::BARBARIAN, 0x08000000).GetID(), Monster::WOLF);
  EXPECT_EQ(Monster::FromDwelling(Race::WIZARD, 0x01000000).GetID(), Monster::MAGE);
  EXPECT_EQ(Monster::FromDwelling(Race::WARLOCK, 0x80000000u).GetID(), Monster::BLACK_DRAGON);
  // The constructor with a race and a dwelling bit follows the same mapping as FromDwelling.
  EXPECT_EQ(Monster(Race::NECROMANCER, 0x02000000).GetID(), Monster::BONE_DRAGON);
  // The lookup needs exactly one real race and a known dwelling bit; MULTI, two races together and
  // the bit 0x1 all end in UNKNOWN.
  EXPECT_EQ(Monster::FromDwelling(Race::MULTI, 0x00100000).GetID(), Monster::UNKNOWN);
  EXPECT_EQ(Monster::FromDwelling(Race::KNIGHT | Race::WIZARD, 0x00100000).GetID(), Monster::UNKNOWN);
  EXPECT_EQ(Monster::FromDwelling(Race::KNIGHT, 0x1).GetID(), Monster::UNKNOWN);

  EXPECT_EQ(Monster::FromObject(139).GetID(), Monster::GENIE);
  EXPECT_EQ(Monster::FromObject(193).GetID(), Monster::PEASANT);
  EXPECT_EQ(Monster::FromObject(205).GetID(), Monster::POWER_LICH);
  EXPECT_EQ(Monster::FromObject(255).GetID(), Monster::WATER_ELEMENTAL);
  EXPECT_EQ(Monster::FromObject(140).GetID(), Monster::UNKNOWN);
}

TEST(Monster, DwellingIsTheLowestBitThatRecruitsIt) {
  const std::pair<Monster::monster_t, uint32_t> rows[] = {
      {Monster::ARCHER, 0x00200000},      {Monster::RANGER, 0x04000000},
      {Monster::WOLF, 0x00400000},        {Monster::GARGOYLE, 0x00200000},
      {Monster::RED_DRAGON, 0x40000000},  {Monster::BLACK_DRAGON, 0x80000000u},
      {Monster::BONE_DRAGON, 0x02000000}, {Monster::GHOST, 0},
      {Monster::EARTH_ELEMENTAL, 0},      {Monster::UNKNOWN, 0},
  };
  // A creature may be recruited from more than one dwelling bit. The wolf also comes from
  // 0x08000000, as the test above shows, but the lower bit 0x00400000 is the answer. Creatures
  // without a dwelling, such as the ghost, give 0.
  for (const auto& [id, bit] : rows) EXPECT_EQ(Monster(id).GetDwelling(), bit) << Monster(id).GetName();
}

TEST(Monster, UpgradesAndTheirCost) {
  Monster dragon(Monster::GREEN_DRAGON);
  ASSERT_TRUE(dragon.HasUpgrade());
  const Funds green = dragon.GetUpgradeCost();
  EXPECT_EQ(green.gold, 500);
  EXPECT_EQ(green.sulfur, 0);
  // Upgrade changes the object itself and moves one step, so the green dragon needs two calls to
  // become black.
  dragon.Upgrade();
  EXPECT_EQ(dragon.GetID(), Monster::RED_DRAGON);
  dragon.Upgrade();
  EXPECT_EQ(dragon.GetID(), Monster::BLACK_DRAGON);
  EXPECT_FALSE(dragon.HasUpgrade());
  // With no upgrade left, the result is the creature's own full price, the 4000 gold and 2 sulfur
  // of its table row. Callers should ask HasUpgrade first.
  const Funds black = dragon.GetUpgradeCost();
  EXPECT_EQ(black.gold, 4000);
  EXPECT_EQ(black.sulfur, 2);

  EXPECT_EQ(Monster(Monster::ARCHER).GetUpgradeCost().gold, 50);
  // GetUpgrade returns the same creature when there is nothing to upgrade to.
  EXPECT_EQ(Monster(Monster::PEASANT).GetUpgrade().GetID(), Monster::PEASANT);
}

TEST(Monster, WanderingStackSizeFollowsTheDifficulty) {
  Seed(404);
  Settings& settings = Settings::Get();
  // Settings is shared by the whole process, so the old difficulty is kept here and put back at
  // the end for the tests that follow.
  const uint8_t saved = settings.GameDifficulty();
  settings.SetGameDifficulty(1);
  std::set<int> peasants;
  for (int i = 0; i < 500; ++i) {
    peasants.insert(Monster(Monster::PEASANT).GetRandomCount(false));
    const uint16_t dragons = Monster(Monster::BLACK_DRAGON).GetRandomCount(false);
    ASSERT_TRUE(dragons == 1 || dragons == 2) << dragons;
  }
  // Both ends of the range must actually be drawn: 12 up to 18, one and a half times the smallest
  // stack.
  EXPECT_EQ(*peasants.begin(), 12);
  EXPECT_EQ(*peasants.rbegin(), 18);

  settings.SetGameDifficulty(4);
  for (int i = 0; i < 200; ++i) {
    // Stored first because every call draws anew; both bounds have to look at the same number.
    const uint16_t count = Monster(Monster::PEASANT).GetRandomCount(false);
    ASSERT_GE(count, 22);  // 190 % of 12
    // 190 % of 18 is 34.2, cut down to 34.
    ASSERT_LE(count, 34);
    // With true the difficulty is left out, so the upper end stays at 18.
    ASSERT_LE(Monster(Monster::PEASANT).GetRandomCount(true), 18);
  }
  settings.SetGameDifficulty(0);
  // The base count can be as low as 1, so scaling it down must still leave one dragon and never an
  // empty stack.
  for (int i = 0; i < 200; ++i) ASSERT_GE(Monster(Monster::BLACK_DRAGON).GetRandomCount(false), 1);
  settings.SetGameDifficulty(saved);
}

TEST(Monster, PictureIndexes) {
  EXPECT_EQ(Monster(Monster::PEASANT).GetSpriteIndex(), 0);
  EXPECT_EQ(Monster(Monster::WATER_ELEMENTAL).GetSpriteIndex(), 65);
  // Shares picture 0 with the peasant, so this index alone cannot tell an unknown creature apart;
  // GetICNMonh can, as it returns ICN::UNKNOWN.
  EXPECT_EQ(Monster().GetSpriteIndex(), 0);
  EXPECT_EQ(Monster(Monster::PEASANT).GetICNMonh(), 346);
  // The picture files follow the creature order without gaps: 346 + 65 = 411.
  EXPECT_EQ(Monster(Monster::WATER_ELEMENTAL).GetICNMonh(), 411);
  EXPECT_EQ(Monster().GetICNMonh(), ICN::UNKNOWN);
  EXPECT_EQ(Monster(Monster::PEASANT).GetICNMonh(), ICN::MONH0000);
}

}  // namespace
