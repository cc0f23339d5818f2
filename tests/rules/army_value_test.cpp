/*
 * Checks the numbers worked out from an army's troops: morale, strength, averages, race, surrender
 * price and the loss to sirens. The armies are built from literal troop lists, and a TestCommander
 * joins only where skills, artifacts or his own morale and luck change the result. Many cases sit
 * on the edges: empty armies, slots with a count of 0, equal troops and results that must be
 * limited or rounded down. No state passes from one test to another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/army.h"
#include "rules/artifact.h"
#include "rules/race.h"
#include "rules/skill.h"
#include "test_commander.h"

namespace {
// The unnamed namespace keeps this helper local, so another test file can define one of the same
// name without a clash when linking.
Army ArmyOf(std::initializer_list<Army::Troop> troops) {
  Army army;
  army.Import(troops);
  return army;
}
}  // namespace

TEST(ArmyMorale, ModifierOfTheTroopMix) {
  struct Row {
    const char* mix;
    std::vector<Army::Troop> troops;
    int morale;
    const char* text;
  };
  // Each alignment beyond two costs one point, so five cost 3, and undead among the living cost
  // one more: -3 - 1 = -4. Several kinds of one alignment earn +1, but two slots of the same
  // creature are one kind and earn nothing. A wholly undead army gets 0 and its own text in place
  // of any bonus.
  const Row rows[] = {
      {"one race, two kinds", {{Monster::PEASANT, 5}, {Monster::ARCHER, 2}}, 1, "All Knight troops +1\n"},
      {"one kind", {{Monster::PEASANT, 5}, {Monster::PEASANT, 2}}, 0, ""},
      {"skeletons", {{Monster::SKELETON, 5}}, 0, "Entire unit is undead, so morale does not apply.\n"},
      {"skeletons and zombies",
       {{Monster::SKELETON, 5}, {Monster::ZOMBIE, 5}},
       0,
       "Entire unit is undead, so morale does not apply.\n"},
      {"ghosts", {{Monster::GHOST, 5}}, 0, "Entire unit is undead, so morale does not apply.\n"},
      {"neutral living", {{Monster::NOMAD, 5}, {Monster::ROGUE, 5}}, 1, "All Neutral troops +1\n"},
      // Ghosts make the whole neutral alignment undead, living Nomads beside them included.
      {"ghosts and nomads",
       {{Monster::GHOST, 5}, {Monster::NOMAD, 5}},
       0,
       "Entire unit is undead, so morale does not apply.\n"},
      {"three alignments",
       {{Monster::PEASANT, 5}, {Monster::GOBLIN, 5}, {Monster::SPRITE, 5}},
       -1,
       "Troops of 3 alignments -1\n"},
      {"four alignments with undead",
       {{Monster::PEASANT, 5}, {Monster::GOBLIN, 5}, {Monster::SPRITE, 5}, {Monster::SKELETON, 5}},
       -3,
       "Troops of 4 alignments -2\nSome undead in groups -1\n"},
      {"peasants and ghosts", {{Monster::PEASANT, 5}, {Monster::GHOST, 5}}, -1, "Some undead in groups -1\n"},
      {"five alignments with undead",
       {{Monster::PEASANT, 5},
        {Monster::GOBLIN, 5},
        {Monster::SPRITE, 5},
        {Monster::CENTAUR, 5},
        {Monster::SKELETON, 5}},
       -4,
       "Troops of 5 alignments -3\nSome undead in groups -1\n"},
      {"nothing", {}, 0, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mix);
    // A new army and a new text per row keep one row's troops and words out of the next.
    Army army;
    army.Import(row.troops);
    std::string text;
    EXPECT_EQ(army.GetMoraleModifier(&text), row.morale);
    EXPECT_EQ(text, row.text);
    // The text is optional: null gives the same number without the explanation.
    EXPECT_EQ(army.GetMoraleModifier(nullptr), row.morale);
  }
}

TEST(ArmyMorale, WithoutCommanderTheMixIsKeptWithinThree) {
  const Army mix = ArmyOf({{Monster::PEASANT, 5},
                           {Monster::GOBLIN, 5},
                           {Monster::SPRITE, 5},
                           {Monster::CENTAUR, 5},
                           {Monster::SKELETON, 5}});
  // The modifier of this mix is -4, as the table above shows, but morale stops at -3. The limit
  // belongs to GetMorale, not to GetMoraleModifier.
  EXPECT_EQ(mix.GetMorale(), -3);
  EXPECT_EQ(mix.GetTroop(0).GetMorale(), -3);
  EXPECT_EQ(mix.GetTroop(4).GetMorale(), 0);  // undead feel no morale
  EXPECT_EQ(ArmyOf({{Monster::PEASANT, 5}, {Monster::ARCHER, 2}}).GetMorale(), 1);
  // A troop outside an army has no mix to judge, so its morale is neutral.
  EXPECT_EQ(Army::Troop(Monster::PEASANT, 5).GetMorale(), 0);
  EXPECT_FALSE(Army::Troop(Monster::EARTH_ELEMENTAL, 1).isAffectedByMorale());
}

TEST(ArmyMorale, CommanderGivesMoraleAndLuckAndTheArmOfTheMartyrCostsOne) {
  TestCommander hero;
  hero.morale = 2;
  hero.luck = -1;
  // The army is still empty, so the hero's 2 and -1 come through unchanged. Without a commander
  // luck is 0.
  EXPECT_EQ(hero.GetArmy().GetMorale(), 2);
  EXPECT_EQ(hero.GetArmy().GetLuck(), -1);
  EXPECT_EQ(ArmyOf({{Monster::PEASANT, 1}}).GetLuck(), 0);

  // The artifact counts as undead in the group even though the army holds no troops at all.
  ASSERT_TRUE(hero.GetArtifactBag().PushArtifact(Artifact(Artifact::ARM_OF_THE_MARTYR)));
  std::string text;
  EXPECT_EQ(hero.GetArmy().GetMoraleModifier(&text), -1);
  EXPECT_EQ(text, "Some undead in groups -1\n");

  // An undead unit ignores morale altogether, the artifact's penalty too.
  hero.GetArmy().Import({{Monster::GHOST, 5}, {Monster::NOMAD, 5}});
  // The old text is cleared so that the next check sees only what the second call writes.
  text.clear();
  EXPECT_EQ(hero.GetArmy().GetMoraleModifier(&text), 0);
  EXPECT_EQ(text, "Entire unit is undead, so morale does not apply.\n");
}

TEST(ArmyStrength, TroopEstimates) {
  EXPECT_EQ(Army::Troop(Monster::PEASANT, 12).GetStrength(), 6u);  // a slow walker
  EXPECT_EQ(Army::Troop(Monster::ARCHER, 10).GetStrength(), 37u);
  EXPECT_EQ(Army::Troop(Monster::GHOST, 10).GetStrength(), 150u);
  // The army's strength is the sum of its troops': 6 + 37 = 43.
  EXPECT_EQ(ArmyOf({{Monster::PEASANT, 12}, {Monster::ARCHER, 10}}).GetStrength(), 43u);
}

TEST(ArmyStrength, OrdersPickTheFirstOfEqualTroops) {
  Army army = ArmyOf({{Monster::ARCHER, 10}, {Monster::PEASANT, 3}, {Monster::PEASANT, 3}, {Monster::GHOST, 1}});
  // Slots 1 and 2 hold the same 3 peasants. The first must win, so that the choice does not depend
  // on how ties happen to fall.
  EXPECT_EQ(army.GetWeakestTroop(), &army.GetTroop(1));
  EXPECT_EQ(army.GetSlowestTroop(), &army.GetTroop(0));  // archers and peasants are both slow; the first wins
  EXPECT_TRUE(Army::StrongestTroop(army.GetTroop(0), army.GetTroop(1)));
  // Equal troops give false in either order, which a sorting predicate needs; true for equals
  // would break std::sort.
  EXPECT_FALSE(Army::StrongestTroop(army.GetTroop(1), army.GetTroop(2)));
}

TEST(ArmyStrength, NoWeakestOrSlowestTroopInAnEmptyArmy) {
  // The slot still names archers, but with a count of 0 it is not a valid troop. Callers have to
  // expect null here.
  Army army = ArmyOf({{Monster::ARCHER, 0}});
  EXPECT_EQ(army.GetWeakestTroop(), nullptr);
  EXPECT_EQ(army.GetSlowestTroop(), nullptr);
}

TEST(ArmyStrength, AveragesOverValidTroops) {
  // Only the two filled slots enter the average, so the sums are divided by 2, not by 3 or 5.
  // Whole-number division drops any rest. An army without troops gives 0 and never divides by
  // zero.
  const Army army = ArmyOf({{Monster::ARCHER, 10}, {}, {Monster::PEASANT, 12}});
  EXPECT_EQ(army.GetAttack(false), 3);  // (5 + 1) / 2
  EXPECT_EQ(army.GetDefense(false), 2);
  EXPECT_EQ(army.GetDamageMin(), 16u);  // (20 + 12) / 2
  EXPECT_EQ(army.GetDamageMax(), 21u);  // (30 + 12) / 2
  EXPECT_EQ(Army().GetAttack(true), 0);
}

TEST(ArmyStrength, StrongerThan) {
  const Army empty;
  const Army archers = ArmyOf({{Monster::ARCHER, 10}});
  const Army peasants = ArmyOf({{Monster::PEASANT, 5}});
  EXPECT_TRUE(archers.isStrongerThan(empty));
  // Two empty armies count as stronger than each other, so isStrongerThan is no strict order and
  // must not serve as a sorting predicate.
  EXPECT_TRUE(empty.isStrongerThan(empty));
  EXPECT_FALSE(empty.isStrongerThan(peasants));
  EXPECT_TRUE(archers.isStrongerThan(peasants));
  EXPECT_FALSE(peasants.isStrongerThan(archers));
}

// In each pair the first army has less strength for the enemy's hit points, and wins by one of the two factors alone:
// the other side's attack meets an equal defence.
TEST(ArmyStrength, AttackAgainstDefenceTurnsAnEvenMatch) {
  struct Pair {
    const char* match;
    Army::Troop winner;
    Army::Troop loser;
  };
  const Pair pairs[] = {
      // The dwarves' attack 6 meets the archers' defence 3; the archers' attack 5 meets defence 5.
      {"dwarves against archers, by their attack", {Monster::DWARF, 10}, {Monster::ARCHER, 10}},
      // The golems' attack 5 meets defence 5; the elves' attack 5 meets the golems' defence 10.
      {"iron golems against grand elves, by their defence", {Monster::IRON_GOLEM, 10}, {Monster::GRAND_ELF, 10}},
  };
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.match);
    const Army winner = ArmyOf({pair.winner});
    const Army loser = ArmyOf({pair.loser});
    // Strength times hit points alone would favour the loser. This check keeps the pairs
    // meaningful: if creature values change so that it no longer holds, the match stops proving
    // that attack and defence matter. The product is taken in double, so it cannot wrap.
    EXPECT_LT(static_cast<double>(winner.GetStrength()) * winner.GetHitPoints(),
              static_cast<double>(loser.GetStrength()) * loser.GetHitPoints());
    EXPECT_TRUE(winner.isStrongerThan(loser));
    // The reverse must fail as well, because an even match could be true both ways.
    EXPECT_FALSE(loser.isStrongerThan(winner));
  }
}

// Neutral creatures report NONE when alone and make the army MULTI beside a race. An empty army is
// MULTI too, yet it passes HasOnlyRace for any race asked here, as no troop contradicts it. Ghosts
// are undead but not of the Necromancer, so they break that match. Kinds are counted once, however
// many slots they fill.
TEST(ArmyRace, SharedRaceOrMulti) {
  EXPECT_EQ(ArmyOf({{Monster::PEASANT, 1}, {Monster::ARCHER, 1}}).GetRace(), Race::KNIGHT);
  EXPECT_EQ(ArmyOf({{Monster::ROGUE, 1}}).GetRace(), Race::NONE);
  EXPECT_EQ(ArmyOf({{Monster::PEASANT, 1}, {Monster::ROGUE, 1}}).GetRace(), Race::MULTI);
  EXPECT_EQ(Army().GetRace(), Race::MULTI);
  EXPECT_TRUE(ArmyOf({{Monster::SKELETON, 1}, {Monster::LICH, 1}}).HasOnlyRace(Race::NECROMANCER));
  EXPECT_FALSE(ArmyOf({{Monster::SKELETON, 1}, {Monster::GHOST, 1}}).HasOnlyRace(Race::NECROMANCER));
  EXPECT_TRUE(Army().HasOnlyRace(Race::NECROMANCER));
  EXPECT_EQ(ArmyOf({{Monster::ARCHER, 1}, {Monster::PEASANT, 1}, {Monster::ARCHER, 1}}).GetKindsCount(), 2);
}

TEST(ArmySurrender, HalfTheGoldForAHeroAtLeastAHundred) {
  // One peasant costs far less than 100, so the lower limit applies, with or without a hero.
  EXPECT_EQ(ArmyOf({{Monster::PEASANT, 1}}).GetSurrenderCost(), 100u);
  EXPECT_EQ(ArmyOf({{Monster::ARCHER, 10}}).GetSurrenderCost(), 1500u);

  TestCommander hero;
  hero.GetArmy().Import({{Monster::PEASANT, 5}});
  EXPECT_EQ(hero.GetArmy().GetSurrenderCost(), 100u);
  // Import replaces the peasants instead of adding to them, so the price is 1500 / 2 = 750.
  hero.GetArmy().Import({{Monster::ARCHER, 10}});
  EXPECT_EQ(hero.GetArmy().GetSurrenderCost(), 750u);
  // Expert Diplomacy brings the 1500 down to 300, a fifth of the full price. The quill then takes
  // a tenth off that: 300 - 30 = 270.
  hero.SetSkill(Skill::Secondary::DIPLOMACY, Skill::Level::EXPERT);
  EXPECT_EQ(hero.GetArmy().GetSurrenderCost(), 300u);
  ASSERT_TRUE(hero.GetArtifactBag().PushArtifact(Artifact(Artifact::STATESMANS_QUILL)));
  EXPECT_EQ(hero.GetArmy().GetSurrenderCost(), 270u);
}

// The loss is rounded down per troop: 30 percent of 3 is 0.9, so nobody goes. From 10 archers 3 go
// and from 20 peasants 6. The result weighs them by hit points: 3 * 10 + 6 * 1 = 36.
TEST(ArmySirens, ThirtyPercentOfEachTroop) {
  Army peasants = ArmyOf({{Monster::PEASANT, 3}});
  EXPECT_EQ(peasants.ApplySirensLoss(), 0u);
  EXPECT_EQ(peasants.GetTroop(0).GetCount(), 3u);
  Army mix = ArmyOf({{Monster::ARCHER, 10}, {Monster::PEASANT, 20}});
  EXPECT_EQ(mix.ApplySirensLoss(), 36u);
  EXPECT_EQ(mix.GetTroop(0).GetCount(), 7u);
  EXPECT_EQ(mix.GetTroop(1).GetCount(), 14u);
}
