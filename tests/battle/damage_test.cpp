/*
 * Checks how a strike becomes damage, and how damage becomes dead creatures, cleared modes,
 * drained hit points and broken mirror links. Most tests set up a Duel of two single-troop armies,
 * change modes or commander values on one side and compare the result with numbers worked out by
 * hand. The damage queries only calculate; TakeDamage, Revive and AfterStrike change the troop, so
 * in those tests each step starts from the state the last one left.
 */
#include <gtest/gtest.h>

#include "battle/battle_hero.h"
#include "battle/stats.h"
#include "rules/army.h"
#include "rules/artifact.h"

using Battle2::Stats;

namespace {
// Holds both commanders, and with them the armies, for as long as the Stats references from A and
// D are in use. The attacker has color 1, the defender color 4, and each has its troop in slot 0.
struct Duel {
  BattleHero attackers{1};
  BattleHero defenders{4};

  Duel(Army::Troop attacker, Army::Troop defender) {
    attackers.Troops({attacker});
    defenders.Troops({defender});
  }
  Stats& A() { return Fighting(attackers.GetArmy(), 0); }
  Stats& D() { return Fighting(defenders.GetArmy(), 0); }
};
}  // namespace

TEST(Damage, ShootersFactorInAttackAgainstDefense) {
  Duel duel({Monster::ARCHER, 10}, {Monster::PEASANT, 100});
  // Attack 5 against defense 1: d = 4, factor 1.4 on 20 and 30.
  EXPECT_EQ(duel.A().GetMinDamage(duel.D()), 28u);
  EXPECT_EQ(duel.A().GetMaxDamage(duel.D()), 42u);
  // Rolls are random, so only the bounds can be checked: each must lie between the minimum and the
  // maximum worked out above.
  for (int i = 0; i < 20; ++i) {
    const std::uint32_t damage = duel.A().RollDamage(duel.D());
    EXPECT_GE(damage, 28u);
    EXPECT_LE(damage, 42u);
  }
}

// Each point of advantage adds 10 %, each point of disadvantage takes off 5 %, and fractions of
// the result are cut off. The rows with exact products, such as 10 x 0.3 = 3, catch a factor that
// rounding left slightly too low, which would truncate to 2.
TEST(Damage, TheAttackFactorStopsAtTwentyAndMinusFifteen) {
  struct Row {
    std::uint8_t attack;   // of the attacker's commander
    std::uint8_t defense;  // of the defender's commander
    std::uint32_t expected;
  };
  // 10 Peasants (attack 1, damage 1) against Peasants (defense 1): base 10.
  const Row rows[] = {
      {0, 0, 10},   // d = 0
      {1, 0, 11},   // d = 1: x 1.1
      {24, 0, 30},  // d = 24 counts as 20: x 3
      {0, 1, 9},    // d = -1: x 0.95
      {0, 29, 2},   // d = -29 counts as -15: x 0.25, truncated
      {0, 14, 3},   // d = -14: x 0.3 exactly, not a hair below
      {0, 12, 4},   // d = -12: x 0.4
  };
  for (const Row& row : rows) {
    Duel duel({Monster::PEASANT, 10}, {Monster::PEASANT, 10});
    duel.attackers.attack = row.attack;
    duel.defenders.defense = row.defense;
    EXPECT_EQ(duel.A().GetMinDamage(duel.D()), row.expected) << int(row.attack) << " " << int(row.defense);
  }
}

// The base is the 28 to 42 of ten Archers against Peasants. Good luck doubles it, 28 to 56, and
// bad luck halves it to 14. Bless lifts the minimum to 42 and curse lowers the maximum to 28, so a
// roll has one possible value. Each mode is reset before the next is set, as the effects would
// otherwise combine.
TEST(Damage, LuckBlessCurseAndBlindness) {
  Duel duel({Monster::ARCHER, 10}, {Monster::PEASANT, 100});
  Stats& archers = duel.A();
  archers.SetModes(Battle2::MODE_GOOD_LUCK);
  EXPECT_EQ(archers.GetMinDamage(duel.D()), 56u);
  archers.ResetModes(Battle2::MODE_GOOD_LUCK);
  archers.SetModes(Battle2::MODE_BAD_LUCK);
  EXPECT_EQ(archers.GetMinDamage(duel.D()), 14u);
  archers.ResetModes(Battle2::MODE_BAD_LUCK);

  archers.SetModes(Battle2::SPELL_BLESS);
  EXPECT_EQ(archers.GetMinDamage(duel.D()), 42u);
  EXPECT_EQ(archers.RollDamage(duel.D()), 42u);
  archers.ResetModes(Battle2::SPELL_BLESS);
  archers.SetModes(Battle2::SPELL_CURSE);
  EXPECT_EQ(archers.GetMaxDamage(duel.D()), 28u);
  EXPECT_EQ(archers.RollDamage(duel.D()), 28u);
  archers.ResetModes(Battle2::SPELL_CURSE);

  archers.SetModes(Battle2::SPELL_BLIND);
  // A blinded attacker strikes at half strength: 28 becomes 14.
  EXPECT_EQ(archers.GetMinDamage(duel.D()), 14u);
  // Every strike does at least 1.
  Duel weak({Monster::PEASANT, 1}, {Monster::BLACK_DRAGON, 1});
  // A single Peasant deals 1, and halving that for bad luck would truncate to 0 without the lower
  // limit.
  weak.A().SetModes(Battle2::MODE_BAD_LUCK);
  EXPECT_EQ(weak.A().GetMinDamage(weak.D()), 1u);
}

