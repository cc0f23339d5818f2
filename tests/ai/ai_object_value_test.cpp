/*
 * Asks AIHeroesWorthVisiting for a yes or no about a tile and checks how the answer changes with
 * the object, the army, the hero's skills and visits, and the kingdom's funds. No object is acted
 * on: the tests write the state directly and ask again, usually through Worth(). Cases in a test
 * follow each other on the same tile and mostly change one thing at a time, so a changed answer
 * points to that one thing. Moving a case therefore changes what the later ones prove.
 */
#include "ai/ai_object_value.h"

#include <memory>

#include "actions/action_fixture.h"
#include "actors/castle.h"
#include "rules/race.h"
#include "rules/skill.h"

namespace {

// Red, a computer at (12, 12), weighs the object at (13, 12); yellow is another computer, not allied.
class AIValue : public ActionTest {
 protected:
  static void Lead(Heroes& hero, Monster::monster_t monster, std::uint32_t count) {
    hero.GetArmy().Clear();
    hero.GetArmy().JoinTroop(Monster(monster), count);
  }
  // Nothing is cached here, so each call judges the tile and the hero as they are at that moment.
  bool Worth() const { return AIHeroesWorthVisiting(*red_, At(13, 12)); }
  static void Learn(Heroes& hero, std::uint8_t skill, std::uint8_t level) {
    hero.LearnSecondarySkill(Skill::Secondary(skill, level));
  }
};

}  // namespace

TEST_F(AIValue, SomeObjectsAreNeverDestinationsOfTheirOwn) {
  // With twenty dragons the refusals below cannot be blamed on a weak army.
  Lead(*red_, Monster::BLACK_DRAGON, 20);
  for (const std::uint8_t object : {MP2::OBJ_LIGHTHOUSE, MP2::OBJ_ABANDONEDMINE, MP2::OBJ_EVENT, MP2::OBJ_ORACLE,
                                    MP2::OBJ_PYRAMID, MP2::OBJ_SPHINX, MP2::OBJ_JAIL, MP2::OBJ_TREES}) {
    Put(13, 12, object, 1, 1);
    EXPECT_FALSE(Worth()) << MP2::String(object);
  }
  // An index of -1 is no tile, and the answer has to be no rather than a lookup on the map.
  EXPECT_FALSE(AIHeroesWorthVisiting(*red_, -1));
}

TEST_F(AIValue, SeaObjectsAreForSailorsAndLandPickupsForWalkers) {
  Put(13, 12, MP2::OBJ_FLOTSAM, 1, 1);
  EXPECT_FALSE(Worth());
  Put(13, 12, MP2::OBJ_RESOURCE, Resource::GOLD, 1);
  EXPECT_TRUE(Worth());
  // Becoming a ship's master turns both answers round: the resource that was just worth it no
  // longer is, and the flotsam now is.
  red_->SetShipMaster(true);
  EXPECT_FALSE(Worth());
  Put(13, 12, MP2::OBJ_FLOTSAM, 1, 1);
  EXPECT_TRUE(Worth());
}

TEST_F(AIValue, TheDaemonCaveAttractsInItsRewardStatesWhateverTheHerosStrength) {
  Lead(*red_, Monster::PEASANT, 1);
  for (const std::uint8_t state : {0, 1, 2, 3, 4}) {
    Put(13, 12, MP2::OBJ_DAEMONCAVE, 0, state);
    // States 1 to 3 attract, 0 and 4 do not, even with a single peasant. The cast to int makes a
    // failure print the state as a number, since an eight-bit value would be printed as a
    // character.
    EXPECT_EQ(Worth(), state >= 1 && state <= 3) << int{state};
  }
}

