/*
 * Checks how an army keeps its troops in slots, who commands it, and how battle losses get back
 * into the troop counts. A slot points back to its army and through it to a commander, who can
 * supply colour, control and attack, so copies and assignments must keep these links right. In a
 * battle a slot gets stats from its own BattleInit call, damage gathers in those stats, and the
 * army's BattleQuit takes the dead from the counts and drops the stats. The expected losses rest
 * on archers having 10 hit points and peasants 1.
 */
#include "rules/army.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/stats.h"
#include "rules/color.h"
#include "rules/players.h"
#include "test_commander.h"

namespace {
// Slots beyond the list stay empty. The result has no commander and no colour, so returning it by
// value loses nothing even though a copy takes troops only.
Army ArmyOf(std::initializer_list<Army::Troop> troops) {
  Army army;
  army.Import(troops);
  return army;
}
}  // namespace

TEST(Army, NewArmyHasFiveEmptySlots) {
  const Army army;
  EXPECT_EQ(army.Size(), 5);
  EXPECT_FALSE(army.isValid());
  EXPECT_EQ(army.GetCount(), 0);
  EXPECT_EQ(army.GetCombatFormat(), Army::FORMAT_SPREAD);
  EXPECT_EQ(army.GetColor(), 0u);
  EXPECT_EQ(army.GetControl(), Game::CONTROL_AI);
  EXPECT_EQ(army.GetHitPoints(), 0u);
  EXPECT_EQ(army.GetDeadCount(), 0u);
  // Empty slots have the link to their army too, so a troop put there later needs no extra step.
  for (std::uint32_t i = 0; i < army.Size(); ++i) EXPECT_EQ(army.GetTroop(i).GetArmy(), &army);
}

TEST(Army, SlotsCountsAndLookups) {
  // Slot 2 names a creature but holds none of it, so only slots 0 and 3 count as troops. They hold
  // 10 + 7 = 17 archers, or 170 hit points.
  Army army = ArmyOf({{Monster::ARCHER, 10}, {}, {Monster::PEASANT, 0}, {Monster::ARCHER, 7}});
  EXPECT_EQ(army.GetCount(), 2);
  EXPECT_EQ(army.GetCountMonsters(Monster::ARCHER), 17u);
  EXPECT_EQ(army.GetCountMonsters(Monster::PEASANT), 0u);
  EXPECT_TRUE(army.HasMonster(Monster::PEASANT));  // an emptied slot keeps its creature
  EXPECT_FALSE(army.HasMonster(Monster::GOBLIN));
  EXPECT_EQ(army.GetHitPoints(), 170u);
  // An index past the end gives the last slot instead of failing.
  EXPECT_EQ(&army.GetTroop(7), &army.GetTroop(4));
  EXPECT_EQ(army.FindTroopIndex(&army.GetTroop(3)), 3);
  // A troop equal in kind to one in the army is still not found: the lookup is for that very slot,
  // and a troop outside an army has index -1.
  const Army::Troop loose(Monster::ARCHER, 1);
  EXPECT_EQ(army.FindTroopIndex(&loose), -1);
  EXPECT_EQ(loose.GetIndex(), -1);
  EXPECT_EQ(army.GetTroop(3).GetIndex(), 3);
  EXPECT_EQ(&army.GetFirstValid(), &army.GetTroop(0));
  army.Clear();
  EXPECT_FALSE(army.isValid());
  // With no valid troop left the lookup falls back to slot 0, so its result must be checked for
  // validity before use.
  EXPECT_EQ(&army.GetFirstValid(), &army.GetTroop(0));
}

TEST(Army, SizeWordsByThreshold) {
  struct Row {
    std::uint32_t count;
    std::uint32_t threshold;
    const char* word;
  };
  // The rows probe both ends of the bands: 19 is still a Pack and 20 is already Lots. The
  // threshold is the lowest count of the band, except that a count of 0 also reports 1.
  const Row rows[] = {
      {0, 1, "Few"},        {4, 1, "Few"},          {5, 5, "Several"},      {9, 5, "Several"},   {10, 10, "Pack"},
      {19, 10, "Pack"},     {20, 20, "Lots"},       {49, 20, "Lots"},       {50, 50, "Horde"},   {99, 50, "Horde"},
      {100, 100, "Throng"}, {249, 100, "Throng"},   {250, 250, "Swarm"},    {499, 250, "Swarm"}, {500, 500, "Zounds"},
      {999, 500, "Zounds"}, {1000, 1000, "Legion"}, {5000, 1000, "Legion"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.count);
    EXPECT_EQ(Army::GetSizeThreshold(row.count), row.threshold);
    EXPECT_STREQ(Army::SizeString(row.count), row.word);
  }
}

