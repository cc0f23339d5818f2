/*
 * Checks how a single stack takes spells: the mode bits and timers they leave, the damage they do
 * and the creatures they bring back. Most tests fetch a stack through Fighting and call
 * ApplySpellModes, ApplySpellDamage or ApplySpellRestore on it directly; ApplySpell, which can
 * refuse a spell, has a test of its own. A running spell shows in two places, the mode word and
 * the list from GetDurations, so many checks look at both.
 */
#include <gtest/gtest.h>

#include "battle/battle_hero.h"
#include "battle/battlefield.h"
#include "battle/field_fixture.h"
#include "battle/stats.h"
#include "battle/target_info.h"
#include "rules/artifact.h"
#include "rules/spell.h"

using Battle2::Stats;

namespace {
// Gives the rounds left on the first timer that carries the mode, or 0 if there is none.
std::uint16_t DurationOf(const Stats& troop, std::uint32_t mode) {
  for (const Battle2::ModeDuration& entry : troop.GetDurations())
    if (entry.isMode(mode)) return entry.duration;
  return 0;
}
}  // namespace

TEST(TroopSpells, OpposedSpellsReplaceEachOther) {
  BattleHero hero(1);
  hero.Troops({{Monster::ARCHER, 5}});
  Stats& archers = Fighting(hero.GetArmy(), 0);
  archers.ApplySpellModes(Spell::SLOW, 3, nullptr);
  EXPECT_EQ(archers.GetSpeed(), 1);  // very slow 2, halved rounding up
  archers.ApplySpellModes(Spell::MASS_HASTE, 2, nullptr);
  EXPECT_FALSE(archers.Modes(Battle2::SPELL_SLOW));
  // The slow's timer has to go together with its bit; left behind, it would make two entries here.
  ASSERT_EQ(archers.GetDurations().size(), 1u);
  EXPECT_EQ(DurationOf(archers, Battle2::SPELL_HASTE), 2);
  // Speed 4 is two above the unslowed 2, so the haste does not build on the halved 1.
  EXPECT_EQ(archers.GetSpeed(), 4);

  archers.ApplySpellModes(Spell::BLESS, 2, nullptr);
  archers.ApplySpellModes(Spell::CURSE, 4, nullptr);
  EXPECT_FALSE(archers.Modes(Battle2::SPELL_BLESS));
  EXPECT_EQ(DurationOf(archers, Battle2::SPELL_CURSE), 4);
  archers.ApplySpellModes(Spell::STONESKIN, 2, nullptr);
  archers.ApplySpellModes(Spell::STEELSKIN, 2, nullptr);
  EXPECT_FALSE(archers.Modes(Battle2::SPELL_STONESKIN));
  EXPECT_EQ(archers.GetDefense(), 8);  // 3 + 5
  // A new cast of a running spell only sets its duration anew.
  archers.ApplySpellModes(Spell::STEELSKIN, 6, nullptr);
  EXPECT_EQ(DurationOf(archers, Battle2::SPELL_STEELSKIN), 6);
  // One timer is left of each opposed pair: haste, curse and steelskin. A recast that added a
  // timer instead of renewing the old one would make four.
  EXPECT_EQ(archers.GetDurations().size(), 3u);
}

TEST(TroopSpells, DurationsGrowWithTheCastersArtifacts) {
  BattleHero caster(1);
  caster.Carry(Artifact::WIZARDS_HAT).Carry(Artifact::ENCHANTED_HOURGLASS).Carry(Artifact::GOLD_WATCH);
  BattleHero hero(4);
  hero.Troops({{Monster::ARCHER, 5}, {Monster::PEASANT, 5}});
  Stats& archers = Fighting(hero.GetArmy(), 0);
  archers.ApplySpellModes(Spell::BLESS, 2, &caster);
  // The artifacts add 12 rounds between them: 2 + 12 = 14.
  EXPECT_EQ(DurationOf(archers, Battle2::SPELL_BLESS), 14);
  archers.ApplySpellModes(Spell::BLOOD_LUST, 9, &caster);
  // Blood lust has a fixed length, so neither the 9 passed in nor the 12 extra rounds count.
  EXPECT_EQ(DurationOf(archers, Battle2::SPELL_BLOOD_LUST), 3);
  EXPECT_EQ(archers.GetAttack(), 8);
  Stats& peasants = Fighting(hero.GetArmy(), 1);
  peasants.ApplySpellModes(Spell::HYPNOTIZE, 1, &caster);
  // The extra rounds are added before the doubling that hypnotize gets: (1 + 12) * 2 = 26.
  // Doubling first would give 14.
  EXPECT_EQ(DurationOf(peasants, Battle2::SPELL_HYPNOTIZE), 26);
}

