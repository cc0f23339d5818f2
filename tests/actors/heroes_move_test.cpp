#include <gtest/gtest.h>

#include <cstdlib>

#include "actors/hero_table.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "rules/color.h"
#include "rules/heading.h"
#include "rules/players.h"
#include "rules/race.h"
#include "world/hero_path.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

constexpr std::uint16_t kGrassSprite = 60;
constexpr std::uint16_t kWaterSprite = 16;

// A 36 by 36 grass map with a blue human and a red computer kingdom, and Lord Kilburn recruited by blue at (5, 5)
// with only peasants, who walk 1000 points a day.
class HeroWalk : public testing::Test {
 protected:
  void SetUp() override {
    Players& players = Settings::Get().GetPlayers();
    players.Init(Color::BLUE | Color::RED);
    Players::SetPlayerControl(Color::BLUE, Game::CONTROL_HUMAN);
    Players::SetPlayerControl(Color::RED, Game::CONTROL_AI);
    world.CreateBlank(36, 36);
    for (Maps::Tiles& tile : world.GetAllTiles()) {
      tile.SetTile(kGrassSprite, 0);
      tile.SetFogColors(0);
    }
    hero_ = world.GetHeroesByID(Heroes::LORDKILBURN);
    hero_->GetSecondarySkills().clear();
    hero_->GetArmy().Clear();
    hero_->GetArmy().JoinTroop(Monster(Monster::PEASANT), 10);
    ASSERT_TRUE(hero_->Recruit(Color::BLUE, Point(5, 5)));
    ASSERT_EQ(hero_->GetMaxMovePoints(), 1000);
  }

  void TearDown() override {
    world.Clear();
    Settings::Get().SetCurrentColor(0);
    Settings::Get().GetPlayers().Init(0);
  }

  static std::int32_t At(int x, int y) { return x + y * 36; }
  static Maps::Tiles& Tile(int x, int y) { return world.GetTiles(At(x, y)); }

  // Walks until the hero stops; the number of calls.
  int Walk(bool fast = false) {
    hero_->SetMoving(true);
    int calls = 0;
    while (hero_->isMoving() && calls < 500) {
      hero_->MoveAlongPath(fast);
      ++calls;
    }
    // A step under way is finished.
    while (hero_->GetSpriteIndex() % Heroes::kFramesPerCycle != 0 && calls < 500) {
      hero_->MoveAlongPath(fast);
      ++calls;
    }
    return calls;
  }

  Heroes* hero_ = nullptr;
};

}  // namespace

TEST_F(HeroWalk, RecruitingPutsTheHeroOnItsTile) {
  EXPECT_EQ(Tile(5, 5).GetObject(), MP2::OBJ_HEROES);
  EXPECT_EQ(hero_->GetMovePoints(), 1000);
  EXPECT_EQ(world.GetHeroTable().GetHeroAt(At(5, 5)), hero_);
  // Heroes never placed keep the centre (0, 0) and are not found there.
  EXPECT_EQ(world.GetHeroTable().GetHeroAt(0), nullptr);
  EXPECT_FALSE(hero_->Recruit(Color::RED, Point(9, 9)));
  EXPECT_EQ(world.GetKingdom(Color::BLUE).GetHeroes().size(), 1u);
}

TEST_F(HeroWalk, WalkingARoutePaysEveryStep) {
  ASSERT_TRUE(hero_->GetPath().Compute(At(8, 5), 0xFFFF));
  Walk();
  EXPECT_EQ(hero_->GetCenter(), Point(8, 5));
  EXPECT_EQ(hero_->GetMovePoints(), 700);
  EXPECT_EQ(Tile(5, 5).GetObject(), MP2::OBJ_ZERO);
  EXPECT_EQ(Tile(8, 5).GetObject(), MP2::OBJ_HEROES);
  EXPECT_FALSE(hero_->Modes(Heroes::MOVING));
  EXPECT_EQ(hero_->GetDirection(), Heading::RIGHT);
  EXPECT_EQ(hero_->GetSpriteIndex(), 18);

  // A diagonal step costs more; fast mode takes one whole step per call.
  ASSERT_TRUE(hero_->GetPath().Compute(At(9, 6), 0xFFFF));
  EXPECT_EQ(Walk(true), 1);
  EXPECT_EQ(hero_->GetCenter(), Point(9, 6));
  EXPECT_EQ(hero_->GetMovePoints(), 700 - 144);
}

