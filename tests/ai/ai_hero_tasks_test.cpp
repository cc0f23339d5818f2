/*
 * Follows one computer hero from choosing a task to walking. AIHeroesGetTask leaves its choice in
 * the hero's path, in the WAITING and STUPID flags and in the hero's AIHero record, while
 * AIHeroesTurn goes on to walk. AIHeroesMoveHidden and AIHeroesMoveShown need a path computed
 * beforehand. The flags last from one call to the next, and a hero still WAITING gives up instead
 * of looking again, so tests clear them before they ask for a new task.
 */
#include "ai/ai_hero_tasks.h"

#include <gtest/gtest.h>

#include "ai/ai_fixture.h"
#include "ai/ai_heroes.h"
#include "game/delays.h"
#include "support/scripted_input.h"
#include "support/virtual_sdl.h"

namespace {
// The hero stands near the middle of the map, with seven or more tiles to each side, and starts as
// both hunter and scout.
class AIHeroTasksTest : public AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    hero_ = Place(Heroes::THUNDAX, Color::RED, {18, 18});
    hero_->SetModes(Heroes::HUNTER | Heroes::SCOUTER);
  }
  // The record is looked up on each use, so it follows hero_ when a test puts another hero there
  // after AIReset.
  AIHero& ai() { return AIHero::Get(*hero_); }
  void FogAll() {
    for (Maps::Tiles& tile : world.GetAllTiles()) tile.SetFogColors(Color::RED);
  }

  Heroes* hero_ = nullptr;
};

TEST_F(AIHeroTasksTest, AHeroThatKeptItsRouteTooOftenWaitsThenGivesUpWithoutLooking) {
  // A counter of 4 is already too high. The first call only marks the hero as waiting and the
  // second gives up, although (30, 30) is a target it could have walked to.
  ai().task_counter = 4;
  ai().primary_target = At(30, 30);
  AIHeroesGetTask(*hero_);
  EXPECT_TRUE(hero_->Modes(Heroes::WAITING));
  EXPECT_FALSE(hero_->Modes(Heroes::STUPID));
  AIHeroesGetTask(*hero_);
  EXPECT_TRUE(hero_->Modes(Heroes::STUPID));
  EXPECT_TRUE(hero_->GetPath().empty());
}

TEST_F(AIHeroTasksTest, APrimaryTargetIsWalkedToDroppedOnArrivalAndDroppedOnTheWrongElement) {
  ai().primary_target = At(25, 18);
  AIHeroesGetTask(*hero_);
  EXPECT_EQ(hero_->GetPath().GetDestinationIndex(), At(25, 18));

  // The route of the first part is removed, because an open route may be kept instead of choosing
  // afresh.
  hero_->GetPath().Reset();
  // The target is the hero's own tile, so it counts as reached and goes back to -1, which means no
  // target.
  ai().primary_target = hero_->GetIndex();
  AIHeroesGetTask(*hero_);
  EXPECT_EQ(ai().primary_target, -1);

  // A land hero does not walk into the sea.
  Tile(25, 18).SetTile(kWater, 0);
  // Without this a hero left waiting by the call above would give up before it looked at the
  // target.
  hero_->ResetModes(Heroes::WAITING | Heroes::STUPID);
  ai().primary_target = At(25, 18);
  AIHeroesGetTask(*hero_);
  EXPECT_EQ(ai().primary_target, -1);
  EXPECT_NE(hero_->GetPath().GetDestinationIndex(), At(25, 18));
}

TEST_F(AIHeroTasksTest, ATargetCastleHeldByAFriendsGuestMakesTheHeroWait) {
  Castle& castle = AddCastle(Color::RED, {25, 10});
  // The guest is of the hero's own colour and blocks the entrance, so the hero can neither fight
  // for the tile nor enter, and waits.
  Place(Heroes::FINEOUS, Color::RED, castle.GetCenter());
  ai().primary_target = castle.GetIndex();
  AIHeroesGetTask(*hero_);
  EXPECT_TRUE(hero_->Modes(Heroes::WAITING));
}

