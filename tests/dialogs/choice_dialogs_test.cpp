/*
 * Runs the boat, gold or experience and arena dialogs against input queued beforehand, then
 * compares the returned answer, the recorded texts and the screen. The queue is read in order, so
 * a test puts the key that ends a dialog last. Where a position is needed, a first run records the
 * text and a second run uses or compares its place. The last test calls the neighbour functions
 * directly and needs no display.
 */
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "dialogs/action_dialogs.h"
#include "dialogs/buy_boat.h"
#include "game/hot_keys.h"
#include "gui/answer.h"
#include "rules/skill.h"

using namespace ScriptedInput;

using ChoiceDialogs = DialogTest;

TEST_F(ChoiceDialogs, TheBoatIsOfferedAtItsPrice) {
  Snapshot("buy_boat");
  Key(SDLK_RETURN);
  EXPECT_EQ(Dialog::BuyBoat(true), Answer::OK);
  EXPECT_TRUE(Drawn("Build a new ship:"));
  EXPECT_TRUE(Drawn("Resource cost:"));
  EXPECT_TRUE(Drawn("1000"));
  EXPECT_TRUE(Drawn("10"));
  Cursor::Get().Hide();  // shown again over the restored screen
  EXPECT_TRUE(ScreenWhollyRestored());

  Key(SDLK_ESCAPE);
  EXPECT_EQ(Dialog::BuyBoat(true), Answer::CANCEL);
}

TEST_F(ChoiceDialogs, ARefusedBoatCanOnlyBeCancelled) {
  // Return comes first and must be ignored: if it were taken, the answer would be OK instead of
  // CANCEL. Escape then ends the dialog.
  Key(SDLK_RETURN);
  Key(SDLK_ESCAPE);
  EXPECT_EQ(Dialog::BuyBoat(false), Answer::CANCEL);
  Cursor::Get().Hide();
  EXPECT_TRUE(ScreenWhollyRestored());
}

TEST_F(ChoiceDialogs, GoldOrExperienceAnswersForTheGold) {
  Snapshot("gold_or_experience");
  Key(SDLK_RETURN);
  EXPECT_TRUE(Dialog::GoldOrExperience("Treasure Chest", "Do you wish to keep the gold?", 1500, 1000));
  EXPECT_TRUE(Drawn("Treasure Chest"));
  EXPECT_TRUE(Drawn("1500"));
  EXPECT_TRUE(Drawn("1000"));
  EXPECT_TRUE(Cursor::Get().isVisible());
  Cursor::Get().Hide();
  EXPECT_TRUE(ScreenWhollyRestored());

  // Escape gives false, which is the answer for the experience instead of the gold.
  Key(SDLK_ESCAPE);
  EXPECT_FALSE(Dialog::GoldOrExperience("", "Keep it?", 1500, 1000));
}

TEST_F(ChoiceDialogs, GoldOrExperienceKeepsTheTextsPlaceWithoutAHeader) {
  Key(SDLK_RETURN);
  Dialog::GoldOrExperience("", "Keep it?", 1500, 1000);
  const Point without = TextAt("Keep it?");
  // Without this the record would hold the same text from both dialogs, and the second lookup
  // could return the first position.
  DrawnText::Clear();
  Key(SDLK_RETURN);
  Dialog::GoldOrExperience("Chest", "Keep it?", 1500, 1000);
  const Point with = TextAt("Keep it?");
  EXPECT_GT(with.y, without.y);
  EXPECT_EQ(with.x, without.x);
}

TEST_F(ChoiceDialogs, TheArenaOffersTheFourSkillsAttackFirst) {
  Snapshot("arena");
  Key(SDLK_RETURN);
  EXPECT_EQ(Dialog::ArenaSkillChoice(), Skill::Primary::ATTACK);
  for (const char* name : {"Attack", "Defense", "Power", "Knowledge"}) EXPECT_TRUE(Drawn(name)) << name;
  EXPECT_TRUE(Cursor::Get().isVisible());
  Cursor::Get().Hide();
  EXPECT_TRUE(ScreenWhollyRestored());
  // The fixture set the wait look before the dialog ran, so the dialog has to put that theme back
  // when it closes.
  EXPECT_EQ(Cursor::Get().GetTheme(), Cursor::WAIT);
}

TEST_F(ChoiceDialogs, TheArenaTakesAClickedSkillOrMovesWithTheKeys) {
  Key(SDLK_RETURN);
  Dialog::ArenaSkillChoice();
  const Point power = TextAt("Power");
  DrawnText::Clear();
  Click(power.x + 2, power.y - 10);
  Key(SDLK_RETURN);
  EXPECT_EQ(Dialog::ArenaSkillChoice(), Skill::Primary::POWER);

  // The arrow keys are bound here for the cases below. The table outlives this test, so the
  // defaults are put back at its end.
  Game::key_events[Game::EVENT_DEFAULT_LEFT] = SDLK_LEFT;
  Game::key_events[Game::EVENT_DEFAULT_RIGHT] = SDLK_RIGHT;
  struct Case {
    std::vector<SDLKey> keys;
    std::uint8_t skill;
  };
  // Each run starts at Attack. Two steps right pass Defense and reach Power; five steps reach
  // Knowledge after three and stay there; one right and one left end at Attack again.
  for (const Case& c :
       {Case{{SDLK_LEFT}, Skill::Primary::ATTACK}, Case{{SDLK_RIGHT, SDLK_RIGHT}, Skill::Primary::POWER},
        Case{{SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT}, Skill::Primary::KNOWLEDGE},
        Case{{SDLK_RIGHT, SDLK_LEFT}, Skill::Primary::ATTACK}}) {
    for (const SDLKey key : c.keys) Key(key);
    Key(SDLK_RETURN);
    EXPECT_EQ(Dialog::ArenaSkillChoice(), c.skill);
  }
  Game::HotKeysDefaults();
}

TEST(ArenaSkills, NeighboursStopAtTheEnds) {
  EXPECT_EQ(PrimarySkillToRight(Skill::Primary::ATTACK), Skill::Primary::DEFENSE);
  // Zero means that there is no neighbour on that side, and zero as input gives zero again.
  EXPECT_EQ(PrimarySkillToRight(Skill::Primary::KNOWLEDGE), 0);
  EXPECT_EQ(PrimarySkillToLeft(Skill::Primary::ATTACK), 0);
  EXPECT_EQ(PrimarySkillToLeft(Skill::Primary::KNOWLEDGE), Skill::Primary::POWER);
  EXPECT_EQ(PrimarySkillToLeft(0), 0);
}