TEST_F(AIValue, CreaturesAreWorthAVisitWhenTheArmyWantsThemAndTheKingdomCanPay) {
  // Peasants neither shoot nor fly: only an army that has them goes for more.
  Put(13, 12, MP2::OBJ_PEASANTHUT).SetMonsterCount(10);
  EXPECT_TRUE(Worth());
  // The army red starts with accounts for the yes above. Replacing it with ogres takes away the
  // one reason to want peasants.
  Lead(*red_, Monster::OGRE, 1);
  EXPECT_FALSE(Worth());
  Put(13, 12, MP2::OBJ_ARCHERHOUSE).SetMonsterCount(10);
  EXPECT_TRUE(Worth());
  Tile(13, 12).SetMonsterCount(0);
  EXPECT_FALSE(Worth());

  // A guarded dwelling only after someone beat its guards, and only when the kingdom pays for all of them.
  Maps::Tiles& city = Put(13, 12, MP2::OBJ_DRAGONCITY);
  city.SetMonsterCount(2);
  // Ample funds come first, so the refusal that follows can only be due to the missing capture
  // record.
  world.GetKingdom(Color::RED).AddFunds(Funds(1000, 1000, 1000, 1000, 1000, 1000, 100000));
  EXPECT_FALSE(Worth());
  // The record is yellow's and still opens the dwelling to red, so what counts is that someone has
  // captured it.
  world.CaptureObject(At(13, 12), Color::YELLOW);
  EXPECT_TRUE(Worth());
  // Spending exactly what the kingdom owns brings it to zero and leaves the price as the only
  // obstacle.
  world.GetKingdom(Color::RED).SpendFunds(FundsOf(Color::RED));
  EXPECT_FALSE(Worth());
}

TEST_F(AIValue, HeroesAndMonstersAreWorthItWhenTheArmyBeatsThem) {
  Heroes* yellow = Place(Heroes::TYRO, Color::YELLOW, Point(13, 12));
  Lead(*yellow, Monster::BLACK_DRAGON, 5);
  EXPECT_FALSE(Worth());
  Lead(*red_, Monster::BLACK_DRAGON, 20);
  EXPECT_TRUE(Worth());
  // A hero of the kingdom is always met.
  yellow->SetFreeman(Heroes::FREEMAN_DISMISS);
  Heroes* own = Place(Heroes::ECTOR, Color::RED, Point(13, 12));
  // Fifty dragons are more than red's twenty, so a yes here shows that strength is not compared
  // within a kingdom.
  Lead(*own, Monster::BLACK_DRAGON, 50);
  EXPECT_TRUE(Worth());
  // The tile must be free of the hero before the monster stack goes onto it.
  own->SetFreeman(Heroes::FREEMAN_DISMISS);

  Maps::Tiles& stack = Tile(13, 12);
  stack.PlaceMonster(Monster(Monster::OGRE), 91);
  stack.SetMonsterCount(10);
  EXPECT_TRUE(Worth());
  Lead(*red_, Monster::PEASANT, 1);
  EXPECT_FALSE(Worth());
}

TEST_F(AIValue, AnArtifactIsWorthItByItsCondition) {
  Lead(*red_, Monster::BLACK_DRAGON, 20);
  Put(13, 12, MP2::OBJ_ARTIFACT, Artifact::MEDAL_OF_VALOR, 6);  // rogues
  EXPECT_TRUE(Worth());
  Lead(*red_, Monster::PEASANT, 1);
  EXPECT_FALSE(Worth());
  // The same peasant that was refused at condition 6 is accepted at 14, so the army is not weighed
  // here as it is for the rogues.
  Tile(13, 12).SetQuantity2(14);
  EXPECT_TRUE(Worth());
  Tile(13, 12).SetQuantity2(4);  // the hermit's
  EXPECT_FALSE(Worth());
  Learn(*red_, Skill::Secondary::WISDOM, Skill::Level::BASIC);
  EXPECT_TRUE(Worth());
  Tile(13, 12).SetQuantity2(1);  // 2000 gold
  EXPECT_FALSE(Worth());
  world.GetKingdom(Color::RED).AddFunds(Funds(Resource::GOLD, 2000));
  EXPECT_TRUE(Worth());
  while (!red_->isBagFull()) red_->GetArtifactBag().PushArtifact(Artifact(Artifact::MEDAL_OF_COURAGE));
  // The condition is still met and the gold still there, so the full bag alone makes the answer
  // no.
  EXPECT_FALSE(Worth());
}

TEST_F(AIValue, LuckAndMoraleObjectsAreSoughtBelowThree) {
  Put(13, 12, MP2::OBJ_FOUNTAIN);
  Learn(*red_, Skill::Secondary::LUCK, Skill::Level::ADVANCED);
  // These asserts pin the limit: a luck of 2 still wants the fountain, a luck of 3 does not. If
  // the skill gave other values, the checks would prove nothing about it.
  ASSERT_EQ(red_->GetLuck(), 2);
  EXPECT_TRUE(Worth());
  // The list is emptied so that the next level is learned from nothing instead of on top of the
  // old one.
  red_->GetSecondarySkills().clear();
  Learn(*red_, Skill::Secondary::LUCK, Skill::Level::EXPERT);
  ASSERT_EQ(red_->GetLuck(), 3);
  EXPECT_FALSE(Worth());

  // Any fountain visited before is enough to pass the others by.
  red_->GetSecondarySkills().clear();
  Put(3, 3, MP2::OBJ_FOUNTAIN);
  // The visit is to the fountain at (3, 3), not the one being judged, and the skill that had ruled
  // it out is gone.
  red_->SetVisited(At(3, 3), Visit::LOCAL);
  EXPECT_FALSE(Worth());
}