TEST_F(AIHeroTasksTest, AHunterInItsOwnCastleTakesTheGarrisonButNotInAnAlliesCastle) {
  Players::Get(Color::RED)->friends |= Color::YELLOW;
  for (const std::uint32_t owner : {Color::RED, Color::YELLOW}) {
    MakeMap(kSize);
    AIReset();
    Castle& castle = AddCastle(owner, {10, 10});
    castle.GetGarrison().JoinTroop(Monster(Monster::BLACK_DRAGON), 3);
    // Without gold the owner cannot buy new troops, so the checks below see only whether the
    // dragons changed hands.
    SetGold(owner, 0);
    hero_ = Place(Heroes::THUNDAX, Color::RED, castle.GetCenter());
    hero_->SetModes(Heroes::HUNTER);
    ASSERT_EQ(hero_->inCastle(), &castle);
    AIHeroesGetTask(*hero_);
    EXPECT_EQ(hero_->GetArmy().HasMonster(Monster(Monster::BLACK_DRAGON)), owner == Color::RED) << owner;
    EXPECT_EQ(castle.GetGarrison().isValid(), owner != Color::RED) << owner;
  }
}

// On normal difficulty a hero looks two rings beyond its scouting distance and one more, nearest ring first and
// top row first.
TEST_F(AIHeroTasksTest, ExploringTakesTheFirstFoggedTileRingByRingTopRowFirst) {
  // The search reaches two rings for the difficulty and one more: a scouting distance of 4 would
  // make ring 7 the last one searched and ring 8 one too far.
  const int last = hero_->GetScoutingDistance() + 3;
  const Point at = hero_->GetCenter();
  struct Case {
    int ring;
    bool found;
  };
  for (const Case c : {Case{last, true}, Case{last + 1, false}}) {
    // The record is kept between the two cases, so a visit planned in the first would spoil the
    // second.
    ai().scheduled_visits.clear();
    for (Maps::Tiles& tile : world.GetAllTiles()) tile.SetFogColors(0);
    // The two fogged tiles are opposite corners of one ring, the lower left and the upper right. A
    // search column by column would meet the lower left first; only one that goes row by row from
    // the top picks the other.
    const std::int32_t bottom = At(at.x - c.ring, at.y + c.ring);
    const std::int32_t top = At(at.x + c.ring, at.y - c.ring);
    world.GetTiles(bottom).SetFogColors(Color::RED);
    world.GetTiles(top).SetFogColors(Color::RED);
    AIHeroesExplore(*hero_);
    if (c.found)
      EXPECT_EQ(ai().scheduled_visits, std::list<std::int32_t>{top});
    else
      EXPECT_TRUE(ai().scheduled_visits.empty());
  }
}

TEST_F(AIHeroTasksTest, WithNothingToDoTheHeroExploresTheFogAndWalksThere) {
  FogAll();
  // The hero must see its surroundings, or there would be no known ground to walk on towards the
  // fog.
  hero_->ClearFogAround();
  const std::uint16_t points = hero_->GetMovePoints();
  AIHeroesTurn(hero_);
  EXPECT_NE(hero_->GetIndex(), At(18, 18));
  EXPECT_LT(hero_->GetMovePoints(), points);
}

TEST_F(AIHeroTasksTest, AHeroThatFindsNothingWaitsWhereItStandsThenGivesUp) {
  const std::uint16_t points = hero_->GetMovePoints();
  // The map has neither fog nor objects, so there is nothing to explore or visit.
  AIHeroesTurn(hero_);
  EXPECT_TRUE(hero_->Modes(Heroes::WAITING));
  EXPECT_EQ(hero_->GetIndex(), At(18, 18));
  EXPECT_EQ(hero_->GetMovePoints(), points);
  // A route is given by hand to show that giving up throws it away. The hero is still WAITING from
  // the turn above, so this call does not look for a task.
  hero_->GetPath().Compute(At(25, 25), 0);
  AIHeroesGetTask(*hero_);
  EXPECT_TRUE(hero_->Modes(Heroes::STUPID));
  EXPECT_FALSE(hero_->Modes(Heroes::WAITING));
  EXPECT_TRUE(hero_->GetPath().empty());
}

