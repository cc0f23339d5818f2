#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "world/mp2.h"

// The body of a scenario file (.mp2, .mx2) after its 420-byte header: tiles, addons, towns,
// resource objects and counted blocks. All numbers are little-endian.
namespace MP2 {

constexpr std::uint32_t kScenarioMagic = 92;
constexpr std::size_t kHeaderSize = 420;
constexpr std::size_t kTileRecordSize = 20;
constexpr std::size_t kAddonRecordSize = 15;
constexpr std::size_t kTownEntries = 72;
constexpr std::size_t kResourceEntries = 144;
constexpr std::size_t kEntrySize = 3;
constexpr std::size_t kCastleRecordSize = 70;
constexpr std::size_t kHeroRecordSize = 76;
constexpr std::uint8_t kEmptyEntry = 255;

// The largest scenario file taken: a full 144 x 144 map with every addon a tile can reach holds some
// 1.4 MB, its blocks (heroes, castles and texts of signs, events, riddles and rumours) a few hundred
// bytes each; the largest sample map has 0.4 MB. A larger file is refused before it is read whole.
constexpr std::size_t kMaxFileSize = std::size_t{32} << 20;

// The byte offsets that the loader itself reads inside hero records.
constexpr std::size_t kHeroCustomPortrait = 17;
constexpr std::size_t kHeroPortrait = 18;
constexpr std::size_t kHeroJailRace = 60;

// A town or resource-object entry: x = y = 255 is empty.
struct ObjectEntry {
  std::uint8_t x = kEmptyEntry;
  std::uint8_t y = kEmptyEntry;
  std::uint8_t kind = 0;

  bool isEmpty() const { return x == kEmptyEntry && y == kEmptyEntry; }
};

// Resource-object kinds.
enum : std::uint8_t {
  ENTRY_SAWMILL = 0,
  ENTRY_ALCHEMYLAB = 1,
  ENTRY_MINE_FIRST = 2,
  ENTRY_MINE_LAST = 6,
  ENTRY_LIGHTHOUSE = 100,
  ENTRY_DRAGONCITY = 101,
  ENTRY_ABANDONEDMINE = 103,
};

// Town kinds 0..5 are the races Knight ... Necromancer, 6 a random race; +128 means the same.
constexpr std::uint8_t kTownRandomRace = 6;
constexpr std::uint8_t kTownCastleFlag = 128;

// A counted block, numbered from 1 in file order, and the tile that claims it (-1: none).
struct ScenarioBlock {
  std::uint16_t number = 0;
  std::int32_t tile = -1;
  std::span<const std::uint8_t> bytes;
};

// Objects whose tiles may claim a block through their quantity bytes.
bool isBlockObject(std::uint8_t object);
// The block number a tile's quantities name, 0 for none: q = q2 * 256 + q1, non-zero and a multiple of 8.
std::uint16_t BlockNumberOf(const TileRecord& tile);

// A parsed file. Blocks point into the bytes it was read from, which must outlive it.
struct ScenarioFile {
  std::uint32_t uniq = 0;
  std::uint16_t width = 0;
  std::vector<TileRecord> tiles;
  // As stored: the tile doubles the halved level-1 sprite set when it takes a record.
  std::vector<AddonRecord> addons;
  std::array<ObjectEntry, kTownEntries> towns;
  std::array<ObjectEntry, kResourceEntries> resource_objects;
  std::vector<ScenarioBlock> blocks;

  // The addon records of a tile's chain, in chain order. Each record joins the first chain that
  // reaches it only, so a chain ends at a loop or at a record that an earlier tile took.
  std::vector<const AddonRecord*> TakeAddonChain(std::uint16_t first);

 private:
  std::vector<bool> addon_taken_;
};

// Reads a whole scenario file; nothing when a count, a size or the width does not fit the bytes
// (with the reason in `error`). Unknown object codes and odd marker bytes are never errors.
std::optional<ScenarioFile> ReadScenarioFile(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

bool isValidMapWidth(std::uint32_t width);

}  // namespace MP2
