/*
 * Tests how two meeting heroes exchange spells through Eagle Eye. Scholar hires a hero stripped
 * down to given skills, a magic book and given spells, ScholarAction runs the exchange, and Knows
 * looks into the spell books afterwards. The fixture turns the global option on before a test and
 * off after it. When the blue heroes exchange something, a message opens that a queued Return must
 * close, while the red ones exchange silently and need no script.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero_dialog_fixture.h"
#include "rules/artifact.h"
#include "rules/monster.h"
#include "rules/skill.h"
#include "rules/spell.h"

using namespace ScriptedInput;
using Skill::Secondary;

namespace {
// The first spells of a level, in id order.
Spell OfLevel(int level, int nth = 0) {
  // The count-down stands behind the &&, so it runs only for spells of the wanted level.
  // OfLevel(1, 1) passes over the first level-1 spell, taking nth from 1 to 0, and returns the
  // second.
  for (int id = Spell::NONE + 1; id < Spell::STONE; ++id)
    if (Spell(uint8_t(id)).Level() == level && nth-- == 0) return Spell(uint8_t(id));
  // Marks the test as failed without leaving the function, so a value must still be returned.
  ADD_FAILURE() << "no spell of level " << level;
  return Spell(Spell::NONE);
}

class ScholarTest : public HeroDialogTest {
 protected:
  void SetUp() override {
    HeroDialogTest::SetUp();
    // The option lives in the shared settings, so TearDown has to take it back or it would stay on
    // for later tests.
    Settings::Get().ExtSetModes(Settings::WORLD_EAGLE_EYE_AS_SCHOLAR);
  }
  void TearDown() override {
    Settings::Get().ExtResetModes(Settings::WORLD_EAGLE_EYE_AS_SCHOLAR);
    HeroDialogTest::TearDown();
  }
  // A hero with a spell book that holds only the spells given, and only the secondary skills given.
  static Heroes& Scholar(Heroes::heroes_t id, std::uint32_t color, Point at, const std::vector<Secondary>& skills,
                         const std::vector<Spell>& spells) {
    Heroes& hero = Hire(id, color, at, Monster::PEASANT, 1);
    hero.GetSecondarySkills().clear();
    for (const Secondary& skill : skills) hero.LearnSecondarySkill(skill);
    ArtifactBag& bag = hero.GetArtifactBag();
    // Empties the slots but keeps their number. The book then goes into slot 0, where a later test
    // takes it away, and slot 1 stays free for a scroll.
    bag.assign(bag.size(), Artifact(Artifact::UNKNOWN));
    bag[0] = Artifact(Artifact::MAGIC_BOOK);
    hero.GetSpellBook().clear();
    for (const Spell& spell : spells) hero.GetSpellBook().Append(spell);
    return hero;
  }
  static bool Knows(const Heroes& hero, const Spell& spell) { return hero.GetSpellBook().HasSpell(spell); }
};
}  // namespace

TEST_F(ScholarTest, NamesOnlyTheSpellsThatWisdomLetsIn) {
  const Spell one = OfLevel(1), two = OfLevel(2), three = OfLevel(3), taught = OfLevel(1, 1);
  Heroes& first =
      Scholar(Heroes::LORDKILBURN, Color::BLUE, Point(5, 5), {Secondary(Secondary::EAGLE_EYE, 2)}, {one, two, three});
  // Without Wisdom this hero takes the spells of levels 1 and 2 but not 3, while his own level-1
  // spell goes the other way.
  Heroes& second = Scholar(Heroes::SIRGALLANTH, Color::BLUE, Point(6, 5), {}, {taught});
  Key(SDLK_RETURN);
  Heroes::ScholarAction(first, second);

  EXPECT_TRUE(Knows(first, taught));
  EXPECT_TRUE(Knows(second, one));
  EXPECT_TRUE(Knows(second, two));
  EXPECT_FALSE(Knows(second, three)) << "no Wisdom for a level-3 spell";
  if (DrawnText::isRecording()) {
    const std::string message =
        std::string("Lord Kilburn, whose Advanced Eagle Eye knows many magical secrets, learns ") + taught.GetName() +
        " from Sir Gallanth, and teaches " + one.GetName() + " and " + two.GetName() + " to Sir Gallanth.";
    EXPECT_TRUE(DrawnWrapped(message)) << message;
    EXPECT_FALSE(DrawnWrapped(three.GetName()));
  }

  // Nothing left that Wisdom takes: no message at all (an empty script would fail the test).
  Reset();
  Heroes::ScholarAction(first, second);
  EXPECT_FALSE(Knows(second, three));
}

TEST_F(ScholarTest, TheBetterEagleEyeTeachesWithinItsLevel) {
  struct Case {
    const char* what;
    uint8_t first_eye, second_eye;
    bool first_is_scholar;
  };
  // clang-format off
  const Case cases[] = {
      {"only the second",   0, 1, false},
      {"equal levels",      1, 1, true},
      {"the first better",  3, 2, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Computer heroes exchange without a message.
    const Spell low = OfLevel(2), high = OfLevel(4), top = OfLevel(5), scroll_spell = OfLevel(1);
    // Both heroes have Expert Wisdom, so Wisdom holds nothing back and the teacher's Eagle Eye
    // sets the limit.
    const std::vector<Secondary> wise = {Secondary(Secondary::WISDOM, Skill::Level::EXPERT)};
    std::vector<Secondary> first_skills = wise, second_skills = wise;
    if (c.first_eye) first_skills.emplace_back(Secondary::EAGLE_EYE, c.first_eye);
    if (c.second_eye) second_skills.emplace_back(Secondary::EAGLE_EYE, c.second_eye);
    Heroes& first = Scholar(Heroes::THUNDAX, Color::RED, Point(5, 9), first_skills, {});
    Heroes& second = Scholar(Heroes::FINEOUS, Color::RED, Point(6, 9), second_skills, {});
    Heroes& scholar = c.first_is_scholar ? first : second;
    Heroes& learner = c.first_is_scholar ? second : first;
    for (const Spell& spell : {low, high, top, scroll_spell}) scholar.GetSpellBook().Append(spell);
    Artifact scroll(Artifact::SPELL_SCROLL);
    scroll.SetSpell(scroll_spell.GetID());
    // The learner has this spell on a scroll but not in the book. Knows looks only into the book,
    // so a lesson would show up there.
    learner.GetArtifactBag()[1] = scroll;

    Heroes::ScholarAction(first, second);
    // The first two cases teach at level 1, so the level-4 spell stays unknown; the third teaches
    // at level 3 and passes it on.
    const uint8_t level = scholar.GetSecondarySkillLevel(Secondary::EAGLE_EYE);
    EXPECT_TRUE(Knows(learner, low));
    EXPECT_EQ(Knows(learner, high), level == Skill::Level::EXPERT);
    EXPECT_FALSE(Knows(learner, top)) << "level 5 is never taught";
    EXPECT_FALSE(Knows(learner, scroll_spell)) << "known from a scroll";
    // Frees both heroes, because the next round hires the same two on the same tiles.
    first.SetFreeman(Heroes::FREEMAN_DISMISS);
    second.SetFreeman(Heroes::FREEMAN_DISMISS);
  }
}

TEST_F(ScholarTest, NeedsBothBooksTheOptionAndAnEagleEye) {
  const Spell spell = OfLevel(1);
  Heroes& first = Scholar(Heroes::LORDKILBURN, Color::BLUE, Point(5, 5), {Secondary(Secondary::EAGLE_EYE, 3)}, {spell});
  Heroes& second = Scholar(Heroes::SIRGALLANTH, Color::BLUE, Point(6, 5), {}, {});

  // Each step takes away one condition, and the next step restores it before removing another, so
  // every refusal has a single cause. No key is queued, as no message is expected.
  Settings::Get().ExtResetModes(Settings::WORLD_EAGLE_EYE_AS_SCHOLAR);
  Heroes::ScholarAction(first, second);
  EXPECT_FALSE(Knows(second, spell)) << "option off";

  Settings::Get().ExtSetModes(Settings::WORLD_EAGLE_EYE_AS_SCHOLAR);
  second.GetArtifactBag()[0] = Artifact(Artifact::UNKNOWN);
  Heroes::ScholarAction(first, second);
  EXPECT_FALSE(Knows(second, spell)) << "no book";

  second.GetArtifactBag()[0] = Artifact(Artifact::MAGIC_BOOK);
  first.GetSecondarySkills().clear();
  Heroes::ScholarAction(first, second);
  EXPECT_FALSE(Knows(second, spell)) << "no Eagle Eye";
}