TEST_F(AIValue, MinesAreWorthTakingFromOthersOnly) {
  Maps::Tiles& mine = Put(13, 12, MP2::OBJ_MINES);
  EXPECT_TRUE(Worth());
  world.CaptureObject(At(13, 12), Color::RED);
  EXPECT_FALSE(Worth());
  // Owned by yellow the mine would be wanted again, but fifty ogres now guard it, so the answer
  // depends on red's army.
  world.CaptureObject(At(13, 12), Color::YELLOW);
  mine.SetQuantity3(Monster::OGRE);
  mine.SetMonsterCount(50);
  EXPECT_FALSE(Worth());
  Lead(*red_, Monster::BLACK_DRAGON, 20);
  EXPECT_TRUE(Worth());
}

TEST_F(AIValue, VisitsOnceAndSpellPoints) {
  Put(13, 12, MP2::OBJ_GAZEBO);
  EXPECT_TRUE(Worth());
  // Red steps onto the gazebo, is marked there and steps back. The return puts the gazebo on its
  // tile again, so Worth() still finds one to judge.
  red_->JumpToIndex(At(13, 12), MP2::OBJ_ZERO, MP2::OBJ_GAZEBO);
  red_->SetVisited(At(13, 12), Visit::LOCAL);
  red_->JumpToIndex(At(12, 12), MP2::OBJ_GAZEBO, MP2::OBJ_ZERO);
  EXPECT_FALSE(Worth());

  Put(13, 12, MP2::OBJ_MAGICWELL);
  red_->SetSpellPoints(red_->GetMaxSpellPoints());
  EXPECT_FALSE(Worth());
  red_->SetSpellPoints(0);
  // A hero whose maximum is 0 gains nothing at a well, so the expected answer follows the maximum
  // instead of being a fixed yes.
  EXPECT_EQ(Worth(), red_->GetMaxSpellPoints() != 0);
}

TEST_F(AIValue, CastlesAreWorthItToVisitOwnOnesOnceAndToTakeBeatableOnes) {
  Castle& castle = world.GetCastles().Add(std::make_unique<Castle>(13, 12, Race::KNIGHT));
  castle.ChangeColor(Color::RED);
  castle.GetArmy().Clear();
  world.GetKingdom(Color::RED).AddCastle(&castle);
  Tile(13, 12).SetObject(MP2::OBJ_CASTLE);
  EXPECT_TRUE(Worth());
  red_->JumpToIndex(At(13, 12), MP2::OBJ_ZERO, MP2::OBJ_CASTLE);
  red_->SetVisited(At(13, 12), Visit::LOCAL);
  // Without the castle as second argument the tile would lose its object, and the no would come
  // from an empty tile.
  red_->JumpToIndex(At(12, 12), MP2::OBJ_CASTLE, MP2::OBJ_ZERO);
  EXPECT_FALSE(Worth());

  world.GetKingdom(Color::RED).RemoveCastle(&castle);
  castle.ChangeColor(Color::YELLOW);
  world.GetKingdom(Color::YELLOW).AddCastle(&castle);
  // The army was emptied above, so the garrison is exactly these thirty ogres.
  castle.GetArmy().JoinTroop(Monster(Monster::OGRE), 30);
  EXPECT_FALSE(Worth());
  Lead(*red_, Monster::BLACK_DRAGON, 20);
  EXPECT_TRUE(Worth());
}

TEST_F(AIValue, ATentIsWorthItUntilSeenAndThenItsBarriersAre) {
  constexpr std::uint8_t kColour = 0x04;
  Put(13, 12, MP2::OBJ_TRAVELLERTENT, kColour);
  EXPECT_TRUE(Worth());
  Put(3, 3, MP2::OBJ_BARRIER, kColour);
  EXPECT_FALSE(AIHeroesWorthVisiting(*red_, At(3, 3)));
  // One visited tent swaps both answers, because tent and barrier carry the same colour in their
  // first quantity byte.
  world.GetKingdom(Color::RED).SetVisitedTent(kColour);
  EXPECT_FALSE(Worth());
  EXPECT_TRUE(AIHeroesWorthVisiting(*red_, At(3, 3)));
}
