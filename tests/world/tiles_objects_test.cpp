/*
 * Places objects and sprites on a small TileMap, runs one set-up or capture step on the tiles of
 * the global world, and checks which objects, frames and flags come out. Sprites that belong
 * together share an id, the last argument of Sprite, and several steps must change or remove the
 * pieces on neighbouring tiles too. Tests of random choices repeat the step many times on one map
 * and therefore clear the sprites after each round.
 */
#include <gtest/gtest.h>

#include "config/settings.h"
#include "rules/artifact.h"
#include "rules/color.h"
#include "rules/funds.h"
#include "rules/race.h"
#include "support/world_tiles_map.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
TEST(MapObjectSetUp, RandomArtifactGetsItsFrameAndItsShadow) {
  TileMap map(4);
  // The artifact is drawn at random, so one round proves little; every draw must be a level 2
  // artifact.
  for (int i = 0; i < 20; ++i) {
    map.Object({2, 1}, MP2::OBJ_RNDARTIFACT2).Sprite({2, 1}, SpriteSet::kArtifacts, 169, 7);
    // The shadow lies on the tile to the left, one frame lower and with the same id 7 as the
    // artifact.
    map.Sprite({1, 1}, SpriteSet::kArtifacts, 168, 7);
    Maps::Tiles& tile = TileMap::At({2, 1});
    tile.UpdateRandomArtifact();
    ASSERT_EQ(tile.GetObject(), MP2::OBJ_ARTIFACT);
    const std::uint8_t frame = tile.GetLevel1Addons()[0].index;
    // Artifact frames come in pairs, the even one for the shadow and the odd one for the artifact,
    // so frame = 2 * id + 1: frame 21 is artifact 10 with its shadow at 20.
    const Artifact artifact(static_cast<std::uint8_t>((frame - 1) / 2));
    ASSERT_EQ(frame % 2, 1);
    ASSERT_EQ(artifact.Level(), Artifact::ART_LEVEL2) << int(artifact.GetID());
    ASSERT_EQ(TileMap::At({1, 1}).GetLevel1Addons()[0].index, frame - 1);
    // Without this the next round would still find the old sprite at position 0.
    tile.GetLevel1Addons().clear();
    TileMap::At({1, 1}).GetLevel1Addons().clear();
  }
}

TEST(MapObjectSetUp, RandomResourceIsNeverGold) {
  TileMap map(4);
  for (int i = 0; i < 50; ++i) {
    map.Object({2, 1}, MP2::OBJ_RNDRESOURCE).Sprite({2, 1}, SpriteSet::kResources, 17, 5);
    map.Sprite({1, 1}, SpriteSet::kResources, 16, 5);
    Maps::Tiles& tile = TileMap::At({2, 1});
    tile.UpdateRandomResource();
    ASSERT_EQ(tile.GetObject(), MP2::OBJ_RESOURCE);
    const std::uint8_t frame = tile.GetLevel1Addons()[0].index;
    ASSERT_NE(Resource::FromIndexSpriteMap(frame), Resource::GOLD);
    ASSERT_NE(Resource::FromIndexSpriteMap(frame), Resource::UNKNOWN);
    ASSERT_EQ(TileMap::At({1, 1}).GetLevel1Addons()[0].index, frame - 1);
    // Quantity 1 is filled from the sprite, so the new frame must be in place before this call.
    tile.UpdateQuantity();
    ASSERT_EQ(tile.GetQuantity1(), Resource::FromIndexSpriteMap(frame));
    tile.GetLevel1Addons().clear();
    TileMap::At({1, 1}).GetLevel1Addons().clear();
  }
}

