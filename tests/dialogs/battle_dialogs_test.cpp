/*
 * Queues key presses, then runs a battle message dialog that reads them, and afterwards checks the
 * recorded texts and that the ground colour is back at the sampled points. The closing key has to
 * be queued before each call, because the dialog runs until it is answered and the test gets
 * control back only then.
 */
#include "dialogs/battle_dialogs.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "rules/artifact.h"
#include "rules/monster.h"
#include "rules/spell.h"

using namespace ScriptedInput;

using BattleMessagesTest = DialogTest;

TEST_F(BattleMessagesTest, EachShowsItsPictureAndClosesOnOk) {
  Snapshot("battle_raised_dead");
  Key(SDLK_RETURN);
  Dialog::BattleCreaturesMessage("", "You are able to raise 12 of the enemy's dead.", Monster(Monster::SKELETON), 12);
  EXPECT_TRUE(Drawn("12"));  // the count under the creature
  EXPECT_TRUE(ScreenRestored());

  Key(SDLK_RETURN);
  Dialog::BattleSpellMessage("", "Learned by observation.", Spell(Spell::HASTE));
  EXPECT_TRUE(Drawn(Spell(Spell::HASTE).GetName()));
  EXPECT_TRUE(ScreenRestored());

  Key(SDLK_ESCAPE);
  const Artifact artifact(Artifact::GOLDEN_GOOSE);
  Dialog::BattleArtifactMessage("You have captured an enemy artifact!", artifact.GetName(), artifact);
  EXPECT_TRUE(DrawnWrapped("You have captured an enemy artifact!"));
  EXPECT_TRUE(ScreenRestored());
  EXPECT_LE(VirtualSdl::Pending(), 2u);  // the release of the last key
}