TEST(Damage, SpellsOnTheTargetAndDragonSlayer) {
  Duel duel({Monster::ARCHER, 10}, {Monster::GREEN_DRAGON, 1});
  // Archers attack 5 against the dragon's defense 12: d = -7, x 0.65 exactly.
  EXPECT_EQ(duel.A().GetMinDamage(duel.D()), 13u);
  // Dragon Slayer raises the attack from 5 to 10 against this target, so d goes from -7 to -2 and
  // 20 x 0.9 gives 18.
  duel.A().SetModes(Battle2::SPELL_DRAGON_SLAYER);
  EXPECT_EQ(duel.A().GetMinDamage(duel.D()), 18u);  // d = -2: x 0.9
  duel.A().ResetModes(Battle2::SPELL_DRAGON_SLAYER);
  duel.D().SetModes(Battle2::SPELL_SHIELD);
  // Shield halves the base of 20 before the factor; 6.5 is cut to 6. Stone on the target gives the
  // same result below.
  EXPECT_EQ(duel.A().GetMinDamage(duel.D()), 6u);  // 10 x 0.65
  duel.D().ResetModes(Battle2::SPELL_SHIELD);
  duel.D().SetModes(Battle2::SPELL_STONE);
  EXPECT_EQ(duel.A().GetMinDamage(duel.D()), 6u);
}

TEST(Damage, ArcheryAddsToShotsOnly) {
  Duel duel({Monster::ARCHER, 10}, {Monster::PEASANT, 100});
  duel.attackers.Skill(Skill::Secondary::ARCHERY, Skill::Level::ADVANCED, 25);
  EXPECT_EQ(duel.A().GetMinDamage(duel.D()), 35u);  // 20 + 25 %, x 1.4
  Duel melee({Monster::PEASANT, 10}, {Monster::PEASANT, 100});
  melee.attackers.Skill(Skill::Secondary::ARCHERY, Skill::Level::EXPERT, 50);
  // Peasants do not shoot, so even the expert bonus of 50 % leaves their base of 10 as it was.
  EXPECT_EQ(melee.A().GetMinDamage(melee.D()), 10u);
}

TEST(Damage, KillsCountWholeCreaturesFromTheTop) {
  Duel duel({Monster::PEASANT, 10}, {Monster::ARCHER, 3});
  Stats& archers = duel.D();
  // CountKilledBy only predicts: the stack still has its 30 hit points, 10 per Archer, when
  // TakeDamage starts below. The prediction is capped at the three creatures present.
  EXPECT_EQ(archers.CountKilledBy(25), 2u);
  EXPECT_EQ(archers.CountKilledBy(30), 3u);
  EXPECT_EQ(archers.CountKilledBy(5000), 3u);

  EXPECT_EQ(archers.TakeDamage(5), 0u);  // 25 of 30 hit points left: three creatures
  // 25 - 20 leaves 5 hit points, which is one wounded creature, so two of the three have died.
  EXPECT_EQ(archers.TakeDamage(20), 2u);
  EXPECT_EQ(archers.GetCount(), 1u);
  EXPECT_EQ(archers.GetHitPoints(), 5u);
  EXPECT_EQ(archers.GetDead(), 2u);
  EXPECT_EQ(archers.TakeDamage(0), 0u);

  EXPECT_EQ(archers.TakeDamage(100), 1u);
  EXPECT_FALSE(archers.isValid());
  EXPECT_EQ(archers.GetHitPoints(), 0u);
  EXPECT_EQ(archers.GetDead(), 3u);
  EXPECT_TRUE(archers.Modes(Battle2::MODE_MOVED));
  EXPECT_EQ(archers.TakeDamage(10), 0u);  // an empty stack takes nothing
  EXPECT_EQ(archers.GetDead(), 3u);

  Stats& peasants = duel.A();
  EXPECT_EQ(peasants.TakeDamage(1), 1u);
  EXPECT_EQ(peasants.GetCount(), 9u);
}

