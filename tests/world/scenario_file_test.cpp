/*
 * Builds small maps with the scenario builder, turns them into bytes and parses those with
 * MP2::ReadScenarioFile. Some tests compare the parsed fields with the map that was built, others
 * pin single bytes, and the rest patch or cut the bytes and expect a refusal. Patches rely on the
 * offset helpers, which hold only for a map 36 tiles wide.
 */
#include "world/scenario_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/color.h"
#include "rules/monster.h"
#include "support/scenario_builder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The error pointer may be null, for tests that only care whether the parse succeeds.
std::optional<MP2::ScenarioFile> Read(const Bytes& bytes, std::string* error = nullptr) {
  return MP2::ReadScenarioFile(bytes, error);
}

// Offsets of the body of a 36-wide map with A addon records.
constexpr std::size_t kTiles = 428;
// A tile record takes 20 bytes, so 36 * 36 tiles fill 25920 bytes and the addon count starts at
// 428 + 25920 = 26348.
constexpr std::size_t kAddonCount = kTiles + 20 * 36 * 36;
// Skips the 4-byte count and 15 bytes per addon record: with one record the entries start at 26348
// + 4 + 15 = 26367.
std::size_t EntriesOffset(std::size_t addons) { return kAddonCount + 4 + 15 * addons; }
// The fixed-size entries take 649 bytes, which puts the count list at 27016 for a map with one
// addon record.
std::size_t CountListOffset(std::size_t addons) { return EntriesOffset(addons) + 649; }

// The castle, sign, rumor and event each produce a block, in this order; the monster and the mine
// live in tiles and entries alone. The block checks that use this map depend on both facts.
Scenario SmallMap() {
  Scenario map(36);
  map.Castle(Color::BLUE, {5, 5})
      .Monster(Monster::OGRE, 10, {9, 5})
      .Sign({3, 3}, "Beware")
      .Rumor("A dragon sleeps in the north")
      .Event({7, 7}, Color::BLUE | Color::RED, "You find a chest")
      .Mine({20, 20}, 2, MP2::OBJ_MINES);
  return map;
}

TEST(ScenarioFile, ReadsTilesEntriesAndBlocksOfASmallMap) {
  const Scenario map = SmallMap();
  const auto file = Read(map.Bytes());
  ASSERT_TRUE(file);
  EXPECT_EQ(file->width, 36);
  ASSERT_EQ(file->tiles.size(), 36u * 36u);
  EXPECT_EQ(file->tiles[map.Index({9, 5})].general, MP2::OBJ_MONSTER);
  // Monster sprites count from 0 and monster ids from 1, hence the difference of one.
  EXPECT_EQ(file->tiles[map.Index({9, 5})].index_name1, Monster::OGRE - 1);
  EXPECT_EQ(file->tiles[0].tile_index, Scenario::kGrass);
  EXPECT_EQ(file->towns[0].x, 5);
  EXPECT_EQ(file->towns[0].y, 5);
  EXPECT_TRUE(file->towns[1].isEmpty());
  EXPECT_EQ(file->resource_objects[0].kind, 2);
  EXPECT_EQ(file->uniq, map.Image().uniq);

  ASSERT_EQ(file->blocks.size(), 4u);
  EXPECT_EQ(file->blocks[0].tile, map.Index({5, 5}));
  EXPECT_EQ(file->blocks[0].bytes.size(), MP2::kCastleRecordSize);
  EXPECT_EQ(file->blocks[1].tile, map.Index({3, 3}));
  // A rumor belongs to no tile, which the parser marks with -1.
  EXPECT_EQ(file->blocks[2].tile, -1);
  EXPECT_EQ(file->blocks[3].tile, map.Index({7, 7}));
  // Block numbers start at 1, so the block at position 3 has number 4.
  EXPECT_EQ(file->blocks[3].number, 4);
}

TEST(ScenarioFile, PinsTheBytesOfTheFormat) {
  Scenario map(36);
  map.Sign({1, 0}, "Hi");
  map.Image().uniq = 0x01020304;
  const Bytes bytes = map.Bytes();
  EXPECT_EQ((Bytes{bytes.begin(), bytes.begin() + 4}), (Bytes{0x5C, 0, 0, 0}));
  // Width and height are 32-bit little-endian values at 420 and 424, directly before the first
  // tile at 428.
  EXPECT_EQ((Bytes{bytes.begin() + 420, bytes.begin() + 428}), (Bytes{36, 0, 0, 0, 36, 0, 0, 0}));
  // Tile 1: grass sprite 60, no sprites, q1 = 8 (block 1), object 130.
  const std::size_t tile1 = kTiles + 20;
  EXPECT_EQ((Bytes{bytes.begin() + tile1, bytes.begin() + tile1 + 12}),
            (Bytes{60, 0, 0, 255, 8, 0, 0, 255, 0, 130, 0, 0}));
  // One dummy addon record, then the count list "2, 0" and a sign block of 12 bytes.
  EXPECT_EQ((Bytes{bytes.begin() + kAddonCount, bytes.begin() + kAddonCount + 4}), (Bytes{1, 0, 0, 0}));
  const std::size_t list = CountListOffset(1);
  EXPECT_EQ((Bytes{bytes.begin() + list, bytes.begin() + list + 6}), (Bytes{2, 0, 0, 0, 12, 0}));
  EXPECT_EQ(bytes[list + 6], 1);
  // The text starts 9 bytes into the block, which begins at list + 6; 9 bytes plus 'H', 'i' and
  // the closing zero make the block size of 12.
  EXPECT_EQ((Bytes{bytes.begin() + list + 15, bytes.begin() + list + 18}), (Bytes{'H', 'i', 0}));
  // The id ends the file with its low byte first, so 0x01020304 reads as 4, 3, 2, 1.
  EXPECT_EQ((Bytes{bytes.end() - 4, bytes.end()}), (Bytes{4, 3, 2, 1}));
}

