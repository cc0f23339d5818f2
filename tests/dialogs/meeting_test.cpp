/*
 * Lets two heroes of one player meet and moves troops and artifacts between them by pairs of
 * clicks, the first on the slot to take from and the second on the slot to give to. MeetingDialog
 * is called after the script is queued and works through it until Escape ends the meeting; the
 * armies, bags and spell books then show what really changed hands.
 */
#include "dialogs/meeting.h"

#include <gtest/gtest.h>

#include "hero_dialog_fixture.h"
#include "rules/artifact.h"
#include "rules/monster.h"
#include "rules/skill.h"
#include "rules/spell.h"

using namespace ScriptedInput;

namespace {
// Slot centres on a 640 x 480 display, where the sample's meeting picture fills the screen.
Point Troop(int side, int slot) { return Point(int16_t((side == 0 ? 36 : 381) + slot * 45 + 21), 293); }
// Side 0 is the hero who opens the meeting. Item(1, 2), for instance, is at x = 367 + 2 * 36 + 17
// = 456.
Point Item(int side, int slot) { return Point(int16_t((side == 0 ? 23 : 367) + slot * 36 + 17), 364); }
void ClickAt(const Point& at) { Click(at.x, at.y); }

class MeetingTest : public HeroDialogTest {
 protected:
  void SetUp() override {
    HeroDialogTest::SetUp();
    first_ = &Hire(Heroes::LORDKILBURN, Color::BLUE, Point(5, 5), Monster::PEASANT, 10);
    first_->GetArmy().JoinTroop(Monster(Monster::ARCHER), 4);
    second_ = &Hire(Heroes::SIRGALLANTH, Color::BLUE, Point(6, 5), Monster::GOBLIN, 5);
    // Known empty slots make the later checks exact. assign keeps the number of slots, so the
    // tests can index them directly.
    for (Heroes* hero : {first_, second_})
      hero->GetArtifactBag().assign(hero->GetArtifactBag().size(), Artifact(Artifact::UNKNOWN));
  }
  Heroes* first_ = nullptr;
  Heroes* second_ = nullptr;
};
}  // namespace

TEST_F(MeetingTest, TroopsAndArtifactsChangeHands) {
  // References, so the checks after the dialog read the bags as it left them.
  ArtifactBag& mine = first_->GetArtifactBag();
  ArtifactBag& theirs = second_->GetArtifactBag();
  mine[0] = Artifact(Artifact::THUNDER_MACE_OF_DOMINION);
  mine[1] = Artifact(Artifact::MAGIC_BOOK);

  Snapshot("meeting");
  ClickAt(Troop(1, 0));  // the goblins are the second hero's only troop: they stay
  ClickAt(Troop(0, 3));
  ClickAt(Troop(0, 1));  // the archers go over
  ClickAt(Troop(1, 1));
  ClickAt(Troop(1, 0));  // goblins for peasants
  ClickAt(Troop(0, 0));
  ClickAt(Item(0, 0));  // the mace goes over
  ClickAt(Item(1, 2));
  ClickAt(Item(0, 1));  // the magic book never does
  ClickAt(Item(1, 3));
  Key(SDLK_ESCAPE);
  first_->MeetingDialog(*second_);

  EXPECT_EQ(Held(first_->GetArmy(), 0), std::make_pair(int(Monster::GOBLIN), 5u));
  EXPECT_EQ(Held(first_->GetArmy(), 1), std::make_pair(0, 0u));
  // The refused move: the goblins did not land in this slot. An empty slot reads as monster 0,
  // count 0.
  EXPECT_EQ(Held(first_->GetArmy(), 3), std::make_pair(0, 0u));
  EXPECT_EQ(Held(second_->GetArmy(), 0), std::make_pair(int(Monster::PEASANT), 10u));
  EXPECT_EQ(Held(second_->GetArmy(), 1), std::make_pair(int(Monster::ARCHER), 4u));
  EXPECT_EQ(mine[0].GetID(), Artifact::UNKNOWN);
  EXPECT_EQ(theirs[2].GetID(), Artifact::THUNDER_MACE_OF_DOMINION);
  EXPECT_EQ(mine[1].GetID(), Artifact::MAGIC_BOOK);
  EXPECT_EQ(theirs[3].GetID(), Artifact::UNKNOWN);
  EXPECT_TRUE(ScreenWhollyRestored());
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("Lord Kilburn meets Sir Gallanth"));
  }
}

