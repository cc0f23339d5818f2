/*
 * Drives the blue hero between land and sea, through Stone Liths and into whirlpools, and checks
 * where he ends up, what the tiles show and how many movement points remain. A hero hides the
 * object of the tile he stands on and keeps it as his saved object, so a move gives one object
 * back and takes up the next. JumpToIndex stands in for sailing. The whirlpool's losses are tested
 * apart, on armies without a hero.
 */
#include "actions/movement.h"

#include "action_fixture.h"

namespace {

// Blue stands on the shore at (5, 5); the sea covers every column from x = 6 on.
class Movement : public ActionTest {
 protected:
  void SetUp() override {
    ActionTest::SetUp();
    for (int y = 0; y < kSize; ++y)
      for (int x = 6; x < kSize; ++x) Tile(x, y).SetTile(kWater, 0);
  }
  // Blue boards the boat at (6, 5).
  void Board() {
    Put(6, 5, MP2::OBJ_BOAT);
    blue_->ActOnObject(At(6, 5));
    // A failed assertion here leaves only Board, not the test that called it.
    ASSERT_TRUE(blue_->isShipMaster());
  }
};

}  // namespace

TEST_F(Movement, BoardingAndLandingEndTheTurnAndLeaveTheBoatBehind) {
  Put(5, 5, MP2::OBJ_ZERO);
  blue_->SetSaveObject(MP2::OBJ_ZERO);
  Board();
  EXPECT_EQ(blue_->GetIndex(), At(6, 5));
  EXPECT_EQ(blue_->GetMovePoints(), 0);
  EXPECT_EQ(blue_->GetSaveObject(), MP2::OBJ_ZERO);
  EXPECT_EQ(Tile(5, 5).GetObject(), MP2::OBJ_ZERO);
  EXPECT_EQ(blue_->GetPath().GetDestinationIndex(), At(6, 5));

  Put(5, 4, MP2::OBJ_COAST);
  // Boarding used up the points; new ones are given so that the zero below shows landing takes
  // them too.
  blue_->SetMovePoints(500);
  blue_->ActOnObject(At(5, 4));
  EXPECT_FALSE(blue_->isShipMaster());
  EXPECT_EQ(blue_->GetIndex(), At(5, 4));
  EXPECT_EQ(blue_->GetMovePoints(), 0);
  EXPECT_EQ(blue_->GetSaveObject(), MP2::OBJ_COAST);
  EXPECT_EQ(Tile(6, 5).GetObject(), MP2::OBJ_BOAT);
  EXPECT_TRUE(blue_->Modes(Heroes::ACTION));
}

TEST_F(Movement, LandingOffACoveredObjectGivesItBackAndMoors) {
  Board();
  // The ship has sailed onto a buoy at (7, 5).
  Put(7, 5, MP2::OBJ_BUOY);
  blue_->JumpToIndex(At(7, 5), MP2::OBJ_ZERO, MP2::OBJ_BUOY);
  Put(6, 5, MP2::OBJ_COAST);
  // SetUp laid (6, 5) as sea, so it is made land for the hero to step ashore.
  Tile(6, 5).SetTile(kGrass, 0);
  blue_->ActOnObject(At(6, 5));
  EXPECT_EQ(blue_->GetIndex(), At(6, 5));
  EXPECT_EQ(Tile(7, 5).GetObject(), MP2::OBJ_BUOY);
  // The boat waits beside both the buoy and the coast.
  EXPECT_EQ(Tile(6, 4).GetObject(), MP2::OBJ_BOAT);
}

TEST_F(Movement, WithoutRoomForTheBoatTheHeroStaysAboard) {
  Board();
  Put(7, 5, MP2::OBJ_BUOY);
  blue_->JumpToIndex(At(7, 5), MP2::OBJ_ZERO, MP2::OBJ_BUOY);
  // Seven of the eight neighbours of (7, 5) are blocked; the eighth, (6, 5), is the coast he wants
  // to land on, so no tile is left for the boat.
  for (const Point at : {Point(7, 4), Point(8, 4), Point(8, 5), Point(8, 6), Point(7, 6), Point(6, 4), Point(6, 6)})
    Put(at.x, at.y, MP2::OBJ_REEFS);
  Put(6, 5, MP2::OBJ_COAST);
  Tile(6, 5).SetTile(kGrass, 0);
  blue_->SetMovePoints(700);
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(blue_->isShipMaster());
  EXPECT_EQ(blue_->GetIndex(), At(7, 5));
  EXPECT_EQ(blue_->GetSaveObject(), MP2::OBJ_BUOY);
  EXPECT_EQ(blue_->GetMovePoints(), 700);
}

TEST_F(Movement, AWalkerAtACoastAndASailorAtABoatGetNothing) {
  Put(5, 4, MP2::OBJ_COAST);
  blue_->ActOnObject(At(5, 4));
  EXPECT_EQ(blue_->GetIndex(), At(5, 5));
  Board();
  Put(7, 5, MP2::OBJ_BOAT);
  blue_->ActOnObject(At(7, 5));
  EXPECT_EQ(blue_->GetIndex(), At(6, 5));
}

