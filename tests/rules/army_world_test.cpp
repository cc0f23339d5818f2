/*
 * Checks how armies deal with the adventure map: the guards a tile gives, how wandering monsters
 * answer a hero, and upgrades in a castle. The fixture makes a blank world for a test and clears
 * it afterwards, because tiles, kingdoms and ownership live in one global world object. Tests set
 * up a single tile or a kingdom's funds, call the army code, and compare troops, answers and money
 * left. All the sites share one tile, so setting up a new one overwrites the last.
 */
#include <gtest/gtest.h>

#include <vector>

#include "actors/castle.h"
#include "actors/kingdom.h"
#include "rules/army.h"
#include "rules/artifact.h"
#include "rules/building.h"
#include "rules/color.h"
#include "rules/race.h"
#include "rules/skill.h"
#include "test_commander.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
using SlotList = std::vector<std::pair<int, std::uint32_t>>;

// Reduces an army to creature id and count for its first five slots, in order, so position is
// compared too. An empty slot reads {0, 0}.
SlotList Slots(const Army& army) {
  SlotList slots;
  for (std::uint32_t i = 0; i < 5; ++i) slots.emplace_back(army.GetTroop(i).GetID(), army.GetTroop(i).GetCount());
  return slots;
}

// On a map 10 wide, tile 44 is column 4 of row 4, away from the edges.
class ArmyOnTheMap : public ::testing::Test {
 protected:
  void SetUp() override { world.CreateBlank(10, 10); }
  void TearDown() override { world.Clear(); }

  // Tile 44 with an object and its quantity bytes.
  static Maps::Tiles& Site(std::uint8_t object, std::uint8_t q2 = 0, std::uint8_t q3 = 0, std::uint8_t q4 = 0) {
    // All four quantity bytes are written, also those left at 0, because the tile is reused and an
    // earlier site's values would otherwise leak into the next.
    Maps::Tiles& tile = world.GetTiles(44);
    tile.SetObject(object);
    tile.SetQuantity1(0);
    tile.SetQuantity2(q2);
    tile.SetQuantity3(q3);
    tile.SetQuantity4(q4);
    return tile;
  }
  // A stack of creatures on tile 44 with the join condition.
  static Maps::Tiles& Stack(std::uint8_t monster, std::uint16_t count, std::uint8_t condition) {
    // The creature goes into quantity 3 and the join condition into quantity 4. The count is set
    // last, so that the reset in Site cannot undo it.
    Maps::Tiles& tile = Site(MP2::OBJ_MONSTER, 0, monster, condition);
    tile.SetMonsterCount(count);
    return tile;
  }
};
}  // namespace

