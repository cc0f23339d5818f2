/*
 * Checks the places that restore spell points or teach spells: the spring, the well, the three
 * shrines and the Pyramid. A shrine or Pyramid is given its spell's number as a quantity, and
 * learning it takes a spell book and, for the higher circles, enough Wisdom. The spring and the
 * well mark the hero, a shrine marks the kingdom, and the Pyramid marks the kingdom when won and
 * the hero when he finds it empty. Red's visits call ActOnPyramid directly, since ActOnObject
 * leaves a computer hero to the computer.
 */
#include "actions/spell_objects.h"

#include "action_fixture.h"
#include "actions/object_actions.h"
#include "rules/payments.h"
#include "rules/skill.h"
#include "rules/spell.h"

namespace {

// Blue, at the controls, visits the object at (6, 5); red, a computer, fights at the Pyramid without a screen.
class SpellObjects : public ActionTest {
 protected:
  // Returns the first valid spell of the level, or a default Spell if there is none. The counter
  // is an int because a std::uint8_t would wrap after 255 and never reach 256.
  static Spell OfLevel(std::uint8_t level) {
    for (int id = Spell::NONE + 1; id < 256; ++id)
      if (const Spell spell(static_cast<std::uint8_t>(id)); spell.isValid() && spell.Level() == level) return spell;
    return Spell();
  }
  static void Wisdom(Heroes& hero, std::uint8_t level) {
    // Clearing comes first, so a level of zero leaves the hero without Wisdom.
    hero.GetSecondarySkills().clear();
    if (level) hero.LearnSecondarySkill(Skill::Secondary(Skill::Secondary::WISDOM, level));
  }
};

}  // namespace

TEST_F(SpellObjects, TheSpringDoublesSpellPointsOnceAWeekAtAnySpring) {
  const std::uint16_t max = blue_->GetMaxSpellPoints();
  // With a maximum of zero, twice and three times it would be equal and the checks would prove
  // nothing.
  ASSERT_GT(max, 0);
  Put(6, 5, MP2::OBJ_ARTESIANSPRING);
  // A hero already at twice his maximum is told so and stays unmarked, which keeps the week's
  // drink for later.
  blue_->SetSpellPoints(static_cast<std::uint16_t>(2 * max));
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(Shown("A drink at the spring is"));
  EXPECT_FALSE(blue_->isVisited(MP2::OBJ_ARTESIANSPRING, Visit::LOCAL));

  blue_->SetSpellPoints(static_cast<std::uint16_t>(3 * max));  // above twice comes down to twice
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_EQ(blue_->GetSpellPoints(), 2 * max);
  EXPECT_TRUE(blue_->isVisited(MP2::OBJ_ARTESIANSPRING, Visit::LOCAL));

  for (const bool separately : {false, true}) {
    SCOPED_TRACE(separately);
    if (separately) Settings::Get().ExtSetModes(Settings::WORLD_ARTESIAN_SPRING_SEPARATELY);
    Put(7, 7, MP2::OBJ_ARTESIANSPRING);
    // At zero points the refusal can only come from the week's mark, and with either setting the
    // other spring refuses.
    blue_->SetSpellPoints(0);
    DrawnText::Clear();
    Press({SDLK_RETURN});
    blue_->ActOnObject(At(7, 7));
    EXPECT_TRUE(Shown("The spring only refills once"));
    EXPECT_EQ(blue_->GetSpellPoints(), 0);
  }
  Settings::Get().ExtResetModes(Settings::WORLD_ARTESIAN_SPRING_SEPARATELY);
}

TEST_F(SpellObjects, TheWellFillsToTheMaximumOnceADay) {
  const std::uint16_t max = blue_->GetMaxSpellPoints();
  Put(6, 5, MP2::OBJ_MAGICWELL);
  // Seven above the maximum does not count as full: the visit brings the points down to it and
  // uses up the day's drink.
  blue_->SetSpellPoints(static_cast<std::uint16_t>(max + 7));
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_EQ(blue_->GetSpellPoints(), max);
  EXPECT_TRUE(blue_->isVisited(MP2::OBJ_MAGICWELL, Visit::LOCAL));

  // Full, the hero hears about the maximum first, even after today's drink.
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(Shown("A drink at the well is"));

  // Below the maximum he now meets the mark, and the points stay at 1.
  blue_->SetSpellPoints(1);
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(Shown("A second drink at the well"));
  EXPECT_EQ(blue_->GetSpellPoints(), 1);
}