TEST(TroopSpells, DurationsRunOutAtTheStartOfARound) {
  BattleHero hero(1);
  hero.Troops({{Monster::ARCHER, 5}});
  Stats& archers = Fighting(hero.GetArmy(), 0);
  archers.ApplySpellModes(Spell::BLIND, 1, nullptr);
  archers.ApplySpellModes(Spell::SHIELD, 2, nullptr);
  EXPECT_EQ(archers.GetSpeed(), 0);
  // Blind goes from 1 to 0 and is lifted; shield goes from 2 to 1 and lasts until the next call.
  archers.StartRound();
  EXPECT_FALSE(archers.Modes(Battle2::SPELL_BLIND));
  EXPECT_TRUE(archers.Modes(Battle2::SPELL_SHIELD));
  EXPECT_GT(archers.GetSpeed(), 0);
  archers.StartRound();
  EXPECT_FALSE(archers.Modes(Battle2::SPELL_SHIELD));
  EXPECT_TRUE(archers.GetDurations().empty());
}

TEST(TroopSpells, AntiMagicDispelAndDisruption) {
  BattleHero hero(1);
  hero.Troops({{Monster::ARCHER, 5}});
  Stats& archers = Fighting(hero.GetArmy(), 0);
  // A mode that no spell has set, there to show that dispelling leaves such bits alone.
  archers.SetModes(Battle2::MODE_WAITING);
  archers.ApplySpellModes(Spell::HASTE, 2, nullptr);
  archers.ApplySpellModes(Spell::CURSE, 2, nullptr);
  archers.ApplySpellModes(Spell::DISPEL_MAGIC, 2, nullptr);
  EXPECT_FALSE(archers.Modes(Battle2::ALL_SPELL_MODES));
  EXPECT_TRUE(archers.Modes(Battle2::MODE_WAITING));

  archers.ApplySpellModes(Spell::SLOW, 2, nullptr);
  archers.ApplySpellModes(Spell::ANTI_MAGIC, 2, nullptr);
  // The whole mode word is compared: anti-magic has to remove the slow and still keep the waiting
  // bit.
  EXPECT_EQ(archers.GetModes(), Battle2::MODE_WAITING | Battle2::SPELL_ANTI_MAGIC);

  // Defense 3 less one ray: 0; a second ray would go below 0, which counts as 1.
  archers.ApplySpellModes(Spell::DISRUPTING_RAY, 2, nullptr);
  EXPECT_EQ(archers.GetDefense(), 0);
  archers.ApplySpellModes(Spell::DISRUPTING_RAY, 2, nullptr);
  EXPECT_EQ(archers.GetDefense(), 1);
}

// Dispelling clears every spell bit but gives up only one timer; Mirror Image times the image and sets no bit, which
// the spell command does on the image itself.
TEST(TroopSpells, DispelDropsOneTimerAndMirrorImageOnlyTimesTheImage) {
  BattleHero hero(1);
  hero.Troops({{Monster::ARCHER, 5}});
  Stats& archers = Fighting(hero.GetArmy(), 0);
  for (const Spell::spell_t dispel : {Spell::DISPEL_MAGIC, Spell::MASS_DISPEL}) {
    SCOPED_TRACE(Spell(dispel).GetName());
    // The first pass leaves one timer behind, which would spoil the count of two below.
    archers.GetDurations().clear();
    archers.ApplySpellModes(Spell::HASTE, 2, nullptr);
    archers.ApplySpellModes(Spell::CURSE, 3, nullptr);
    ASSERT_EQ(archers.GetDurations().size(), 2u);
    archers.ApplySpellModes(dispel, 2, nullptr);
    EXPECT_FALSE(archers.Modes(Battle2::ALL_SPELL_MODES));
    EXPECT_EQ(archers.GetDurations().size(), 1u);
    // With no spell bit set the dispel ends nothing, so the timer left over from the first one
    // stays.
    archers.ApplySpellModes(dispel, 2, nullptr);
    EXPECT_EQ(archers.GetDurations().size(), 1u) << "nothing left to dispel";
  }

  // Drops the loop's leftover timer, so that the single entry counted below is the image's.
  archers.GetDurations().clear();
  archers.ApplySpellModes(Spell::MIRROR_IMAGE, 4, nullptr);
  EXPECT_EQ(DurationOf(archers, Battle2::MODE_MIRROR_IMAGE), 4);
  EXPECT_FALSE(archers.Modes(Battle2::MODE_MIRROR_IMAGE));
  EXPECT_EQ(archers.GetDurations().size(), 1u);
}