TEST_F(AIHeroTasksTest, APatrolOnItsCentreWithNoSquareGivesUpAndOneAwayWalksBack) {
  hero_->SetModes(Heroes::PATROL);
  // The hero is already at its centre and no patrol distance was set, so it has nowhere to go.
  hero_->SetPatrolCenter(hero_->GetCenter());
  AIHeroesGetTask(*hero_);
  EXPECT_TRUE(hero_->Modes(Heroes::STUPID));

  hero_->ResetModes(Heroes::STUPID);
  // The centre is now six columns to the east, so the task is the way back.
  hero_->SetPatrolCenter(Point(24, 18));
  AIHeroesGetTask(*hero_);
  EXPECT_FALSE(hero_->Modes(Heroes::STUPID));
  EXPECT_EQ(hero_->GetPath().GetDestinationIndex(), At(24, 18));
}

TEST_F(AIHeroTasksTest, AHiddenWalkGoesToTheEndPausing10MsAStep) {
  ASSERT_TRUE(hero_->GetPath().Compute(At(22, 18), 0));
  const std::size_t steps = hero_->GetPath().size();
  // The clock is simulated, so the pauses add up exactly: four steps take 40 ms.
  const std::uint32_t start = VirtualSdl::Now();
  AIHeroesMoveHidden(*hero_);
  EXPECT_EQ(hero_->GetIndex(), At(22, 18));
  EXPECT_EQ(VirtualSdl::Now() - start, 10 * steps);
}

// The steps a player does not watch come one a pass, also when no input has come for a while.
TEST_F(AIHeroTasksTest, AnUnwatchedShownWalkTakesAStepEachPassWhileThePlayerRests) {
  struct Case {
    std::uint8_t speed;
    bool hidden;
    Heroes::heroes_t hero;
    std::int16_t row;
  };
  // There are two ways for a walk to go unwatched: the speed is 0, or blue has fog over the tiles.
  // The second case takes another hero on row 20, since the first has already walked along row 18.
  for (const Case c : {Case{0, false, Heroes::THUNDAX, 18}, Case{5, true, Heroes::FINEOUS, 20}}) {
    Heroes& hero = c.hero == Heroes::THUNDAX ? *hero_ : *Place(c.hero, Color::RED, {18, c.row});
    Settings::Get().SetAIMoveSpeed(c.speed);
    // The delays are derived from the speed, so they must be updated after each change of it.
    Game::UpdateMoveDelays();
    ASSERT_TRUE(hero.GetPath().Compute(At(22, c.row), 0)) << int(c.speed);
    // Blue, at the controls, sees the walk or not.
    for (Maps::Tiles& tile : world.GetAllTiles()) tile.SetFogColors(c.hidden ? Color::BLUE : 0);
    ScriptedInput::Reset();
    // A second without input stands for the resting player. The map delay is restarted after it,
    // so that it has not run out when the walk begins.
    VirtualSdl::Advance(1000);
    Game::DelayRestart(Game::MAPS_DELAY);
    const std::size_t steps = hero.GetPath().size();
    const std::uint32_t start = VirtualSdl::Now();
    AIHeroesMoveShown(hero);
    EXPECT_EQ(hero.GetIndex(), At(22, c.row)) << int(c.speed);
    // At most a millisecond a step and one over: four steps may take 5 ms, where waiting out a
    // delay for each step would take longer.
    EXPECT_LE(VirtualSdl::Now() - start, steps + 1) << int(c.speed);
  }
  // The speed, the delays and the scripted input are global, so they are not left in the state of
  // the last case.
  Settings::Get().SetAIMoveSpeed(5);
  Game::UpdateMoveDelays();
  ScriptedInput::Reset();
}