TEST_F(ArmyOnTheMap, GuardiansOfTheSites) {
  struct Row {
    const char* site;
    std::uint8_t object;
    std::uint8_t quantity2;
    SlotList slots;
  };
  const int E = Monster::EARTH_ELEMENTAL, Z = Monster::MUTANT_ZOMBIE, G = Monster::GHOST, R = Monster::ROGUE;
  // Quantity 2 holds the number of ghosts for the wreck and the condition for an artifact. So 30
  // ghosts become 10 in each of the three middle slots, while a single bone dragon cannot be
  // divided and stands in the centre. Sites without guards must still leave the army empty.
  const Row rows[] = {
      {"daemon cave", MP2::OBJ_DAEMONCAVE, 0, {{E, 2}, {E, 2}, {E, 2}, {E, 2}, {0, 0}}},
      {"dragon city",
       MP2::OBJ_DRAGONCITY,
       0,
       {{Monster::GREEN_DRAGON, 3}, {Monster::RED_DRAGON, 2}, {Monster::BLACK_DRAGON, 1}, {0, 0}, {0, 0}}},
      {"troll bridge",
       MP2::OBJ_TROLLBRIDGE,
       0,
       {{Monster::TROLL, 4},
        {Monster::WAR_TROLL, 4},
        {Monster::TROLL, 4},
        {Monster::WAR_TROLL, 4},
        {Monster::TROLL, 4}}},
      // Single stacks are spread for the battle.
      {"graveyard", MP2::OBJ_GRAVEYARD, 0, {{Z, 20}, {Z, 20}, {Z, 20}, {Z, 20}, {Z, 20}}},
      {"ship wreck", MP2::OBJ_SHIPWRECK, 30, {{0, 0}, {G, 10}, {G, 10}, {G, 10}, {0, 0}}},
      {"artifact of condition 6", MP2::OBJ_ARTIFACT, 6, {{R, 10}, {R, 10}, {R, 10}, {R, 10}, {R, 10}}},
      {"artifact of condition 13", MP2::OBJ_ARTIFACT, 13, {{0, 0}, {0, 0}, {Monster::BONE_DRAGON, 1}, {0, 0}, {0, 0}}},
      {"unguarded artifact", MP2::OBJ_ARTIFACT, 5, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
      {"hero that is not there", MP2::OBJ_HEROES, 0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.site);
    Army army;
    army.JoinTroop(Monster::PEASANT, 9);  // whatever was there before goes
    army.SetFromTile(Site(row.object, row.quantity2));
    EXPECT_EQ(Slots(army), row.slots);
  }
}

TEST_F(ArmyOnTheMap, AMineIsGuardedByItsOwnTroopUnderItsOwnersColour) {
  Maps::Tiles& mine = Stack(Monster::GHOST, 12, 0);
  // The object is changed after Stack, which sets a monster tile; the creature and count stay
  // behind as the mine's guard. Capturing comes next, since the army takes its colour from the
  // owner.
  mine.SetObject(MP2::OBJ_MINES);
  world.CaptureObject(mine.GetIndex(), Color::RED);
  Army army;
  army.SetFromTile(mine);
  EXPECT_EQ(army.GetColor(), Color::RED);
  EXPECT_EQ(army.GetCountMonsters(Monster::GHOST), 12u);
}

// The same hero meets stacks of different size and condition. Count and gold are written by the
// call, so they carry over from one check to the next unless reset.
TEST_F(ArmyOnTheMap, MonstersJoinFleeOrFightTheHero) {
  TestCommander hero;
  hero.color = Color::BLUE;
  hero.GetArmy().JoinTroop(Monster::ARCHER, 10);  // 100 hit points against 10 peasants' 10
  std::uint32_t count = 0;
  std::int32_t gold = 0;

  // The tile is marked as a monster but names no creature, so there is nobody to answer.
  EXPECT_EQ(Army::GetJoinSolution(hero, Site(MP2::OBJ_MONSTER), count, gold), Army::JOIN_NONE);
  EXPECT_EQ(Army::GetJoinSolution(hero, Stack(Monster::PEASANT, 10, 2), count, gold), Army::JOIN_FREE);
  EXPECT_EQ(count, 10u);

  // A hostile hero, or one without room, scares a much weaker stack away.
  hero.morale = -1;
  // Condition 2 needs a welcome hero. At morale -1 the stack refuses, and its size decides the
  // rest: 10 hit points flee from 100, while 30 stay and fight.
  EXPECT_EQ(Army::GetJoinSolution(hero, Stack(Monster::PEASANT, 10, 2), count, gold), Army::JOIN_FLEE);
  EXPECT_EQ(Army::GetJoinSolution(hero, Stack(Monster::PEASANT, 30, 2), count, gold), Army::JOIN_FIGHT);
  // Condition 5 joins anyone with room.
  count = 0;
  EXPECT_EQ(Army::GetJoinSolution(hero, Stack(Monster::PEASANT, 300, 5), count, gold), Army::JOIN_FREE);
  EXPECT_EQ(count, 300u);
  // Morale is put back to 0 so that the mask alone accounts for the refusal.
  hero.morale = 0;
  ASSERT_TRUE(hero.GetArtifactBag().PushArtifact(Artifact(Artifact::HIDEOUS_MASK)));
  EXPECT_EQ(Army::GetJoinSolution(hero, Stack(Monster::PEASANT, 30, 2), count, gold), Army::JOIN_FIGHT);

  // Five other creatures fill the slots, so peasants have no room and even condition 5 cannot let
  // them in. The answer again depends on size: 10 flee and 40 fight.
  hero.GetArmy().Import(
      {{Monster::ARCHER, 10}, {Monster::GOBLIN, 1}, {Monster::SPRITE, 1}, {Monster::NOMAD, 1}, {Monster::ROGUE, 1}});
  EXPECT_EQ(Army::GetJoinSolution(hero, Stack(Monster::PEASANT, 10, 5), count, gold), Army::JOIN_FLEE);
  EXPECT_EQ(Army::GetJoinSolution(hero, Stack(Monster::PEASANT, 40, 5), count, gold), Army::JOIN_FIGHT);
}

TEST_F(ArmyOnTheMap, ADiplomatBuysAShareOfTheStackAtThePriceOfTheWhole) {
  TestCommander hero;
  hero.color = Color::BLUE;
  hero.GetArmy().JoinTroop(Monster::ARCHER, 10);
  // The price is taken from the troop itself, so the test holds if the peasants' cost changes.
  const std::int32_t whole = Army::Troop(Monster::PEASANT, 10).GetCost().gold;
  Kingdom& kingdom = world.GetKingdom(Color::BLUE);
  std::uint32_t count = 0;
  std::int32_t gold = 0;

  // Without Diplomacy a stack of condition 1 makes no offer and fights.
  EXPECT_EQ(Army::GetJoinSolution(hero, Stack(Monster::PEASANT, 10, 1), count, gold), Army::JOIN_FIGHT);

  hero.SetSkill(Skill::Secondary::DIPLOMACY, Skill::Level::BASIC);
  // A value of 50 gives half of the 10 peasants, so 5 join. Funds of exactly the full price are
  // enough.
  hero.value = 50;
  kingdom.SetFunds(Funds(Resource::GOLD, whole));
  EXPECT_EQ(Army::GetJoinSolution(hero, Stack(Monster::PEASANT, 10, 1), count, gold), Army::JOIN_COST);
  EXPECT_EQ(count, 5u);
  EXPECT_EQ(gold, whole);

  // Both outputs are reset, so what they hold below comes from this refusal and not from the offer
  // before it.
  count = 0;
  gold = 0;
  kingdom.SetFunds(Funds(Resource::GOLD, whole - 1));
  EXPECT_EQ(Army::GetJoinSolution(hero, Stack(Monster::PEASANT, 10, 1), count, gold), Army::JOIN_FIGHT);
  EXPECT_EQ(gold, whole);  // the price is told even when it cannot be paid
  EXPECT_EQ(count, 0u);
}

TEST_F(ArmyOnTheMap, ACastleUpgradesWhatItsDwellingsAndTheTreasuryAllow) {
  Castle castle(3, 3, Race::KNIGHT);
  // The colour decides whose treasury pays, here the blue kingdom's.
  castle.ChangeColor(Color::BLUE);
  castle.SetBuildings(DWELLING_MONSTER2 | DWELLING_UPGRADE2 | DWELLING_MONSTER3);
  const Funds archers = Army::Troop(Monster::ARCHER, 10).GetUpgradeCost();
  Kingdom& kingdom = world.GetKingdom(Color::BLUE);
  // The treasury holds exactly the price of upgrading 10 archers, so the rangers leave it at zero.
  kingdom.SetFunds(archers);

  Army army;
  army.Import({{Monster::PEASANT, 5}, {Monster::ARCHER, 10}, {Monster::PIKEMAN, 4}, {Monster::GOBLIN, 3}});
  army.UpgradeTroops(castle);
  EXPECT_EQ(Slots(army), (SlotList{{Monster::PEASANT, 5},
                                   {Monster::RANGER, 10},
                                   {Monster::PIKEMAN, 4},  // no upgraded dwelling
                                   {Monster::GOBLIN, 3},   // another race
                                   {0, 0}}));
  EXPECT_EQ(kingdom.GetFunds(), Funds());

  // Eleven archers cost more than the funds for ten. The troop is upgraded whole or not at all:
  // nobody changes and nothing is paid.
  army.Import({{Monster::ARCHER, 11}});
  kingdom.SetFunds(archers);
  army.UpgradeTroops(castle);
  EXPECT_TRUE(army.GetTroop(0).isMonster(Monster::ARCHER));
  EXPECT_EQ(kingdom.GetFunds(), archers);
}
