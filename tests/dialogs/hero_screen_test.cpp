/*
 * Runs the 640 x 480 hero screen from scripted input and checks its answer, the changes made to
 * the hero, and the texts drawn on the way. The clicks and keys are queued first and ShowScreen
 * then uses them up until one closes it, so a box that opens unexpectedly would swallow input
 * meant for the screen. Several tests rely on that to show that no question appeared. Two more
 * tests call the HeroScreenText functions directly and need no input. Checks on drawn texts apply
 * only when the test program records them.
 */
#include "dialogs/hero_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/castle.h"
#include "dialogs/hero_indicators.h"
#include "gui/answer.h"
#include "hero_dialog_fixture.h"
#include "rules/artifact.h"
#include "rules/monster.h"

using namespace ScriptedInput;

namespace {
// Where the screen puts things on a 640 x 480 display, with the sample data's sprite sizes.
const Point kNextButton(630, 470);
const Point kPrevButton(10, 470);
const Point kDismissButton(25, 380);
const Point kSpreadButton(530, 72);
const Point kGroupedButton(568, 72);
// Slots are 88 pixels apart and 41 leads to about the middle of one: slot 1 is clicked at x = 156
// + 88 + 41 = 285.
Point ArmySlot(int slot) { return Point(int16_t(156 + slot * 88 + 41), 176); }
// The same with a step of 79: slot 3 is clicked at x = 51 + 237 + 32 = 320.
Point ArtifactSlot(int slot) { return Point(int16_t(51 + slot * 79 + 32), 340); }
void ClickAt(const Point& at) { Click(at.x, at.y); }

class HeroScreenTest : public HeroDialogTest {
 protected:
  // The bag is not emptied here, so a test that depends on certain slots has to set them itself.
  void SetUp() override {
    HeroDialogTest::SetUp();
    hero_ = &Hire(Heroes::LORDKILBURN, Color::BLUE, Point(5, 5), Monster::PEASANT, 10);
  }
  // Belongs to the world; the fixture only keeps the address.
  Heroes* hero_ = nullptr;
};
}  // namespace

TEST_F(HeroScreenTest, ShowsTheHeroAndClosesOnExit) {
  hero_->GetArmy().JoinTroop(Monster(Monster::ARCHER), 4);
  hero_->GetArtifactBag().PushArtifact(Artifact(Artifact::THUNDER_MACE_OF_DOMINION));
  Snapshot("hero_screen");
  Key(SDLK_ESCAPE);
  EXPECT_EQ(hero_->ShowScreen(false, false), Answer::CANCEL);
  EXPECT_TRUE(ScreenWhollyRestored());
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("Lord Kilburn the Knight ( Level 1 )"));
    for (const char* label : {"Attack Skill", "Defense Skill", "Spell Power", "Knowledge"})
      EXPECT_TRUE(Drawn(label)) << label;
    EXPECT_TRUE(Drawn(std::to_string(hero_->GetAttack())));
    EXPECT_TRUE(Drawn(std::to_string(hero_->GetSpellPoints()) + "/" + std::to_string(hero_->GetMaxSpellPoints())));
  }
}

TEST_F(HeroScreenTest, StepsToAnotherHeroOnlyWhenThereIsOne) {
  // The order of the cases matters: the hero must be alone in the first, and the second hero hired
  // later stays for the others. The first click that is answered ends the screen, so two heroes
  // give NEXT and never reach previous.
  for (const StepCase& c : kStepCases) {
    SCOPED_TRACE(c.what);
    if (c.second_hero) HireSecondHero();
    Reset();
    ClickAt(kNextButton);
    ClickAt(kPrevButton);
    Key(SDLK_ESCAPE);
    EXPECT_EQ(hero_->ShowScreen(c.read_only, false), c.answer);
  }
}

TEST_F(HeroScreenTest, DismissIsConfirmedFirst) {
  ClickAt(kDismissButton);
  Key(SDLK_ESCAPE);  // no
  // The first Escape answers the question, and this one closes the screen.
  Key(SDLK_ESCAPE);
  EXPECT_EQ(hero_->ShowScreen(false, false), Answer::CANCEL);
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(DrawnWrapped("Are you sure you want to dismiss this Hero?"));
  }

  Reset();
  ClickAt(kDismissButton);
  Key(SDLK_RETURN);  // yes
  EXPECT_EQ(hero_->ShowScreen(false, false), Answer::DISMISS);
  // The answer only reports the wish. The hero must still be recruited when ShowScreen returns.
  EXPECT_FALSE(hero_->isFreeman()) << "the caller dismisses";

  Reset();
  ClickAt(kDismissButton);
  // One Escape is enough, because read-only no question opens. If one did, it would take this key
  // and leave the screen without input to close it.
  Key(SDLK_ESCAPE);
  EXPECT_EQ(hero_->ShowScreen(true, false), Answer::CANCEL) << "read-only";
}

