/*
 * Drives the hero screen and the hero meeting on a 320 x 240 display, using the fixture's helpers
 * for the map, the heroes and the swap scripts. A test queues its clicks at fixed points, opens
 * the modal screen, and then checks the answer, the hero's army and bag, or the screen left
 * behind. A script has to end with input that closes the screen. State carries over between the
 * runs inside one test, so a later run may rely on what an earlier one moved or hired.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/castle.h"
#include "gui/answer.h"
#include "hero_dialog_fixture.h"
#include "rules/artifact.h"
#include "rules/monster.h"

using namespace ScriptedInput;

namespace {
// Where the compact hero screen puts things on a 320 x 240 display: its inner area starts at (0, 8).
// clang-format off
constexpr Point kDismiss   {  5, 112};
constexpr Point kExit      {295, 112};
constexpr Point kPrev      { 38, 212};
constexpr Point kNext      {279, 212};
constexpr Point kAttackBox { 91,  39};
// clang-format on
Point ArmySlot(int slot) { return Point(int16_t(50 + 45 * slot + 21), 204); }
// Slots are 36 pixels apart and 17 is about half of one, so slot 3 is clicked at x = 37 + 108 + 17
// = 162.
Point ArtifactSlot(int slot) { return Point(int16_t(37 + 36 * slot + 17), 120); }
// The compact meeting's inner area starts at (0, 2): the first hero above, the second below.
Point Troop(int side, int slot) { return Point(int16_t(68 + 45 * slot + 21), side == 0 ? 97 : 142); }
// Side 0 is the hero above and side 1 the one below: Item(1, 4) is (229, 183).
Point Item(int side, int slot) { return Point(int16_t(68 + 36 * slot + 17), side == 0 ? 21 : 183); }
constexpr Point kMeetingClose{307, 119};
void ClickAt(const Point& at) { Click(at.x, at.y); }

class CompactHeroTest : public HeroDialogTest {
 protected:
  // The base set-up makes the map and the players that Hire needs, so it runs first.
  void SetUp() override {
    HeroDialogTest::SetUp();
    Configure("videomode = 320x240\n");
    Screen(320, 240);
    hero_ = &Hire(Heroes::LORDKILBURN, Color::BLUE, Point(5, 5), Monster::PEASANT, 10);
    ArtifactBag& bag = hero_->GetArtifactBag();
    // Fills the bag with empty artifacts without changing its size, so the slot numbers stay valid
    // and nothing the hero started with gets in the way.
    bag.assign(bag.size(), Artifact(Artifact::UNKNOWN));
  }
  // Points at a hero held by the world, not owned here.
  Heroes* hero_ = nullptr;
};
}  // namespace

TEST_F(CompactHeroTest, ShowsTheHeroAndClosesOnExit) {
  hero_->GetArmy().JoinTroop(Monster(Monster::ARCHER), 4);
  hero_->GetArtifactBag()[0] = Artifact(Artifact::THUNDER_MACE_OF_DOMINION);
  Snapshot("compact_hero_screen");
  ClickAt(kExit);
  EXPECT_EQ(hero_->ShowScreen(false, false), Answer::CANCEL);
  EXPECT_TRUE(ScreenWhollyRestored());
  if (DrawnText::isRecording()) {
    EXPECT_EQ(TextAt("Lord Kilburn the Knight ( Level 1 )"), Point(73, 9));
    EXPECT_TRUE(Drawn(std::to_string(hero_->GetAttack())));
    EXPECT_FALSE(Drawn("Hero Screen")) << "no status line";
  }

  Reset();
  Key(SDLK_ESCAPE);
  EXPECT_EQ(hero_->ShowScreenCompact(false), Answer::CANCEL);
}

TEST_F(CompactHeroTest, StepsAndDismissesOnlyWhereTheHeroScreenWould) {
  // The cases run in order, and the lone hero has to be first because a second hero, once hired,
  // stays. With two heroes the click on next already ends the screen, so the rest of the script
  // goes unused.
  for (const StepCase& c : kStepCases) {
    SCOPED_TRACE(c.what);
    if (c.second_hero) HireSecondHero();
    Reset();
    if (c.read_only) ClickAt(kDismiss);  // a question here would find no answer in the script
    ClickAt(kNext);
    ClickAt(kPrev);
    Key(SDLK_ESCAPE);
    EXPECT_EQ(hero_->ShowScreen(c.read_only, false), c.answer);
  }

  // The second hero from the loop is still there, so previous has somewhere to go.
  Reset();
  ClickAt(kPrev);
  EXPECT_EQ(hero_->ShowScreen(false, false), Answer::PREV);
  Reset();
  // The refused question returns to the screen, which must then still take the second click on
  // dismiss.
  ClickAt(kDismiss);
  Key(SDLK_ESCAPE);  // no
  ClickAt(kDismiss);
  Key(SDLK_RETURN);  // yes
  EXPECT_EQ(hero_->ShowScreen(false, false), Answer::DISMISS);
}

TEST_F(CompactHeroTest, MovesTroopsAndArtifactsUnlessReadOnly) {
  GiveTroopsAndMace(*hero_);
  ScriptSwaps(ArmySlot(0), ArmySlot(1), ArtifactSlot(0), ArtifactSlot(3));
  EXPECT_EQ(hero_->ShowScreen(false, false), Answer::CANCEL);
  ExpectSwapped(*hero_, true);

  // A selected troop is dropped when the artifacts are touched: the next army click selects anew.
  Reset();
  ClickAt(ArmySlot(0));
  ClickAt(ArtifactSlot(5));
  ClickAt(ArmySlot(1));
  Key(SDLK_ESCAPE);
  hero_->ShowScreen(false, false);
  // The first run left the archers in slot 0. Had the selection of slot 0 survived, the click on
  // slot 1 would have swapped the peasants back in.
  EXPECT_EQ(Held(hero_->GetArmy(), 0), std::make_pair(int(Monster::ARCHER), 4u));

  // Read-only, nothing can be picked up.
  GiveTroopsAndMace(*hero_);
  Reset();
  ScriptSwaps(ArmySlot(0), ArmySlot(1), ArtifactSlot(0), ArtifactSlot(3));
  EXPECT_EQ(hero_->ShowScreen(true, false), Answer::CANCEL);
  ExpectSwapped(*hero_, false);
}

TEST_F(CompactHeroTest, APrimarySkillBoxExplainsWithoutModifiers) {
  // The mace gives the attack skill a modifier, so the missing list is the compact screen's doing
  // and not for want of one.
  hero_->GetArtifactBag()[0] = Artifact(Artifact::THUNDER_MACE_OF_DOMINION);
  ClickAt(kAttackBox);
  // Return closes the explanation; the Escape after it closes the hero screen.
  Key(SDLK_RETURN);
  Key(SDLK_ESCAPE);
  EXPECT_EQ(hero_->ShowScreen(false, false), Answer::CANCEL);
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(DrawnWrapped("Your attack skill is a bonus added to each creature's attack skill."));
    EXPECT_FALSE(DrawnWrapped("Current Modifiers:"));
  }
}

TEST_F(CompactHeroTest, TheCompactMeetingExchangesTroopsAndArtifacts) {
  hero_->GetArmy().JoinTroop(Monster(Monster::ARCHER), 4);
  Heroes& other = Hire(Heroes::SIRGALLANTH, Color::BLUE, Point(6, 5), Monster::GOBLIN, 5);
  ArtifactBag& theirs = other.GetArtifactBag();
  theirs.assign(theirs.size(), Artifact(Artifact::UNKNOWN));
  hero_->GetArtifactBag()[0] = Artifact(Artifact::THUNDER_MACE_OF_DOMINION);

  Snapshot("compact_meeting");
  ClickAt(Troop(0, 1));  // the archers go over
  ClickAt(Troop(1, 2));
  ClickAt(Item(0, 0));  // the mace goes over
  ClickAt(Item(1, 4));
  ClickAt(kMeetingClose);
  hero_->MeetingDialog(other);
  // Held gives 0 and 0 for an empty slot: the whole troop of archers has left, not a part of it.
  EXPECT_EQ(Held(hero_->GetArmy(), 1), std::make_pair(0, 0u));
  EXPECT_EQ(Held(other.GetArmy(), 2), std::make_pair(int(Monster::ARCHER), 4u));
  EXPECT_EQ(hero_->GetArtifactBag()[0].GetID(), Artifact::UNKNOWN);
  EXPECT_EQ(theirs[4].GetID(), Artifact::THUNDER_MACE_OF_DOMINION);
  EXPECT_TRUE(ScreenWhollyRestored());

  Reset();
  Key(SDLK_RETURN);
  hero_->MeetingDialog(other);
  EXPECT_TRUE(ScreenWhollyRestored());
}

TEST_F(CompactHeroTest, ClosingTheWindowUnwindsAndRestores) {
  CloseWindow();
  EXPECT_THROW(hero_->ShowScreen(false, false), Error::Exception);
  EXPECT_TRUE(ScreenWhollyRestored());
}