TEST(TroopSpells, DamageByCreatureAndArtifacts) {
  struct Row {
    Monster::monster_t target;
    Spell::spell_t spell;
    std::uint8_t power;
    Artifact::artifact_t caster_artifact;
    Artifact::artifact_t target_artifact;
    // Counted from 0, with the damage halved at each step: chain lightning at power 2 does 80 at
    // place 0 and 20 at place 2.
    std::uint32_t place;  // in a chain
    std::uint32_t damage;
  };
  // Damage per point of power times the power, then changed by creature and artifacts. Fireball at
  // 10 a point and power 5 makes 50, which the golem halves to 25. Lightning at 25 and power 4
  // makes 100, doubled for the air elemental and raised by half by the rod: 300. Cold ray at 20
  // and power 2 makes 40, doubled for the fire elemental, raised by half by the icicle and doubled
  // again by the target's Heart of Fire: 240.
  const Row rows[] = {
      {Monster::IRON_GOLEM, Spell::FIREBALL, 5, Artifact::UNKNOWN, Artifact::UNKNOWN, 0, 25},
      {Monster::AIR_ELEMENTAL, Spell::LIGHTNING_BOLT, 4, Artifact::LIGHTNING_ROD, Artifact::UNKNOWN, 0, 300},
      {Monster::PEASANT, Spell::CHAIN_LIGHTNING, 2, Artifact::UNKNOWN, Artifact::UNKNOWN, 2, 20},
      {Monster::PEASANT, Spell::CHAIN_LIGHTNING, 2, Artifact::LIGHTNING_ROD, Artifact::UNKNOWN, 0, 120},
      {Monster::WATER_ELEMENTAL, Spell::FIREBALL, 2, Artifact::UNKNOWN, Artifact::FIRE_CLOAK, 0, 20},
      {Monster::FIRE_ELEMENTAL, Spell::COLD_RAY, 2, Artifact::EVERCOLD_ICICLE, Artifact::HEART_OF_FIRE, 0, 240},
      {Monster::PEASANT, Spell::COLD_RING, 3, Artifact::UNKNOWN, Artifact::HEART_OF_ICE, 0, 15},
      {Monster::PEASANT, Spell::ARMAGEDDON, 1, Artifact::UNKNOWN, Artifact::BROACH_OF_SHIELDING, 0, 25},
  };
  for (const Row& row : rows) {
    BattleHero caster(1);
    caster.power = row.power;
    if (row.caster_artifact != Artifact::UNKNOWN) caster.Carry(row.caster_artifact);
    BattleHero hero(4);
    if (row.target_artifact != Artifact::UNKNOWN) hero.Carry(row.target_artifact);
    // Even 1000 peasants, at one hit point each, outlast the largest damage in the table, 300, so
    // the size of the stack cuts no result short.
    hero.Troops({{row.target, 1000}});
    Stats& troop = Fighting(hero.GetArmy(), 0);
    Battle2::TargetInfo target{&troop, row.place, 0, false};
    // The power is passed as a number of its own, and the results come back in target.
    troop.ApplySpellDamage(row.spell, row.power, &caster, target);
    EXPECT_EQ(target.damage, row.damage) << Monster(row.target).GetName() << " " << Spell(row.spell).GetName();
    // The stack starts whole, so the creatures killed by this one spell are all of its dead.
    EXPECT_EQ(target.killed, troop.GetDead());
  }
}

TEST(TroopSpells, ApplySpellUsesTheCastersPower) {
  BattleHero caster(1);
  caster.power = 4;
  BattleHero hero(4);
  hero.Troops({{Monster::PEASANT, 100}, {Monster::BLACK_DRAGON, 1}});
  Stats& peasants = Fighting(hero.GetArmy(), 0);
  Battle2::TargetInfo target{&peasants, 0, 0, false};
  EXPECT_TRUE(peasants.ApplySpell(Spell::MAGIC_ARROW, &caster, target));
  // Magic arrow does 10 a point: 4 * 10 = 40. A peasant has one hit point, so 40 of them die.
  EXPECT_EQ(target.damage, 40u);
  EXPECT_EQ(target.killed, 40u);
  // Without a caster the power is 3.
  Battle2::TargetInfo other{&peasants, 0, 0, false};
  EXPECT_TRUE(peasants.ApplySpell(Spell::MAGIC_ARROW, nullptr, other));
  EXPECT_EQ(other.damage, 30u);

  Stats& dragon = Fighting(hero.GetArmy(), 1);
  Battle2::TargetInfo refused{&dragon, 0, 0, false};
  // The dragon takes no magic: ApplySpell reports false and leaves both the target's damage and
  // the stack as they were.
  EXPECT_FALSE(dragon.ApplySpell(Spell::MAGIC_ARROW, &caster, refused));
  EXPECT_EQ(refused.damage, 0u);
  EXPECT_EQ(dragon.GetCount(), 1u);
}

