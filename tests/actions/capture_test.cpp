/*
 * Sends heroes to capturable objects and checks who holds them afterwards, what became of the
 * guardians and what the player was told. Most tests set up a tile and its guardians, queue the
 * answers, call the handler directly and then read the capture record of the world. Whether a
 * fight took place is seen from the hero, who is a freeman after a defeat, and from the monster
 * count on the tile.
 */
#include "actions/capture.h"

#include "action_fixture.h"
#include "actions/object_actions.h"

namespace {

// Red, a computer, is handed the objects at (13, 12) straight, so that its fights run without a screen.
class Capture : public ActionTest {
 protected:
  // An ore mine held by a colour.
  Maps::Tiles& OreMine(std::uint32_t holder) {
    // The tile lies beside red's hero at (12, 12). The added sprite tells what the mine yields;
    // without a known one it would have a name but no income text. A holder of 0 leaves the mine
    // uncaptured.
    Maps::Tiles& tile = Put(13, 12, MP2::OBJ_MINES);
    tile.AddLevel1Addon(Maps::TilesAddon(0, 55, AddonByte(ICN::EXTRAOVR), 0));
    if (holder != 0) world.CaptureObject(At(13, 12), holder);
    return tile;
  }
};

}  // namespace

TEST(CaptureRules, EachObjectTellsItsOwnIncome) {
  Maps::Tiles tile;
  EXPECT_EQ(GetCaptureInfo(MP2::OBJ_SAWMILL, tile).resource, Resource::WOOD);
  EXPECT_EQ(GetCaptureInfo(MP2::OBJ_ALCHEMYLAB, tile).resource, Resource::MERCURY);
  // A lighthouse yields no resource but still has a message, so an empty resource does not mean an
  // empty text.
  EXPECT_EQ(GetCaptureInfo(MP2::OBJ_LIGHTHOUSE, tile).resource, 0);
  EXPECT_FALSE(GetCaptureInfo(MP2::OBJ_LIGHTHOUSE, tile).text.empty());
  // A mine without a known sprite has a name and nothing to tell.
  const CaptureInfo unknown = GetCaptureInfo(MP2::OBJ_MINES, tile);
  EXPECT_EQ(unknown.header, "Mine");
  EXPECT_TRUE(unknown.text.empty());
  EXPECT_TRUE(GetCaptureInfo(MP2::OBJ_MONSTER, tile).header.empty());
}

TEST_F(Capture, AnEnemyMineIsTakenAndAnOwnOneLeftAlone) {
  Maps::Tiles& mine = OreMine(Color::YELLOW);
  Press({SDLK_RETURN});  // the income of the mine
  ActOnCaptureObject(*red_, MP2::OBJ_MINES, At(13, 12));
  EXPECT_EQ(world.GetCaptureColor(At(13, 12)), Color::RED);
  EXPECT_EQ(world.GetCapturedObjects().at(At(13, 12)).object, MP2::OBJ_MINES);

  // Held already: no fight with guardians that stand there, no change.
  mine.SetQuantity3(Monster::OGRE);
  mine.SetMonsterCount(50);
  ActOnCaptureObject(*red_, MP2::OBJ_MINES, At(13, 12));
  // Ten peasants would lose to fifty ogres, so a hero still in service proves that no fight began.
  // No key is queued either, as nothing is told.
  EXPECT_FALSE(red_->isFreeman());
  EXPECT_EQ(mine.GetMonsterCount(), 50);
}

TEST_F(Capture, GuardiansAreFoughtFirst) {
  Maps::Tiles& mine = OreMine(0);
  mine.SetQuantity3(Monster::OGRE);
  mine.SetMonsterCount(50);
  ActOnCaptureObject(*red_, MP2::OBJ_MINES, At(13, 12));
  // The defeat costs red his hero, while the mine stays without a holder and the guardians keep
  // their full count.
  EXPECT_TRUE(red_->isFreeman());
  EXPECT_EQ(world.GetCaptureColor(At(13, 12)), 0u);
  EXPECT_EQ(mine.GetMonsterCount(), 50);

  // Red's hero is lost, so another one attacks. His ten peasants are swapped for dragons that beat
  // five ogres.
  Heroes* yellow = Place(Heroes::TYRO, Color::YELLOW, Point(12, 13));
  yellow->GetArmy().Clear();
  yellow->GetArmy().JoinTroop(Monster(Monster::BLACK_DRAGON), 20);
  mine.SetMonsterCount(5);
  Press({SDLK_RETURN});  // the income of the mine
  ActOnCaptureObject(*yellow, MP2::OBJ_MINES, At(13, 12));
  EXPECT_EQ(world.GetCaptureColor(At(13, 12)), Color::YELLOW);
  // Victory clears both the kind and the number of the guardians.
  EXPECT_EQ(mine.GetQuantity3(), 0);
  EXPECT_EQ(mine.GetMonsterCount(), 0);
}

TEST_F(Capture, AnUnguardedLighthouseTellsItsPlainMessage) {
  Put(13, 12, MP2::OBJ_LIGHTHOUSE);
  Press({SDLK_RETURN});
  ActOnCaptureObject(*red_, MP2::OBJ_LIGHTHOUSE, At(13, 12));
  EXPECT_TRUE(Shown("The lighthouse is now under your"));
  EXPECT_EQ(world.GetCaptureColor(At(13, 12)), Color::RED);
}

TEST_F(Capture, ABeatenAbandonedMineBecomesAMineOfTheHeroBeforeTheCapture) {
  red_->GetArmy().Clear();
  red_->GetArmy().JoinTroop(Monster(Monster::BLACK_DRAGON), 20);
  // The hero stands on the mine itself, so the object to be restored is his save object and not
  // that of the tile.
  red_->SetSaveObject(MP2::OBJ_ABANDONEDMINE);
  Maps::Tiles& tile = Tile(12, 12);
  tile.SetQuantity3(Monster::GHOST);
  tile.SetMonsterCount(5);
  tile.SetQuantity4(Resource::GEMS);
  Press({SDLK_RETURN, SDLK_RETURN});  // enter, then the income of the restored mine
  ActOnAbandonedMine(*red_, MP2::OBJ_ABANDONEDMINE, At(12, 12));
  EXPECT_EQ(red_->GetSaveObject(), MP2::OBJ_MINES);
  // The capture records the kind of object, so the change to an ordinary mine has to come before
  // it.
  EXPECT_EQ(world.GetCapturedObjects().at(At(12, 12)).object, MP2::OBJ_MINES);
  EXPECT_EQ(world.GetCaptureColor(At(12, 12)), Color::RED);
  // The byte that named the resource of the abandoned mine is emptied once the mine is restored.
  EXPECT_EQ(tile.GetQuantity4(), 0);
}

TEST_F(Capture, DecliningTheHauntedMineChangesNothing) {
  red_->SetSaveObject(MP2::OBJ_ABANDONEDMINE);
  Tile(12, 12).SetQuantity3(Monster::GHOST);
  Tile(12, 12).SetMonsterCount(5);
  // Escape declines to enter, so the ghosts are not fought and no second box follows.
  Press({SDLK_ESCAPE});
  ActOnAbandonedMine(*red_, MP2::OBJ_ABANDONEDMINE, At(12, 12));
  EXPECT_EQ(red_->GetSaveObject(), MP2::OBJ_ABANDONEDMINE);
  EXPECT_EQ(Tile(12, 12).GetMonsterCount(), 5);
}