TEST_F(Movement, StoneLithsJumpToTheirTwinOrOnlyCostAStep) {
  blue_->SetSaveObject(MP2::OBJ_STONELITHS);
  // This number is the kind of gate: a jump leads to Stone Liths with the same one. None exists
  // yet, so he stays and pays some points.
  Tile(5, 5).SetQuantity1(1);
  blue_->SetMovePoints(1000);
  blue_->ActOnObject(At(5, 5));
  EXPECT_EQ(blue_->GetIndex(), At(5, 5));
  EXPECT_LT(blue_->GetMovePoints(), 1000);

  Put(3, 3, MP2::OBJ_STONELITHS, 1);
  Put(3, 8, MP2::OBJ_STONELITHS, 2);  // another kind of gate
  // A valid path is needed first, or the check at the end could not show that the jump drops it.
  ASSERT_TRUE(blue_->GetPath().Compute(At(2, 2), 0xFFFF));
  blue_->ActOnObject(At(5, 5));
  EXPECT_EQ(blue_->GetIndex(), At(3, 3));
  EXPECT_EQ(Tile(5, 5).GetObject(), MP2::OBJ_STONELITHS);
  EXPECT_EQ(Tile(3, 3).GetObject(), MP2::OBJ_HEROES);
  EXPECT_EQ(blue_->GetSaveObject(), MP2::OBJ_STONELITHS);
  EXPECT_FALSE(blue_->GetPath().isValid());
}

TEST_F(Movement, AStoneLithsExitHeldByAFriendStopsTheJump) {
  blue_->SetSaveObject(MP2::OBJ_STONELITHS);
  Tile(5, 5).SetQuantity1(1);
  Heroes* friend_hero = Place(Heroes::ECTOR, Color::BLUE, Point(3, 3));
  friend_hero->SetSaveObject(MP2::OBJ_STONELITHS);
  Tile(3, 3).SetQuantity1(1);
  ScriptedInput::Key(SDLK_ESCAPE);  // the two heroes meet
  blue_->ActOnObject(At(5, 5));
  EXPECT_EQ(blue_->GetIndex(), At(5, 5));
  EXPECT_EQ(friend_hero->GetIndex(), At(3, 3));
}

TEST(WhirlpoolRules, TheWeakestTroopLosesHalfUnlessItIsOne) {
  struct Case {
    std::uint32_t count, kept;
  };
  // The loss is half rounded down: 3 / 2 = 1, so three Peasants become two.
  const Case cases[] = {{10, 5}, {3, 2}, {2, 1}};
  for (const Case& c : cases) {
    Army army;
    army.JoinTroop(Monster(Monster::OGRE), 4);
    army.JoinTroop(Monster(Monster::PEASANT), c.count);
    // Ten Peasants outnumber four Ogres and are still the victim, so the weakest troop is not the
    // smallest one.
    Army::Troop* victim = WhirlpoolVictim(army);
    ASSERT_NE(victim, nullptr);
    ASSERT_TRUE(victim->isMonster(Monster(Monster::PEASANT)));
    ApplyWhirlpoolLoss(*victim);
    EXPECT_EQ(victim->GetCount(), c.kept) << c.count;
  }
  Army single;
  single.JoinTroop(Monster(Monster::PEASANT), 1);
  // The only creature of an army is spared, and the null pointer says so.
  EXPECT_EQ(WhirlpoolVictim(single), nullptr);
}

TEST_F(Movement, AWhirlpoolThrowsTheShipToAnotherOne) {
  Board();
  blue_->GetArmy().Clear();
  blue_->GetArmy().JoinTroop(Monster(Monster::PEASANT), 1);  // too few to lose any
  constexpr std::uint8_t kWhirlpoolSprite = 202;
  const std::uint8_t water_objects = AddonByte(ICN::OBJNWATR);
  Put(7, 5, MP2::OBJ_WHIRLPOOL).AddLevel1Addon(Maps::TilesAddon(0, 301, water_objects, kWhirlpoolSprite));
  blue_->JumpToIndex(At(7, 5), MP2::OBJ_ZERO, MP2::OBJ_WHIRLPOOL);
  blue_->ActOnObject(At(7, 5));
  EXPECT_EQ(blue_->GetIndex(), At(7, 5));  // the only whirlpool: nowhere to go

  // Different numbers, 309 and 313 against 301, make these separate whirlpools rather than parts
  // of the first.
  for (const int y : {9, 13}) {
    Put(12, y, MP2::OBJ_WHIRLPOOL)
        .AddLevel1Addon(Maps::TilesAddon(0, static_cast<std::uint32_t>(300 + y), water_objects, kWhirlpoolSprite));
  }
  blue_->ActOnObject(At(7, 5));
  // Either one is a correct exit; the test does not depend on which is picked.
  EXPECT_TRUE(blue_->GetIndex() == At(12, 9) || blue_->GetIndex() == At(12, 13));
  EXPECT_EQ(Tile(7, 5).GetObject(), MP2::OBJ_WHIRLPOOL);
  EXPECT_EQ(blue_->GetSaveObject(), MP2::OBJ_WHIRLPOOL);
  EXPECT_EQ(blue_->GetArmy().GetCountMonsters(Monster(Monster::PEASANT)), 1u);
  EXPECT_FALSE(blue_->GetPath().isValid());
}
