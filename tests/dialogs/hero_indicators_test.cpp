#include "dialogs/hero_indicators.h"

#include <gtest/gtest.h>

#include <string>

#include "hero_dialog_fixture.h"
#include "rules/artifact.h"
#include "rules/monster.h"

using namespace ScriptedInput;

namespace {
class HeroIndicatorsTest : public HeroDialogTest {
 protected:
  // Lord Kilburn with peasants and nothing that changes his morale or luck.
  void SetUp() override {
    HeroDialogTest::SetUp();
    hero_ = &Hire(Heroes::LORDKILBURN, Color::BLUE, Point(5, 5), Monster::PEASANT, 10);
    hero_->GetSecondarySkills().clear();
    hero_->GetArtifactBag().assign(hero_->GetArtifactBag().size(), Artifact(Artifact::UNKNOWN));
  }
  // Feeds the script to the indicator's events, a pass at a time, as a dialog does.
  template <typename Badge>
  static void RunEvents(Badge& badge) {
    LocalEvent& le = LocalEvent::Get();
    while (VirtualSdl::Pending() != 0) {
      le.HandleEvents(false);
      if (le.MouseCursor(badge.GetArea())) badge.QueueEventProcessing();
    }
  }
  Heroes* hero_ = nullptr;
};
}  // namespace

TEST_F(HeroIndicatorsTest, MoraleShowsItsSymbolsAndExplainsThem) {
  std::string modifiers;
  ASSERT_EQ(hero_->GetMoraleWithModifiers(&modifiers), 0);
  ASSERT_TRUE(modifiers.empty()) << modifiers;
  MoraleBadge morale(*hero_);
  EXPECT_EQ(morale.GetArea().w, 35);
  morale.SetPos(Point(100, 100), false);
  morale.Redraw();
  // One neutral symbol, centred: the rest of the area keeps the screen under it.
  const Sprite& neutral = AGG::GetICN(ICN::HSICONS, 7);
  const int16_t left = int16_t(100 + (35 + 6 - neutral.GetWidth() - 6) / 2);
  EXPECT_FALSE(TestScreen::PixelAt(Display::Get(), uint16_t(left + neutral.GetWidth() / 2), 110) == kGround);
  EXPECT_TRUE(TestScreen::PixelAt(Display::Get(), 100, 101) == kGround);

  Click(110, 110);
  Key(SDLK_RETURN);
  RunEvents(morale);
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("Neutral Morale"));
    EXPECT_TRUE(DrawnWrapped("Current Modifiers:"));
    EXPECT_TRUE(Drawn("None"));
  }

  // A redraw puts the saved screen back first: three good symbols leave no trace when morale drops to neutral.
  hero_->LearnSecondarySkill(Skill::Secondary(Skill::Secondary::LEADERSHIP, Skill::Level::EXPERT));
  ASSERT_EQ(hero_->GetMorale(), 3);
  morale.Redraw();
  const int16_t first_of_three = int16_t(100 + (35 + 6 - neutral.GetWidth() - 18) / 2);
  EXPECT_FALSE(TestScreen::PixelAt(Display::Get(), uint16_t(first_of_three + 3), 110) == kGround);
  hero_->GetSecondarySkills().clear();
  morale.Redraw();
  EXPECT_TRUE(TestScreen::PixelAt(Display::Get(), uint16_t(first_of_three + 3), 110) == kGround);

  EXPECT_EQ(MoraleBadge::GetTitle(3), "Good Morale");
  EXPECT_EQ(MoraleBadge::GetTitle(-1), "Bad Morale");
  EXPECT_EQ(LuckBadge::GetTitle(-2), "Bad Luck");
  EXPECT_EQ(LuckBadge::GetTitle(0), "Neutral Luck");
}

TEST_F(HeroIndicatorsTest, ExperienceAndSpellPointsKeepTheOpeningValues) {
  hero_->SetSpellPoints(25);
  SpellPointsBadge points(*hero_);
  ExperienceBadge experience(*hero_);
  points.SetPos(Point(200, 100), false);
  experience.SetPos(Point(300, 100), false);
  points.Redraw();
  experience.Redraw();
  const std::string shown = "25/" + std::to_string(hero_->GetMaxSpellPoints());
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn(shown)) << shown;
    EXPECT_TRUE(Drawn("0"));
  }

  // A right press shows the box only while held.
  MouseMove(310, 110);
  MousePress(310, 110, SDL_BUTTON_RIGHT);
  Idle();
  MouseRelease(310, 110, SDL_BUTTON_RIGHT);
  RunEvents(experience);
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("Level 1"));
    EXPECT_TRUE(DrawnWrapped("Current experience 0 Next level 1000."));
  }

  Click(210, 110);
  Key(SDLK_RETURN);
  RunEvents(points);
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(DrawnWrapped("Lord Kilburn currently has 25 spell points out of a maximum of"));
  }
  EXPECT_TRUE(ScreenWhollyRestored(Rect(200, 100, 139, 36))) << "the two indicators stay, the boxes are gone";
}