// The army hides a captain who is not present, while its colour and the troop's own link still
// reach him. Code that asks the troop for a commander can therefore get one that the army denies.
TEST(Army, AbsentCaptainCommandsNothingButGivesItsColour) {
  TestCommander captain(HeroBase::TYPE_CAPTAIN);
  captain.present = false;
  captain.color = Color::RED;
  Army garrison(&captain);
  EXPECT_EQ(garrison.GetCommander(), nullptr);
  EXPECT_EQ(garrison.GetColor(), Color::RED);
  EXPECT_EQ(garrison.GetTroop(0).GetCommander(), &captain);
  captain.present = true;
  EXPECT_EQ(garrison.GetCommander(), &captain);
}

TEST(Army, ControlComesFromTheCommander) {
  TestCommander hero;
  hero.control = Game::CONTROL_HUMAN;
  EXPECT_EQ(hero.GetArmy().GetControl(), Game::CONTROL_HUMAN);
}

TEST(Army, CopyTakesTroopsOnlyAssignmentAlsoColourAndFormat) {
  TestCommander hero;
  hero.color = Color::BLUE;
  Army& source = hero.GetArmy();
  source.Import({{Monster::ARCHER, 3}});
  source.SetCombatFormat(Army::FORMAT_GROUPED);

  // The copy starts without a commander, so the blue of the source's hero does not come along, and
  // its slots must point to the copy rather than to the source.
  const Army copy(source);
  EXPECT_EQ(copy.GetCommander(), nullptr);
  EXPECT_EQ(copy.GetColor(), 0u);
  EXPECT_EQ(copy.GetCombatFormat(), Army::FORMAT_SPREAD);
  EXPECT_EQ(copy.GetCountMonsters(Monster::ARCHER), 3u);
  EXPECT_EQ(copy.GetTroop(0).GetArmy(), &copy);

  Army plain;
  plain.SetColor(Color::GREEN);
  // The target starts with a commander to show that assignment drops him, even when the source has
  // none to give.
  Army assigned(&hero);
  assigned = plain;
  EXPECT_EQ(assigned.GetCommander(), nullptr);
  EXPECT_EQ(assigned.GetColor(), Color::GREEN);
  EXPECT_FALSE(assigned.isValid());
  assigned = source;
  EXPECT_EQ(assigned.GetColor(), 0u);  // the source's own colour, not its commander's
  EXPECT_EQ(assigned.GetCombatFormat(), Army::FORMAT_GROUPED);
  EXPECT_EQ(assigned.GetTroop(0).GetArmy(), &assigned);
}

// A troop outside an army takes over the army link of its source, but a slot that has one keeps
// it. Swap likewise exchanges creature and count and leaves both links alone.
TEST(Troop, AssignmentKeepsTheSlotsArmyAndFillsALooseTroops) {
  Army army = ArmyOf({{Monster::ARCHER, 3}});
  Army::Troop loose;
  loose = army.GetTroop(0);
  EXPECT_EQ(loose.GetArmy(), &army);
  EXPECT_EQ(loose.GetCount(), 3u);

  Army other;
  other.GetTroop(1) = army.GetTroop(0);
  EXPECT_EQ(other.GetTroop(1).GetArmy(), &other);

  Army third = ArmyOf({{Monster::PEASANT, 5}});
  other.GetTroop(1).Swap(third.GetTroop(0));
  EXPECT_TRUE(other.GetTroop(1).isMonster(Monster::PEASANT));
  EXPECT_EQ(other.GetTroop(1).GetCount(), 5u);
  EXPECT_TRUE(third.GetTroop(0).isMonster(Monster::ARCHER));
  EXPECT_EQ(third.GetTroop(0).GetCount(), 3u);
  EXPECT_EQ(other.GetTroop(1).GetArmy(), &other);
  EXPECT_EQ(third.GetTroop(0).GetArmy(), &third);
}

