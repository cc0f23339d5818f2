/*
 * Checks how ActOnObject sorts a visit by who the hero is and what lies on the tile, and what a
 * lost battle leaves behind. A computer hero acts without any message, a hero on his own tile acts
 * on his saved object, and scenery is ignored without setting the ACTION mode.
 */
#include "action_fixture.h"
#include "actions/object_actions.h"
#include "battle/outcome.h"

namespace {
using Dispatcher = ActionTest;
}  // namespace

TEST_F(Dispatcher, AComputerHeroIsLeftToTheComputerWhichShowsNothing) {
  Put(13, 12, MP2::OBJ_RESOURCE, Resource::GOLD, 5);
  // No key is queued, since nothing waits for an answer. The pile's 5 stands for 500 gold.
  red_->ActOnObject(At(13, 12));
  EXPECT_TRUE(red_->Modes(Heroes::ACTION));
  EXPECT_EQ(Tile(13, 12).GetObject(), MP2::OBJ_ZERO);
  EXPECT_EQ(FundsOf(Color::RED), Funds(Resource::GOLD, 500));
  EXPECT_TRUE(DrawnText::Strings().empty());
}

TEST_F(Dispatcher, OnItsOwnTileTheHeroActsOnWhatLiesUnderIt) {
  blue_->SetSaveObject(MP2::OBJ_SIGN);
  // GetSignText returns a reference, so the text is written straight into the world.
  world.GetSignText(At(5, 5)) = "Castle ahead";
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(5, 5));
  EXPECT_TRUE(Shown("Castle ahead"));
  EXPECT_TRUE(Shown("Sign"));
}

TEST_F(Dispatcher, SceneryDoesNothingAndMarksNoAction) {
  Put(6, 5, MP2::OBJ_REEFS);
  blue_->ActOnObject(At(6, 5));
  EXPECT_FALSE(blue_->Modes(Heroes::ACTION));
  EXPECT_EQ(Tile(6, 5).GetObject(), MP2::OBJ_REEFS);
}

TEST_F(Dispatcher, FreeFollowersJoinAndTheStackGoes) {
  Maps::Tiles& tile = Tile(6, 5);
  tile.PlaceMonster(Monster(Monster::GOBLIN), 91);
  tile.SetMonsterCount(7);
  tile.SetQuantity4(5);  // joins whatever the army
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(Shown("Followers"));
  EXPECT_EQ(blue_->GetArmy().GetCountMonsters(Monster(Monster::GOBLIN)), 7u);
  EXPECT_EQ(tile.GetObject(), MP2::OBJ_ZERO);
}

TEST_F(Dispatcher, ASurrenderingHeroGetsItsExperienceWhenTheOptionIsOn) {
  Settings::Get().ExtSetModes(Settings::HEROES_SURRENDERING_GIVE_EXP);
  Battle2::Outcome outcome;
  outcome.attacker_result = Battle2::OUTCOME_LOSS | Battle2::OUTCOME_SURRENDER;
  outcome.defender_result = Battle2::OUTCOME_WIN;
  outcome.attacker_experience = 300;
  const std::uint32_t before = blue_->GetExperience();
  Press({SDLK_RETURN});
  // The 300 set for the attacker goes to blue, who lost on that side; the loss also makes him a
  // freeman with red as his killer.
  blue_->ApplyBattleLoss(outcome, true, Color::RED);
  EXPECT_TRUE(Shown("Hero Lord Kilburn also got a 300"));
  EXPECT_EQ(blue_->GetExperience(), before + 300);
  EXPECT_TRUE(blue_->isFreeman());
  EXPECT_EQ(blue_->GetKillerColor(), Color::RED);
}