TEST(MapObjectSetUp, TownFootprintStaysOnTheMap) {
  TileMap map(6);
  map.Object({4, 1}, MP2::OBJ_TREES).Object({5, 1}, MP2::OBJ_TREES);
  // On this map the gate has index 12. Plain index arithmetic to the left would reach 11 and 10,
  // which are {5, 1} and {4, 1} at the far end of the row above; the trees there show that columns
  // are checked.
  Maps::SetCastleFootprint(Point(0, 2));
  EXPECT_EQ(TileMap::At({4, 1}).GetObject(), MP2::OBJ_TREES) << "the row above is not the town's";
  EXPECT_EQ(TileMap::At({5, 1}).GetObject(), MP2::OBJ_TREES);
  EXPECT_EQ(TileMap::At({0, 2}).GetObject(), MP2::OBJ_CASTLE);
  EXPECT_EQ(TileMap::At({2, 2}).GetObject(), MP2::OBJN_CASTLE);
  EXPECT_EQ(TileMap::At({1, 1}).GetObject(), MP2::OBJN_CASTLE);
  // The gate's row reaches two tiles to the right, the row above it only one.
  EXPECT_EQ(TileMap::At({2, 1}).GetObject(), MP2::OBJ_ZERO);

  // Here the row above the gate is off the map, and for the next town the two columns to its right
  // are.
  Maps::SetCastleFootprint(Point(2, 0));
  Maps::SetCastleFootprint(Point(5, 5));
  EXPECT_EQ(TileMap::At({5, 5}).GetObject(), MP2::OBJ_CASTLE);
  EXPECT_EQ(TileMap::At({3, 5}).GetObject(), MP2::OBJN_CASTLE);
}

TEST(MapObjectSetUp, RandomWizardCastleGetsWizardSpritesAndATower) {
  TileMap map(8);
  const Point gate(4, 4);
  // Covers the town's area and a full row above it, all with the same id 3, so the tiles left
  // alone in row 1 are spared by position and not by id.
  for (std::int16_t y = 1; y <= 5; ++y)
    for (std::int16_t x = 2; x <= 6; ++x)
      map.Sprite({x, y}, SpriteSet::kRandomTown, static_cast<std::uint8_t>(x + y), 3);
  Maps::SetRandomCastleSprite(gate, Race::WIZARD, true);
  for (std::int16_t y = 1; y <= 5; ++y) {
    for (std::int16_t x = 2; x <= 6; ++x) {
      const Maps::TilesAddon& sprite = TileMap::At({x, y}).GetLevel1Addons()[0];
      // The town takes rows 2 to 5 in all five columns, plus the single tower tile three rows
      // above the gate.
      const bool in_town = y >= 2 || x == 4;
      EXPECT_EQ(sprite.isICN(ICN::OBJNTOWN), in_town) << x << "," << y;
      if (in_town) {
        // The frame within the set is kept and shifted by 128: the gate's 4 + 4 = 8 becomes 136.
        EXPECT_EQ(sprite.index, 128 + x + y);
      }
    }
  }
}

TEST(MapObjectSetUp, CastleAtTheTopEdgeIsBuiltWithoutATower) {
  TileMap map(6);
  // With the gate at {1, 1} the leftmost column of the town would be -1, so only columns 0 to 3
  // exist.
  for (std::int16_t y = 0; y <= 1; ++y)
    for (std::int16_t x = 0; x <= 3; ++x) map.Sprite({x, y}, SpriteSet::kTown, 20, 4);
  Maps::ShowBuiltCastleSprite(Point(1, 1));
  // A castle's frames lie 16 below those of the town: 20 becomes 4.
  EXPECT_EQ(TileMap::At({0, 0}).GetLevel1Addons()[0].index, 4);
  EXPECT_EQ(TileMap::At({3, 1}).GetLevel1Addons()[0].index, 4);
  // The tower belongs three rows above the gate, here row -2, so no tile may receive it.
  for (const auto& tile : world.GetAllTiles()) EXPECT_TRUE(tile.GetLevel2Addons().empty());

  // The sprite two rows above the gate at {1, 5} is the one the tower is derived from.
  map.Sprite({1, 3}, SpriteSet::kTown, 40, 8);
  Maps::ShowBuiltCastleSprite(Point(1, 5));
  ASSERT_EQ(TileMap::At({1, 2}).GetLevel2Addons().size(), 1u);
  // The tower frame is 40 - 16 = 24 for the castle and 3 less for the tower, so 21; it takes over
  // id 8, which ties it to the castle.
  EXPECT_EQ(TileMap::At({1, 2}).GetLevel2Addons()[0].index, 40 - 16 - 3);
  EXPECT_EQ(TileMap::At({1, 2}).GetLevel2Addons()[0].uniq, 8u);
}

