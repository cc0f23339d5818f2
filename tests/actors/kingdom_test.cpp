/*
 * Checks the bookkeeping of a Kingdom that a test mostly builds on the stack: funds, visit
 * records, the list of castles, defeat, income and starting resources. Castles are handed over by
 * pointer, so each is a local of the test that adds it. Tests that depend on the date or on the
 * world's heroes prepare the shared world first, and the test that changes the global difficulty
 * puts it back at the end.
 */
#include "actors/kingdom.h"

#include <gtest/gtest.h>

#include "actors/castle.h"
#include "actors/castle_fixture.h"
#include "actors/heroes.h"
#include "config/settings.h"
#include "rules/race.h"
#include "world/mp2.h"

TEST(Kingdom, TheTreasuryNeverGoesBelowZero) {
  Kingdom kingdom;
  kingdom.AddFunds(Funds(5, 5, 5, 5, 5, 5, 500));
  // Gold stands at 500, so taking 800 would give -300; the counter stops at 0 and the others keep
  // their 5.
  kingdom.AddFunds(Funds(Resource::GOLD, -800));
  EXPECT_EQ(kingdom.GetFunds().gold, 0);
  EXPECT_EQ(kingdom.GetFunds().ore, 5);
  // Each counter is clamped on its own: the first goes from 5 - 9 to 0, the second from 5 - 1 to
  // 4. Spending more than there is does not cancel the rest of the payment.
  kingdom.SpendFunds(Funds(9, 1, 0, 0, 0, 0, 0));
  EXPECT_EQ(kingdom.GetFunds(), Funds(0, 4, 5, 5, 5, 5, 0));
  kingdom.SetFunds(Funds(-1, -1, -1, -1, -1, -1, -1));
  EXPECT_EQ(kingdom.GetFunds(), Funds());
}

TEST(Kingdom, AffordingNeedsEveryCounterAndAnEqualCounterIsEnough) {
  Kingdom kingdom;
  kingdom.SetFunds(Funds(0, 10, 0, 0, 0, 0, 2500));
  EXPECT_TRUE(kingdom.CanAfford(Funds(0, 10, 0, 0, 0, 0, 2500)));
  // One unit of a counter that stands at 0 is too much, however much gold there is.
  EXPECT_FALSE(kingdom.CanAfford(Funds(1, 0, 0, 0, 0, 0, 0)));
  EXPECT_FALSE(kingdom.CanAfford(Funds(0, 11, 0, 0, 0, 0, 0)));
  EXPECT_TRUE(kingdom.CanAfford(Funds()));
}

TEST(Kingdom, VisitsAreAskedOfTheNewestEntryOfAnIndex) {
  Kingdom kingdom;
  kingdom.SetVisited(40, MP2::OBJ_WINDMILL);
  kingdom.SetVisited(40, MP2::OBJ_WATERWHEEL);
  // The repeat adds no entry and neither does OBJ_ZERO below, so four calls leave two entries: the
  // windmill and the waterwheel, both on index 40.
  kingdom.SetVisited(40, MP2::OBJ_WATERWHEEL);
  kingdom.SetVisited(41, MP2::OBJ_ZERO);
  EXPECT_TRUE(kingdom.isVisited(40, MP2::OBJ_WATERWHEEL));
  // Asked with an index, only its newest entry counts, and that is the waterwheel. Asked by object
  // alone, as on the next line, the older windmill entry is still found.
  EXPECT_FALSE(kingdom.isVisited(40, MP2::OBJ_WINDMILL));
  EXPECT_TRUE(kingdom.isVisited(MP2::OBJ_WINDMILL));
  EXPECT_EQ(kingdom.CountVisits(MP2::OBJ_WATERWHEEL), 1);
  EXPECT_EQ(kingdom.GetVisitedObjects().size(), 2u);
}

TEST(Kingdom, ClearForgetsTheLastLostHeroAndClosesThePuzzle) {
  GrassMap(36);
  ResetCastleWorld(10, 2);
  Kingdom kingdom;
  kingdom.SetLastLostHero(world.GetHeroesByID(Heroes::ZOM));
  kingdom.GetPuzzle().GetPieces().set(3);
  kingdom.SetVisitedTent(Color::RED);
  kingdom.Clear();
  EXPECT_EQ(kingdom.GetLastLostHero(), nullptr);
  EXPECT_TRUE(kingdom.GetPuzzle().GetPieces().none());
  EXPECT_FALSE(kingdom.isVisitedTent(Color::RED));
  // Clear sets this counter to 8, not to 0.
  EXPECT_EQ(kingdom.GetDaysWithoutTown(), 8);
}

