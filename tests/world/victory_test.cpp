/*
 * Writes victory and loss conditions into the current file info, loads a scenario into the global
 * world and changes owners, funds, heroes or the date. CheckWinConditions and CheckLossConditions
 * then return the bit of the condition that is met, or 0. Conditions that name a hero must be set
 * before loading, because the world looks the hero up by tile at that point. The conditions
 * outlive a test in the global settings, so several tests clear them at the end.
 */
#include <gtest/gtest.h>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "rules/artifact.h"
#include "rules/funds.h"
#include "world/file_info.h"
#include "world/world_test_support.h"

namespace {

// The scenario's conditions as its header states them: kinds and parameters.
void SetConditions(std::uint8_t win_kind, std::uint16_t win1, std::uint16_t win2, std::uint8_t loss_kind,
                   std::uint16_t loss1, std::uint16_t loss2, bool normal_victory = false, bool comp_also_wins = false) {
  // Starts from the current info, so all fields other than the conditions keep their values.
  Maps::FileInfo info = Settings::Get().CurrentFileInfo();
  info.conditions_wins = win_kind;
  info.wins1 = win1;
  info.wins2 = win2;
  info.allow_normal_victory = normal_victory ? 1 : 0;
  info.comp_also_wins = comp_also_wins ? 1 : 0;
  info.conditions_loss = loss_kind;
  info.loss1 = loss1;
  info.loss2 = loss2;
  Settings::Get().SetCurrentFileInfo(info);
}

// Kinds as the header numbers them, not the bits the checks return. A win of kind k is reported as
// 1 << k and a loss as 256 << k: gold, 5, gives 32 and time, 3, gives 2048. Bit 1 is the defeat of
// everyone else and 256 the loss of everything.
constexpr std::uint8_t kTown = 1, kGold = 5, kLoseTown = 1, kTime = 3;

Scenario TwoTowns() {
  Scenario map(36);
  map.Castle(Color::BLUE, {5, 5}).Castle(Color::RED, {20, 20});
  return map;
}

TEST(Victory, TheLastKingdomPlayingWinsEvenWhenTheTownIsElsewhere) {
  SetConditions(kTown, 20, 20, 0, 0, 0, true);
  Scenario map(36);
  map.Castle(Color::BLUE, {5, 5}).Castle(Color::NONE, {20, 20});
  LoadedWorld loaded(map, Color::BLUE);
  // Bits 1 and 2 together: the town condition with the normal victory still allowed.
  EXPECT_EQ(Settings::Get().ConditionWins(), 3);
  // Nobody owns the town at {20, 20}, but blue is the only kingdom in play, so the normal victory
  // applies.
  EXPECT_EQ(world.CheckWinConditions(world.GetKingdom(Color::BLUE)), 1);
}

TEST(Victory, CapturingTheTownWinsForHumansOrWhenComputersMayWin) {
  SetConditions(kTown, 20, 20, 0, 0, 0);
  LoadedWorld loaded(TwoTowns());
  const Kingdom& blue = world.GetKingdom(Color::BLUE);
  const Kingdom& red = world.GetKingdom(Color::RED);
  // Red already holds the town, but it is played by the computer and comp_also_wins is off.
  EXPECT_EQ(world.CheckWinConditions(red), 0);
  EXPECT_EQ(world.CheckWinConditions(blue), 0);
  world.CaptureObject(TwoTowns().Index({20, 20}), Color::BLUE);
  EXPECT_EQ(world.CheckWinConditions(blue), 2);

  // Changed after loading: the check reads the town's position and the computer's right to win
  // from the settings at each call.
  SetConditions(kTown, 5, 5, 0, 0, 0, false, true);
  world.CaptureObject(TwoTowns().Index({5, 5}), Color::RED);
  EXPECT_EQ(world.CheckWinConditions(red), 2);
}

TEST(Victory, GoldWinsEarlyAndEveryOtherKingdomLoses) {
  // The amount is given in thousands, so 10 means 10000 gold; 9999 is not enough and exactly 10000
  // is.
  SetConditions(kGold, 10, 0, 0, 0, 0);
  LoadedWorld loaded(TwoTowns());
  Kingdom& blue = world.GetKingdom(Color::BLUE);
  const Kingdom& red = world.GetKingdom(Color::RED);
  blue.SetFunds(Funds(Resource::GOLD, 9999));
  EXPECT_EQ(world.CheckWinConditions(blue), 0);
  EXPECT_EQ(world.CheckLossConditions(red), 0);
  blue.SetFunds(Funds(Resource::GOLD, 10000));
  EXPECT_EQ(world.CheckWinConditions(blue), 32);
  // Red has lost nothing itself; it loses because another kingdom has met the winning condition.
  EXPECT_EQ(world.CheckLossConditions(red), 256);
  EXPECT_EQ(world.CheckLossConditions(blue), 0);
}

TEST(Victory, LosingTheTownIsALossForAnyoneElse) {
  SetConditions(0, 0, 0, kLoseTown, 5, 5);
  LoadedWorld loaded(TwoTowns());
  EXPECT_EQ(world.CheckLossConditions(world.GetKingdom(Color::BLUE)), 0);
  // The check asks who holds the town now, so red loses although it never owned it.
  EXPECT_EQ(world.CheckLossConditions(world.GetKingdom(Color::RED)), 512);
}

TEST(Victory, RunningOutOfTimeIsAHumanLossAfterTheLastDay) {
  SetConditions(0, 0, 0, kTime, 100, 0);
  LoadedWorld loaded(TwoTowns());
  // Day 100 is still within the limit and day 101 is over it. Week and month stay the same, which
  // shows that only the day counts.
  world.SetDate(100, 15, 4, {}, {});
  EXPECT_EQ(world.CheckLossConditions(world.GetKingdom(Color::BLUE)), 0);
  world.SetDate(101, 15, 4, {}, {});
  EXPECT_EQ(world.CheckLossConditions(world.GetKingdom(Color::BLUE)), 2048);
  // The time limit does not bind the computer's kingdom.
  EXPECT_EQ(world.CheckLossConditions(world.GetKingdom(Color::RED)), 0);
}

TEST(Victory, DefeatingTheNamedHeroWinsForItsKillerAndLosesForTheOthers) {
  constexpr std::uint8_t kHero = 2, kLoseHero = 2;
  // The condition names the hero by its tile, {8, 8}, so the map needs a hero on that spot.
  SetConditions(kHero, 8, 8, kLoseHero, 8, 8);
  Scenario map = TwoTowns();
  map.Hero(Color::RED, 0, {8, 8});
  LoadedWorld loaded(map);
  Heroes* hero = world.GetHeroes(map.Index({8, 8}));
  ASSERT_NE(hero, nullptr);
  // Loading has turned the tile into a hero id, which stays valid wherever the hero goes later.
  EXPECT_EQ(world.GetWinHeroId(), hero->GetId());
  const Kingdom& blue = world.GetKingdom(Color::BLUE);
  const Kingdom& red = world.GetKingdom(Color::RED);
  EXPECT_EQ(world.CheckWinConditions(blue), 0);
  EXPECT_EQ(world.CheckLossConditions(red), 0);

  hero->SetFreeman(Heroes::FREEMAN_LOSS);
  // The killer's colour decides who wins: blue gets the win, while red, who lost the hero, gets
  // the loss.
  hero->SetKillerColor(Color::BLUE);
  EXPECT_EQ(world.CheckWinConditions(blue), 4);
  EXPECT_EQ(world.CheckWinConditions(red), 0);
  EXPECT_EQ(world.CheckLossConditions(red), 1024);
  EXPECT_EQ(world.CheckLossConditions(blue), 0);
  SetConditions(0, 0, 0, 0, 0, 0);
}

TEST(Victory, CarryingTheArtifactWinsEarlyButGoldDoesNot) {
  constexpr std::uint8_t kArtifact = 3;
  // The header stores the artifact's id plus one.
  SetConditions(kArtifact, Artifact::MEDAL_OF_VALOR + 1, 0, 0, 0, 0);
  Scenario map = TwoTowns();
  map.Hero(Color::BLUE, 0, {8, 8});
  LoadedWorld loaded(map);
  Kingdom& blue = world.GetKingdom(Color::BLUE);
  const Kingdom& red = world.GetKingdom(Color::RED);
  // A large sum that must have no effect, since the condition asks for an artifact.
  blue.SetFunds(Funds(Resource::GOLD, 1000000));
  EXPECT_EQ(world.CheckWinConditions(blue), 0);
  EXPECT_EQ(world.CheckLossConditions(red), 0);
  ASSERT_TRUE(world.GetHeroes(map.Index({8, 8}))->PickupArtifact(Artifact(Artifact::MEDAL_OF_VALOR)));
  EXPECT_EQ(world.CheckWinConditions(blue), 8);
  // The artifact victory also ends the game for the others at once.
  EXPECT_EQ(world.CheckLossConditions(red), 256);
  EXPECT_EQ(world.CheckLossConditions(blue), 0);
  SetConditions(0, 0, 0, 0, 0, 0);
}

TEST(Victory, OneSideWinsOnceEveryoneOutsideItHasLost) {
  constexpr std::uint8_t kSides = 4;
  SetConditions(kSides, 0, 0, 0, 0, 0);
  Scenario map(36);
  map.Castle(Color::BLUE, {5, 5}).Hero(Color::RED, 0, {20, 20});
  LoadedWorld loaded(map);
  const Kingdom& blue = world.GetKingdom(Color::BLUE);
  EXPECT_EQ(world.CheckWinConditions(blue), 0);
  // Red owns no castle, so losing its only hero leaves it with nothing and counts as its defeat.
  world.GetHeroes(map.Index({20, 20}))->SetFreeman(Heroes::FREEMAN_LOSS);
  ASSERT_TRUE(world.GetKingdom(Color::RED).HasLost());
  EXPECT_EQ(world.CheckWinConditions(blue), 16);
  SetConditions(0, 0, 0, 0, 0, 0);
}

TEST(Victory, LosingEverythingAndConditionHeroesNobodyNamed) {
  // No hero stands at {3, 3} or {4, 4}, so both lookups end with the id 72, which stands for
  // nobody, and neither hero condition can be met.
  SetConditions(2, 3, 3, 2, 4, 4);
  LoadedWorld loaded(TwoTowns());
  EXPECT_EQ(world.GetWinHeroId(), 72);
  EXPECT_EQ(world.GetLossHeroId(), 72);
  EXPECT_FALSE(world.IsWinConditionMet(world.GetKingdom(Color::BLUE), 4));
  EXPECT_FALSE(world.IsLossConditionMet(world.GetKingdom(Color::BLUE), 1024));
  EXPECT_FALSE(world.IsLossConditionMet(world.GetKingdom(Color::BLUE), 256));
  // Green has neither castle nor hero on this map, so it counts as having lost everything; blue
  // still has its castle.
  EXPECT_TRUE(world.IsLossConditionMet(world.GetKingdom(Color::GREEN), 256));
  // A bit that belongs to none of the conditions used in these tests is simply not met.
  EXPECT_FALSE(world.IsWinConditionMet(world.GetKingdom(Color::BLUE), 64));
  SetConditions(0, 0, 0, 0, 0, 0);
}

}  // namespace