TEST_F(HeroWalk, TheWalkStopsWhenThePointsRunOut) {
  hero_->SetMovePoints(250);
  ASSERT_TRUE(hero_->GetPath().Compute(At(10, 5), 0xFFFF));
  Walk();
  EXPECT_EQ(hero_->GetCenter(), Point(7, 5));
  EXPECT_EQ(hero_->GetMovePoints(), 50);
  EXPECT_TRUE(hero_->GetPath().isValid());
  EXPECT_FALSE(hero_->MayStillMove());
}

TEST_F(HeroWalk, AChestIsOpenedFromTheTileBeforeIt) {
  Tile(8, 5).SetObject(MP2::OBJ_TREASURECHEST);
  ASSERT_TRUE(hero_->GetPath().Compute(At(8, 5), 0xFFFF));
  Walk();
  EXPECT_EQ(hero_->GetCenter(), Point(7, 5));
  EXPECT_EQ(hero_->GetMovePoints(), 700);
  EXPECT_EQ(Tile(8, 5).GetObject(), MP2::OBJ_ZERO);
  EXPECT_FALSE(hero_->GetPath().isValid());
}

TEST_F(HeroWalk, AStaleRouteNeverLeavesTheMapOrCrossesWater) {
  // A route left over from another place: its first step goes through water, then on.
  Tile(6, 5).SetTile(kWaterSprite, 0);
  HeroPath& path = hero_->GetPath();
  path.clear();
  path.emplace_back(At(5, 5), Heading::RIGHT, 100);
  path.emplace_back(At(6, 5), Heading::RIGHT, 100);
  hero_->SetMoving(true);
  EXPECT_FALSE(hero_->MoveAlongPath(false));
  EXPECT_EQ(hero_->GetCenter(), Point(5, 5));
  EXPECT_FALSE(path.isValid());

  // At the left edge a step to the left has no tile.
  Heroes* edge = world.GetHeroesByID(Heroes::SIRGALLANTH);
  ASSERT_TRUE(edge->Recruit(Color::BLUE, Point(0, 9)));
  edge->GetPath().clear();
  edge->GetPath().emplace_back(At(0, 9), Heading::LEFT, 100);
  edge->GetPath().emplace_back(At(35, 8), Heading::LEFT, 100);
  edge->SetMoving(true);
  edge->MoveAlongPath(true);
  EXPECT_EQ(edge->GetCenter(), Point(0, 9));
  EXPECT_EQ(Tile(0, 9).GetObject(), MP2::OBJ_HEROES);
}

TEST_F(HeroWalk, RouteDaysCountWholeDaysAfterToday) {
  // 1000 points a day, 100 a step.
  EXPECT_EQ(hero_->GetRouteDays(At(9, 5)), 1);
  hero_->SetMovePoints(0);
  EXPECT_EQ(hero_->GetRouteDays(At(9, 5)), 2);
  EXPECT_EQ(hero_->GetRouteDays(At(20, 5)), 3);  // 1500 points: today nothing, two full days
  EXPECT_EQ(hero_->GetRouteDays(At(5, 30)), 4);
  // Farther than four days of straight steps is not searched: without troops that is any other tile.
  hero_->GetArmy().Clear();
  EXPECT_EQ(hero_->GetRouteDays(At(6, 5)), 0);
}