TEST(TroopSpells, SpellDamageEndsBlindness) {
  BattleHero hero(4);
  hero.Troops({{Monster::PEASANT, 100}});
  Stats& peasants = Fighting(hero.GetArmy(), 0);
  peasants.ApplySpellModes(Spell::BLIND, 3, nullptr);
  Battle2::TargetInfo target{&peasants, 0, 0, false};
  // Power 1 does 10 damage, so 90 peasants live on to show the change of modes.
  peasants.ApplySpellDamage(Spell::MAGIC_ARROW, 1, nullptr, target);
  EXPECT_FALSE(peasants.Modes(Battle2::SPELL_BLIND));
  // Waking does not give the turn back: the stack counts as having moved.
  EXPECT_TRUE(peasants.Modes(Battle2::MODE_MOVED));
}

TEST(TroopSpells, CureLiftsBadSpellsAndHealsTheLiving) {
  BattleHero hero(1);
  hero.Troops({{Monster::ARCHER, 5}});
  Stats& archers = Fighting(hero.GetArmy(), 0);
  archers.ApplySpellModes(Spell::CURSE, 3, nullptr);
  archers.ApplySpellModes(Spell::HASTE, 3, nullptr);
  archers.TakeDamage(12);                                             // 38 of 50: four creatures
  // For Cure the result counts hit points; for the resurrections in the next test it counts
  // creatures.
  EXPECT_EQ(archers.ApplySpellRestore(Spell::CURE, 3, nullptr), 2u);  // only up to the four living ones
  EXPECT_EQ(archers.GetHitPoints(), 40u);
  EXPECT_EQ(archers.GetCount(), 4u);
  EXPECT_FALSE(archers.Modes(Battle2::SPELL_CURSE));
  EXPECT_TRUE(archers.Modes(Battle2::SPELL_HASTE));
  // The curse's timer went with its bit; the one left is the haste's.
  EXPECT_EQ(archers.GetDurations().size(), 1u);
}

TEST(TroopSpells, ResurrectionsBringCreaturesBackForTheBattleOrForGood) {
  BattleHero caster(1);
  caster.Carry(Artifact::ANKH);
  BattleHero hero(1);
  hero.Troops({{Monster::ARCHER, 20}, {Monster::ARCHER, 20}});
  Stats& kept = Fighting(hero.GetArmy(), 0);
  Stats& lent = Fighting(hero.GetArmy(), 1);
  // 20 archers at 10 hit points hold 200, so this wipes out the stack, and the next line does the
  // same to the other.
  kept.TakeDamage(200);
  lent.TakeDamage(200);
  ASSERT_FALSE(kept.isValid());
  // Set by hand, so that the idle state checked below has to come from the resurrection.
  kept.StartAnimation(Battle2::AS_KILL);

  EXPECT_EQ(kept.ApplySpellRestore(Spell::RESURRECT_TRUE, 1, nullptr), 5u);  // 50 points
  EXPECT_EQ(kept.GetDead(), 15u);
  EXPECT_EQ(kept.GetAnimationState(), Battle2::AS_IDLE);
  EXPECT_EQ(lent.ApplySpellRestore(Spell::RESURRECT, 1, &caster), 10u);  // doubled by the Ankh
  // The ten lent archers fight again but still count as dead, whereas the true resurrection took
  // its five off the dead.
  EXPECT_EQ(lent.GetDead(), 20u);

  hero.GetArmy().BattleQuit();
  // What stays after the battle is the starting count less the dead: 20 - 15 = 5 here and 20 - 20
  // = 0 for the lent stack.
  EXPECT_EQ(hero.GetArmy().GetTroop(0).GetCount(), 5u);
  EXPECT_EQ(hero.GetArmy().GetTroop(1).GetCount(), 0u);
}

TEST(TroopSpells, ARaisedStackLeavesTheGraveyard) {
  Field field({Army::Troop(Monster(Monster::ARCHER), 20)}, {Army::Troop(Monster(Monster::PEASANT), 5)});
  Battle2::Battlefield& arena = field.Build();
  Stats& archers = field.A(0);
  // Noted while the stack still stands, since the graveyard is searched by cell.
  const std::uint16_t cell = archers.GetPosition();
  archers.TakeDamage(1000);
  ASSERT_EQ(arena.GetLastTroopFromGraveyard(cell), &archers);
  // Power 2 gives 2 * 50 = 100 points, enough for ten archers.
  EXPECT_EQ(archers.ApplySpellRestore(Spell::RESURRECT_TRUE, 2, nullptr), 10u);
  EXPECT_TRUE(archers.isValid());
  EXPECT_EQ(arena.GetLastTroopFromGraveyard(cell), nullptr) << "a living stack lies in no grave";
}
