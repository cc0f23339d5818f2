/*
 * Pins the bytes that the save writer produces. Some tests save the whole fixture game and check
 * fixed offsets or search for a section's tag, while others pack one record alone, so that nothing
 * in front of it shifts the offsets. Numbers are stored high byte first and texts end in a zero
 * byte; apart from a tile's addons, the lists met here start with a four-byte count. The offsets
 * are sums of these sizes, so a field added or widened moves everything after it.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actors/castle.h"
#include "actors/hero_table.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "engine/network_packet.h"
#include "game/save_fixture.h"
#include "game/saved_game.h"
#include "rules/funds.h"
#include "rules/players.h"
#include "rules/skill.h"
#include "world/tiles.h"
#include "world/world.h"

using Bytes_t = std::vector<std::uint8_t>;

TEST(SaveFormat, TheStreamStartsWithTheHeaderAndTheMapInfo) {
  SavedGameWorld game;
  const Bytes_t bytes = SavedStream();
  // Tag, version 2487, major 0, minor 6, empty build text.
  const Bytes_t header = {0xFF, 0x01, 0x09, 0xB7, 0x00, 0x06, 0x00};
  // The comparisons below reach up to byte 29, so a short stream has to stop here.
  ASSERT_GT(bytes.size(), 40u);
  EXPECT_EQ(Bytes_t(bytes.begin(), bytes.begin() + 7), header);
  // After the time: "en", then the map info with its size and the bare file name.
  const Bytes_t rest = {'e', 'n', 0, 0xFF, 0x02, 0x00, 0x24, 0x00, 0x24, 't', 'e', 's', 't', '.', 'm', 'p', '2', 0};
  // Bytes 7 to 10 are skipped because they hold the save time. Each 0x24 is 36, a side of the map.
  EXPECT_EQ(Bytes_t(bytes.begin() + 11, bytes.begin() + 11 + rest.size()), rest);
  // The stream closes with the two-byte mark 0xFFFF.
  EXPECT_EQ(bytes[bytes.size() - 2], 0xFF);
  EXPECT_EQ(bytes[bytes.size() - 1], 0xFF);
}

TEST(SaveFormat, TheScenarioTextsHoldSixRacesSixAlliancesAndBothTexts) {
  SavedGameWorld game;
  const Bytes_t bytes = SavedStream();
  const Bytes_t texts = {0xFF, 0x03,                                         // the tag
                         0,    0,    0,   6,   1,   0,   8,   0,   0,   0,   // six races, Blue to Purple
                         0,    0,    0,   6,   1,   2,   4,   8,   16,  32,  // six alliances
                         'I',  's',  'l', 'e', 0,                            // the name
                         'T',  'w',  'o', ' ', 'l', 'o', 'r', 'd', 's', 0};
  // Only the tag and the race count are searched for, so a wrong byte further on shows up as a
  // difference in the comparison instead of as a section not found.
  const auto at = std::search(bytes.begin(), bytes.end(), texts.begin(), texts.begin() + 6);
  ASSERT_NE(at, bytes.end());
  EXPECT_EQ(Bytes_t(at, at + std::min<std::ptrdiff_t>(bytes.end() - at, std::ssize(texts))), texts);
}

TEST(SaveFormat, AKingdomWritesItsFundsInStreamOrderAndThePuzzleFromPiece47) {
  Kingdom kingdom;
  kingdom.Init(Color::RED);
  // Each resource gets its own value, so two swapped fields cannot pass. The four bytes of the
  // gold differ as well, which pins the byte order.
  Funds funds;
  funds.wood = 1;
  funds.mercury = 2;
  funds.ore = 3;
  funds.sulfur = 4;
  funds.crystal = 5;
  funds.gems = 6;
  funds.gold = 0x01020304;
  kingdom.SetFunds(funds);
  kingdom.SetModesWord(0x0101);
  kingdom.SetDaysWithoutTown(3);
  kingdom.GetPuzzle().GetPieces().set(0);
  kingdom.GetPuzzle().GetPieces().set(47);
  NetworkPacket packet;
  Game::IO::PackKingdom(packet, kingdom);
  const Bytes_t bytes = PacketBytes(packet);
  // Colour, two bytes of modes, days without a town and two reserved bytes, then seven funds of
  // four bytes each: 6 + 28 = 34 bytes.
  const Bytes_t start = {0x04, 0x01, 0x01, 0x03, 0x00, 0x00, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0,
                         3,    0,    0,    0,    4,    0,    0, 0, 5, 0, 0, 0, 6, 1, 2, 3, 4};
  ASSERT_GT(bytes.size(), start.size());
  EXPECT_EQ(Bytes_t(bytes.begin(), bytes.begin() + start.size()), start);
  // No visits, recruits 72 and 72, then the 48 characters.
  const std::size_t puzzle = start.size() + 4 + 2;
  const std::string expected = "1" + std::string(46, '0') + "1";
  EXPECT_EQ(std::string(bytes.begin() + puzzle, bytes.begin() + puzzle + 48), expected);
  // The piece string ends in a zero like other texts. It starts at 34 + 4 + 2 = 40, so this is
  // byte 88 and the count of zone 1 starts at 89.
  EXPECT_EQ(bytes[puzzle + 48], 0);
  // Zone 1 holds 24 pieces.
  EXPECT_EQ(Bytes_t(bytes.begin() + puzzle + 49, bytes.begin() + puzzle + 53), (Bytes_t{0, 0, 0, 24}));
}

TEST(SaveFormat, TheCommanderPartStoresKnowledgeBeforePower) {
  SavedGameWorld game;
  Heroes& hero = *world.GetHeroTable().at(Heroes::LORDKILBURN);
  NetworkPacket before;
  Game::IO::PackHeroBase(before, hero);
  // One skill point is the sole change between the two packets, so the byte that differs must be
  // the knowledge.
  hero.RaisePrimarySkill(Skill::Primary::KNOWLEDGE);
  NetworkPacket after;
  Game::IO::PackHeroBase(after, hero);
  const Bytes_t a = PacketBytes(before);
  const Bytes_t b = PacketBytes(after);
  ASSERT_EQ(a.size(), b.size());
  EXPECT_EQ(b[2], a[2] + 1);
  for (std::size_t i = 0; i < a.size(); ++i)
    if (i != 2) {
      EXPECT_EQ(a[i], b[i]) << "byte " << i;
    }
  // The bag: its 14 slots, each an id and an extra byte.
  const std::size_t spells = 4 + 4 + 4 + 2 + 2;
  // The book's length depends on the hero, so its count is read from the packet. Each spell takes
  // one byte, which lets the count serve directly as the distance to the bag.
  const std::uint32_t book = (a[spells] << 24) | (a[spells + 1] << 16) | (a[spells + 2] << 8) | a[spells + 3];
  const std::size_t bag = spells + 4 + book;
  EXPECT_EQ(Bytes_t(a.begin() + bag, a.begin() + bag + 4), (Bytes_t{0, 0, 0, 14}));
  // The bag comes last: 14 slots of two bytes make 28, and any field added after it fails here.
  EXPECT_EQ(a.size(), bag + 4 + 28);
}

TEST(SaveFormat, ATileWritesItsTenBytesAndCountedAddonLists) {
  Maps::Tiles tile;
  tile.SetTile(0x0102, 3);
  tile.SetObject(MP2::OBJ_COAST);
  tile.SetQuantity1(4);
  tile.SetQuantity2(5);
  tile.SetQuantity3(6);
  tile.SetQuantity4(7);
  tile.SetFogColors(0x05);
  tile.SetMonsterCountFixed(true);
  tile.SetReserved(0, 8);
  tile.SetReserved(1, 9);
  tile.AddLevel2Addon(Maps::TilesAddon(3, 0x0A0B0C0D, 0x2C, 5));
  NetworkPacket packet;
  Game::IO::PackTile(packet, tile);
  // After the twelve fixed bytes come the two addon lists, each with a count of a single byte:
  // none on level 1, one on level 2. An addon takes seven bytes, four of them its id, which gives
  // 12 + 1 + 1 + 7 = 21.
  const Bytes_t expected = {0x01, 0x02, 3, 28, 4, 5, 6, 7, 0x05, 1, 8, 9, 0, 1, 3, 0x0A, 0x0B, 0x0C, 0x0D, 0x2C, 5};
  EXPECT_EQ(PacketBytes(packet), expected);
}

TEST(SaveFormat, PlayersAreWrittenInAscendingColourOrderWithTheirColourFirst) {
  Players players;
  players.Init(Color::PURPLE | Color::BLUE | Color::RED);
  NetworkPacket packet;
  Game::IO::PackPlayers(packet, players);
  const Bytes_t bytes = PacketBytes(packet);
  ASSERT_GT(bytes.size(), 5u);
  // The colour set comes first, 0x20 | 0x04 | 0x01 = 0x25, then the count of three players.
  EXPECT_EQ(Bytes_t(bytes.begin(), bytes.begin() + 5), (Bytes_t{0x25, 0, 0, 0, 3}));
  std::vector<std::uint8_t> colors;
  std::size_t at = 5;
  for (int i = 0; i < 3; ++i) {
    colors.push_back(bytes[at]);
    // A record is its colour, seven more fixed bytes and a text of varying length, so the next one
    // is found only by walking to the zero.
    at += 1 + 4 + 3;
    while (bytes[at] != 0) ++at;
    ++at;
  }
  EXPECT_EQ(colors, (Bytes_t{Color::BLUE, Color::RED, Color::PURPLE}));
  // Ending exactly at the packet's size shows that nothing follows the last player.
  EXPECT_EQ(at, bytes.size());
}

TEST(SaveFormat, ThePacketStartsWithRoomForTheMapSize) {
  SavedGameWorld game;
  NetworkPacket packet;
  Game::IO::SaveBIN(packet);
  // Both bounds concern the reserved room, not the bytes written.
  EXPECT_GE(packet.Capacity(), 204800u);
  EXPECT_LT(packet.Capacity(), 614400u);
}

// Every tile of a fixed map, some with addons and one dug more often than a byte counts, pinned by length and
// checksum: the writer may change how it writes, never what. The packet starts small, so it grows on the way.
TEST(SaveFormat, TheTilesOfAFixedMapAlwaysGiveTheSameBytes) {
  world.CreateBlank(36, 36);
  // The id counter is shared by the whole program. Setting it keeps whatever earlier tests left
  // there out of the checksum.
  World::uniq0 = 5000;
  for (Maps::Tiles& tile : world.GetAllTiles()) {
    const auto i = static_cast<std::uint32_t>(tile.GetIndex());
    tile.SetTile(static_cast<std::uint16_t>(30 + i % 300), static_cast<std::uint8_t>(i % 4));
    tile.SetFogColors(static_cast<std::uint8_t>(i % 3 == 0 ? 0xFF : 0x02));
    // The steps 5 and 7 give tiles with no addon, with one on either level, and with both, as on
    // tile 35.
    if (i % 5 == 0) tile.AddLevel1Addon(Maps::TilesAddon(1, i, 0x66, static_cast<std::uint8_t>(i % 40)));
    if (i % 7 == 0) tile.AddLevel2Addon(Maps::TilesAddon(2, i, 0x68, static_cast<std::uint8_t>(i % 30)));
    if (i % 13 == 0) {
      tile.SetObject(MP2::OBJ_MONSTER);
      tile.SetQuantity1(static_cast<std::uint8_t>(i % 60));
    }
  }
  // Point (7, 0) is tile 7. Its holes outgrow the one-byte count, so the writer has to shorten
  // that list to 255.
  for (int n = 0; n < 300; ++n) world.DigAt(Point(7, 0));
  NetworkPacket packet;
  for (const Maps::Tiles& tile : world.GetAllTiles()) Game::IO::PackTile(packet, tile);
  const Bytes_t bytes = PacketBytes(packet);
  // The bytes are already copied, so the shared world can be emptied for the tests that follow.
  world.Clear();
  // 1296 tiles of 14 bytes, 260 + 186 addons of 7 bytes, and 255 holes of 7 bytes: 18144 + 3122 +
  // 1785 = 23051.
  EXPECT_EQ(bytes.size(), 23051u);
  EXPECT_EQ(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())), 0xFA3E5C3Au);
}
