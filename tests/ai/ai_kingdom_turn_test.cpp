/*
 * Runs the whole turn of the red computer kingdom, and separately the object scan and the handing
 * out of visits at the end of a turn. The turn picks a capital, hires heroes, gives them roles and
 * targets and lets them act. Its results are read from the AIKingdom and AIHero records and from
 * flags on the castles and heroes. Many tests set the gold to 0 so that nothing is bought, or mark
 * heroes as SLEEPER where they want to read the roles and targets given.
 */
#include "ai/ai_kingdom_turn.h"

#include <gtest/gtest.h>

#include <map>

#include "ai/ai_fixture.h"
#include "ai/ai_heroes.h"
#include "ai/ai_kingdom.h"

namespace {
using AIKingdomTurnTest = AITest;

constexpr std::uint32_t kRoles = Heroes::HUNTER | Heroes::SCOUTER;

TEST_F(AIKingdomTurnTest, AKingdomThatHasLostOnlyLeavesTheGame) {
  // The fixture gives red neither a castle nor a hero, so the kingdom has lost from the start,
  // although it still counts as in the game.
  Kingdom& red = world.GetKingdom(Color::RED);
  ASSERT_TRUE(red.Modes(Kingdom::INGAME));
  AIKingdomTurn(red);
  EXPECT_FALSE(red.Modes(Kingdom::INGAME));
  EXPECT_EQ(AIKingdom::Get(Color::RED).capital, nullptr);
}

TEST_F(AIKingdomTurnTest, TheCapitalIsAFlaggedCastleElseTheFirstWithTheCastleBuildingElseTheFirstTown) {
  struct Case {
    bool first_town, second_town, second_flagged;
    int capital;  // which of the two
  };
  // Two towns give the first, a town and a castle give the castle, and between two castles the
  // flagged one wins although it comes second.
  for (const Case c : {Case{true, true, false, 0}, Case{true, false, false, 1}, Case{false, false, true, 1}}) {
    MakeMap(kSize);
    AIReset();
    Castle& first = AddCastle(Color::RED, {5, 5}, Race::BARBARIAN, c.first_town);
    Castle& second = AddCastle(Color::RED, {20, 20}, Race::BARBARIAN, c.second_town);
    // A loaded game keeps the flag on the castle but not the computer's table.
    if (c.second_flagged) second.SetModes(Castle::CAPITAL);
    SetGold(Color::RED, 0);
    AIKingdomTurn(world.GetKingdom(Color::RED));
    Castle* expected = c.capital == 0 ? &first : &second;
    EXPECT_EQ(AIKingdom::Get(Color::RED).capital, expected) << c.capital;
    EXPECT_TRUE(expected->Modes(Castle::CAPITAL));
    // Whether the flag was set by the turn or was there before, exactly one castle carries it.
    EXPECT_EQ(world.GetKingdom(Color::RED).CountCapitals(), 1);
  }
}

TEST_F(AIKingdomTurnTest, AKingdomWithoutHeroesHiresAHunterAndScoutAtACastleButNotAtATown) {
  for (const bool town : {false, true}) {
    MakeMap(kSize);
    AIReset();
    Castle& capital = AddCastle(Color::RED, {10, 10}, Race::BARBARIAN, town);
    // A capital town would build its castle first.
    capital.ResetModes(Castle::ALLOWCASTLE);
    SetGold(Color::RED, 20000);
    Kingdom& red = world.GetKingdom(Color::RED);
    AIKingdomTurn(red);
    if (town) {
      EXPECT_TRUE(red.GetHeroes().empty());
      continue;
    }
    ASSERT_EQ(red.GetHeroes().size(), 1u);
    const Heroes* hired = red.GetHeroes().front();
    EXPECT_TRUE(hired->Modes(Heroes::HUNTER));
    EXPECT_TRUE(hired->Modes(Heroes::SCOUTER));
    // The hired hero was paid for from the kingdom's gold.
    EXPECT_LT(red.GetFunds().gold, 20000);
  }
}

// Scouts are hired while the kingdom has fewer heroes than the map's size allows: 3 up to 107 tiles wide, 2 up
// to 143 and 4 on the largest maps.
TEST_F(AIKingdomTurnTest, ScoutsAreHiredUpToALimitThatDependsOnTheMapWidth) {
  struct Case {
    std::uint16_t width;
    std::size_t heroes, after;
  };
  // The last number is the limit for that width. A kingdom starts either one hero short of it, and
  // one is hired, or exactly at it, and nobody is.
  for (const Case c : {Case{72, 2, 3}, Case{72, 3, 3}, Case{108, 1, 2}, Case{108, 2, 2}, Case{144, 3, 4}}) {
    MakeMap(c.width);
    AIReset();
    AddCastle(Color::RED, {10, 10}, Race::BARBARIAN);
    SetGold(Color::RED, 50000);
    const Heroes::heroes_t ids[] = {Heroes::THUNDAX, Heroes::FINEOUS, Heroes::JOJOSH};
    for (std::size_t i = 0; i < c.heroes; ++i) {
      // The heroes stand in a row from (30, 30) on, two tiles apart and away from the castle, so
      // its entrance stays free for a new hero.
      Heroes* hero = Place(ids[i], Color::RED, Point(static_cast<std::int16_t>(30 + 2 * i), 30));
      // They are scouts already, so what the turn adds is seen in the number of heroes alone.
      hero->SetModes(Heroes::SCOUTER | Heroes::SLEEPER);
    }
    Kingdom& red = world.GetKingdom(Color::RED);
    AIKingdomTurn(red);
    EXPECT_EQ(red.GetHeroes().size(), c.after) << c.width << " " << c.heroes;
  }
}

TEST_F(AIKingdomTurnTest, TheFirstHeroNotOnPatrolHuntsForTheCapitalAndTheNextWithoutRolesLeadsBoth) {
  Castle& town = AddCastle(Color::RED, {10, 10}, Race::BARBARIAN, true);
  // Without gold the town cannot build and no fourth hero joins, so the three below are the only
  // ones to get roles.
  SetGold(Color::RED, 0);
  Heroes* patrol = Place(Heroes::THUNDAX, Color::RED, {20, 20});
  patrol->SetModes(Heroes::PATROL | Heroes::SLEEPER);
  Heroes* second = Place(Heroes::FINEOUS, Color::RED, {24, 20});
  Heroes* third = Place(Heroes::JOJOSH, Color::RED, {28, 20});
  second->SetModes(Heroes::SLEEPER);
  third->SetModes(Heroes::SLEEPER);
  // The patrol is passed over although it comes first. The second hero becomes a hunter with the
  // town as its target, and the third becomes hunter and scout but gets no target.
  AIKingdomTurn(world.GetKingdom(Color::RED));
  EXPECT_FALSE(patrol->Modes(kRoles));
  EXPECT_TRUE(second->Modes(Heroes::HUNTER));
  EXPECT_FALSE(second->Modes(Heroes::SCOUTER));
  EXPECT_EQ(AIHero::Get(*second).primary_target, town.GetIndex());
  EXPECT_TRUE(third->Modes(Heroes::HUNTER));
  EXPECT_TRUE(third->Modes(Heroes::SCOUTER));
  EXPECT_EQ(AIHero::Get(*third).primary_target, -1);
}

TEST_F(AIKingdomTurnTest, WithoutCastlesEveryHeroAimsAtTheNearestCastleItsArmyBeatsWhateverItsColour) {
  Castle& near_strong = AddCastle(Color::BLUE, {14, 10});
  near_strong.GetGarrison().JoinTroop(Monster(Monster::BLACK_DRAGON), 20);
  Castle& far_weak = AddCastle(Color::YELLOW, {30, 30});
  far_weak.GetGarrison().JoinTroop(Monster(Monster::PEASANT), 1);
  // Fifty peasants do not beat the 20 dragons four columns away, but they do beat the single
  // peasant at (30, 30). The farther castle is therefore chosen, and it makes no difference that
  // one is blue and the other yellow.
  Heroes* hero = Place(Heroes::THUNDAX, Color::RED, {10, 10}, 50);
  hero->SetModes(Heroes::SLEEPER);
  AIKingdomTurn(world.GetKingdom(Color::RED));
  EXPECT_EQ(AIHero::Get(*hero).primary_target, far_weak.GetIndex());
}

TEST_F(AIKingdomTurnTest, TheScanKeepsWhatTheColourSeesAndMayWant) {
  // The tiles of row 5 differ in one respect each: kept are the full pile, the enemy's mine and
  // the tower not yet visited; left out are the empty pile, the pile under red's fog, red's own
  // mine and the visited tower.
  const std::int32_t resource = At(5, 5), taken = At(6, 5), fogged = At(7, 5), own_mine = At(8, 5),
                     enemy_mine = At(9, 5), tower = At(10, 5), used_tower = At(11, 5);
  Tile(5, 5).SetObject(MP2::OBJ_RESOURCE);
  Tile(5, 5).SetQuantity2(5);
  // No quantity is set here, so the pile is empty and counts as taken.
  Tile(6, 5).SetObject(MP2::OBJ_RESOURCE);
  Tile(7, 5).SetObject(MP2::OBJ_RESOURCE);
  Tile(7, 5).SetQuantity2(5);
  Tile(7, 5).SetFogColors(Color::RED);
  Tile(8, 5).SetObject(MP2::OBJ_MINES);
  world.CaptureObject(own_mine, Color::RED);
  Tile(9, 5).SetObject(MP2::OBJ_MINES);
  world.CaptureObject(enemy_mine, Color::BLUE);
  Tile(10, 5).SetObject(MP2::OBJ_OBSERVATIONTOWER);
  Tile(11, 5).SetObject(MP2::OBJ_OBSERVATIONTOWER);
  // The visit is recorded for the kingdom, so the tower is of no more use to any of its heroes.
  world.GetKingdom(Color::RED).SetVisited(used_tower, MP2::OBJ_OBSERVATIONTOWER);
  const Heroes* own = Place(Heroes::THUNDAX, Color::RED, {20, 20});
  const Heroes* enemy = Place(Heroes::LORDKILBURN, Color::BLUE, {22, 20});

  std::map<std::int32_t, std::uint8_t> objects;
  AIKingdomScanObjects(Color::RED, objects);
  // The table maps a tile index to the object on it. The enemy hero is listed as OBJ_HEROES, while
  // red's own hero does not appear.
  const std::map<std::int32_t, std::uint8_t> expected = {{resource, MP2::OBJ_RESOURCE},
                                                         {enemy_mine, MP2::OBJ_MINES},
                                                         {tower, MP2::OBJ_OBSERVATIONTOWER},
                                                         {enemy->GetIndex(), MP2::OBJ_HEROES}};
  EXPECT_EQ(objects, expected);
  EXPECT_FALSE(objects.contains(taken) || objects.contains(fogged) || objects.contains(own->GetIndex()));
}

TEST_F(AIKingdomTurnTest, AtTurnEndTheFirstHeroTakesTheVisitsItMayAndAStuckHeroStartsAfresh) {
  Castle& first = AddCastle(Color::RED, {10, 10});
  Castle& second = AddCastle(Color::RED, {20, 10});
  // The troops make these castles worth a visit: a hunter can collect them, whereas an own castle
  // without troops is no target.
  first.GetGarrison().JoinTroop(Monster(Monster::ORC), 5);
  second.GetGarrison().JoinTroop(Monster(Monster::ORC), 5);
  Heroes* hunter = Place(Heroes::THUNDAX, Color::RED, {10, 20});
  Heroes* other = Place(Heroes::FINEOUS, Color::RED, {20, 20});
  hunter->SetModes(Heroes::HUNTER | Heroes::STUPID);
  other->SetModes(Heroes::HUNTER);
  AIHero& ai = AIHero::Get(*hunter);
  // Leftovers of a stuck hero: a target, a visit and a high counter. As the hero is STUPID, all
  // three must be gone after the call.
  ai.primary_target = At(1, 1);
  ai.scheduled_visits = {At(2, 2)};
  ai.task_counter = 4;
  AIKingdom::Get(Color::RED).objects = {{first.GetIndex(), MP2::OBJ_CASTLE}, {second.GetIndex(), MP2::OBJ_CASTLE}};

  // The order matters: the table is shared, and a visit that is taken leaves it. The first hero
  // takes both castles, so the second, though a hunter too, finds nothing.
  AIHeroesScheduleAtTurnEnd(hunter);
  AIHeroesScheduleAtTurnEnd(other);
  EXPECT_FALSE(hunter->Modes(Heroes::STUPID | Heroes::WAITING));
  EXPECT_EQ(ai.primary_target, -1);
  EXPECT_EQ(ai.task_counter, 0);
  // Put at the front one by one: the last taken comes first.
  EXPECT_EQ(ai.scheduled_visits, (std::list<std::int32_t>{second.GetIndex(), first.GetIndex()}));
  EXPECT_TRUE(AIHero::Get(*other).scheduled_visits.empty());
  EXPECT_TRUE(AIKingdom::Get(Color::RED).objects.empty());
}

TEST_F(AIKingdomTurnTest, ALostCapitalLosesItsFlagAndAnotherCastleChangesNothing) {
  Castle& capital = AddCastle(Color::RED, {10, 10});
  Castle& other = AddCastle(Color::RED, {20, 10});
  SetGold(Color::RED, 0);
  AIKingdomTurn(world.GetKingdom(Color::RED));
  ASSERT_EQ(AIKingdom::Get(Color::RED).capital, &capital);
  // RemoveCastle also informs the computer's table. Losing a castle that is not the capital leaves
  // the entry as it is; losing the capital clears both the entry and the flag on the castle.
  world.GetKingdom(Color::RED).RemoveCastle(&other);
  EXPECT_EQ(AIKingdom::Get(Color::RED).capital, &capital);
  world.GetKingdom(Color::RED).RemoveCastle(&capital);
  EXPECT_EQ(AIKingdom::Get(Color::RED).capital, nullptr);
  EXPECT_FALSE(capital.Modes(Castle::CAPITAL));
}

TEST_F(AIKingdomTurnTest, TheDebugTextListsTargetAndVisits) {
  Heroes* hero = Place(Heroes::THUNDAX, Color::RED, {20, 20});
  // Tile (3, 0) has index 3, so the first visit is printed with the name of a resource; tile 5 has
  // no object and gets the name of OBJ_ZERO.
  Tile(3, 0).SetObject(MP2::OBJ_RESOURCE);
  AIHero& ai = AIHero::Get(*hero);
  ai.primary_target = 77;
  ai.scheduled_visits = {3, 5};
  // The text is compared letter by letter, with the comma and blank that follow the last visit
  // too.
  EXPECT_EQ(AIHeroesString(*hero), "ai primary target: 77\nai sheduled visit: 3(" + MP2::String(MP2::OBJ_RESOURCE) +
                                       "), 5(" + MP2::String(MP2::OBJ_ZERO) + "), \n");
}
}  // namespace

