/*
 * Checks how a mage guild is filled with random spells and how a hero learns from it. Init draws
 * the spells for a race, with or without a library; GetSpells then takes the guild level, the
 * library flag and the spell level, and returns that level's list. Since the draws come from rand,
 * each test sets the seed before Init, and shares are judged over many guilds.
 */
#include "rules/mage_guild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "rules/race.h"
#include "rules/skill.h"
#include "rules/test_commander.h"

namespace {

// Prints the seed as well, so that the output of a failing run tells which sequence was used.
void Seed(unsigned seed) {
  std::printf("random seed %u\n", seed);
  std::srand(seed);
}

int Adventure(const SpellList& spells) {
  return std::count_if(spells.begin(), spells.end(), [](const Spell& spell) { return spell.isAdventure(); });
}

TEST(MageGuild, EveryLevelHoldsItsShareOfSpells) {
  Seed(1234);
  int adventure_fifth = 0;
  for (int i = 0; i < 300; ++i) {
    MageGuild guild;
    guild.Init(Race::KNIGHT, false);
    const SpellList fifth = guild.GetSpells(5, false, 5);
    ASSERT_EQ(fifth.size(), 1u);
    adventure_fifth += Adventure(fifth);
    EXPECT_EQ(guild.GetSpells(5, false, 4).size(), 2u);
    EXPECT_EQ(guild.GetSpells(5, false, 3).size(), 2u);
    EXPECT_EQ(guild.GetSpells(5, false, 2).size(), 3u);
    EXPECT_EQ(guild.GetSpells(5, false, 1).size(), 3u);
    for (uint8_t level = 1; level <= 4; ++level) {
      const SpellList spells = guild.GetSpells(5, false, level);
      // Levels 1 to 4 hold exactly one adventure spell in each guild; only the top level leaves it
      // to chance, which is why it is summed up separately.
      EXPECT_EQ(Adventure(spells), 1) << int(level);
      EXPECT_TRUE(std::all_of(spells.begin(), spells.end(), [=](const Spell& spell) { return spell.isLevel(level); }));
    }
    // Asking for the library's spells in a guild initialised without one adds nothing.
    EXPECT_TRUE(guild.GetSpells(5, true, 3) == guild.GetSpells(5, false, 3));
  }
  // Four guilds in ten have an adventure spell at the top.
  EXPECT_NEAR(adventure_fifth / 300.0, 0.4, 0.08);
}

TEST(MageGuild, NecromancerGuildsHoldOnlyTheirRaceSpells) {
  Seed(4321);
  for (int i = 0; i < 200; ++i) {
    MageGuild guild;
    guild.Init(Race::NECROMANCER, true);
    for (uint8_t level = 1; level <= 4; ++level)
      for (const Spell& spell : guild.GetSpells(5, true, level))
        ASSERT_TRUE(spell.isRaceCompatible(Race::NECROMANCER)) << spell.GetName();
  }
}

TEST(MageGuild, LibraryAddsOneSpellPerLevelSorted) {
  Seed(99);
  MageGuild guild;
  guild.Init(Race::WIZARD, true);
  for (uint8_t level = 1; level <= 5; ++level) {
    const SpellList with = guild.GetSpells(5, true, level);
    EXPECT_EQ(with.size(), guild.GetSpells(5, false, level).size() + 1) << int(level);
    EXPECT_TRUE(std::is_sorted(with.begin(), with.end()));
  }
  EXPECT_EQ(guild.GetSpells(5, true, 2).size(), 4u);
  // A level 3 guild offers nothing of level 4, even though Init has already drawn those spells.
  EXPECT_TRUE(guild.GetSpells(3, true, 4).empty());
  EXPECT_FALSE(guild.GetSpells(3, true, 3).empty());
}

TEST(MageGuild, SameDrawsGiveTheSameGuild) {
  MageGuild first, second;
  Seed(777);
  first.Init(Race::SORCERESS, true);
  // The same seed must be set again directly before the second Init, as the first one has used up
  // part of the sequence.
  Seed(777);
  second.Init(Race::SORCERESS, true);
  for (uint8_t level = 1; level <= 5; ++level)
    EXPECT_EQ(first.GetSpells(5, true, level), second.GetSpells(5, true, level));
}

TEST(MageGuild, HeroLearnsOnlyWhatWisdomAllowsAndNothingWithoutABook) {
  Seed(31);
  MageGuild guild;
  guild.Init(Race::WIZARD, false);
  TestCommander hero(HeroBase::TYPE_HEROES, Race::KNIGHT);
  guild.EducateHero(hero, 5, false);
  EXPECT_FALSE(hero.HasSpell(guild.GetSpells(5, false, 1).front(), true));

  ASSERT_TRUE(hero.GiveSpellBook());
  guild.EducateHero(hero, 5, false);
  // Without the Wisdom skill the hero takes in levels 1 and 2 only; the higher spells are skipped,
  // not refused as a whole.
  for (uint8_t level = 1; level <= 5; ++level)
    for (const Spell& spell : guild.GetSpells(5, false, level))
      EXPECT_EQ(hero.HasSpell(spell, true), level <= 2) << spell.GetName();

  hero.SetSkill(Skill::Secondary::WISDOM, Skill::Level::EXPERT);
  // Teaching can be repeated after the skill has grown, and it then adds what was left out before.
  guild.EducateHero(hero, 5, false);
  for (const Spell& spell : guild.GetSpells(5, false, 5)) EXPECT_TRUE(hero.HasSpell(spell, true)) << spell.GetName();
}

}  // namespace