// None and one take the singular, and a count passed to GetName overrides the troop's own. Cost
// and damage scale with the count: 10 archers at 150 gold cost 1500 and deal 10 * 2 to 10 * 3.
TEST(Troop, NamesCostsAndDamage) {
  const Army::Troop one(Monster::ARCHER, 1);
  const Army::Troop none(Monster::ARCHER, 0);
  const Army::Troop many(Monster::ARCHER, 10);
  EXPECT_STREQ(one.GetName(), "Archer");
  EXPECT_STREQ(none.GetName(), "Archer");
  EXPECT_STREQ(many.GetName(), "Archers");
  EXPECT_STREQ(many.GetName(1), "Archer");
  EXPECT_EQ(many.GetCost(), Funds(Resource::GOLD, 1500));
  EXPECT_EQ(many.GetDamageMin(), 20u);
  EXPECT_EQ(many.GetDamageMax(), 30u);
  EXPECT_FALSE(none.isValid());
  EXPECT_FALSE(Army::Troop(Monster::UNKNOWN, 5).isValid());
}

TEST(Troop, AttackAddsTheCommandersOnlyWhenAsked) {
  TestCommander hero;
  hero.attack = 250;
  hero.defense = 2;
  hero.GetArmy().Import({{Monster::ARCHER, 1}});
  const Army::Troop& archers = hero.GetArmy().GetTroop(0);
  EXPECT_EQ(archers.GetAttack(false), 5);
  EXPECT_EQ(archers.GetAttack(true), static_cast<std::uint8_t>(255));  // 255, cut to 8 bits
  EXPECT_EQ(archers.GetDefense(true), 5);
  // The sum is 252 + 5 = 257, which keeps only its low 8 bits: 257 - 256 = 1.
  hero.attack = 252;
  EXPECT_EQ(archers.GetAttack(true), 1);
}

// Empty slots are skipped, every troop ends in a comma and a space, and the commander part is left
// out when there is none.
TEST(Army, StringListsColourCommanderAndTroops) {
  TestCommander hero;
  hero.color = Color::YELLOW;
  hero.GetArmy().Import({{Monster::ARCHER, 10}, {}, {Monster::PEASANT, 1}});
  EXPECT_EQ(hero.GetArmy().String(), "color(Yellow), commander(Tester), : 10 Archers, 1 Peasant, ");
  EXPECT_EQ(Army().String(), "color(None), : ");
}

TEST(ArmyBattle, LossesReachTheCountWhenTheBattleEnds) {
  TestCommander hero;
  Army& army = hero.GetArmy();
  army.Import({{Monster::ARCHER, 7}, {Monster::PEASANT, 7}});
  army.BattleInit();
  EXPECT_EQ(hero.before_battles, 1);
  // The army's own BattleInit told the hero but gave the slots no stats, so they are started one
  // by one. Slot 2 is empty and refuses.
  ASSERT_TRUE(army.GetTroop(0).BattleInit());
  ASSERT_TRUE(army.GetTroop(1).BattleInit());
  EXPECT_FALSE(army.GetTroop(2).BattleInit());
  // At 10 hit points each, 30 damage kills 3 of the 7 archers.
  army.GetTroop(0).GetBattleStats()->TakeDamage(30);
  // Creatures raised without leaving the dead and killed again: more dead than the slot holds.
  Battle2::Stats& peasants = *army.GetTroop(1).GetBattleStats();
  // The first 7 dead stay on the tally through the revival, and 3 more make it 10 for a slot of 7.
  // With the 3 archers the army counts 13 dead.
  peasants.TakeDamage(7);
  peasants.Revive(7, false, true);
  peasants.TakeDamage(3);

  EXPECT_EQ(army.GetDeadCount(), 13u);
  Army killed;
  // The losses are copied while the stats still exist; after BattleQuit there would be none to
  // read. The result is 5 although only two slots have dead.
  EXPECT_EQ(army.CopyKilledTo(killed), 5u);
  EXPECT_EQ(killed.GetCountMonsters(Monster::ARCHER), 3u);
  EXPECT_EQ(killed.GetCountMonsters(Monster::PEASANT), 10u);
  EXPECT_EQ(killed.GetExperienceValue(), 3u * 10 + 10u + 500);  // the commander is copied with the losses

  // BattleQuit reports the excess of dead on standard output, so the capture has to enclose the
  // call. The peasants' count then stops at 0 instead of wrapping below it, and the emptied slot
  // keeps its creature.
  testing::internal::CaptureStdout();
  army.BattleQuit();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Army::Troop::BattleQuit: Peasants, dead(10) > current(7) incorrect!! FIXME!\n");
  EXPECT_EQ(army.GetTroop(0).GetCount(), 4u);
  EXPECT_EQ(army.GetTroop(0).GetBattleStats(), nullptr);
  EXPECT_EQ(army.GetTroop(1).GetCount(), 0u);
  EXPECT_TRUE(army.GetTroop(1).isMonster(Monster::PEASANT));
  EXPECT_EQ(hero.after_battles, 1);
}

