/*
 * Checks that race values, which are single bits, are named, validated, turned into a table column
 * and drawn at random, and that combined or unknown bits fall back to Neutral, NONE or -1.
 */
#include "rules/race.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

TEST(Race, NamesOfEveryRaceBit) {
  EXPECT_STREQ(Race::String(Race::KNIGHT), "Knight");
  EXPECT_STREQ(Race::String(Race::BARBARIAN), "Barbarian");
  EXPECT_STREQ(Race::String(Race::SORCERESS), "Sorceress");
  EXPECT_STREQ(Race::String(Race::WARLOCK), "Warlock");
  EXPECT_STREQ(Race::String(Race::WIZARD), "Wizard");
  EXPECT_STREQ(Race::String(Race::NECROMANCER), "Necromancer");
  EXPECT_STREQ(Race::String(Race::MULTI), "Multi");
  EXPECT_STREQ(Race::String(Race::RANDOM), "Random");
  EXPECT_STREQ(Race::String(Race::NONE), "Neutral");
  EXPECT_STREQ(Race::String(Race::KNIGHT | Race::WIZARD), "Neutral");
}

TEST(Race, FromValueTakesOnlySingleRaceBits) {
  EXPECT_EQ(Race::GetFromValue(Race::RANDOM), Race::RANDOM);
  EXPECT_EQ(Race::GetFromValue(Race::KNIGHT), Race::KNIGHT);
  EXPECT_EQ(Race::GetFromValue(3), Race::NONE);
  // 256 has no bits in its low byte and -128 shares its low byte with 0x80; both must be refused
  // as whole numbers.
  EXPECT_EQ(Race::GetFromValue(256), Race::NONE);
  EXPECT_EQ(Race::GetFromValue(-128), Race::NONE);
}

TEST(Race, OnlyPlayableRacesHaveATableColumn) {
  EXPECT_EQ(Race::GetIndex(Race::KNIGHT), 0);
  EXPECT_EQ(Race::GetIndex(Race::SORCERESS), 2);
  EXPECT_EQ(Race::GetIndex(Race::NECROMANCER), 5);
  for (const std::uint32_t other : {0u, 0x40u, 0x80u, 0x03u, 0x100u}) EXPECT_EQ(Race::GetIndex(other), -1) << other;
}

TEST(Race, RandGivesEveryPlayableRaceAndNothingElse) {
  const unsigned seed = 7;
  std::srand(seed);
  SCOPED_TRACE(seed);
  std::set<int> seen;
  // If the six races are equally likely, 600 draws give each about 100 hits, so a missing race
  // points to the code and not to luck.
  for (int i = 0; i < 600; ++i) seen.insert(Race::Rand());
  EXPECT_EQ(seen, (std::set<int>{Race::KNIGHT, Race::BARBARIAN, Race::SORCERESS, Race::WARLOCK, Race::WIZARD,
                                 Race::NECROMANCER}));
}
