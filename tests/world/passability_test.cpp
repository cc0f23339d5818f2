/*
 * Covers when a tile can be crossed, working up from single sprites to whole tiles. A sprite is
 * open on a set of sides, and a tile adds its lower sprites, its fog and, beside a town gate, the
 * tile below it. The last test looks at how a tile finds the sprite that belongs to its object.
 * Calls to isPassable pass no hero, a side, and whether fog is ignored.
 */
#include <gtest/gtest.h>

#include "config/settings.h"
#include "rules/color.h"
#include "rules/heading.h"
#include "support/world_tiles_map.h"
#include "world/sprite_passability.h"
#include "world/tiles.h"

namespace {
constexpr std::uint16_t kEverySide[] = {Heading::TOP_LEFT,     Heading::TOP,    Heading::TOP_RIGHT,   Heading::RIGHT,
                                        Heading::BOTTOM_RIGHT, Heading::BOTTOM, Heading::BOTTOM_LEFT, Heading::LEFT};

// Asks for each side separately and joins the open ones into a mask, to be compared with the table
// in one go.
std::uint16_t OpenSides(ICN::icn_t icn, std::uint8_t index) {
  std::uint16_t open = 0;
  for (std::uint16_t side : kEverySide)
    if (Maps::isSpritePassable(icn, index, side)) open |= side;
  return open;
}

TEST(Passability, SpritesBlockBySideClass) {
  constexpr std::uint16_t kLow = 0xF8;
  struct Case {
    ICN::icn_t icn;
    std::uint8_t index;
    std::uint16_t open;
    bool flat;  // open with side 0
  };
  // The set matters as much as the index: 78 blocks in MTNGRAS and is open in MTNSWMP. Asking with
  // no side succeeds only for sprites open all round, so a partly open one such as MTNSNOW 81,
  // with 0xF8, has flat false.
  const Case cases[] = {
      {ICN::TREFIR, 4, 0, false},       {ICN::TREFIR, 3, 0xFF, true},    {ICN::MTNSNOW, 81, kLow, false},
      {ICN::MTNSNOW, 83, 0xF0, false},  {ICN::MTNGRAS, 78, 0, false},    {ICN::MTNSWMP, 78, 0xFF, true},
      {ICN::MTNDIRT, 86, 0, false},     {ICN::MTNCRCK, 86, 0xFF, true},  {ICN::OBJNCRCK, 188, 0x78, false},
      {ICN::OBJNARTI, 17, 0, false},    {ICN::OBJNARTI, 16, 0xFF, true}, {ICN::OBJNRSRC, 7, 0, false},
      {ICN::ROAD, 3, 0xFF, true},       {ICN::FLAG32, 9, 0xFF, true},    {ICN::MONS32, 0, 0, false},
      {ICN::FOUNTAIN, 0, 0, false},     {ICN::OBJNTOWN, 6, 0, false},    {ICN::OBJNTOWN, 13, 0xFF, true},
      {ICN::OBJNTOWN, 200, 0xFF, true}, {ICN::OBJNTWBA, 7, 0xFF, true},  {ICN::OBJNTWBA, 10, 0, false},
      {ICN::OBJNGRAS, 7, 0xF0, false},  {ICN::X_LOC3, 60, 0, false},     {ICN::OBJNDSRT, 72, kLow, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OpenSides(c.icn, c.index), c.open) << ICN::GetString(c.icn) << " " << int(c.index);
    EXPECT_EQ(Maps::isSpritePassable(c.icn, c.index, Maps::kNoSide), c.flat) << ICN::GetString(c.icn);
  }
}

TEST(Passability, TileIsCrossedOnlyWhereEveryLowerSpriteLetsThrough) {
  TileMap map(6);
  map.Sprite({2, 2}, SpriteSet::kSnowMountains, 81).Sprite({2, 2}, SpriteSet::kFlags, 3);
  // This tree blocks every side, yet it lies on the upper level and changes nothing below: the
  // mountain alone decides, open to LEFT and BOTTOM but not to TOP.
  map.TopSprite({2, 2}, SpriteSet::kFirTrees, 4);
  const Maps::Tiles& tile = TileMap::At({2, 2});
  EXPECT_TRUE(tile.isPassable(nullptr, Heading::LEFT, false));
  EXPECT_TRUE(tile.isPassable(nullptr, Heading::BOTTOM, false));
  EXPECT_FALSE(tile.isPassable(nullptr, Heading::TOP, false));
  EXPECT_FALSE(tile.isClearLand()) << "side 0 asks for a sprite open on every side";

  map.Sprite({3, 3}, SpriteSet::kFirTrees, 3);
  EXPECT_TRUE(TileMap::At({3, 3}).isClearLand());
  map.Ground({4, 4}, TileMap::kWater);
  EXPECT_FALSE(TileMap::At({4, 4}).isClearLand());
  // Water is not clear land, but without a hero nothing ties the step to land or ship.
  EXPECT_TRUE(TileMap::At({4, 4}).isPassable(nullptr, Heading::TOP, false));
}

TEST(Passability, FogHidesTilesFromTheColourWhoseTurnItIs) {
  TileMap map(4);
  Settings& conf = Settings::Get();
  const std::uint32_t turn = conf.TurnColor();
  conf.SetTurnColor(Color::GREEN);
  Maps::Tiles& tile = TileMap::At({1, 1});
  tile.SetFogColors(Color::GREEN);
  EXPECT_FALSE(tile.isPassable(nullptr, Heading::TOP, false));
  EXPECT_TRUE(tile.isPassable(nullptr, Heading::TOP, true));
  // Setting fog replaces the earlier colours, so green, whose turn it is, no longer has any here.
  tile.SetFogColors(Color::RED);
  EXPECT_TRUE(tile.isPassable(nullptr, Heading::TOP, false));
  conf.SetTurnColor(turn);
}

TEST(Passability, SpritesBesideATownGatePassAsTheTileBelow) {
  TileMap map(5);
  // The first sprite has a row beneath it and takes the answer from (1, 2), open at first and
  // closed once a tree stands there. The second is in row 4, the last of five.
  map.Sprite({1, 1}, SpriteSet::kTownBase, 5).Sprite({2, 4}, SpriteSet::kTownBase, 6);
  EXPECT_TRUE(TileMap::At({1, 1}).isPassable(nullptr, Heading::BOTTOM, true));
  map.Sprite({1, 2}, SpriteSet::kFirTrees, 4);
  EXPECT_FALSE(TileMap::At({1, 1}).isPassable(nullptr, Heading::BOTTOM, true));
  EXPECT_FALSE(TileMap::At({2, 4}).isPassable(nullptr, Heading::TOP, true)) << "no tile below the map's last row";
}

TEST(Passability, ObjectSpritesOnTheActionTile) {
  TileMap map(4);
  // Only frame 21 fits both conditions: 15 is odd but not above 16, and 20 is above 16 but even.
  // The uniq values tell which sprite was picked.
  map.Object({1, 1}, MP2::OBJ_ARTIFACT)
      .Sprite({1, 1}, SpriteSet::kArtifacts, 15, 7)
      .Sprite({1, 1}, SpriteSet::kArtifacts, 20, 8)
      .Sprite({1, 1}, SpriteSet::kArtifacts, 21, 9);
  const Maps::TilesAddon* artifact = TileMap::At({1, 1}).FindObjectAddon(MP2::OBJ_ARTIFACT);
  ASSERT_NE(artifact, nullptr);
  EXPECT_EQ(artifact->uniq, 9u) << "odd frames above 16 draw artifacts";

  map.TopSprite({2, 2}, SpriteSet::kTown, 40, 3);
  EXPECT_NE(TileMap::At({2, 2}).FindObjectAddon(MP2::OBJ_CASTLE), nullptr);
  map.TopSprite({2, 3}, SpriteSet::kResources, 7, 3);
  EXPECT_EQ(TileMap::At({2, 3}).FindObjectAddon(MP2::OBJ_RESOURCE), nullptr) << "only towns look at level 2";
  EXPECT_EQ(TileMap::At({2, 3}).FindObjectAddon(MP2::OBJ_TREES), nullptr);
}
}  // namespace
