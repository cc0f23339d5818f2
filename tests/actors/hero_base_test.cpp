/*
 * Checks the rules for spells that heroes and captains share: which levels enter the book, what
 * can be learnt from another hero, and when the spell points suffice. TestCommander stands in as a
 * concrete HeroBase whose skills and points are set directly. Spells are chosen by level through
 * OfLevel, so the tests do not depend on particular spells.
 */
#include "actors/hero_base.h"

#include <gtest/gtest.h>

#include "rules/artifact.h"
#include "rules/skill.h"
#include "rules/spell.h"
#include "rules/test_commander.h"

namespace {
// The first spell of a level.
Spell OfLevel(std::uint8_t level) {
  // Tries ids 1 to 65 and returns the lowest match; a level without spells gives a default Spell.
  for (std::uint8_t id = 1; id < 66; ++id)
    if (Spell(id).Level() == level) return Spell(id);
  return Spell();
}
}  // namespace

TEST(HeroBase, WisdomDecidesWhichSpellsGoIntoTheBook) {
  TestCommander hero;
  hero.SetSkill(Skill::Secondary::WISDOM, Skill::Level::BASIC);
  ASSERT_TRUE(hero.GiveSpellBook());
  // A second book is refused, so the return value tells whether one was really added.
  EXPECT_FALSE(hero.GiveSpellBook());
  hero.AddSpellToBook(OfLevel(2));
  hero.AddSpellToBook(OfLevel(3));
  // Basic Wisdom reaches level 3, so this spell is dropped silently.
  hero.AddSpellToBook(OfLevel(4));
  EXPECT_TRUE(hero.HasSpell(OfLevel(2), true));
  EXPECT_TRUE(hero.HasSpell(OfLevel(3), true));
  EXPECT_FALSE(hero.HasSpell(OfLevel(4), true));
  // The second argument skips the Wisdom check, so level 5 goes in despite the basic skill.
  hero.AddSpellToBook(OfLevel(5), true);
  EXPECT_TRUE(hero.HasSpell(OfLevel(5), true));
}

TEST(HeroBase, ACaptainLearnsOnlyTheFirstTwoLevels) {
  TestCommander captain(HeroBase::TYPE_CAPTAIN);
  captain.GiveSpellBook();
  SpellList shelf;
  for (std::uint8_t level = 1; level <= 5; ++level) shelf.Append(OfLevel(level));
  // The shelf is filtered spell by spell: levels 3 to 5 are left out without losing 1 and 2.
  captain.AddSpellsToBook(shelf);
  for (std::uint8_t level = 1; level <= 5; ++level) EXPECT_EQ(captain.HasSpell(OfLevel(level), true), level <= 2);
}

TEST(HeroBase, SpellsNeedTheBook) {
  TestCommander hero;
  // The spell is stored although there is no book yet, but HasSpell hides it. Giving the book
  // later reveals it without adding it again.
  hero.AddSpellToBook(OfLevel(1));
  EXPECT_FALSE(hero.HasSpellBook());
  EXPECT_FALSE(hero.HasSpell(OfLevel(1)));
  hero.GiveSpellBook();
  EXPECT_TRUE(hero.HasSpell(OfLevel(1)));
  EXPECT_EQ(hero.GetArtifactBag()[0], Artifact(Artifact::MAGIC_BOOK));
}

TEST(HeroBase, EagleEyeDecidesWhatMayBeLearntFromAnotherHero) {
  TestCommander hero;
  EXPECT_FALSE(hero.CanTeachSpell(OfLevel(1)));
  hero.SetSkill(Skill::Secondary::EAGLE_EYE, Skill::Level::ADVANCED);
  EXPECT_TRUE(hero.CanTeachSpell(OfLevel(2)));
  EXPECT_TRUE(hero.CanTeachSpell(OfLevel(3)));
  // Advanced Eagle Eye ends at level 3 and Expert at level 4; level 5 stays out of reach even for
  // an expert.
  EXPECT_FALSE(hero.CanTeachSpell(OfLevel(4)));
  hero.SetSkill(Skill::Secondary::EAGLE_EYE, Skill::Level::EXPERT);
  EXPECT_TRUE(hero.CanTeachSpell(OfLevel(4)));
  EXPECT_FALSE(hero.CanTeachSpell(OfLevel(5)));
}

TEST(HeroBase, SpellPointsCoverTheCost) {
  TestCommander hero;
  const Spell spell = OfLevel(1);
  // The cost is asked for this hero. Exactly the cost is enough, and one point less is not.
  hero.SetSpellPoints(static_cast<std::uint16_t>(spell.SpellPoint(&hero)));
  EXPECT_TRUE(hero.HasSpellPoints(spell));
  hero.SetSpellPoints(static_cast<std::uint16_t>(spell.SpellPoint(&hero) - 1));
  EXPECT_FALSE(hero.HasSpellPoints(spell));
}

TEST(HeroBase, DefaultsOfARace) {
  const TestCommander knight(HeroBase::TYPE_HEROES, Race::KNIGHT);
  EXPECT_FALSE(knight.HasSpellBook());
  // Type matters as well as race: a Knight captain starts with a book, a Knight hero does not.
  const TestCommander captain(HeroBase::TYPE_CAPTAIN, Race::KNIGHT);
  EXPECT_TRUE(captain.HasSpellBook());

  const TestCommander wizard(HeroBase::TYPE_HEROES, Race::WIZARD);
  ASSERT_TRUE(wizard.HasSpellBook());
  EXPECT_TRUE(wizard.HasSpell(Skill::GetInitialSpell(Race::WIZARD), true));
}