TEST(MapObjectSetUp, CaptureChangesTheFlagInsteadOfAddingOne) {
  TileMap map(6);
  Maps::Tiles& sawmill = TileMap::At({2, 2});
  sawmill.SetCaptureFlags(MP2::OBJ_SAWMILL, Color::PURPLE);
  // A sawmill's flag hangs on the tile up and to the right, so the checks look at {3, 1} and not
  // at the sawmill.
  ASSERT_EQ(TileMap::At({3, 1}).GetLevel2Addons().size(), 1u);
  EXPECT_EQ(TileMap::At({3, 1}).GetLevel2Addons()[0].index, 33);
  EXPECT_TRUE(TileMap::At({3, 1}).GetLevel2Addons()[0].isICN(ICN::FLAG32));
  sawmill.SetCaptureFlags(MP2::OBJ_SAWMILL, Color::GREEN);
  // The second capture rewrites the frame of the existing flag from 33 to 29; a second sprite
  // would leave both colours on show.
  ASSERT_EQ(TileMap::At({3, 1}).GetLevel2Addons().size(), 1u);
  EXPECT_EQ(TileMap::At({3, 1}).GetLevel2Addons()[0].index, 29);

  Maps::Tiles& mine = TileMap::At({4, 4});
  // Read before the capture, because placing a new flag advances this counter.
  const std::uint32_t uniq = World::uniq0;
  mine.SetCaptureFlags(MP2::OBJ_MINES, 0);
  ASSERT_EQ(mine.GetLevel2Addons().size(), 1u);
  EXPECT_EQ(mine.GetLevel2Addons()[0].index, 20);
  EXPECT_EQ(mine.GetLevel2Addons()[0].uniq, uniq + 1) << "a fresh id";
  // A value that is no single colour is nobody's flag too.
  mine.SetCaptureFlags(MP2::OBJ_MINES, Color::BLUE | Color::RED);
  EXPECT_EQ(mine.GetLevel2Addons()[0].index, 20);

  // A castle has two flags, one on each side of the gate, with neighbouring frames.
  TileMap::At({2, 4}).SetCaptureFlags(MP2::OBJ_CASTLE, Color::RED);
  EXPECT_EQ(TileMap::At({1, 4}).GetLevel2Addons()[0].index, 4);
  EXPECT_EQ(TileMap::At({3, 4}).GetLevel2Addons()[0].index, 5);

  // A light house flies its flag below heroes on its own tile, an alchemist's lab on the tile above.
  Maps::Tiles& lighthouse = TileMap::At({5, 5});
  lighthouse.SetCaptureFlags(MP2::OBJ_LIGHTHOUSE, Color::YELLOW);
  ASSERT_EQ(lighthouse.GetLevel1Addons().size(), 1u);
  EXPECT_EQ(lighthouse.GetLevel1Addons()[0].index, 45);
  TileMap::At({0, 2}).SetCaptureFlags(MP2::OBJ_ALCHEMYLAB, Color::ORANGE);
  ASSERT_EQ(TileMap::At({0, 1}).GetLevel2Addons().size(), 1u);
  EXPECT_EQ(TileMap::At({0, 1}).GetLevel2Addons()[0].index, 25);
}