TEST(Kingdom, TheLastLostHeroIsOfferedForSevenDays) {
  GrassMap(36);
  Kingdom kingdom;
  Heroes* hero = world.GetHeroesByID(Heroes::ZOM);
  ResetCastleWorld(10, 2);
  // The loss is recorded with the date of this moment, so the world must stand on day 10 before
  // the call. Days 10 to 16 are the seven days on which the hero is offered; on day 17 the answer
  // is null.
  kingdom.SetLastLostHero(hero);
  for (std::uint16_t day = 10; day <= 17; ++day) {
    ResetCastleWorld(day, 2);
    EXPECT_EQ(kingdom.GetLastLostHero(), day <= 16 ? hero : nullptr) << day;
  }
}

TEST(Kingdom, CountsItsCastlesByKind) {
  Kingdom kingdom;
  Castle castle(5, 5, Race::NECROMANCER);
  castle.SetBuildings(BUILD_CASTLE | BUILD_SHRINE | BUILD_MARKETPLACE);
  Castle town(15, 5, Race::KNIGHT);
  town.SetBuildings(BUILD_TENT | BUILD_MARKETPLACE);
  // The capital is counted by this flag, not by buildings: here a mere town carries it.
  town.SetModes(Castle::CAPITAL);
  kingdom.AddCastle(&castle);
  kingdom.AddCastle(&town);
  // The second add of the same castle and the null are both ignored, so the list ends with two.
  kingdom.AddCastle(&town);
  kingdom.AddCastle(nullptr);
  EXPECT_EQ(kingdom.GetCastles().size(), 2u);
  EXPECT_EQ(kingdom.CountCastles(), 1);
  EXPECT_EQ(kingdom.CountTowns(), 1);
  EXPECT_EQ(kingdom.CountMarketplaces(), 2);
  EXPECT_EQ(kingdom.CountNecromancerShrines(), 1);
  EXPECT_EQ(kingdom.CountCapitals(), 1);
  EXPECT_EQ(kingdom.CountBuilding(BUILD_SHRINE), 1);
}

TEST(Kingdom, LosingTheLastCastleEndsTheKingdomOnce) {
  Kingdom kingdom;
  kingdom.Init(Color::YELLOW);
  ASSERT_TRUE(kingdom.Modes(Kingdom::INGAME));
  Castle castle(5, 5, Race::KNIGHT);
  castle.ChangeColor(Color::YELLOW);
  kingdom.AddCastle(&castle);
  // With no heroes either, losing this castle leaves the kingdom nothing, so RemoveCastle itself
  // takes it out of the game.
  kingdom.RemoveCastle(&castle);
  EXPECT_FALSE(kingdom.Modes(Kingdom::INGAME));
  EXPECT_TRUE(kingdom.HasLost());
  // The kingdom is already defeated here; a second run must change nothing.
  kingdom.DefeatActions();
  EXPECT_FALSE(kingdom.Modes(Kingdom::INGAME));
}

TEST(Kingdom, DefeatMakesItsCastlesNeutral) {
  Kingdom kingdom;
  kingdom.Init(Color::ORANGE);
  Castle castle(5, 5, Race::KNIGHT);
  castle.ChangeColor(Color::ORANGE);
  kingdom.AddCastle(&castle);
  // Called while the castle is still in the list: the castle and its garrison both go to colour 0,
  // and the list is emptied.
  kingdom.DefeatActions();
  EXPECT_EQ(castle.GetColor(), 0u);
  EXPECT_EQ(castle.GetGarrison().GetColor(), 0u);
  EXPECT_TRUE(kingdom.GetCastles().empty());
}

TEST(Kingdom, IncomeCountsCastlesTownsStatuesAndDungeons) {
  ResetCastleWorld();
  Kingdom kingdom;
  Castle castle(5, 5, Race::WARLOCK);
  castle.SetBuildings(BUILD_CASTLE | BUILD_STATUE | BUILD_SPEC);
  Castle town(15, 5, Race::KNIGHT);
  town.SetBuildings(BUILD_TENT | BUILD_SPEC);
  kingdom.AddCastle(&castle);
  kingdom.AddCastle(&town);
  // The castle gives 1000, its statue 250, the warlock's special building 500 and the town 250,
  // together 2000. The knight town has BUILD_SPEC too, but adds nothing for it.
  EXPECT_EQ(kingdom.GetIncome(), 1000 + 250 + 500 + 250);
}

TEST(Kingdom, StartingResourcesFollowTheDifficulty) {
  Settings& settings = Settings::Get();
  // The settings are shared by the tests of this program, so the old value is kept and restored on
  // the last line.
  const std::uint8_t difficulty = settings.GameDifficulty();
  settings.SetGameDifficulty(2);
  Kingdom kingdom;
  kingdom.SetStartingResources();
  EXPECT_EQ(kingdom.GetFunds(), Funds(10, 10, 2, 2, 2, 2, 5000));
  settings.SetGameDifficulty(4);
  // The second call replaces the funds: had it added to them, the 5000 gold of the first call
  // would still be there.
  kingdom.SetStartingResources();
  EXPECT_EQ(kingdom.GetFunds(), Funds());
  settings.SetGameDifficulty(difficulty);
}
