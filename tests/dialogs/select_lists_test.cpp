/*
 * Drives the selection lists for monsters, spells, heroes, artifacts and secondary skills with
 * scripted input. A test queues its clicks and keys first and then calls the dialog, which works
 * through them and returns the choice. Row turns a row number into a point on the 640 x 480
 * screen; the small-screen tests use keys alone.
 */
#include "dialogs/select_lists.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "dialog_fixture.h"
#include "rules/artifact.h"
#include "rules/monster.h"
#include "rules/skill.h"
#include "rules/spell.h"
#include "support/drawn_pictures.h"

using namespace ScriptedInput;

namespace {
// The middle of a visible row of a list window of that width and rows per page.
Point Row(uint16_t width, uint8_t rows, int row) {
  // The window is 280 high and centred. For width 260 and 5 rows, x is 190 + 10 + 115 = 315 and a
  // row is 42 high, so row 0 is clicked at y = 100 + 30 + 21 = 151 and row 2 at 235.
  const int16_t x = int16_t((640 - width) / 2 + 10 + (width - 30) / 2);
  const int height = (280 - 70) / rows;
  return Point(x, int16_t((480 - 280) / 2 + 30 + height * row + height / 2));
}
constexpr uint16_t kMonsterWidth = 260;
constexpr uint8_t kMonsterRows = 5;
}  // namespace

using SelectListsTest = DialogTest;

TEST_F(SelectListsTest, AClickOnTheCurrentRowAcceptsIt) {
  const Point first = Row(kMonsterWidth, kMonsterRows, 0);
  const Point third = Row(kMonsterWidth, kMonsterRows, 2);
  Snapshot("select_monster");
  Click(third.x, third.y);  // selects only
  Click(third.x, third.y);  // accepts
  EXPECT_EQ(Dialog::SelectMonster(Monster::UNKNOWN).GetID(), Monster::UNKNOWN + 3);
  // An empty script shows that the first click did not close the list and leave the second unused.
  EXPECT_EQ(VirtualSdl::Pending(), 0u);
  EXPECT_TRUE(ScreenRestored());
  EXPECT_FALSE(Cursor::Get().isVisible());

  Reset();
  // One click is enough here: the first row is current when the list opens, and a click on the
  // current row accepts it.
  Click(first.x, first.y);
  EXPECT_EQ(Dialog::SelectMonster(Monster::UNKNOWN).GetID(), Monster::UNKNOWN + 1);
}

TEST_F(SelectListsTest, OkTakesTheCurrentRowAndCancelNothing) {
  const Point second = Row(kMonsterWidth, kMonsterRows, 1);
  Click(second.x, second.y);
  Key(SDLK_RETURN);
  EXPECT_EQ(Dialog::SelectMonster(Monster::UNKNOWN).GetID(), Monster::UNKNOWN + 2);

  struct Case {
    const char* list;
    SDLKey key;
    int chosen;
  };
  // Return takes the row that is current on opening, the first one. Escape gives the list's value
  // for no choice, which is 72 for heroes; the same value is passed in to open the list without a
  // preselected row.
  for (const Case c : {Case{"spell", SDLK_RETURN, Spell::NONE + 1}, Case{"spell", SDLK_ESCAPE, Spell::NONE},
                       Case{"hero", SDLK_RETURN, 0}, Case{"hero", SDLK_ESCAPE, 72}, Case{"artifact", SDLK_RETURN, 0},
                       Case{"artifact", SDLK_ESCAPE, Artifact::UNKNOWN}}) {
    SCOPED_TRACE(testing::Message() << c.list << " by " << c.key);
    Reset();
    Key(c.key);
    // As a std::string the name is compared by its letters; == on the const char* would compare
    // addresses.
    const std::string list = c.list;
    const int chosen = list == "spell"  ? Dialog::SelectSpell(Spell::NONE).GetID()
                       : list == "hero" ? Dialog::SelectHero(72)
                                        : Dialog::SelectArtifact(Artifact::UNKNOWN).GetID();
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_TRUE(ScreenRestored());
  }
}

TEST_F(SelectListsTest, APreselectedValueOpensInViewAndCurrent) {
  const Artifact wanted(50);
  Key(SDLK_RETURN);
  EXPECT_EQ(Dialog::SelectArtifact(wanted.GetID()).GetID(), wanted.GetID());
  const DrawnText::Text* row = DrawnText::Find(wanted.GetName());
  ASSERT_NE(row, nullptr);
  // The yellow font marks the current row, so the preselected artifact is not just in view but
  // chosen.
  EXPECT_EQ(row->font, Font::YELLOW_NORMAL);
  EXPECT_FALSE(Drawn(Artifact(0).GetName()));  // scrolled away from the top
}