namespace {
TEST_F(AIKingdomTurnTest, AHeroLostInItsPassLeavesTheOthersTheirTurn) {
  for (Maps::Tiles& tile : world.GetAllTiles()) tile.SetFogColors(Color::RED);
  // A single peasant has no chance against ten black dragons, so the hero sent to this tile is
  // lost during its turn.
  Stack({14, 10}, Monster::BLACK_DRAGON, 10);
  Heroes* doomed = Place(Heroes::THUNDAX, Color::RED, {10, 10}, 1);
  Heroes* explorer = Place(Heroes::FINEOUS, Color::RED, {25, 25});
  // Each hero must see the tiles around it, or it could not find a way through the fog.
  doomed->ClearFogAround();
  explorer->ClearFogAround();
  AIHero::Get(*doomed).primary_target = At(14, 10);
  AIKingdomTurn(world.GetKingdom(Color::RED));
  EXPECT_TRUE(doomed->isFreeman());
  // The lost hero leaves the kingdom's list while the turn is still going through the heroes. The
  // explorer comes after it and must not be skipped, which its changed position shows.
  EXPECT_EQ(world.GetKingdom(Color::RED).GetHeroes(), std::vector<Heroes*>{explorer});
  EXPECT_NE(explorer->GetIndex(), At(25, 25));
}
}  // namespace
