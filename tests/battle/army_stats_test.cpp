/*
 * Checks how a side's battle list hands out slots and ids, drops temporary troops, and picks who
 * acts next. Each list is built over an army whose slots have already been through BattleInit, and
 * list and army then show the same Stats objects. The tests change the list, then read the army
 * back to see what the battle leaves behind. The turn-order tests pair two lists and mark each
 * returned troop as moved, which lets the next call go on to another.
 */
#include "battle/army_stats.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_hero.h"
#include "battle/stats.h"
#include "rules/color.h"

using Battle2::ArmyStats;
using Battle2::Stats;

namespace {
// Has to run before an ArmyStats is built over the army; it goes through the empty slots as well
// as the filled ones.
void StartBattle(Army& army) {
  for (std::uint32_t slot = 0; slot < army.Size(); ++slot) army.GetTroop(slot).BattleInit();
}
}  // namespace

TEST(TroopId, ColourInTheHighByteSlotInTheLow) {
  BattleHero hero(Color::RED);
  // The two empty entries push the Archers into slot 2, so the id is red's 0x04 in the high byte
  // and 2 in the low byte: 0x0402.
  hero.Troops({{}, {}, {Monster::ARCHER, 5}});
  EXPECT_EQ(Fighting(hero.GetArmy(), 2).GetID(), 0x0402);
}

TEST(ArmyStats, ExtraTroopsTakeAFreeSlotThenNewOnesAndNothingMoves) {
  BattleHero hero(Color::BLUE);
  hero.Troops({{Monster::ARCHER, 5}, {Monster::PEASANT, 5}});
  Army& army = hero.GetArmy();
  StartBattle(army);
  ArmyStats list(army);
  ASSERT_EQ(list.size(), 2u);
  Stats* archers = list[0];

  // Slots 0 and 1 are taken, so the first extra troop lands in slot 2 and, being blue (0x01), gets
  // id 0x0102.
  Stats* first = list.AddExtraTroop(Monster::EARTH_ELEMENTAL, 6);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetID(), 0x0102);
  EXPECT_EQ(first->GetCount(), 6u);
  EXPECT_EQ(list.size(), 3u);

  std::vector<Stats*> added{first};
  while (Stats* troop = list.AddExtraTroop(Monster::FIRE_ELEMENTAL, 1)) added.push_back(troop);
  // Up to 127 slots: indexes stay signed bytes.
  EXPECT_EQ(army.Size(), Army::kMaxSlots);
  // The two starting troops hold slots 0 and 1; with 127 slots that leaves 125 for extra troops.
  EXPECT_EQ(added.size(), Army::kMaxSlots - 2);
  // The pointer was taken before the army grew from 5 slots, so growth must leave existing troops
  // and their Stats at the same address.
  EXPECT_EQ(list[0], archers);
  EXPECT_EQ(&archers->GetTroop(), &army.GetTroop(0));
  for (std::size_t i = 0; i < added.size(); ++i) {
    const std::uint32_t slot = static_cast<std::uint32_t>(i + 2);
    EXPECT_EQ(added[i], army.GetTroop(slot).GetBattleStats());
    EXPECT_EQ(added[i]->GetID(), 0x0100 | slot);  // the whole low byte is the slot
    EXPECT_EQ(list.FindByID(static_cast<std::uint16_t>(0x0100 | slot)), added[i]);
  }
  // AddExtraTroop does not mark what it adds as summoned; the caller sets that mode itself.
  EXPECT_EQ(list.FindWithMode(Battle2::MODE_SUMMONED), nullptr);

  // Leaving battle shrinks the army back to five slots, and the troops it started with keep their
  // counts.
  army.BattleQuit();
  EXPECT_EQ(army.Size(), 5);
  EXPECT_EQ(army.GetCountMonsters(Monster::ARCHER), 5u);
}

TEST(ArmyStats, SummonsAndImagesLeaveNoCreaturesBehind) {
  BattleHero hero(Color::BLUE);
  hero.Troops({{Monster::ARCHER, 5}});
  Army& army = hero.GetArmy();
  StartBattle(army);
  ArmyStats list(army);
  Stats* summoned = list.AddExtraTroop(Monster::EARTH_ELEMENTAL, 6);
  summoned->SetModes(Battle2::MODE_SUMMONED);
  EXPECT_EQ(list.FindWithMode(Battle2::MODE_SUMMONED), summoned);
  army.BattleQuit();
  EXPECT_EQ(army.GetCountMonsters(Monster::EARTH_ELEMENTAL), 0u);
}

