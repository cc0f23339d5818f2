/*
 * Queues input first and then opens a level-up or skill box, because the dialog call returns only
 * once the script has closed it. The returned skill, the texts recorded while the box was up and
 * the restored screen are then compared with what is expected. Texts are compared only while
 * DrawnText records, and a second run within one test calls Reset before it queues its own input.
 */
#include "dialogs/level_up.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "dialogs/hero_dialogs.h"
#include "dialogs/skill_info.h"
#include "game/hot_keys.h"
#include "rules/skill.h"

using namespace ScriptedInput;
using Skill::Secondary;

namespace {
// The arrow keys are bound here so that a script can pick a side by key. Game::key_events outlives
// a test, so TearDown puts the defaults back before the base fixture finishes.
class LevelUpTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Game::key_events[Game::EVENT_DEFAULT_LEFT] = SDLK_LEFT;
    Game::key_events[Game::EVENT_DEFAULT_RIGHT] = SDLK_RIGHT;
  }
  void TearDown() override {
    Game::HotKeysDefaults();
    DialogTest::TearDown();
  }
};

const Secondary kNone;
const Secondary kWisdom(Secondary::WISDOM, Skill::Level::BASIC);
const Secondary kLogistics(Secondary::LOGISTICS, Skill::Level::ADVANCED);
}  // namespace

TEST_F(LevelUpTest, TheOffersChooseTheForm) {
  struct Case {
    const char* what;
    Secondary first, second;
    // The id the dialog returns; 0 when nothing was offered.
    uint8_t learned;
    const char* text;  // beside the announcement
  };
  // clang-format off
  const Case cases[] = {
      {"no offer",     kNone,   kNone,      0,                  "Attack Skill +1"},
      {"second only",  kNone,   kLogistics, Secondary::LOGISTICS, "You have learned Advanced Logistics."},
      {"first only",   kWisdom, kNone,      Secondary::WISDOM,  "You have learned Basic Wisdom."},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    // Each case draws the same announcement, so a text left from the case before would satisfy the
    // check for this one.
    DrawnText::Clear();
    Key(SDLK_RETURN);
    EXPECT_EQ(Dialog::LevelUpSelectSkill("Lord Kilburn", "Attack", c.first, c.second), c.learned);
    if (DrawnText::isRecording()) {
      EXPECT_TRUE(DrawnWrapped("Lord Kilburn has gained a level."));
      EXPECT_TRUE(DrawnWrapped(c.text)) << c.text;
    }
    EXPECT_TRUE(ScreenRestored());
  }
}

TEST_F(LevelUpTest, TheChoiceTakesTheSideOfItsKey) {
  Snapshot("level_up_choice");
  Key(SDLK_LEFT);
  EXPECT_EQ(Dialog::LevelUpSelectSkill("Lord Kilburn", "Power", kWisdom, kLogistics), Secondary::WISDOM);
  if (DrawnText::isRecording()) {
    for (const char* line : {"Power Skill +1", "You may learn either:", "Basic Wisdom", "or", "Advanced Logistics"})
      EXPECT_TRUE(DrawnWrapped(line)) << line;
  }
  EXPECT_TRUE(ScreenRestored());
  Reset();
  // If Return closed the choice empty-handed or took the left offer, the result below would not be
  // Logistics; the box has to stay open for the next key.
  Key(SDLK_RETURN);  // neither side
  Key(SDLK_RIGHT);
  EXPECT_EQ(Dialog::LevelUpSelectSkill("Lord Kilburn", "Power", kWisdom, kLogistics), Secondary::LOGISTICS);
}

TEST_F(LevelUpTest, AClickOnAnOfferOnlyExplainsIt) {
  if (!DrawnText::isRecording()) GTEST_SKIP() << "the test program does not record drawn texts";
  // A first run finds where the left offer's name is drawn.
  Key(SDLK_LEFT);
  Dialog::LevelUpChooseSkill("Lord Kilburn", "Power", kWisdom, kLogistics);
  // Both runs draw the same box at the same place, so the point still holds in the second; two
  // pixels further in lies on the name itself.
  const Point name = TextAt("Wisdom");

  Reset();
  DrawnText::Clear();
  Click(name.x + 2, name.y + 2);
  Key(SDLK_RETURN);  // closes the skill's information
  Key(SDLK_RIGHT);
  EXPECT_EQ(Dialog::LevelUpChooseSkill("Lord Kilburn", "Power", kWisdom, kLogistics), Secondary::LOGISTICS);
  EXPECT_TRUE(DrawnWrapped(kWisdom.GetDescription()));
}

TEST_F(LevelUpTest, TheCursorComesBackAfterAnOffersPopup) {
  if (!DrawnText::isRecording()) GTEST_SKIP() << "the test program does not record drawn texts";
  Key(SDLK_LEFT);
  Dialog::LevelUpChooseSkill("Lord Kilburn", "Power", kWisdom, kLogistics);
  const Point name = TextAt("Wisdom");

  // The script's F11 notes whether the pointer is shown once the popup has gone.
  static bool shown;
  // Static storage lets the lambda below write to it without a capture, and it keeps its value
  // between runs, hence the explicit reset.
  shown = false;
  Reset();
  LocalEvent::Get().SetGlobalFilterKeysEvents([](std::int32_t sym, std::uint16_t) {
    if (sym == SDLK_F11) shown = Cursor::Get().isVisible();
  });
  LocalEvent::Get().SetGlobalFilter(true);
  MousePress(name.x + 2, name.y + 2, SDL_BUTTON_RIGHT);
  Idle();
  MouseRelease(name.x + 2, name.y + 2, SDL_BUTTON_RIGHT);
  // Queued after the release and before the key that ends the choice, so the filter reads the
  // cursor while the choice is still open.
  Key(SDLK_F11);
  Key(SDLK_RIGHT);
  EXPECT_EQ(Dialog::LevelUpChooseSkill("Lord Kilburn", "Power", kWisdom, kLogistics), Secondary::LOGISTICS);
  EXPECT_TRUE(shown);
}

TEST_F(LevelUpTest, SkillInformationBoxes) {
  Snapshot("primary_skill_info");
  Key(SDLK_RETURN);
  Dialog::PrimarySkillInfo("A Fortune Teller", "You feel wiser.", Skill::Primary::POWER);
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("Spell Power"));
    EXPECT_TRUE(Drawn("+1"));
  }
  EXPECT_TRUE(ScreenRestored());

  // Without OK the box lasts while the right button is held.
  Reset();
  DrawnText::Clear();
  MousePress(300, 200, SDL_BUTTON_RIGHT);
  Idle();
  MouseRelease(300, 200, SDL_BUTTON_RIGHT);
  Dialog::SecondarySkillInfo(kLogistics, false);
  // An empty queue shows that the box stayed open until the release instead of closing at the
  // press.
  EXPECT_EQ(VirtualSdl::Pending(), 0u);
  EXPECT_TRUE(ScreenRestored());
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("Advanced Logistics"));
    EXPECT_TRUE(Drawn("Logistics"));
    EXPECT_TRUE(Drawn("Advanced"));
  }
}

TEST_F(LevelUpTest, OnASmallScreenTheChoiceStaysOnTheScreen) {
  Configure("videomode = 320x240\n");
  Screen(320, 240);
  Snapshot("level_up_choice_small");
  Key(SDLK_RIGHT);
  EXPECT_EQ(Dialog::LevelUpSelectSkill("Lord Kilburn", "Power", kWisdom, kLogistics), Secondary::LOGISTICS);
  EXPECT_TRUE(ScreenRestored());
  ExpectTextsInside(320, 240);
}