// Without a screen (and without an archive) the capture still happens: the castle icons and the focus are left
// alone, since there is no adventure screen to tell.
TEST_F(AIHeroTasksTest, AHiddenWalkIntoAnEmptyEnemyCastleTakesItWithoutAScreen) {
  // AddCastle leaves the garrison empty and no hero is inside, so the castle falls without a
  // battle.
  Castle& castle = AddCastle(Color::BLUE, {22, 18});
  ASSERT_TRUE(hero_->GetPath().Compute(castle.GetIndex(), 0));
  AIHeroesMoveHidden(*hero_);
  EXPECT_EQ(castle.GetColor(), Color::RED);
  EXPECT_TRUE(world.GetKingdom(Color::BLUE).GetCastles().empty());
}

TEST_F(AIHeroTasksTest, LevelFiveMakesAHunterAndLevelTenEndsScouting) {
  struct Case {
    std::uint32_t level;
    bool hunter, scout;
  };
  for (const Case c : {Case{4, false, true}, Case{5, true, true}, Case{10, true, false}}) {
    // The threshold is asked for with the level below: level 5 starts at ExperienceForLevel(4).
    // Only the missing points are added, and since the cases go upwards that difference is never
    // negative.
    hero_->AddExperience(Heroes::ExperienceForLevel(c.level - 1) - hero_->GetExperience());
    ASSERT_EQ(hero_->GetLevel(), c.level);
    // The flags are put back after the experience was added, so the checks show the effect of the
    // one call below.
    hero_->ResetModes(Heroes::HUNTER);
    hero_->SetModes(Heroes::SCOUTER);
    AIHeroesLevelUp(*hero_);
    EXPECT_EQ(hero_->Modes(Heroes::HUNTER), c.hunter) << c.level;
    EXPECT_EQ(hero_->Modes(Heroes::SCOUTER), c.scout) << c.level;
  }
}
}  // namespace