TEST_F(HeroWalk, StablesAndLightHousesAddToTheDay) {
  Tile(6, 6).SetObject(MP2::OBJ_STABLES);
  hero_->SetVisited(At(6, 6));
  EXPECT_TRUE(hero_->isVisited(MP2::OBJ_STABLES));
  EXPECT_EQ(hero_->GetMaxMovePoints(), 1500);
  hero_->BeginDay();
  EXPECT_EQ(hero_->GetMovePoints(), 1900);
  hero_->BeginWeek();
  EXPECT_EQ(hero_->GetMaxMovePoints(), 1000);

  // A captured light house counts for a sailing hero of the kingdom.
  hero_->SetShipMaster(true);
  EXPECT_EQ(hero_->GetMaxMovePoints(), 1500);
  Tile(20, 20).SetObject(MP2::OBJ_LIGHTHOUSE);
  world.CaptureObject(At(20, 20), Color::BLUE);
  EXPECT_EQ(hero_->GetMaxMovePoints(), 2000);
}

TEST_F(HeroWalk, VisitsAreKeptOnceAndNeverForNothing) {
  hero_->SetVisited(At(6, 6));  // an empty tile
  EXPECT_TRUE(hero_->GetVisitedObjects().empty());
  Tile(6, 6).SetObject(MP2::OBJ_FOUNTAIN);
  hero_->SetVisited(At(6, 6));
  hero_->SetVisited(At(6, 6));
  EXPECT_EQ(hero_->GetVisitedObjects().size(), 1u);
  hero_->AfterBattle();
  EXPECT_TRUE(hero_->GetVisitedObjects().empty());
  EXPECT_TRUE(hero_->Modes(Heroes::ACTION));
}

TEST_F(HeroWalk, DismissalGivesTheTileBackButNotAGuardiansPlace) {
  Tile(5, 5).SetObject(MP2::OBJ_HEROES);
  hero_->SetSaveObject(MP2::OBJ_ZERO);
  hero_->SetModes(Heroes::GUARDIAN);
  hero_->SetFreeman(Heroes::FREEMAN_DISMISS);
  EXPECT_EQ(Tile(5, 5).GetObject(), MP2::OBJ_HEROES);
  EXPECT_TRUE(world.GetKingdom(Color::BLUE).GetHeroes().empty());
  EXPECT_EQ(world.GetHeroTable().GetHeroAt(-1), nullptr);

  Heroes* other = world.GetHeroesByID(Heroes::SIRGALLANTH);
  Tile(9, 9).SetObject(MP2::OBJ_CAMPFIRE);
  ASSERT_TRUE(other->Recruit(Color::BLUE, Point(9, 9)));
  other->SetFreeman(Heroes::FREEMAN_DISMISS);
  EXPECT_EQ(Tile(9, 9).GetObject(), MP2::OBJ_CAMPFIRE);
}

TEST_F(HeroWalk, VisibleOnlyWhereTheColourSeesIt) {
  EXPECT_TRUE(hero_->isVisibleToColor(Color::RED));
  Tile(5, 5).SetFog(Color::RED);
  EXPECT_FALSE(hero_->isVisibleToColor(Color::RED));
  EXPECT_TRUE(hero_->isVisibleToColor(Color::BLUE));
  hero_->SetFreeman(Heroes::FREEMAN_DISMISS);
  EXPECT_FALSE(hero_->isVisibleToColor(Color::BLUE));
}

