/*
 * Asks a troop how strongly it resists a spell, in percent, and then whether a given hero may cast
 * that spell on it. The troops come from a BattleHero's army with no battlefield built, so the
 * answers rest on the troop, the caster, carried artifacts and the settings. A result of 100 means
 * the spell has no effect and 0 that nothing holds it off. Option guards must be in place before a
 * question that depends on a setting.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_hero.h"
#include "battle/option_guard.h"
#include "battle/stats.h"
#include "rules/spell.h"

using Battle2::Stats;

namespace {
// Builds a new hero and troop for each call, so the troop is unhurt and free of spells whatever
// was asked before. The percent is returned by value, as the hero and its army end with the call.
std::uint32_t Resistance(Monster::monster_t monster, std::uint32_t count, Spell::spell_t spell,
                         std::uint8_t power = 3) {
  BattleHero hero(1);
  hero.Troops({{monster, count}});
  return Fighting(hero.GetArmy(), 0).GetSpellResistance(spell, power);
}
}  // namespace

TEST(SpellResistance, ByCreatureAndSpell) {
  struct Row {
    Monster::monster_t monster;
    Spell::spell_t spell;
    std::uint32_t percent;
  };
  // Several rows mark where a rule stops. A Dwarf has 25 against Fireball but 0 against Haste,
  // which is no harm to it, and Holy Word reaches a Skeleton but not a Peasant. A Black Dragon
  // keeps out even Bless.
  const Row rows[] = {
      {Monster::SKELETON, Spell::BLIND, 100},
      {Monster::EARTH_ELEMENTAL, Spell::BERSERKER, 100},
      {Monster::GIANT, Spell::PARALYZE, 100},
      {Monster::TITAN, Spell::BLIND, 100},
      {Monster::SKELETON, Spell::BLESS, 100},
      {Monster::PEASANT, Spell::HOLY_WORD, 100},
      {Monster::SKELETON, Spell::HOLY_WORD, 0},
      {Monster::CRUSADER, Spell::MASS_CURSE, 100},
      {Monster::CRUSADER, Spell::SLOW, 0},
      {Monster::DWARF, Spell::FIREBALL, 25},
      {Monster::BATTLE_DWARF, Spell::SLOW, 25},
      {Monster::DWARF, Spell::HASTE, 0},
      {Monster::PHOENIX, Spell::COLD_RING, 100},
      {Monster::PHOENIX, Spell::MAGIC_ARROW, 0},
      {Monster::BLACK_DRAGON, Spell::BLESS, 100},
      {Monster::GREEN_DRAGON, Spell::MAGIC_ARROW, 100},
      {Monster::EARTH_ELEMENTAL, Spell::METEOR_SHOWER, 100},
      {Monster::AIR_ELEMENTAL, Spell::METEOR_SHOWER, 100},
      {Monster::FIRE_ELEMENTAL, Spell::FIREBLAST, 100},
      {Monster::WATER_ELEMENTAL, Spell::COLD_RAY, 100},
      {Monster::WATER_ELEMENTAL, Spell::FIREBALL, 0},
      {Monster::ARCHMAGE, Spell::FIREBALL, 0},
      // Nothing to do: an unhurt troop without spells needs neither cure nor dispel nor life.
      {Monster::PEASANT, Spell::CURE, 100},
      {Monster::PEASANT, Spell::DISPEL_MAGIC, 100},
      {Monster::PEASANT, Spell::RESURRECT, 100},
      {Monster::SKELETON, Spell::CURE, 100},
      {Monster::SKELETON, Spell::ANIMATE_DEAD, 100},
  };
  // The guards are named so that they live to the end of the test; an unnamed temporary would be
  // gone after its own line. With the Archmage option on, harmful spells would meet 20 and not the
  // 0 of the table.
  const OptionGuard archmage(Settings::BATTLE_ARCHMAGE_RESIST_BAD_SPELLS, false);
  const OptionGuard same_magic(Settings::BATTLE_MAGIC_TROOP_RESIST, false);
  for (const Row& row : rows)
    EXPECT_EQ(Resistance(row.monster, 10, row.spell), row.percent)
        << Monster(row.monster).GetName() << " " << Spell(row.spell).GetName();
}

TEST(SpellResistance, RestoringSpellsNeedSomethingToRestore) {
  BattleHero hero(1);
  hero.Troops({{Monster::ARCHER, 10}});
  Stats& archers = Fighting(hero.GetArmy(), 0);
  // The curse gives Cure and Dispel Magic something to lift, but not Resurrect, which stays at 100
  // until hit points are missing.
  archers.ApplySpellModes(Spell::CURSE, 2, nullptr);
  EXPECT_EQ(archers.GetSpellResistance(Spell::CURE, 3), 0u);
  EXPECT_EQ(archers.GetSpellResistance(Spell::DISPEL_MAGIC, 3), 0u);
  EXPECT_EQ(archers.GetSpellResistance(Spell::RESURRECT, 3), 100u);
  // An Archer has 10 hit points, so 5 damage kills nobody: a wound alone is enough to restore.
  archers.TakeDamage(5);
  EXPECT_EQ(archers.GetSpellResistance(Spell::RESURRECT_TRUE, 3), 0u);
}

TEST(SpellResistance, HypnotizeHasAHitPointLimitForEveryCreature) {
  // Power 4 reaches 100 hit points: 10 Archers but not one more hit point.
  EXPECT_EQ(Resistance(Monster::ARCHER, 10, Spell::HYPNOTIZE, 4), 0u);
  BattleHero hero(1);
  // Eleven Archers have 110 hit points, and 110 - 9 = 101 is just one over the limit.
  hero.Troops({{Monster::ARCHER, 11}});
  Stats& archers = Fighting(hero.GetArmy(), 0);
  archers.TakeDamage(9);  // 101 hit points
  EXPECT_EQ(archers.GetSpellResistance(Spell::HYPNOTIZE, 4), 100u);

  // The partial resistances come after the limit: a big stack of Dwarves is never hypnotized.
  EXPECT_EQ(Resistance(Monster::DWARF, 100, Spell::HYPNOTIZE, 4), 100u);
  // Within the limit the creature's own resistance answers: 25 for the Dwarves here and 20 for a
  // single Archmage below, once its option is on.
  EXPECT_EQ(Resistance(Monster::DWARF, 5, Spell::HYPNOTIZE, 4), 25u);
  const OptionGuard archmage(Settings::BATTLE_ARCHMAGE_RESIST_BAD_SPELLS, true);
  EXPECT_EQ(Resistance(Monster::ARCHMAGE, 100, Spell::HYPNOTIZE, 4), 100u);
  EXPECT_EQ(Resistance(Monster::ARCHMAGE, 1, Spell::HYPNOTIZE, 4), 20u);
}

TEST(SpellResistance, OptionsForMagicalCreatures) {
  {
    // With this option on, a Unicorn has 20 against Blind and a Medusa 20 against Stone. The block
    // ends the guard before the next one sets the same option, so the two never overlap.
    const OptionGuard same_magic(Settings::BATTLE_MAGIC_TROOP_RESIST, true);
    EXPECT_EQ(Resistance(Monster::UNICORN, 1, Spell::BLIND), 20u);
    EXPECT_EQ(Resistance(Monster::MEDUSA, 1, Spell::STONE), 20u);
  }
  const OptionGuard same_magic(Settings::BATTLE_MAGIC_TROOP_RESIST, false);
  EXPECT_EQ(Resistance(Monster::UNICORN, 1, Spell::BLIND), 0u);
  const OptionGuard archmage(Settings::BATTLE_ARCHMAGE_RESIST_BAD_SPELLS, true);
  // The Archmage option works against harmful spells only: 20 for Lightning Bolt, 0 for Bless.
  EXPECT_EQ(Resistance(Monster::ARCHMAGE, 1, Spell::LIGHTNING_BOLT), 20u);
  EXPECT_EQ(Resistance(Monster::ARCHMAGE, 1, Spell::BLESS), 0u);
}

TEST(AllowSpell, SidesImmunityAndProtectiveArtifacts) {
  BattleHero caster(1);
  caster.power = 2;
  BattleHero enemy(4);
  enemy.Troops({{Monster::ARCHER, 5}});
  caster.Troops({{Monster::ARCHER, 5}});
  Stats& theirs = Fighting(enemy.GetArmy(), 0);
  Stats& ours = Fighting(caster.GetArmy(), 0);

  // The same caster faces its own troop and an enemy one, and the heroes' colours 1 and 4 keep
  // them apart: Bless is let through to the first alone, Curse to the second alone.
  EXPECT_TRUE(ours.AllowSpell(Spell::BLESS, &caster));
  EXPECT_FALSE(theirs.AllowSpell(Spell::BLESS, &caster));
  EXPECT_TRUE(theirs.AllowSpell(Spell::CURSE, &caster));
  EXPECT_FALSE(ours.AllowSpell(Spell::CURSE, &caster));
  // Without a caster the power is 0: no Hypnotize at all.
  EXPECT_FALSE(theirs.AllowSpell(Spell::HYPNOTIZE, nullptr));

  // The target's hero carries the pendant, so it is the receiving side that is protected. Slow
  // still passes, which shows that the block is tied to certain spells.
  enemy.Carry(Artifact::HOLY_PENDANT);
  std::string message;
  EXPECT_FALSE(theirs.AllowSpell(Spell::MASS_CURSE, &caster, &message));
  EXPECT_EQ(message, "The Holy Pendant artifact is in effect for this battle, disabling Mass Curse spell.");
  EXPECT_TRUE(theirs.AllowSpell(Spell::SLOW, &caster));

  enemy.Carry(Artifact::WAND_OF_NEGATION);
  // Haste comes first because Dispel Magic is refused on a troop without spells anyway. With
  // something to remove, the refusal must come from the wand, which stops the single dispel but
  // not the mass one.
  theirs.ApplySpellModes(Spell::HASTE, 2, nullptr);
  EXPECT_FALSE(theirs.AllowSpell(Spell::DISPEL_MAGIC, nullptr));
  EXPECT_TRUE(theirs.AllowSpell(Spell::MASS_DISPEL, nullptr));
}

TEST(AllowSpell, AntiMagicAndMirrors) {
  BattleHero hero(1);
  hero.Troops({{Monster::ARCHER, 5}});
  Stats& archers = Fighting(hero.GetArmy(), 0);
  archers.SetModes(Battle2::MODE_MIRROR_OWNER);
  EXPECT_FALSE(archers.AllowSpell(Spell::MIRROR_IMAGE, nullptr));
  EXPECT_FALSE(archers.AllowSpell(Spell::ANTI_MAGIC, nullptr));
  EXPECT_TRUE(archers.AllowSpell(Spell::HASTE, nullptr));
  // The owner mode is taken off so that the refusals below come from Anti-Magic alone. Dispel
  // Magic is refused as well, so it cannot be used to lift Anti-Magic.
  archers.ResetModes(Battle2::MODE_MIRROR_OWNER);
  archers.ApplySpellModes(Spell::ANTI_MAGIC, 2, nullptr);
  EXPECT_FALSE(archers.AllowSpell(Spell::HASTE, nullptr));
  EXPECT_FALSE(archers.AllowSpell(Spell::DISPEL_MAGIC, nullptr));
}