namespace {
TEST_F(AIHeroTasksTest, ACastleInSightThatIsNoTargetHidesABeatableHeroBehindIt) {
  for (const bool castle_near : {false, true}) {
    MakeMap(kSize);
    AIReset();
    hero_ = Place(Heroes::THUNDAX, Color::RED, {18, 18});
    hero_->SetModes(Heroes::HUNTER);
    // Twenty ogres easily beat the single peasant of the enemy hero, so strength is no reason to
    // leave it alone.
    Lead(*hero_, Monster::OGRE, 20);
    // An own castle without troops is nothing to go to.
    if (castle_near) AddCastle(Color::RED, {20, 16});
    const Heroes* enemy = Place(Heroes::LORDKILBURN, Color::BLUE, {21, 18}, 1);
    AIHeroesGetTask(*hero_);
    // Only the castle differs between the two rounds. It is not worth a visit itself, yet with it
    // in sight the enemy three columns away is not chosen.
    EXPECT_EQ(ai().primary_target == enemy->GetIndex(), !castle_near) << castle_near;
  }
}

// A route to something still worth visiting stays while it is short; a longer one gives way to a pick-up close by.
TEST_F(AIHeroTasksTest, ALongOpenRouteGivesWayToAPickupNearbyAndAShortOneIsKept) {
  for (const int steps : {4, 5}) {
    MakeMap(kSize);
    AIReset();
    hero_ = Place(Heroes::THUNDAX, Color::RED, {10, 18});
    // The near pile is two tiles away in both rounds, while the far one, to which the route leads,
    // is 4 or 5 steps off.
    const Point far(10 + steps, 18), near(10, 20);
    for (const Point& at : {far, near}) {
      Tile(at.x, at.y).SetObject(MP2::OBJ_RESOURCE);
      // A pile needs a quantity, or it counts as already taken and is not worth a visit.
      Tile(at.x, at.y).SetQuantity2(5);
    }
    ASSERT_TRUE(hero_->GetPath().Compute(At(far.x, far.y), 0));
    ASSERT_EQ(hero_->GetPath().size(), static_cast<std::size_t>(steps));
    AIHeroesGetTask(*hero_);
    const std::int32_t expected = steps == 4 ? At(far.x, far.y) : At(near.x, near.y);
    EXPECT_EQ(hero_->GetPath().GetDestinationIndex(), expected) << steps;
    // Keeping a route adds one to the counter that makes the hero wait once it is too high; a new
    // route leaves it at 0.
    EXPECT_EQ(ai().task_counter, steps == 4 ? 1 : 0) << steps;
  }
}

// The plan rejects a mine whose guards beat the hero; the route computed to it while planning must not be walked.
TEST_F(AIHeroTasksTest, AMineGuardedByTooStrongAStackIsNeitherPlannedNorWalkedTo) {
  const std::int32_t mine = At(28, 18);
  Tile(28, 18).SetObject(MP2::OBJ_MINES);
  // The stack stands right beside the mine, so whoever goes to the mine has to face it.
  Stack({29, 18}, Monster::BLACK_DRAGON, 10);
  // In a kingdom's turn the scan fills this table; only the hero's turn runs here, so the entry is
  // made by hand.
  AIKingdom::Get(Color::RED).objects = {{mine, MP2::OBJ_MINES}};
  AIHeroesTurn(hero_);
  EXPECT_TRUE(ai().scheduled_visits.empty());
  EXPECT_TRUE(hero_->Modes(Heroes::WAITING));
  EXPECT_TRUE(hero_->GetPath().empty());
  EXPECT_EQ(hero_->GetIndex(), At(18, 18));
  // The hero still belongs to red, so it did not lose a battle against the dragons.
  EXPECT_FALSE(hero_->isFreeman());

  // Guards it beats do not stop it.
  hero_->ResetModes(Heroes::WAITING);
  Stack({29, 18}, Monster::PEASANT, 1);
  Lead(*hero_, Monster::BLACK_DRAGON, 5);
  // Planning takes entries out of the table, so the mine is entered again for the second attempt.
  AIKingdom::Get(Color::RED).objects = {{mine, MP2::OBJ_MINES}};
  AIHeroesGetTask(*hero_);
  EXPECT_EQ(hero_->GetPath().GetDestinationIndex(), mine);
}
// A beaten stack leaves its tile to the winner; a new stack there later the same day is fought like the first, both
// when the hero comes back to it and when it still stands next door.
TEST_F(AIHeroTasksTest, AHeroThatBeatAStackFightsANewOneOnTheSameTileTheSameDay) {
  // The army is strong enough that each of the fights below ends in a victory, and only whether a
  // fight takes place is in question.
  Lead(*hero_, Monster::BLACK_DRAGON, 20);
  const std::int32_t spot = At(20, 18);
  Stack({20, 18}, Monster::PEASANT, 3);
  AIHeroesTurn(hero_);
  ASSERT_FALSE(hero_->isFreeman());
  // The winner ends up on the tile of the beaten stack, which is why it has to be moved away
  // before a new stack is placed.
  EXPECT_EQ(hero_->GetIndex(), spot);

  // The hero is put back two columns west without spending movement; flags and points are then
  // renewed so that it can act again on the same day.
  hero_->JumpToIndex(At(18, 18), MP2::OBJ_ZERO, MP2::OBJ_ZERO);
  hero_->ResetModes(Heroes::WAITING | Heroes::STUPID);
  hero_->SetMovePoints(hero_->GetMaxMovePoints());
  Stack({20, 18}, Monster::PEASANT, 3);
  AIHeroesTurn(hero_);
  EXPECT_NE(Tile(20, 18).GetObject(), MP2::OBJ_MONSTER);

  // The hero now stands directly beside the tile, so it meets the third stack without an approach.
  hero_->JumpToIndex(At(19, 18), MP2::OBJ_ZERO, MP2::OBJ_ZERO);
  // No monster is on the tile at this moment. The hero acts on it first, and only then does a new
  // stack appear there.
  AIHeroesAction(*hero_, spot);
  ASSERT_NE(Tile(20, 18).GetObject(), MP2::OBJ_MONSTER);
  Stack({20, 18}, Monster::PEASANT, 3);
  hero_->ResetModes(Heroes::WAITING | Heroes::STUPID);
  hero_->SetMovePoints(hero_->GetMaxMovePoints());
  AIHeroesTurn(hero_);
  EXPECT_NE(Tile(20, 18).GetObject(), MP2::OBJ_MONSTER);
}
}  // namespace