TEST_F(HeroScreenTest, AGuestOfACastleCannotBeDismissed) {
  Castle& castle = world.GetCastles().Add(std::make_unique<Castle>(10, 10, Race::KNIGHT));
  castle.ChangeColor(Color::BLUE);
  Heroes& guest = Hire(Heroes::SIRGALLANTH, Color::BLUE, Point(20, 20), Monster::PEASANT, 1);
  // Hire has already recruited him at a map tile, so he is set free and then recruited again, this
  // time by the castle.
  guest.SetFreeman(Heroes::FREEMAN_DISMISS);
  ASSERT_TRUE(guest.Recruit(castle));
  // Without this the test could pass for a hero who is no guest at all.
  ASSERT_EQ(guest.inCastle(), &castle);
  ClickAt(kDismissButton);  // a question here would find no answer in the script
  ClickAt(kNextButton);     // two heroes: next still works
  EXPECT_EQ(guest.ShowScreen(false, false), Answer::NEXT);
}

TEST_F(HeroScreenTest, MovesTroopsAndArtifacts) {
  GiveTroopsAndMace(*hero_);
  ScriptSwaps(ArmySlot(0), ArmySlot(1), ArtifactSlot(0), ArtifactSlot(3));
  EXPECT_EQ(hero_->ShowScreen(false, false), Answer::CANCEL);
  ExpectSwapped(*hero_, true);

  // Read-only, nothing can be picked up.
  GiveTroopsAndMace(*hero_);
  Reset();
  // The same clicks as before on a hero put back to his starting state, so a difference can come
  // only from the read-only flag.
  ScriptSwaps(ArmySlot(0), ArmySlot(1), ArtifactSlot(0), ArtifactSlot(3));
  EXPECT_EQ(hero_->ShowScreen(true, false), Answer::CANCEL);
  ExpectSwapped(*hero_, false);
}

TEST_F(HeroScreenTest, FormationButtonsSetTheFormation) {
  Army& army = hero_->GetArmy();
  // Starts from the other formation, so that the click has something to change.
  army.SetCombatFormat(Army::FORMAT_SPREAD);
  ClickAt(kGroupedButton);
  Key(SDLK_ESCAPE);
  hero_->ShowScreen(false, false);
  EXPECT_EQ(army.GetCombatFormat(), Army::FORMAT_GROUPED);

  Reset();
  ClickAt(kSpreadButton);
  Key(SDLK_ESCAPE);
  hero_->ShowScreen(false, false);
  EXPECT_EQ(army.GetCombatFormat(), Army::FORMAT_SPREAD);

  // Read-only, the buttons only explain themselves.
  Reset();
  // Drops the texts of the two earlier runs; the formation's name must come from this one.
  DrawnText::Clear();
  ClickAt(kGroupedButton);
  // The left click before this must leave the formation alone, and the right press brings up the
  // explanation.
  MousePress(kGroupedButton.x, kGroupedButton.y, SDL_BUTTON_RIGHT);
  MouseRelease(kGroupedButton.x, kGroupedButton.y, SDL_BUTTON_RIGHT);
  Key(SDLK_ESCAPE);
  hero_->ShowScreen(true, false);
  EXPECT_EQ(army.GetCombatFormat(), Army::FORMAT_SPREAD) << "read-only";
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("Grouped Formation"));
  }
}

TEST_F(HeroScreenTest, AFadedOpeningStillRestoresTheScreen) {
  // The mode is a global setting and has to be reset below. The check in between is an EXPECT,
  // which lets the test go on to the reset even when it fails.
  Settings::Get().ExtSetModes(Settings::GAME_USE_FADE);
  Key(SDLK_ESCAPE);
  EXPECT_EQ(hero_->ShowScreen(false, true), Answer::CANCEL);
  Settings::Get().ExtResetModes(Settings::GAME_USE_FADE);
  EXPECT_TRUE(ScreenWhollyRestored());
}

TEST_F(HeroScreenTest, StatusLineNamesWhatIsUnderTheMouse) {
  // The drawn texts are the only thing this test looks at, so without them there is nothing to
  // check.
  if (!DrawnText::isRecording()) GTEST_SKIP() << "the test program does not record drawn texts";
  hero_->GetArtifactBag()[0] = Artifact(Artifact::THUNDER_MACE_OF_DOMINION);
  // The mouse only passes over these places. Army slot 3 is empty because the hero leads a single
  // troop, and so gives "Empty".
  MouseMove(ArtifactSlot(0).x, ArtifactSlot(0).y);
  MouseMove(ArmySlot(0).x, ArmySlot(0).y);
  MouseMove(ArmySlot(3).x, ArmySlot(3).y);
  MouseMove(kPrevButton.x, kPrevButton.y);
  Key(SDLK_ESCAPE);
  hero_->ShowScreen(false, false);
  for (const std::string& text :
       {std::string("View ") + Artifact(Artifact::THUNDER_MACE_OF_DOMINION).GetName() + " Info",
        std::string("Select Peasants"), std::string("Empty"), std::string("Show prev heroes")})
    EXPECT_TRUE(Drawn(text)) << text;
}

