/*
 * Opens the boxes that show a text with a picture, an artifact or a spell and closes them by key
 * or by letting go of the right mouse button. Each script is queued before the call it serves, and
 * the returned answer, the recorded texts or the restored screen are checked after it.
 */
#include "dialogs/picture_message.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "dialogs/hero_dialogs.h"
#include "gui/answer.h"
#include "rules/artifact.h"
#include "rules/spell.h"

using namespace ScriptedInput;

using PictureMessageTest = DialogTest;

TEST_F(PictureMessageTest, HotKeysAnswerByTheButtonSet) {
  struct Case {
    uint16_t buttons;
    SDLKey key;
    uint16_t answer;
  };
  const Surface picture(40, 30);
  // With OK as the only button Escape cannot refuse: both keys answer OK.
  for (const Case c : {Case{Answer::YES | Answer::NO, SDLK_RETURN, Answer::YES},
                       Case{Answer::YES | Answer::NO, SDLK_ESCAPE, Answer::NO},
                       Case{Answer::OK, SDLK_RETURN, Answer::OK}, Case{Answer::OK, SDLK_ESCAPE, Answer::OK}}) {
    SCOPED_TRACE(testing::Message() << c.buttons << " by " << c.key);
    Reset();
    Key(c.key);
    EXPECT_EQ(Dialog::SpriteMessage("A Shrine", "Do you wish to buy one?", picture, c.buttons), c.answer);
    EXPECT_TRUE(ScreenRestored());
    EXPECT_FALSE(Cursor::Get().isVisible());
  }
}

TEST_F(PictureMessageTest, PopupsCloseWhenTheRightButtonIsReleased) {
  MousePress(300, 200, SDL_BUTTON_RIGHT);
  Idle();
  MouseRelease(300, 200, SDL_BUTTON_RIGHT);
  // Without buttons the box lives as long as the right button is held, and it answers 0.
  EXPECT_EQ(Dialog::ArtifactMessage("", "Found!", Artifact(Artifact::ARCANE_NECKLACE_OF_MAGIC), 0), 0);
  // Nothing left in the queue means that the box waited for the release.
  EXPECT_EQ(VirtualSdl::Pending(), 0u);
  EXPECT_TRUE(ScreenRestored());

  Reset();
  MousePress(300, 200, SDL_BUTTON_RIGHT);
  MouseRelease(300, 200, SDL_BUTTON_RIGHT);
  Dialog::SpellMessage("", "", Spell(Spell::HASTE), false);
  EXPECT_EQ(VirtualSdl::Pending(), 0u);
}

TEST_F(PictureMessageTest, SpellInfoFillsInTheCount) {
  const std::string haste = Dialog::SpellDescription(Spell(Spell::HASTE));
  EXPECT_EQ(haste.find("%{count}"), std::string::npos);
  // The number is spelled out only where the raw description has the placeholder; without it there
  // is no word to look for.
  if (std::string(Spell(Spell::HASTE).GetDescription()).find("%{count}") != std::string::npos) {
    EXPECT_NE(haste.find("two"), std::string::npos) << haste;
  }
  Snapshot("spell_info");
  Key(SDLK_RETURN);
  Dialog::SpellInfo(Spell(Spell::HASTE), true);
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn(Spell(Spell::HASTE).GetName()));
  }
  EXPECT_TRUE(ScreenRestored());
}

TEST_F(PictureMessageTest, OnASmallScreenTheBoxesKeepTheirTextsOnTheScreen) {
  Configure("videomode = 320x240\n");
  Screen(320, 240);
  Snapshot("artifact_message_small");
  Key(SDLK_RETURN);
  EXPECT_EQ(Dialog::ArtifactMessage("Treasure", "You find an old necklace in the grass.",
                                    Artifact(Artifact::ARCANE_NECKLACE_OF_MAGIC), Answer::YES | Answer::NO),
            Answer::YES);
  Snapshot("spell_info_small");
  Key(SDLK_ESCAPE);
  Dialog::SpellInfo(Spell(Spell::HASTE), true);
  EXPECT_TRUE(ScreenRestored());
  ExpectTextsInside(320, 240);
}