TEST_F(HeroWalk, TavernsDrawOnlyFreeHeroesOfTheFirstFiftyFour) {
  HeroTable& table = world.GetHeroTable();
  const unsigned seed = 99;
  SCOPED_TRACE(seed);
  std::srand(seed);
  // Every sorceress sits in a jail: the draw for a sorceress falls back on any race.
  for (std::uint32_t id = Heroes::ASTRA; id <= Heroes::LUNA; ++id) table.at(id)->SetModes(Heroes::JAIL);
  for (int draw = 0; draw < 50; ++draw) {
    const Heroes* drawn = table.GetRandomFreeman(Race::SORCERESS);
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->isFreeman());
    EXPECT_LE(drawn->GetId(), Heroes::CELIA);
    EXPECT_NE(drawn->GetRace(), Race::SORCERESS);
  }
  EXPECT_TRUE(table.HasTwoFreemen());
  for (std::uint32_t id = 0; id <= Heroes::CELIA; ++id)
    if (table.at(id) != hero_) table.at(id)->SetModes(Heroes::JAIL);
  // Only the campaign heroes and the placeholders are still free: they are never offered.
  EXPECT_EQ(table.GetRandomFreeman(0), nullptr);
  EXPECT_FALSE(table.HasTwoFreemen());
}

TEST_F(HeroWalk, TheAnduranPiecesCombineEvenWithoutAnyoneWatching) {
  Settings::Get().SetCurrentColor(Color::RED);
  for (const Artifact::artifact_t piece :
       {Artifact::BREASTPLATE_OF_ANDURAN, Artifact::HELMET_OF_ANDURAN, Artifact::SWORD_OF_ANDURAN})
    EXPECT_TRUE(hero_->PickupArtifact(Artifact(piece)));
  EXPECT_TRUE(hero_->HasArtifact(Artifact(Artifact::BATTLE_GARB_OF_ANDURAN)));
  EXPECT_FALSE(hero_->HasArtifact(Artifact(Artifact::SWORD_OF_ANDURAN)));
  while (!hero_->isBagFull()) hero_->GetArtifactBag().PushArtifact(Artifact(Artifact::SPIKED_HELM));
  EXPECT_FALSE(hero_->PickupArtifact(Artifact(Artifact::MEDAL_OF_VALOR)));
}

TEST_F(HeroWalk, ASpellBookIsBoughtOnceAndPaidFor) {
  Settings::Get().SetCurrentColor(Color::RED);  // no dialog for blue
  Kingdom& blue = world.GetKingdom(Color::BLUE);
  blue.SetFunds(Funds(Resource::GOLD, 600));
  EXPECT_TRUE(hero_->BuySpellBook(nullptr));
  EXPECT_TRUE(hero_->HasSpellBook());
  EXPECT_EQ(blue.GetFunds().gold, 100);
  EXPECT_FALSE(hero_->BuySpellBook(nullptr));
  EXPECT_EQ(blue.GetFunds().gold, 100);
}

TEST_F(HeroWalk, TheDebugTextListsTheHerosState) {
  hero_->SetShipMaster(true);
  hero_->SetModes(Heroes::PATROL);
  const std::string dump = hero_->DebugDump();
  for (const char* line :
       {"name            : Lord Kilburn\n", "color           : Blue\n", "position x      : 5\n",
        "in castle       : false\n", "flags           : SHIPMASTER,PATROL,\n", "patrol square   : 0\n"})
    EXPECT_NE(dump.find(line), std::string::npos) << line;
  // Skills and the army are listed for computer heroes only.
  EXPECT_EQ(dump.find("army dump"), std::string::npos);
}

TEST_F(HeroWalk, AGuardedTileStopsTheWalk) {
  Tile(7, 6).SetObject(MP2::OBJ_MONSTER);
  // Straight on past the monster, as a player may still be sent.
  HeroPath& path = hero_->GetPath();
  path.clear();
  for (int x = 5; x < 9; ++x) path.emplace_back(At(x, 5), Heading::RIGHT, 100);
  path.Show();
  Walk();
  // The first tile next to the monster ends the walk, and the route is hidden.
  EXPECT_EQ(hero_->GetCenter(), Point(6, 5));
  EXPECT_EQ(hero_->GetMovePoints(), 900);
  EXPECT_TRUE(hero_->GetPath().isHide());
  EXPECT_FALSE(hero_->Modes(Heroes::MOVING));
}
