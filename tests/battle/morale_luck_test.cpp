/*
 * Measures how often a new round gives a troop good or bad morale and luck, and which states rule
 * the rolls out. CountRolls starts many rounds for one troop and counts those in which a mode is
 * set; the tests compare that count with the expected odds or with 0. The last test checks instead
 * what StartRound clears and heals.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "battle/battle_hero.h"
#include "battle/stats.h"

using Battle2::Stats;

namespace {
constexpr unsigned kSeed = 20261228;
constexpr int kRolls = 24000;

// How many of kRolls new rounds give the troop the mode.
int CountRolls(BattleHero& hero, std::uint32_t mode) {
  // Seeding in each call makes every count repeatable and independent of the tests that ran
  // before.
  std::srand(kSeed);
  Stats& troop = Fighting(hero.GetArmy(), 0);
  int count = 0;
  for (int i = 0; i < kRolls; ++i) {
    // StartRound clears the last round's result before it rolls, so a hit is counted once and does
    // not carry over.
    troop.StartRound();
    if (troop.Modes(mode)) ++count;
  }
  return count;
}
}  // namespace

TEST(MoraleAndLuck, RollsFollowTheValue) {
  SCOPED_TRACE(testing::Message() << "seed " << kSeed);
  struct Row {
    std::int8_t value;
    std::uint32_t mode;
    double odds;
  };
  // Morale and luck share the same odds. A value of 1 should hit in about 1600 of 24000 rounds, 2
  // in 8000 and 3 in 12000. The row for 0 uses the combined mask, so that neither the good nor the
  // bad mode may turn up.
  const Row rows[] = {
      {1, Battle2::MODE_GOOD_MORALE, 1.0 / 15}, {2, Battle2::MODE_GOOD_MORALE, 5.0 / 15},
      {3, Battle2::MODE_GOOD_MORALE, 8.0 / 16}, {-1, Battle2::MODE_BAD_MORALE, 1.0 / 15},
      {-3, Battle2::MODE_BAD_MORALE, 8.0 / 16}, {0, Battle2::MODE_MORALE, 0},
  };
  for (const Row& row : rows) {
    BattleHero hero(1);
    hero.morale = row.value;
    hero.luck = row.value;
    hero.Troops({{Monster::PEASANT, 1}});
    const int morale = CountRolls(hero, row.mode);
    const int luck = CountRolls(hero, row.mode == Battle2::MODE_BAD_MORALE    ? Battle2::MODE_BAD_LUCK
                                      : row.mode == Battle2::MODE_GOOD_MORALE ? Battle2::MODE_GOOD_LUCK
                                                                              : Battle2::MODE_LUCK);
    // The margin is 360 rounds. The standard deviation is at most about 77, at even odds, so
    // chance alone hardly ever exceeds it.
    EXPECT_NEAR(morale, row.odds * kRolls, kRolls * 0.015) << int(row.value);
    EXPECT_NEAR(luck, row.odds * kRolls, kRolls * 0.015) << int(row.value);
  }
}

TEST(MoraleAndLuck, TheUndeadRollLuckButNoMorale) {
  BattleHero hero(1);
  hero.morale = 3;
  hero.luck = 3;
  hero.Troops({{Monster::SKELETON, 1}});
  EXPECT_EQ(CountRolls(hero, Battle2::MODE_MORALE), 0);
  // Luck of 3 should hit in about half the rounds; more than a third is enough to show that the
  // undead do roll it.
  EXPECT_GT(CountRolls(hero, Battle2::MODE_GOOD_LUCK), kRolls / 3);
}

TEST(MoraleAndLuck, TroopsThatCannotActRollNothing) {
  BattleHero hero(1);
  hero.morale = 3;
  hero.luck = 3;
  hero.Troops({{Monster::PEASANT, 1}});
  Stats& troop = Fighting(hero.GetArmy(), 0);
  // The count stays 0 only if the paralysis lasts through all the StartRound calls.
  troop.SetModes(Battle2::SPELL_PARALYZE);
  EXPECT_EQ(CountRolls(hero, Battle2::MODE_MORALE | Battle2::MODE_LUCK), 0);
}

TEST(MoraleAndLuck, BlessTakesGoodLuckAwayAndCurseBadLuck) {
  // Deliberately as the rules have it.
  BattleHero lucky(1);
  lucky.luck = 3;
  lucky.Troops({{Monster::PEASANT, 1}});
  // Without Bless, luck of 3 would give about 12000 hits; with it there must be none.
  Fighting(lucky.GetArmy(), 0).SetModes(Battle2::SPELL_BLESS);
  EXPECT_EQ(CountRolls(lucky, Battle2::MODE_GOOD_LUCK), 0);

  BattleHero unlucky(1);
  unlucky.luck = -3;
  unlucky.Troops({{Monster::PEASANT, 1}});
  Fighting(unlucky.GetArmy(), 0).SetModes(Battle2::SPELL_CURSE);
  EXPECT_EQ(CountRolls(unlucky, Battle2::MODE_BAD_LUCK), 0);
}

TEST(MoraleAndLuck, EveryRoundClearsTheRollsAndTurnMarks) {
  BattleHero hero(1);
  hero.Troops({{Monster::TROLL, 3}});
  Stats& trolls = Fighting(hero.GetArmy(), 0);
  trolls.SetModes(Battle2::MODE_RETALIATED | Battle2::MODE_MOVED | Battle2::MODE_WAITING | Battle2::MODE_HARD_SKIP |
                  Battle2::MODE_GOOD_LUCK | Battle2::MODE_BAD_MORALE | Battle2::MODE_TOWER);
  trolls.TakeDamage(70);  // 50 of 120: two Trolls
  trolls.StartRound();
  // The exact comparison leaves no room for a fresh roll, which is why this hero's morale and luck
  // are not raised. Only the tower mark outlasts the round.
  EXPECT_EQ(trolls.GetModes(), Battle2::MODE_TOWER);
  // Trolls regenerate the living ones only.
  EXPECT_EQ(trolls.GetHitPoints(), 80u);
  // Two living Trolls heal from 50 to 2 x 40 = 80 hit points, and the third stays dead.
  EXPECT_EQ(trolls.GetCount(), 2u);
}