// The status follows from the army and two slot numbers alone, so no hero, map or screen is set
// up. Slots 0 and 2 hold the same monster to reach the combining case, slot 1 another for the
// exchange, and slot 4 stays empty.
TEST(HeroScreenText, ArmySlotStatusFollowsTheSelection) {
  Army army;
  army.GetTroop(0).Set(Monster(Monster::PEASANT), 10);
  army.GetTroop(1).Set(Monster(Monster::ARCHER), 1);
  army.GetTroop(2).Set(Monster(Monster::PEASANT), 3);
  struct Case {
    // -1 when no troop is selected, otherwise the slot of the selected one.
    int8_t selected;
    uint8_t slot;
    const char* status;
  };
  // clang-format off
  const Case cases[] = {
      {-1, 0, "Select Peasants"},
      {-1, 4, "Empty"},
      { 0, 0, "View Peasants"},
      { 0, 2, "Combine Peasants armies"},
      { 0, 1, "Exchange Peasants with Archer"},
      { 1, 4, "Move and right click Redistribute Archer"},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(HeroScreenText::ArmySlotStatus(army, c.selected, c.slot), c.status) << int(c.selected) << int(c.slot);
}

TEST_F(HeroScreenTest, SkillHelpAddsTheCurrentModifiers) {
  // Empties the bag so that the first help text has no modifiers to list and must be the bare
  // sentence.
  hero_->GetArtifactBag().assign(hero_->GetArtifactBag().size(), Artifact(Artifact::UNKNOWN));
  EXPECT_EQ(HeroScreenText::PrimarySkillHelp(*hero_, Skill::Primary::ATTACK),
            "Your attack skill is a bonus added to each creature's attack skill.");
  hero_->GetArtifactBag()[0] = Artifact(Artifact::THUNDER_MACE_OF_DOMINION);
  const std::string help = HeroScreenText::PrimarySkillHelp(*hero_, Skill::Primary::ATTACK);
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // help begins with the text. The names and values that follow are left open.
  EXPECT_EQ(
      help.rfind("Your attack skill is a bonus added to each creature's attack skill.\n \nCurrent Modifiers:\n \n", 0),
      0u)
      << help;
  EXPECT_NE(help.find(Artifact(Artifact::THUNDER_MACE_OF_DOMINION).GetName()), std::string::npos) << help;
}

TEST_F(HeroScreenTest, ARightPressExplainsWhileHeldAndChangesNothing) {
  if (!DrawnText::isRecording()) GTEST_SKIP() << "the boxes are found by their texts";
  struct Case {
    const char* what;
    Point at;
    std::string header;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {"attack",      {196, 60}, "Attack Skill",      "Your attack skill is a bonus added to each creature's attack skill."},
      {"knowledge",   {460, 60}, "Knowledge",         "Under normal cirumstances, a hero is limited to 10 spell points"},
      {"spread",      kSpreadButton, "Spread Formation", "with at least one empty space between each army."},
      {"morale",      {530, 47}, MoraleBadge::GetTitle(hero_->GetMorale()),    "Current Modifiers:"},
      {"experience",  {532, 100}, "Level 1",          "Current experience 0 Next level 1000."},
  };
  // clang-format on
  hero_->GetArmy().SetCombatFormat(Army::FORMAT_GROUPED);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    // Texts from an earlier case must not satisfy this one, as some boxes share words such as
    // "Current Modifiers:".
    DrawnText::Clear();
    MouseMove(c.at.x, c.at.y);
    MousePress(c.at.x, c.at.y, SDL_BUTTON_RIGHT);
    if (c.at == kSpreadButton) Snapshot("hero_screen_right_press");
    // Gives the screen a pass with the button still down, so the box is drawn before the release
    // takes it away.
    Idle();
    MouseRelease(c.at.x, c.at.y, SDL_BUTTON_RIGHT);
    Key(SDLK_ESCAPE);  // the screen, not a box: a box with buttons would take it
    EXPECT_EQ(hero_->ShowScreen(false, false), Answer::CANCEL);
    EXPECT_TRUE(Drawn(c.header));
    EXPECT_TRUE(DrawnWrapped(c.text));
  }
  // The formation was set to grouped before the loop, so a right press on the spread button that
  // also acted as a click would show here.
  EXPECT_EQ(hero_->GetArmy().GetCombatFormat(), Army::FORMAT_GROUPED);
  EXPECT_TRUE(ScreenWhollyRestored());
}