TEST(Damage, DeathKeepsOnlyTheLastingModes) {
  Duel duel({Monster::PEASANT, 1}, {Monster::PEASANT, 1});
  Stats& troop = duel.D();
  // Luck and Bless go with the troop's death, while the hard skip and the summoned mark stay;
  // MODE_MOVED is added by the death itself.
  troop.SetModes(Battle2::MODE_HARD_SKIP | Battle2::MODE_GOOD_LUCK | Battle2::SPELL_BLESS | Battle2::MODE_SUMMONED);
  troop.TakeDamage(1);
  EXPECT_EQ(troop.GetModes(), Battle2::MODE_HARD_SKIP | Battle2::MODE_MOVED | Battle2::MODE_SUMMONED);
}

TEST(Damage, DrainingAttackersRaiseTheirOwn) {
  // A Ghost's victims become Ghosts, beyond the army's count.
  Duel ghosts({Monster::GHOST, 2}, {Monster::PEASANT, 10});
  // The four dead Peasants are added to the two Ghosts, giving 6 x 20 = 120 hit points. The army's
  // own troop count grows too, so the gain is not confined to the battle stats.
  EXPECT_EQ(ghosts.D().TakeDamage(ghosts.A(), 4), 4u);
  EXPECT_EQ(ghosts.A().GetCount(), 6u);
  EXPECT_EQ(ghosts.A().GetHitPoints(), 120u);
  EXPECT_EQ(ghosts.attackers.GetArmy().GetTroop(0).GetCount(), 6u);

  // A Vampire Lord drains back its own losses only.
  Duel vampires({Monster::VAMPIRE_LORD, 5}, {Monster::ARCHER, 10});
  Stats& lords = vampires.A();
  // Five lords have 200 hit points. Losing 90 leaves 110, which at 40 each still makes three
  // lords, the last one hurt.
  lords.TakeDamage(90);  // two lords lost, a third one hurt
  ASSERT_EQ(lords.GetCount(), 3u);
  ASSERT_EQ(lords.GetDead(), 2u);
  vampires.D().TakeDamage(lords, 20);  // two Archers: 20 hit points back, one lord again
  EXPECT_EQ(lords.GetCount(), 4u);
  EXPECT_EQ(lords.GetHitPoints(), 130u);
  EXPECT_EQ(lords.GetDead(), 1u);
  // 130 + 80 would be 210, but the five lords the army brought hold no more than 200.
  vampires.D().TakeDamage(lords, 80);  // eight more: capped at the army's five
  EXPECT_EQ(lords.GetCount(), 5u);
  EXPECT_EQ(lords.GetHitPoints(), 200u);
  EXPECT_EQ(lords.GetDead(), 0u);
}

TEST(Damage, ReviveKeepsTheDeadWhenAsked) {
  Duel duel({Monster::PEASANT, 1}, {Monster::ARCHER, 4});
  Stats& archers = duel.D();
  archers.TakeDamage(40);
  // The last argument decides about the dead: with true the three creatures stand again while
  // GetDead stays at 4.
  EXPECT_EQ(archers.Revive(25, false, true), 3u);  // rounded up: 25 points are three creatures
  EXPECT_EQ(archers.GetDead(), 4u);
  // The stack has 25 hit points and room for 15 more, so one creature is added. This time GetDead
  // falls by one, while GetDeaths still reports four.
  EXPECT_EQ(archers.Revive(100, false, false), 1u);  // never above the army's four
  EXPECT_EQ(archers.GetHitPoints(), 40u);
  EXPECT_EQ(archers.GetDead(), 3u);
  EXPECT_EQ(archers.GetDeaths(), 4u);
}

TEST(Damage, BlowsWakeParalysedAndStoneTroops) {
  Duel duel({Monster::PEASANT, 1}, {Monster::ARCHER, 4});
  Stats& archers = duel.D();
  archers.ApplySpellModes(Spell::PARALYZE, 3, nullptr);
  EXPECT_FALSE(archers.MayRetaliate());
  EXPECT_EQ(archers.GetSpeed(), 0);
  // The overload that names the attacker is a blow. One point of damage kills no Archer, yet it
  // ends the paralysis and removes its duration entry as well.
  archers.TakeDamage(duel.A(), 1);
  EXPECT_FALSE(archers.Modes(Battle2::SPELL_PARALYZE));
  EXPECT_TRUE(archers.GetDurations().empty());
  // Awake, but it neither acts nor strikes back this round.
  EXPECT_TRUE(archers.Modes(Battle2::MODE_MOVED | Battle2::MODE_RETALIATED));
  EXPECT_FALSE(archers.MayRetaliate());
  // A new round clears MODE_MOVED and MODE_RETALIATED, and with them the ban on striking back.
  archers.StartRound();
  EXPECT_TRUE(archers.MayRetaliate());
}