// The inner scope makes the copy's destructor run before the checks. A copy that shared the stats
// would end the original's battle there and lose the 2 dead.
TEST(ArmyBattle, ACopiedTroopLeavesTheBattleAlone) {
  Army army = ArmyOf({{Monster::ARCHER, 7}});
  ASSERT_TRUE(army.GetTroop(0).BattleInit());
  army.GetTroop(0).GetBattleStats()->TakeDamage(20);
  {
    const Army::Troop copy(army.GetTroop(0));
    EXPECT_EQ(copy.GetBattleStats(), nullptr);
  }
  EXPECT_EQ(army.GetTroop(0).GetDead(), 2u);
  army.BattleQuit();
  EXPECT_EQ(army.GetTroop(0).GetCount(), 5u);
}

TEST(ArmyBattle, AssigningIntoAFightingSlotEndsItsBattle) {
  Army army = ArmyOf({{Monster::ARCHER, 7}});
  ASSERT_TRUE(army.GetTroop(0).BattleInit());
  army.GetTroop(0).GetBattleStats()->TakeDamage(20);
  // The dead of the old troop are taken from the new count: 20 damage killed 2 archers, so 10 - 2
  // = 8 peasants remain.
  army.GetTroop(0) = Army::Troop(Monster::PEASANT, 10);
  EXPECT_EQ(army.GetTroop(0).GetBattleStats(), nullptr);
  EXPECT_EQ(army.GetTroop(0).GetCount(), 8u);
}

TEST(ArmyBattle, SlotsStayInPlaceWhileTheBattleAddsTroops) {
  Army army = ArmyOf({{Monster::ARCHER, 7}, {Monster::PEASANT, 3}});
  army.BattleInit();
  std::vector<const Army::Troop*> fighting;
  for (std::uint32_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(army.GetTroop(i).BattleInit());
    fighting.push_back(&army.GetTroop(i));
  }
  std::vector<Army::Troop*> added;
  // AppendSlot returns null once kMaxSlots is reached, which ends the loop. A new slot must be
  // filled before BattleInit, since an empty one refuses.
  while (Army::Troop* slot = army.AppendSlot()) {
    slot->Set(Monster::EARTH_ELEMENTAL, 5);
    ASSERT_TRUE(slot->BattleInit());
    added.push_back(slot);
  }
  EXPECT_EQ(army.Size(), Army::kMaxSlots);
  EXPECT_EQ(added.size(), Army::kMaxSlots - 5);
  // The battle holds on to addresses of slots, so growing the army must not move the ones already
  // there.
  for (std::uint32_t i = 0; i < 2; ++i) EXPECT_EQ(&army.GetTroop(i), fighting[i]);
  for (std::size_t i = 0; i < added.size(); ++i) {
    EXPECT_EQ(&army.GetTroop(static_cast<std::uint32_t>(5 + i)), added[i]);
    EXPECT_EQ(added[i]->GetArmy(), &army);
    EXPECT_EQ(added[i]->GetIndex(), static_cast<int>(5 + i));
  }
  EXPECT_EQ(&army.GetTroop(0).GetBattleStats()->GetTroop(), fighting[0]);

  // Ending the battle cuts the army back to five slots. The pointers in added no longer belong to
  // the army and must not be used from here on.
  army.BattleQuit();
  EXPECT_EQ(army.Size(), 5);
  EXPECT_EQ(army.GetCountMonsters(Monster::EARTH_ELEMENTAL), 0u);
  EXPECT_EQ(army.GetCountMonsters(Monster::ARCHER), 7u);
}

TEST(ArmyBattle, ExperienceValueCountsHitPointsAndTheCommander) {
  TestCommander hero;
  hero.GetArmy().Import({{Monster::ARCHER, 2}, {Monster::PEASANT, 3}});
  // 2 * 10 + 3 * 1 hit points, plus 500 for the commander.
  EXPECT_EQ(hero.GetArmy().GetExperienceValue(), 523u);
  EXPECT_EQ(ArmyOf({{Monster::ARCHER, 2}}).GetExperienceValue(), 20u);
}
