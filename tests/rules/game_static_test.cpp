/*
 * Checks the fixed rule tables and constants, mainly what they return at and beyond their bounds.
 * The treasury lookup is wrapped in Funds so that a whole row can be compared at once, in the
 * order ore, wood, mercury, sulfur, crystal, gems, gold.
 */
#include "rules/game_static.h"

#include <gtest/gtest.h>

#include "rules/difficulty.h"

TEST(GameStatic, StartingTreasuryByDifficultyAndForComputers) {
  EXPECT_EQ(Funds(GameStatic::GetKingdomStartingResource(Difficulty::EASY)), Funds(30, 30, 10, 10, 10, 10, 10000));
  EXPECT_EQ(Funds(GameStatic::GetKingdomStartingResource(Difficulty::EXPERT)), Funds(5, 5, 0, 0, 0, 0, 2500));
  EXPECT_EQ(Funds(GameStatic::GetKingdomStartingResource(Difficulty::IMPOSSIBLE)), Funds());
  const Funds computer(30, 30, 10, 10, 10, 10, 10000);
  EXPECT_EQ(Funds(GameStatic::GetKingdomStartingResource(GameStatic::kComputerStartingRow)), computer);
  // An index past the table does not fail; it gives the same amounts as the computer row.
  EXPECT_EQ(Funds(GameStatic::GetKingdomStartingResource(200)), computer);
}

TEST(GameStatic, TablesWithTheirBounds) {
  EXPECT_EQ(GameStatic::GetOverviewDistance(GameStatic::OVERVIEW_TOWN), 4);
  EXPECT_EQ(GameStatic::GetOverviewDistance(GameStatic::OVERVIEW_MAGI_EYES), 9);
  // Outside their ranges the lookups answer 0: 6 for the overview distance, and 0 and 6 for the
  // mage guild, whose levels run from 1 to 5.
  EXPECT_EQ(GameStatic::GetOverviewDistance(6), 0);
  EXPECT_EQ(GameStatic::GetMageGuildRestoreSpellPointsPercentDay(1), 20);
  EXPECT_EQ(GameStatic::GetMageGuildRestoreSpellPointsPercentDay(5), 100);
  EXPECT_EQ(GameStatic::GetMageGuildRestoreSpellPointsPercentDay(0), 0);
  EXPECT_EQ(GameStatic::GetMageGuildRestoreSpellPointsPercentDay(6), 0);
  EXPECT_EQ(GameStatic::GetMonsterUpgradeRatio(), 1.0);
  EXPECT_EQ(GameStatic::GetWhirlpoolLostPercent(), 50);
  EXPECT_EQ(GameStatic::GetGameOverLostDays(), 7);
  EXPECT_EQ(GameStatic::GetKingdomMaxHeroes(), 8);
  EXPECT_EQ(GameStatic::GetCastleGrownWell(), 2);
  EXPECT_EQ(GameStatic::GetCastleGrownWel2(), 8);
  EXPECT_EQ(GameStatic::GetCastleGrownWeekOf(), 5);
  EXPECT_EQ(GameStatic::GetCastleGrownMonthOf(), 100);
  EXPECT_EQ(GameStatic::GetHeroesSpellPointsDay(), 1);
}