TEST(Damage, AMirrorImageDiesFromAnyDamage) {
  BattleHero hero(1);
  hero.Troops({{Monster::ARCHER, 10}, {Monster::ARCHER, 10}});
  Stats& owner = Fighting(hero.GetArmy(), 0);
  Stats& image = Fighting(hero.GetArmy(), 1);
  // The link runs both ways, a mode and a pointer on each side, and the test has to set all four.
  owner.SetModes(Battle2::MODE_MIRROR_OWNER);
  owner.SetMirror(&image);
  image.SetModes(Battle2::MODE_MIRROR_IMAGE);
  image.SetMirror(&owner);

  // One point removes all ten creatures of the image. The owner must lose its mode and its pointer
  // too, or it would go on pointing at a dead image.
  EXPECT_EQ(image.TakeDamage(1), 10u);
  EXPECT_FALSE(image.isValid());
  EXPECT_EQ(image.GetHitPoints(), 0u);
  EXPECT_FALSE(owner.Modes(Battle2::MODE_MIRROR_OWNER));
  EXPECT_EQ(owner.GetMirror(), nullptr);
  EXPECT_EQ(image.GetMirror(), nullptr);
}

TEST(Damage, TheImageGoesWithItsOwner) {
  BattleHero hero(1);
  hero.Troops({{Monster::ARCHER, 10}, {Monster::ARCHER, 10}});
  Stats& owner = Fighting(hero.GetArmy(), 0);
  Stats& image = Fighting(hero.GetArmy(), 1);
  owner.SetModes(Battle2::MODE_MIRROR_OWNER);
  owner.SetMirror(&image);
  image.SetModes(Battle2::MODE_MIRROR_IMAGE);
  image.SetMirror(&owner);

  // 1000 is far more than the owner's 100 hit points. Its death takes the image along without any
  // damage to the image itself, and both pointers are cleared.
  owner.TakeDamage(1000);
  EXPECT_FALSE(image.isValid());
  EXPECT_EQ(image.GetMirror(), nullptr);
  EXPECT_EQ(owner.GetMirror(), nullptr);
}

TEST(Damage, AfterTheStrike) {
  Duel duel({Monster::ARCHER, 10}, {Monster::PEASANT, 10});
  Stats& archers = duel.A();
  archers.SetModes(Battle2::MODE_GOOD_LUCK);
  archers.ApplySpellModes(Spell::BERSERKER, 2, nullptr);
  duel.D().ApplySpellModes(Spell::HYPNOTIZE, 2, nullptr);
  // The strike uses up the attacker's good luck and ends its Berserker, and it ends Hypnotize on
  // the target. The duration entries have to go together with the modes.
  archers.AfterStrike(duel.D());
  EXPECT_EQ(archers.GetShots(), 11);
  EXPECT_FALSE(archers.Modes(Battle2::MODE_GOOD_LUCK | Battle2::SPELL_BERSERKER));
  EXPECT_TRUE(archers.GetDurations().empty());
  EXPECT_FALSE(duel.D().Modes(Battle2::SPELL_HYPNOTIZE));
  EXPECT_TRUE(duel.D().GetDurations().empty());

  duel.attackers.Carry(Artifact::AMMO_CART);
  // With the Ammo Cart carried the second strike costs no shot, so the count stays at 11.
  archers.AfterStrike(duel.D());
  EXPECT_EQ(archers.GetShots(), 11);
}

TEST(Damage, MagicAttacksOfCreatures) {
  struct Row {
    Monster::monster_t monster;
    std::uint8_t spell;
  };
  // A spell of 0 stands for no magic attack, and HasAttackSpell must agree with it; the Archer row
  // covers that case.
  const Row rows[] = {{Monster::CYCLOPS, Spell::PARALYZE}, {Monster::UNICORN, Spell::BLIND},
                      {Monster::MUMMY, Spell::CURSE},      {Monster::ROYAL_MUMMY, Spell::CURSE},
                      {Monster::MEDUSA, Spell::STONE},     {Monster::ARCHER, 0}};
  for (const Row& row : rows) {
    Duel duel({row.monster, 1}, {Monster::PEASANT, 1});
    EXPECT_EQ(duel.A().GetAttackSpell(true), row.spell);
    EXPECT_EQ(duel.A().HasAttackSpell(), row.spell != 0);
  }
}