TEST_F(MeetingTest, MovePointsKeepTheirShareOnlyWithTheOption) {
  // The peasants are slower than the goblins: taking them lowers the second hero's day.
  for (const bool recalculate : {false, true}) {
    SCOPED_TRACE(recalculate);
    Reset();
    Settings& settings = Settings::Get();
    if (recalculate)
      settings.ExtSetModes(Settings::HEROES_RECALCULATE_MOVEMENT);
    else
      settings.ExtResetModes(Settings::HEROES_RECALCULATE_MOVEMENT);
    // The pass before has moved the peasants, and SetUp runs only once for both passes, so the
    // armies are rebuilt.
    first_->GetArmy().Clear();
    first_->GetArmy().JoinTroop(Monster(Monster::PEASANT), 10);
    first_->GetArmy().JoinTroop(Monster(Monster::ARCHER), 4);
    second_->GetArmy().Clear();
    second_->GetArmy().JoinTroop(Monster(Monster::GOBLIN), 5);
    const uint16_t fast_max = second_->GetMaxMovePoints();
    second_->SetMovePoints(uint16_t(fast_max / 2));

    ClickAt(Troop(0, 0));
    ClickAt(Troop(1, 1));
    Key(SDLK_ESCAPE);
    first_->MeetingDialog(*second_);

    ASSERT_EQ(Held(second_->GetArmy(), 1), std::make_pair(int(Monster::PEASANT), 10u));
    const uint16_t slow_max = second_->GetMaxMovePoints();
    // Equal maxima would make both outcomes the same and the check below meaningless.
    ASSERT_LT(slow_max, fast_max);
    // The share is counted in thousandths, half being 500. With maxima of, say, 1500 and 1000 the
    // option leaves 500 points; without it the old 750 stay, whatever the new maximum.
    EXPECT_EQ(second_->GetMovePoints(), recalculate ? slow_max * 500 / 1000 : fast_max / 2);
  }
  Settings::Get().ExtResetModes(Settings::HEROES_RECALCULATE_MOVEMENT);
}

TEST_F(MeetingTest, OpensWithTheScholarExchange) {
  const Spell spell(Spell::BLESS);
  first_->GetArtifactBag()[0] = Artifact(Artifact::MAGIC_BOOK);
  second_->GetArtifactBag()[0] = Artifact(Artifact::MAGIC_BOOK);
  first_->GetSecondarySkills().clear();
  // The skill and the only copy of the spell are with the first hero, and both carry a magic book,
  // so Bless has one way to go.
  first_->LearnSecondarySkill(Skill::Secondary(Skill::Secondary::EAGLE_EYE, Skill::Level::BASIC));
  first_->GetSpellBook().Append(spell);
  second_->GetSpellBook().clear();
  Settings::Get().ExtSetModes(Settings::WORLD_EAGLE_EYE_AS_SCHOLAR);
  // The scholar's message comes before the meeting itself, so Return has to be queued ahead of
  // Escape.
  Key(SDLK_RETURN);  // the scholar's message
  Key(SDLK_ESCAPE);
  first_->MeetingDialog(*second_);
  Settings::Get().ExtResetModes(Settings::WORLD_EAGLE_EYE_AS_SCHOLAR);
  EXPECT_TRUE(second_->GetSpellBook().HasSpell(spell));
  Cursor::Get().Hide();  // the meeting shows it again where the mouse rests
  EXPECT_TRUE(ScreenWhollyRestored());
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("Scholar Ability"));
  }
}