TEST_F(SelectListsTest, SkillRowsCountThreeLevelsPerSkill) {
  // The levels of one skill follow each other before the next skill begins. Row 1 is therefore the
  // first skill at Advanced, and row 2, in view on the same page, is its Expert level.
  const Point second = Row(310, 5, 1);
  Click(second.x, second.y);
  Click(second.x, second.y);
  const Skill::Secondary skill = Dialog::SelectSecondarySkill();
  EXPECT_EQ(skill.GetSkill(), Skill::Secondary::PATHFINDING);
  EXPECT_EQ(skill.GetLevel(), Skill::Level::ADVANCED);
  EXPECT_TRUE(Drawn(Skill::Secondary(Skill::Secondary::PATHFINDING, Skill::Level::EXPERT).GetName()));

  Reset();
  Key(SDLK_ESCAPE);
  EXPECT_FALSE(Dialog::SelectSecondarySkill().isValid());
}

TEST_F(SelectListsTest, ARightPressOnAMonsterShowsItWithoutSelecting) {
  const Point second = Row(kMonsterWidth, kMonsterRows, 1);
  MouseMove(second.x, second.y);
  MousePress(second.x, second.y, SDL_BUTTON_RIGHT);
  // Lets the dialog run while the button is still down, so that the monster's information is drawn
  // before the release.
  Idle();
  MouseRelease(second.x, second.y, SDL_BUTTON_RIGHT);
  Key(SDLK_RETURN);
  // The result is still the first monster, so the right press on the second row did not make that
  // row current.
  EXPECT_EQ(Dialog::SelectMonster(Monster::UNKNOWN).GetID(), Monster::UNKNOWN + 1);
  EXPECT_TRUE(Drawn("Attack:"));
}

// The lists have one size on every screen; on a small one they still answer their keys.
TEST_F(SelectListsTest, ASmallScreenTakesTheSameKeys) {
  Configure("videomode = 320x240\n");
  Screen(320, 240);
  Snapshot("select_skill_small");
  // One step down from the first row reaches the same skill and level as a click on row 1 of the
  // large screen.
  Key(SDLK_DOWN);
  Key(SDLK_RETURN);
  const Skill::Secondary chosen = Dialog::SelectSecondarySkill();
  EXPECT_EQ(chosen.GetSkill(), Skill::Secondary::PATHFINDING);
  EXPECT_EQ(chosen.GetLevel(), Skill::Level::ADVANCED);
  EXPECT_TRUE(ScreenRestored());
}

// Each list opens whole on the small screens, its frame, rows, scroll bar and buttons on the display.
TEST_F(SelectListsTest, EachListKeepsToASmallScreen) {
  struct List {
    const char* name;
    // The dialogs return different types, so each call is wrapped to answer a plain bool and one
    // loop can run them all.
    std::function<bool()> accepts_first;  // Enter takes the first row
  };
  const List kLists[] = {
      {"spell", [] { return Dialog::SelectSpell(Spell::NONE).GetID() == Spell::NONE + 1; }},
      {"hero", [] { return Dialog::SelectHero(72) == 0; }},
      {"artifact", [] { return Dialog::SelectArtifact(Artifact::UNKNOWN).GetID() == 0; }},
      {"monster", [] { return Dialog::SelectMonster(Monster::UNKNOWN).GetID() == Monster::UNKNOWN + 1; }},
      {"skill", [] { return Dialog::SelectSecondarySkill().isValid(); }},
  };
  // The first pair names its type and the second, plain braces, is converted to it.
  for (const auto& [w, h] : {std::pair{320, 240}, {480, 320}}) {
    Configure("videomode = " + std::to_string(w) + "x" + std::to_string(h) + "\n");
    for (const List& list : kLists) {
      SCOPED_TRACE(testing::Message() << list.name << " list on " << w << " x " << h);
      Screen(uint16_t(w), uint16_t(h));
      Reset();
      // Forgets the pictures of the list before, which would otherwise be counted against this
      // one.
      DrawnPictures::Clear();
      Key(SDLK_RETURN);
      EXPECT_TRUE(list.accepts_first());
      // The mouse pointer goes where the mouse is; it is no part of the list.
      const Sprite& pointer = AGG::GetICN(ICN::ADVMCO, 0);
      // A picture that reaches past the display fails the test, unless it has the pointer's size,
      // by which the pointer is recognised.
      for (const Rect& picture : DrawnPictures::PastTheDisplay())
        if (!(Size(picture) == Size(pointer.GetWidth(), pointer.GetHeight())))
          ADD_FAILURE() << picture.w << " x " << picture.h << " at (" << picture.x << ", " << picture.y << ")";
    }
  }
}
