/*
 * Exercises single Maps::Tiles and TilesAddon objects without loading a map: reading records,
 * sorting sprites, packing monster counts, and answering questions about ground, fog and roads.
 * Level 1 and level 2 sprites are kept in separate lists with different rules, so several tests
 * feed both lists the same data and compare. Tests that need settings change the global ones and
 * restore them at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "config/settings.h"
#include "resources/icn.h"
#include "rules/color.h"
#include "world/file_info.h"
#include "world/ground.h"
#include "world/tiles.h"

namespace {
// Packs level and index into one number so that a whole list can be compared at once: level 3 with
// index 2 gives 302. This is unambiguous only for indexes below 100.
std::vector<int> Levels(const std::vector<Maps::TilesAddon>& addons) {
  std::vector<int> levels;
  for (const auto& addon : addons) levels.push_back(addon.level * 100 + addon.index);
  return levels;
}

TEST(Tiles, RecordSpritesAreAddedOnlyWhenPresent) {
  MP2::TileRecord record;
  record.tile_index = 77;
  // The two ways a record says there is no sprite: a zero object byte, whatever the index, and an
  // index of 255, whatever the object byte.
  record.object_name1 = 0;
  record.index_name1 = 5;
  record.object_name2 = 200;
  record.index_name2 = 255;
  record.quantity1 = 3;
  record.general = MP2::OBJ_TREES;
  Maps::Tiles tile;
  tile.Init(12, record);
  EXPECT_TRUE(tile.GetLevel1Addons().empty());
  EXPECT_TRUE(tile.GetLevel2Addons().empty());
  EXPECT_EQ(tile.GetIndex(), 12);
  EXPECT_EQ(tile.GetObject(), MP2::OBJ_TREES);
  EXPECT_EQ(tile.GetQuantity1(), 3);
  // A tile starts with all eight fog bits set, hidden from every colour.
  EXPECT_EQ(tile.GetFogColors(), 0xFF);

  record.object_name1 = 204;
  record.index_name1 = 5;
  record.unique_number1 = 41;
  // Init is called on the same tile again, now with a real first sprite; the second one still has
  // index 255.
  tile.Init(12, record);
  ASSERT_EQ(tile.GetLevel1Addons().size(), 1u);
  EXPECT_EQ(tile.GetLevel1Addons()[0].uniq, 41u);
}

TEST(Tiles, AddonRecordsDoubleTheLevelOneSpriteSetOnly) {
  MP2::AddonRecord record;
  record.object_name_n1 = 0x82;  // stored halved: 0x104 wraps to 4
  record.index_name_n1 = 7;
  record.object_name_n2 = 0x82;
  record.index_name_n2 = 9;
  record.quantity_n = 2;
  Maps::Tiles tile;
  tile.AddLevel1Addon(record);
  tile.AddLevel2Addon(record);
  EXPECT_EQ(tile.GetLevel1Addons().at(0).object, 4);
  // The level 2 byte is taken as it is, although the record holds the same value for both.
  EXPECT_EQ(tile.GetLevel2Addons().at(0).object, 0x82);
  // The level comes from the low bits of quantity_n.
  EXPECT_EQ(tile.GetLevel2Addons().at(0).level, 2);
}

TEST(Tiles, SortKeepsEqualLevelsInListOrder) {
  Maps::Tiles tile;
  for (auto [level, index] : {std::pair{0, 1}, {3, 2}, {1, 3}, {3, 4}}) {
    tile.AddLevel1Addon(Maps::TilesAddon(level, 1, 204, index));
    tile.AddLevel2Addon(Maps::TilesAddon(level, 1, 204, index));
  }
  tile.SortAddons();
  // Level 1 sorts from high to low and level 2 from low to high. In both, 302 stays before 304
  // because index 2 was added before index 4; an unstable sort could swap them.
  EXPECT_EQ(Levels(tile.GetLevel1Addons()), (std::vector<int>{302, 304, 103, 1}));
  EXPECT_EQ(Levels(tile.GetLevel2Addons()), (std::vector<int>{1, 103, 302, 304}));
}

TEST(Tiles, MonsterCountsStopAt65280) {
  Maps::Tiles tile;
  // The count is split in base 255, with count / 255 in the second quantity and count % 255 in the
  // first: 65279 = 255 * 255 + 254. The largest value is 255 * 255 + 255 = 65280, with both bytes
  // full, and larger counts are held there.
  for (auto [count, q1, q2, back] : {std::tuple{0, 0, 0, 0},
                                     {254, 254, 0, 254},
                                     {255, 0, 1, 255},
                                     {65279, 254, 255, 65279},
                                     {65280, 255, 255, 65280},
                                     {65535, 255, 255, 65280}}) {
    tile.SetMonsterCount(static_cast<std::uint16_t>(count));
    EXPECT_EQ(tile.GetQuantity1(), q1) << count;
    EXPECT_EQ(tile.GetQuantity2(), q2) << count;
    EXPECT_EQ(tile.GetMonsterCount(), back) << count;
  }
}

TEST(Tiles, GroundFollowsTheGroundSprite) {
  Maps::Tiles tile;
  // Many cases sit on a border between two grounds, such as 29 and 30, 91 and 92, 320 and 321 or
  // 414 and 415, so a range moved by one sprite is noticed.
  const std::pair<std::uint16_t, std::uint16_t> cases[] = {
      {29, Maps::Ground::WATER},      {30, Maps::Ground::GRASS},      {91, Maps::Ground::GRASS},
      {92, Maps::Ground::SNOW},       {146, Maps::Ground::SWAMP},     {208, Maps::Ground::LAVA},
      {262, Maps::Ground::DESERT},    {320, Maps::Ground::DESERT},    {321, Maps::Ground::DIRT},
      {361, Maps::Ground::WASTELAND}, {414, Maps::Ground::WASTELAND}, {415, Maps::Ground::BEACH},
  };
  for (auto [sprite, ground] : cases) {
    tile.SetTile(sprite, 0);
    EXPECT_EQ(tile.GetGround(), ground) << sprite;
  }
  EXPECT_STREQ(Maps::Ground::String(0), "Water");
}

TEST(Tiles, ResetQuantityKeepsObjectSpritesAndFog) {
  Maps::Tiles tile;
  tile.SetObject(MP2::OBJ_MONSTER);
  tile.SetQuantity1(1);
  tile.SetQuantity4(4);
  tile.SetMonsterCountFixed(true);
  tile.SetReserved(1, 9);
  tile.SetFogColors(Color::RED);
  tile.AddLevel1Addon(Maps::TilesAddon(0, 5, 48, 3));
  // Clears the quantities, the reserved values and the fixed-count flag, and must leave alone what
  // describes the tile itself.
  tile.ResetQuantity();
  EXPECT_EQ(tile.GetQuantity1() + tile.GetQuantity4() + tile.GetReserved(1), 0);
  EXPECT_FALSE(tile.isMonsterCountFixed());
  EXPECT_EQ(tile.GetObject(), MP2::OBJ_MONSTER);
  EXPECT_EQ(tile.GetFogColors(), Color::RED);
  EXPECT_EQ(tile.GetLevel1Addons().size(), 1u);
}

TEST(Tiles, FogOfAlliesClearsTogetherWhenTheyShareTheirView) {
  Settings& conf = Settings::Get();
  // A copy, because the current file info is replaced below and has to be put back.
  const Maps::FileInfo saved = conf.CurrentFileInfo();
  Maps::FileInfo info;
  info.kingdom_colors = Color::BLUE | Color::RED | Color::GREEN;
  // Blue is allied with red only. Green plays too but is no ally, so its fog must never change
  // here.
  info.unions[Color::GetIndex(Color::BLUE)] = Color::RED;
  conf.SetCurrentFileInfo(info);

  Maps::Tiles tile;
  tile.ClearFog(Color::BLUE);
  // Without the shared view, an alliance alone clears nothing for red.
  EXPECT_EQ(tile.GetFogColors(), 0xFF & ~Color::BLUE);

  conf.ExtSetModes(Settings::UNIONS_ALLOW_VIEW_MAPS);
  tile.SetFogColors(0xFF);
  tile.ClearFog(Color::BLUE);
  EXPECT_EQ(tile.GetFogColors(), 0xFF & ~(Color::BLUE | Color::RED));
  tile.SetFog(Color::BLUE);
  // Fog returns for both allies as well: blue and red were the only bits missing from 0xFF.
  EXPECT_EQ(tile.GetFogColors(), 0xFF);

  conf.ExtResetModes(Settings::UNIONS_ALLOW_VIEW_MAPS);
  conf.SetCurrentFileInfo(saved);
}

TEST(Tiles, RoadPiecesOpenToTheirSides) {
  // The argument of isRoad is a mask of side bits. 511 sets all nine low bits and so asks whether
  // the piece is open to any side; a single bit asks about that side alone.
  const Maps::TilesAddon straight(0, 1, 120, 0);
  // The same sprite set with the next index is no road, so the set alone does not decide.
  const Maps::TilesAddon none(0, 1, 120, 1);
  const Maps::TilesAddon diagonal(0, 1, 121, 17);
  const Maps::TilesAddon town(0, 1, 140, 189);
  EXPECT_TRUE(straight.isRoad(511));
  EXPECT_FALSE(none.isRoad(511));
  EXPECT_TRUE(straight.isRoad(32));
  EXPECT_FALSE(straight.isRoad(8));
  EXPECT_FALSE(straight.isRoad(256));
  EXPECT_TRUE(diagonal.isRoad(16));
  EXPECT_TRUE(town.isRoad(2));

  Maps::Tiles tile;
  tile.AddLevel2Addon(straight);
  // The tile looks for roads among its level 1 sprites only, so the same piece in level 2 does not
  // count.
  EXPECT_FALSE(tile.HasRoad(511));
  tile.AddLevel1Addon(straight);
  EXPECT_TRUE(tile.HasRoad(511));
}

TEST(Tiles, AddonDumpNamesItsSpriteFile) {
  const Maps::TilesAddon addon(3, 77, 200, 12);
  // The heading and the level line both show 2, the argument, while the addon was built with level
  // 3.
  EXPECT_EQ(addon.String(2),
            "----------------2--------\n"
            "object          : 0xc8, (OBJNWATR.ICN)\n"
            "index           : 12\n"
            "uniq            : 77\n"
            "level           : 2\n");
}

TEST(Tiles, AddonObjectBytesNameSpriteFiles) {
  Settings::Get().SetExpansionData(false);
  // Dropping the two low bits turns both 44 and 47 into 11, and both name the same file.
  EXPECT_EQ(Maps::IcnOfAddonObject(44), ICN::OBJNARTI);
  EXPECT_EQ(Maps::IcnOfAddonObject(47), ICN::OBJNARTI);
  // 116 and 117 also share their upper bits, 29, yet only 116 names a file, so the full byte
  // matters here.
  EXPECT_EQ(Maps::IcnOfAddonObject(116), ICN::EXTRAOVR);
  EXPECT_EQ(Maps::IcnOfAddonObject(117), ICN::UNKNOWN);
  EXPECT_EQ(Maps::IcnOfAddonObject(21), ICN::TREASURE_CHEST);
  // This set exists only with the expansion data, so the same byte is looked up again after the
  // flag is switched on.
  EXPECT_EQ(Maps::IcnOfAddonObject(252), ICN::UNKNOWN);
  Settings::Get().SetExpansionData(true);
  EXPECT_EQ(Maps::IcnOfAddonObject(252), ICN::X_LOC3);
  Settings::Get().SetExpansionData(false);
}
}  // namespace