TEST_F(SpellObjects, ShrinesTeachTheirSpellToHeroesWithABookAndTheWisdom) {
  struct Case {
    const char* what;
    std::uint8_t level;
    bool book;
    std::uint8_t wisdom;
    bool learns;
    const char* shown;
  };
  // clang-format off
  const Case cases[] = {
    // what                        level  book   wisdom                  learns  shown
    {"first circle",               1,     true,  Skill::Level::NONE,     true,   "You come across a small shrine"},
    {"second circle",              2,     true,  Skill::Level::NONE,     true,   "You come across an ornate shrine"},
    {"third circle, basic wisdom", 3,     true,  Skill::Level::BASIC,    true,   "You come across a lavish shrine"},
    {"third circle, no wisdom",    3,     true,  Skill::Level::NONE,     false,  "Unfortunately, you do not"},
    {"no book",                    1,     false, Skill::Level::NONE,     false,  "Unfortunately, you have no"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Heroes* hero = Place(static_cast<Heroes::heroes_t>(Heroes::MAXIMUS + (&c - cases)), Color::BLUE, Point(8, 8));
    Wisdom(*hero, c.wisdom);
    // A new bag takes away any spell book, so only the row decides whether he has one.
    hero->GetArtifactBag() = ArtifactBag();
    if (c.book) hero->GiveSpellBook();
    world.GetKingdom(Color::BLUE).GetVisitedObjects().clear();
    DrawnText::Clear();
    const Spell spell = OfLevel(c.level);
    Put(9, 8, c.level == 1 ? MP2::OBJ_SHRINE1 : c.level == 2 ? MP2::OBJ_SHRINE2 : MP2::OBJ_SHRINE3, spell.GetID());
    Press({SDLK_RETURN});
    hero->ActOnObject(At(9, 8));
    EXPECT_TRUE(Shown(c.shown));
    EXPECT_EQ(hero->HasSpell(spell, true), c.learns);
    // The kingdom marks the shrine even when the hero learns nothing.
    EXPECT_TRUE(world.GetKingdom(Color::BLUE).isVisited(At(9, 8), Tile(9, 8).GetObject()));
    if (c.learns) {
      // A second visit finds the spell known.
      Press({SDLK_RETURN});
      hero->ActOnObject(At(9, 8));
      EXPECT_TRUE(Shown("Unfortunately, you already"));
    }
    hero->SetFreeman(Heroes::FREEMAN_DISMISS);
  }
}

TEST_F(SpellObjects, AShrineOfAnotherCircleSaysNothingAndIsNotMarked) {
  for (const std::uint8_t level : {std::uint8_t{4}, std::uint8_t{5}, std::uint8_t{0}}) {
    SCOPED_TRACE(int(level));
    // A shrine of the first circle is given a spell of level 4 or 5, or none; no key is queued
    // because no message comes.
    Put(6, 5, MP2::OBJ_SHRINE1, std::uint8_t{level ? OfLevel(level).GetID() : Spell::NONE});
    blue_->ActOnObject(At(6, 5));
    EXPECT_FALSE(world.GetKingdom(Color::BLUE).isVisited(At(6, 5), MP2::OBJ_SHRINE1));
  }
}

TEST_F(SpellObjects, WithTheOptionAShrineSellsTheBookAndTeachesAtOnce) {
  Settings::Get().ExtSetModes(Settings::WORLD_BUY_SPELL_BOOK_FROM_SHRINE);
  // The kingdom gets exactly the price of the book at this shrine, so empty funds at the end show
  // it was paid.
  world.GetKingdom(Color::BLUE).AddFunds(Payments::BuySpellBook(2));
  const Spell spell = OfLevel(2);
  Put(6, 5, MP2::OBJ_SHRINE2, spell.GetID());
  Press({SDLK_RETURN, SDLK_RETURN});  // buy the book, then the spell
  blue_->ActOnObject(At(6, 5));
  Settings::Get().ExtResetModes(Settings::WORLD_BUY_SPELL_BOOK_FROM_SHRINE);
  EXPECT_TRUE(blue_->HasSpellBook());
  EXPECT_TRUE(blue_->HasSpell(spell, true));
  EXPECT_EQ(FundsOf(Color::BLUE), Funds());
}

TEST_F(SpellObjects, APyramidIsWonOnceAndThenBringsBadLuck) {
  Settings::Get().SetCurrentColor(Color::RED);
  const Spell spell = OfLevel(5);
  Maps::Tiles& pyramid = Put(13, 12, MP2::OBJ_PYRAMID, spell.GetID(), 1);
  ASSERT_TRUE(pyramid.HasGuardians());
  // Escape declines the fight, so the guardians stay.
  Press({SDLK_ESCAPE});
  ActOnPyramid(*red_, MP2::OBJ_PYRAMID, At(13, 12));
  EXPECT_TRUE(pyramid.HasGuardians());

  // Won without a book: the experience, an empty pyramid, no spell.
  red_->GetArmy().Clear();
  // This army has to beat the guardians; the checks below depend on the win.
  red_->GetArmy().JoinTroop(Monster(Monster::BLACK_DRAGON), 60);
  const std::uint32_t experience = red_->GetExperience();
  Press({SDLK_RETURN, SDLK_RETURN});
  ActOnPyramid(*red_, MP2::OBJ_PYRAMID, At(13, 12));
  EXPECT_TRUE(Shown("Unfortunately, you have no"));
  EXPECT_GT(red_->GetExperience(), experience);
  EXPECT_FALSE(pyramid.HasGuardians());
  EXPECT_EQ(pyramid.GetQuantity1(), 0);
  EXPECT_TRUE(world.GetKingdom(Color::RED).isVisited(At(13, 12), MP2::OBJ_PYRAMID));
  // The winner himself carries no mark yet, so his next visit, to the empty Pyramid, can still
  // cost him luck.
  EXPECT_FALSE(red_->isVisited(MP2::OBJ_PYRAMID, Visit::LOCAL));

  const std::int8_t luck = red_->GetLuck();
  Press({SDLK_RETURN});
  ActOnPyramid(*red_, MP2::OBJ_PYRAMID, At(13, 12));
  EXPECT_TRUE(Shown("Routine exploration reveals"));
  EXPECT_TRUE(red_->isVisited(MP2::OBJ_PYRAMID, Visit::LOCAL));
  EXPECT_EQ(red_->GetLuck(), luck - 2);
}

TEST_F(SpellObjects, OnlyExpertWisdomLearnsThePyramidsSpell) {
  Settings::Get().SetCurrentColor(Color::RED);
  const Spell spell = OfLevel(5);
  // Advanced comes first: after the Expert round red would already know the spell, and the failing
  // case could not be seen.
  for (const std::uint8_t wisdom : {std::uint8_t{Skill::Level::ADVANCED}, std::uint8_t{Skill::Level::EXPERT}}) {
    SCOPED_TRACE(int(wisdom));
    Wisdom(*red_, wisdom);
    red_->GiveSpellBook();
    red_->GetArmy().Clear();
    red_->GetArmy().JoinTroop(Monster(Monster::BLACK_DRAGON), 60);
    // A win empties the Pyramid, so each round puts a full one back.
    Put(13, 12, MP2::OBJ_PYRAMID, spell.GetID(), 1);
    Press({SDLK_RETURN, SDLK_RETURN});
    ActOnPyramid(*red_, MP2::OBJ_PYRAMID, At(13, 12));
    EXPECT_EQ(red_->HasSpell(spell, true), wisdom == Skill::Level::EXPERT);
  }
}