TEST(MapObjectSetUp, PickingUpRemovesTheObjectAndItsShadowOnly) {
  TileMap map(6);
  map.Object({2, 2}, MP2::OBJ_RESOURCE)
      .Sprite({2, 2}, SpriteSet::kResources, 7, 30)
      .Sprite({2, 2}, SpriteSet::kFirTrees, 3, 31);
  // Object and shadow share id 30 and the trees on both tiles share 31, so removal has to go by id
  // and not by tile.
  map.Sprite({1, 2}, SpriteSet::kResources, 6, 30).Sprite({1, 2}, SpriteSet::kFirTrees, 2, 31);
  TileMap::At({2, 2}).RemoveObjectSprite();
  ASSERT_EQ(TileMap::At({2, 2}).GetLevel1Addons().size(), 1u);
  EXPECT_EQ(TileMap::At({2, 2}).GetLevel1Addons()[0].uniq, 31u);
  ASSERT_EQ(TileMap::At({1, 2}).GetLevel1Addons().size(), 1u);
  EXPECT_EQ(TileMap::At({1, 2}).GetLevel1Addons()[0].uniq, 31u);
}

TEST(MapObjectSetUp, AbandonedMineBecomesAWorkingMine) {
  TileMap map(6);
  // Id 40 is the mine itself, which also covers {3, 2}; id 41 is the overlay that shows the
  // resource.
  map.Object({2, 2}, MP2::OBJ_ABANDONEDMINE)
      .Sprite({2, 2}, SpriteSet::kGrassObjects, 6, 40)
      .Sprite({2, 2}, SpriteSet::kMines, 5, 41);
  map.Sprite({3, 2}, SpriteSet::kGrassObjects, 7, 40).Object({3, 2}, MP2::OBJN_ABANDONEDMINE);
  for (Point at : {Point(1, 2), Point(1, 1), Point(2, 1), Point(3, 1)}) map.Object(at, MP2::OBJN_ABANDONEDMINE);
  Maps::Tiles& mine = TileMap::At({2, 2});
  // Quantity 4 names the resource of the mine and picks the overlay, so it has to be set before
  // the update.
  mine.SetQuantity4(Resource::CRYSTAL);
  mine.UpdateAbandonedMineSprite();
  EXPECT_TRUE(mine.GetLevel1Addons()[0].isICN(ICN::MTNGRAS));
  EXPECT_EQ(mine.GetLevel1Addons()[0].index, 82);
  EXPECT_EQ(mine.GetLevel1Addons()[1].index, 2) << "the crystal overlay";
  EXPECT_TRUE(TileMap::At({3, 2}).GetLevel1Addons()[0].isICN(ICN::MTNGRAS));
  // Both mine frames move up by 76: 6 to 82 and 7 to 83.
  EXPECT_EQ(TileMap::At({3, 2}).GetLevel1Addons()[0].index, 83);
  // The tiles on both sides and the three above must change as well, or they would still count as
  // parts of an abandoned mine.
  for (Point at : {Point(3, 2), Point(1, 2), Point(1, 1), Point(2, 1), Point(3, 1)})
    EXPECT_EQ(TileMap::At(at).GetObject(), MP2::OBJN_MINES) << at.x << "," << at.y;
}

TEST(MapObjectSetUp, ExpansionObjectsNeedTheExpansionData) {
  TileMap map(4);
  Settings::Get().SetExpansionData(false);
  map.Object({1, 1}, MP2::OBJ_UNKNW_79).TopSprite({1, 1}, SpriteSet::kBarrier, 30);
  TileMap::At({1, 1}).FixExpansionObject();
  EXPECT_EQ(TileMap::At({1, 1}).GetObject(), MP2::OBJ_UNKNW_79);
  Settings::Get().SetExpansionData(true);
  TileMap::At({1, 1}).FixExpansionObject();
  EXPECT_EQ(TileMap::At({1, 1}).GetObject(), MP2::OBJ_HUTMAGI);
  // Settings are shared by the whole test program, so the flag is switched off again for later
  // tests.
  Settings::Get().SetExpansionData(false);
}
}  // namespace