TEST(ArmyStats, AnImageEndsWhenItsTimeRunsOut) {
  BattleHero hero(Color::BLUE);
  hero.Troops({{Monster::ARCHER, 5}, {Monster::PEASANT, 5}});
  Army& army = hero.GetArmy();
  StartBattle(army);
  ArmyStats list(army);
  Stats& owner = *list[0];
  Stats* image = list.AddExtraTroop(Monster::ARCHER, 5);
  ASSERT_NE(image, nullptr);
  image->SetModes(Battle2::MODE_MIRROR_IMAGE);
  // The link runs both ways, and the spell's duration of 1 sits on the owner, not on the image.
  image->SetMirror(&owner);
  owner.SetModes(Battle2::MODE_MIRROR_OWNER);
  owner.SetMirror(image);
  owner.ApplySpellModes(Spell::MIRROR_IMAGE, 1, nullptr);
  EXPECT_FALSE(owner.AllowSpell(Spell::MIRROR_IMAGE, nullptr));

  // The single round runs out here: the owner loses its mode and its pointer, and the image leaves
  // both the list and slot 2. The image is therefore looked up through the army from now on, not
  // through the old pointer.
  list.StartRound();
  EXPECT_FALSE(owner.Modes(Battle2::MODE_MIRROR_OWNER));
  EXPECT_EQ(owner.GetMirror(), nullptr);
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(army.GetTroop(2).GetBattleStats(), nullptr);
  EXPECT_FALSE(army.GetTroop(2).isValid());
  EXPECT_EQ(army.GetCountMonsters(Monster::ARCHER), 5u);
  EXPECT_TRUE(owner.AllowSpell(Spell::MIRROR_IMAGE, nullptr));
}

TEST(ArmyStats, TheCommanderMayCastAgainEachRound) {
  BattleHero hero(Color::BLUE);
  hero.Troops({{Monster::ARCHER, 5}});
  StartBattle(hero.GetArmy());
  ArmyStats list(hero.GetArmy());
  hero.SetModes(HeroBase::SPELLCAST);
  list.StartRound();
  EXPECT_FALSE(hero.Modes(HeroBase::SPELLCAST));
}

TEST(TurnOrder, FastestFirstAndTiesAlternate) {
  BattleHero attacker(Color::BLUE);
  BattleHero defender(Color::RED);
  // Wolves are very fast (6), Archers very slow (2), Cyclopes fast (5).
  attacker.Troops({{Monster::ARCHER, 5}, {Monster::WOLF, 5}});
  defender.Troops({{Monster::WOLF, 5}, {Monster::CYCLOPS, 1}});
  StartBattle(attacker.GetArmy());
  StartBattle(defender.GetArmy());
  ArmyStats left(attacker.GetArmy());
  ArmyStats right(defender.GetArmy());

  std::vector<std::uint16_t> order;
  const Stats* last = nullptr;
  while (Stats* next = left.NextToActFirstPass(right, last)) {
    order.push_back(next->GetID());
    // Without this mark the same troop would stay eligible and the loop would not end.
    next->SetModes(Battle2::MODE_MOVED);
    last = next;
  }
  // With nobody before them, the attacker's Wolves (0x0101) win the tie at 6 against the
  // defender's (0x0400); the Cyclops follows at 5 and the Archers at 2.
  EXPECT_EQ(order, (std::vector<std::uint16_t>{0x0101, 0x0400, 0x0401, 0x0100}));

  // After a defender, a tie goes to the attacker.
  for (Stats* troop : left) troop->ResetModes(Battle2::MODE_MOVED);
  for (Stats* troop : right) troop->ResetModes(Battle2::MODE_MOVED);
  EXPECT_EQ(left.NextToActFirstPass(right, right[0])->GetID(), 0x0101);
}

TEST(TurnOrder, TheSlowestWaitingTroopActsFirstInTheWaitingPass) {
  BattleHero attacker(Color::BLUE);
  BattleHero defender(Color::RED);
  attacker.Troops({{Monster::ARCHER, 5}, {Monster::WOLF, 5}});
  defender.Troops({{Monster::CYCLOPS, 1}, {Monster::ARCHER, 5}});
  StartBattle(attacker.GetArmy());
  StartBattle(defender.GetArmy());
  ArmyStats left(attacker.GetArmy());
  ArmyStats right(defender.GetArmy());
  // Troops that have not chosen to wait are not offered in this pass.
  EXPECT_EQ(left.NextToActWaitingPass(right, nullptr), nullptr);
  for (Stats* troop : left) troop->SetModes(Battle2::MODE_WAITING);
  for (Stats* troop : right) troop->SetModes(Battle2::MODE_WAITING);

  std::vector<std::uint16_t> order;
  const Stats* last = nullptr;
  while (Stats* next = left.NextToActWaitingPass(right, last)) {
    order.push_back(next->GetID());
    next->SetModes(Battle2::MODE_MOVED);
    last = next;
  }
  // Equal Archers: with none before, the defender's; the Cyclops (5) before the Wolves (6).
  EXPECT_EQ(order, (std::vector<std::uint16_t>{0x0401, 0x0100, 0x0400, 0x0101}));
}
