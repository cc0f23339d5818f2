/*
 * Exercises how armies gain, merge, spread, exchange and upgrade their stacks. ArmyOf fills slots
 * in the order given, with {} for an empty one, and Slots reads all five back so that a whole
 * layout can be compared at once. Whether an army has a commander matters: a hero's army must not
 * be emptied by an exchange, a human's is not rearranged, and only a commander brings starting
 * troops.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "rules/army.h"
#include "rules/players.h"
#include "test_commander.h"

namespace {
Army ArmyOf(std::initializer_list<Army::Troop> troops) {
  Army army;
  army.Import(troops);
  return army;
}

// Creature and count of each of the first five slots.
std::vector<std::pair<int, std::uint32_t>> Slots(const Army& army) {
  std::vector<std::pair<int, std::uint32_t>> slots;
  // A slot with a count of 0 can still name its creature, so {ARCHER, 0} and {0, 0} compare as
  // different.
  for (std::uint32_t i = 0; i < 5; ++i) slots.emplace_back(army.GetTroop(i).GetID(), army.GetTroop(i).GetCount());
  return slots;
}

using SlotList = std::vector<std::pair<int, std::uint32_t>>;
}  // namespace

TEST(ArmyJoin, JoinsTheSlotOfTheSameCreatureEvenWhenEmptied) {
  Army army = ArmyOf({{Monster::ARCHER, 4}, {}, {}, {Monster::PEASANT, 0}});
  // Slot 3 holds no peasants but still names them, so it is chosen over the empty slots 1 and 2.
  EXPECT_TRUE(army.JoinTroop(Monster::PEASANT, 5));
  EXPECT_EQ(army.GetTroop(3).GetCount(), 5u);
  EXPECT_TRUE(army.JoinTroop(Army::Troop(Monster::ARCHER, 6)));
  EXPECT_EQ(army.GetTroop(0).GetCount(), 10u);
  EXPECT_TRUE(army.JoinTroop(Monster::GOBLIN, 2));
  EXPECT_TRUE(army.GetTroop(1).isMonster(Monster::GOBLIN));
  // A count of 0 is refused even though the army already has goblins to add to.
  EXPECT_FALSE(army.JoinTroop(Monster::GOBLIN, 0));
}

TEST(ArmyJoin, ASixthKindDoesNotFit) {
  Army army = ArmyOf(
      {{Monster::ARCHER, 1}, {Monster::PEASANT, 1}, {Monster::GOBLIN, 1}, {Monster::SPRITE, 1}, {Monster::GHOST, 1}});
  const SlotList before = Slots(army);
  EXPECT_FALSE(army.CanJoinTroop(Monster::NOMAD));
  // All five slots are taken, but ghosts can still join their own stack; only a new kind needs a
  // free slot.
  EXPECT_TRUE(army.CanJoinTroop(Monster::GHOST));
  EXPECT_FALSE(army.JoinTroop(Monster::NOMAD, 3));
  EXPECT_EQ(Slots(army), before);
}

TEST(ArmyJoin, JoinTroopsStopsAtTheFirstThatDoesNotFit) {
  Army full = ArmyOf({{Monster::ARCHER, 1}, {Monster::PEASANT, 1}, {Monster::GOBLIN, 1}, {Monster::SPRITE, 1}, {}});
  Army other = ArmyOf({{Monster::ARCHER, 2}, {Monster::NOMAD, 3}, {Monster::ROGUE, 4}});
  EXPECT_FALSE(full.CanJoinTroops(other));
  EXPECT_EQ(full.GetCountMonsters(Monster::NOMAD), 0u);  // only tried on a copy
  // Archers merge, nomads take the only free slot and rogues are left over. The result is false
  // although the first two stacks have moved, so a caller that wants all or nothing asks
  // CanJoinTroops first.
  EXPECT_FALSE(full.JoinTroops(other));
  EXPECT_EQ(full.GetCountMonsters(Monster::ARCHER), 3u);
  EXPECT_EQ(full.GetCountMonsters(Monster::NOMAD), 3u);
  EXPECT_EQ(Slots(other), (SlotList{{0, 0}, {0, 0}, {Monster::ROGUE, 4}, {0, 0}, {0, 0}}));

  Army roomy = ArmyOf({{Monster::ROGUE, 1}});
  EXPECT_TRUE(roomy.CanJoinTroops(other));
  EXPECT_TRUE(roomy.JoinTroops(other));
  EXPECT_EQ(roomy.GetCountMonsters(Monster::ROGUE), 5u);
  EXPECT_FALSE(other.isValid());
}

TEST(ArmyJoin, MergedTroopsInOrderOfFirstAppearance) {
  // The two archer stacks add up to 17 at the place of the first one, and the goblins with count 0
  // are dropped.
  const Army army = ArmyOf({{Monster::ARCHER, 10}, {Monster::PEASANT, 5}, {Monster::ARCHER, 7}, {Monster::GOBLIN, 0}});
  const std::vector<Army::Troop> merged = army.GetMergedTroops();
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_TRUE(merged[0].isMonster(Monster::ARCHER));
  EXPECT_EQ(merged[0].GetCount(), 17u);
  EXPECT_TRUE(merged[1].isMonster(Monster::PEASANT));
  EXPECT_EQ(merged[1].GetCount(), 5u);
}

// From 50 creatures the stack is split in five, from 21 in three around the middle, and 20 stay
// together in the middle slot. The middle also takes the remainder: 52 gives five times 10 plus 2,
// and 49 gives three times 16 plus 1.
TEST(ArmyArrange, OneStackIsSpreadByItsSize) {
  struct Row {
    std::uint32_t count;
    std::array<std::uint32_t, 5> slots;
  };
  const Row rows[] = {
      {100, {20, 20, 20, 20, 20}}, {52, {10, 10, 12, 10, 10}}, {50, {10, 10, 10, 10, 10}},
      {49, {0, 16, 17, 16, 0}},    {21, {0, 7, 7, 7, 0}},      {20, {0, 0, 20, 0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.count);
    Army army = ArmyOf({{}, {}, {}, {Monster::GOBLIN, row.count}});
    army.ArrangeForBattle();
    for (std::uint32_t i = 0; i < 5; ++i) EXPECT_EQ(army.GetTroop(i).GetCount(), row.slots[i]);
  }
}

TEST(ArmyArrange, SeveralStacksMoveToTheFrontAndHumansKeepTheirOrder) {
  Army army = ArmyOf({{}, {Monster::GOBLIN, 3}, {}, {Monster::ORC, 4}, {Monster::GOBLIN, 2}});
  army.ArrangeForBattle();
  // Stacks of one kind are merged first, 3 + 2 goblins, and then all move up without gaps.
  EXPECT_EQ(Slots(army), (SlotList{{Monster::GOBLIN, 5}, {Monster::ORC, 4}, {0, 0}, {0, 0}, {0, 0}}));

  TestCommander hero;
  hero.control = Game::CONTROL_HUMAN;
  // The same 100 goblins would be split into five stacks of 20 for an army that is not led by a
  // human.
  hero.GetArmy().Import({{}, {}, {}, {Monster::GOBLIN, 100}});
  const SlotList before = Slots(hero.GetArmy());
  hero.GetArmy().ArrangeForBattle();
  EXPECT_EQ(Slots(hero.GetArmy()), before);
}

TEST(ArmyExchange, AHeroIsNeverLeftEmpty) {
  struct Row {
    std::uint32_t stack;
    std::uint32_t hero_gets;
    std::uint32_t garrison_keeps;
  };
  // The garrison would take everything, so the hero is given half of the stack, rounded up: 4 of
  // 7. With a single creature the hero gets it and the garrison ends up empty.
  for (const Row& row : {Row{7, 4, 3}, Row{1, 1, 0}}) {
    SCOPED_TRACE(row.stack);
    TestCommander hero;
    Army garrison = ArmyOf({{Monster::PIKEMAN, row.stack}});
    garrison.JoinStrongestFromArmy(hero.GetArmy());
    EXPECT_EQ(hero.GetArmy().GetCountMonsters(Monster::PIKEMAN), row.hero_gets);
    EXPECT_EQ(garrison.GetCountMonsters(Monster::PIKEMAN), row.garrison_keeps);
  }
}

TEST(ArmyExchange, StrongestStacksGoToOneSideTheRestToTheOther) {
  Army mine = ArmyOf({{Monster::PEASANT, 1}, {Monster::ARCHER, 10}, {Monster::GOBLIN, 2}});
  Army theirs = ArmyOf({{Monster::PEASANT, 2}, {Monster::GHOST, 3}, {Monster::NOMAD, 4}, {Monster::ROGUE, 1}});
  mine.JoinStrongestFromArmy(theirs);
  // By minimum damage the lone Peasant and the Rogue are the two weakest of seven stacks: they go across.
  EXPECT_EQ(mine.GetCount(), 5);
  EXPECT_EQ(theirs.GetCount(), 2);
  EXPECT_EQ(mine.GetCountMonsters(Monster::ARCHER), 10u);
  EXPECT_EQ(mine.GetCountMonsters(Monster::GHOST), 3u);
  EXPECT_EQ(mine.GetCountMonsters(Monster::NOMAD), 4u);
  // Both sides started with peasants, 1 and 2, so only their sum is checked; it shows that none
  // were lost.
  EXPECT_EQ(mine.GetCountMonsters(Monster::PEASANT) + theirs.GetCountMonsters(Monster::PEASANT), 3u);

  Army left = ArmyOf({{Monster::ARCHER, 10}, {Monster::PEASANT, 1}});
  Army right = ArmyOf({{Monster::GHOST, 3}});
  left.KeepOnlyWeakestTroops(right);
  // Three stacks in total fit into one army, so all of them count as strongest and go to the
  // right. The left army has no commander and may end up empty.
  EXPECT_EQ(right.GetCount(), 3);
  EXPECT_FALSE(left.isValid());
}

TEST(ArmyExchange, WithItselfNothingChanges) {
  Army army = ArmyOf({{Monster::ARCHER, 10}, {Monster::PEASANT, 3}});
  const SlotList before = Slots(army);
  // Source and target are the same object here, so emptying one while filling the other would
  // destroy the army.
  army.JoinStrongestFromArmy(army);
  EXPECT_EQ(Slots(army), before);
  army.KeepOnlyWeakestTroops(army);
  EXPECT_EQ(Slots(army), before);
}

TEST(ArmyReset, StartingTroopsOfTheCommandersRace) {
  TestCommander knight;
  knight.GetArmy().Reset(false);
  EXPECT_EQ(Slots(knight.GetArmy()), (SlotList{{Monster::PEASANT, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}));

  const unsigned seed = 3;
  // The kit is chosen at random. A fixed seed makes a failure repeatable with the same library,
  // and the trace prints it.
  std::srand(seed);
  SCOPED_TRACE(seed);
  std::set<SlotList> kits;
  for (int i = 0; i < 100; ++i) {
    knight.GetArmy().Reset(true);
    kits.insert(Slots(knight.GetArmy()));
  }
  const SlotList peasants{{Monster::PEASANT, 36}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
  const SlotList archers{{Monster::ARCHER, 12}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
  const SlotList both{{Monster::PEASANT, 24}, {Monster::ARCHER, 8}, {0, 0}, {0, 0}, {0, 0}};
  // Comparing the whole set catches a kit that never appears as well as one that should not exist.
  // The mixed kit holds two thirds of each pure one: 24 of 36 and 8 of 12.
  EXPECT_EQ(kits, (std::set<SlotList>{peasants, archers, both}));

  Army guards = ArmyOf({{Monster::ARCHER, 4}});
  // Without a commander there is no race to take troops from, so a reset only clears the army.
  guards.Reset(true);
  EXPECT_FALSE(guards.isValid());
}

TEST(ArmyUpgrade, EveryValidSlotOfTheCreature) {
  Army army = ArmyOf({{Monster::ARCHER, 4}, {Monster::PEASANT, 3}, {Monster::ARCHER, 0}, {Monster::ARCHER, 2}});
  // Both filled archer stacks become rangers with their counts unchanged, while the slot with
  // count 0 keeps its old creature.
  army.UpgradeMonsters(Monster::ARCHER);
  EXPECT_EQ(
      Slots(army),
      (SlotList{{Monster::RANGER, 4}, {Monster::PEASANT, 3}, {Monster::ARCHER, 0}, {Monster::RANGER, 2}, {0, 0}}));
}