TEST(ScenarioFile, CountsBlocksFromTheLastValueOfTheList) {
  struct Case {
    Bytes list;
    std::size_t blocks;
  };
  // The 16-bit values end at a zero, and the number of blocks is the last value before it minus
  // one. In 5, 9, 0 the 5 is ignored and 9 gives 8 blocks; a lone 0 or 1 gives none.
  const std::vector<Case> cases = {{{0, 0}, 0}, {{1, 0, 0, 0}, 0}, {{5, 0, 9, 0, 0, 0}, 8}};
  for (const Case& c : cases) {
    Bytes bytes = Scenario(36).Bytes();
    // Cuts off the builder's own list and all that follows, so the handmade list lands exactly
    // where the parser looks for it.
    bytes.resize(CountListOffset(1));
    bytes.insert(bytes.end(), c.list.begin(), c.list.end());
    // The smallest block used here: a 16-bit size of 1, then one payload byte.
    for (std::size_t n = 0; n < c.blocks; ++n) bytes.insert(bytes.end(), {1, 0, 0});
    bytes.insert(bytes.end(), {0, 0, 0, 0});
    const auto file = Read(bytes);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->blocks.size(), c.blocks);
  }
}

// A tile names block n by a quantity of 8 * n, so the two signs carry 8 and 16. Tiles are matched
// in index order, which lets {3, 0} take block 2 before {4, 0} is looked at.
TEST(ScenarioFile, BindsABlockToTheFirstTileWhoseQuantitiesNameIt) {
  Scenario map(36);
  map.Sign({2, 0}, "first").Sign({4, 0}, "second");
  map.Object({1, 0}, MP2::OBJ_SIGN).Quantities({1, 0}, 12, 0);  // 12 is no multiple of 8
  map.Object({3, 0}, MP2::OBJ_SIGN).Quantities({3, 0}, 16, 0);  // the same block as {4, 0}
  map.Object({0, 1}, MP2::OBJ_ZERO).Quantities({0, 1}, 8, 0);   // claims nothing: no block object
  const auto file = Read(map.Bytes());
  ASSERT_TRUE(file);
  ASSERT_EQ(file->blocks.size(), 2u);
  EXPECT_EQ(file->blocks[0].tile, map.Index({2, 0}));
  EXPECT_EQ(file->blocks[1].tile, map.Index({3, 0}));
}

TEST(ScenarioFile, ChainsEndAtLoopsAndAtRecordsAnotherTileTook) {
  Scenario map(36);
  map.Addon({0, 0}, {0, 2, 1, 0, 0, 255, 1, 0}).Addon({0, 0}, {0, 2, 2, 0, 0, 255, 1, 0});
  // Record 0 is the dummy, so the two added records are 1 and 2.
  map.Image().addons[2].index_addon = 1;  // 1 -> 2 -> 1 ...
  map.Tile({1, 0}).index_addon = 2;       // shares the tail of the first chain
  map.Tile({2, 0}).index_addon = 9;       // beyond the table
  auto file = Read(map.Bytes());
  ASSERT_TRUE(file);
  // Taking a chain marks its records as used, so the order of these calls matters: the first tile
  // gets records 1 and 2 and stops on coming back to 1, and the second tile then finds record 2
  // gone.
  EXPECT_EQ(file->TakeAddonChain(file->tiles[0].index_addon).size(), 2u);
  EXPECT_TRUE(file->TakeAddonChain(file->tiles[1].index_addon).empty());
  EXPECT_TRUE(file->TakeAddonChain(file->tiles[2].index_addon).empty());
}

TEST(ScenarioFile, RefusesWidthsThatAreNoMapSize) {
  for (std::uint8_t width : {0, 35, 37, 200}) {
    Bytes bytes = Scenario(36).Bytes();
    // Changes the low byte of the width only; the height stays 36.
    bytes[420] = width;
    std::string error;
    EXPECT_FALSE(Read(bytes, &error)) << int{width};
    EXPECT_FALSE(error.empty());
  }
}

TEST(ScenarioFile, RefusesCountsBeyondTheBytesLeft) {
  Bytes addons = Scenario(36).Bytes();
  // Makes the 32-bit addon count 0xFFFFFFFF, far more 15-byte records than the file can hold.
  for (std::size_t i = 0; i < 4; ++i) addons[kAddonCount + i] = 0xFF;
  EXPECT_FALSE(Read(addons));

  Bytes blocks = Scenario(36).Bytes();
  blocks.resize(CountListOffset(1));
  // The value 3 announces two blocks, and the first claims 0xFFFF = 65535 bytes while only 7
  // follow its size.
  blocks.insert(blocks.end(), {3, 0, 0, 0, 0xFF, 0xFF, 1, 2, 3, 0, 0, 0, 0});
  EXPECT_FALSE(Read(blocks));
}

// Every cut of the file is refused until all blocks are in; a cut inside the trailing id still loads.
TEST(ScenarioFile, RefusesEveryTruncationThatLosesData) {
  const Bytes full = SmallMap().Bytes();
  // The last four bytes are the id, so the cuts that keep 0 to 3 of them must still give all four
  // blocks.
  const std::size_t blocks_end = full.size() - 4;
  for (std::size_t length = 0; length < full.size(); ++length) {
    const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
    const auto file = Read(cut);
    if (length < blocks_end) {
      EXPECT_FALSE(file) << "length " << length;
    } else {
      ASSERT_TRUE(file) << "length " << length;
      EXPECT_EQ(file->blocks.size(), 4u);
    }
  }
}

}  // namespace
