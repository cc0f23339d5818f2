/*
 * Turns the bytes of a scenario file into a ScenarioFile, in one pass from the width to the last
 * counted block. ReadScenarioFile tests the bytes left before it reads or reserves room for each
 * group of records, and gives up through Fail at the first misfit. Tiles are read before the
 * blocks, so that each block can be given the tile that claims it. TakeAddonChain is for
 * afterwards, when the caller follows the addon links of the tiles.
 */
#include "world/scenario_file.h"

#include "engine/byte_reader.h"

namespace MP2 {
namespace {

constexpr std::size_t kBodyWidthOffset = kHeaderSize;
constexpr std::size_t kTilesOffset = kHeaderSize + 8;
// Block numbers a tile can name: q / 8 with q at most 65535.
constexpr std::size_t kMaxTileBlock = 0xFFFF / 8;

// The order of the reads is the file's layout and must add up to kTileRecordSize: 2 + 8 + 2 + 4 +
// 4 = 20. The caller has already checked the length.
TileRecord ReadTile(ByteReader& in) {
  TileRecord tile;
  tile.tile_index = in.ReadLE16();
  tile.object_name1 = in.ReadU8();
  tile.index_name1 = in.ReadU8();
  tile.quantity1 = in.ReadU8();
  tile.quantity2 = in.ReadU8();
  tile.object_name2 = in.ReadU8();
  tile.index_name2 = in.ReadU8();
  tile.shape = in.ReadU8();
  tile.general = in.ReadU8();
  tile.index_addon = in.ReadLE16();
  tile.unique_number1 = in.ReadLE32();
  tile.unique_number2 = in.ReadLE32();
  return tile;
}

// Likewise 2 + 5 + 4 + 4 = 15 bytes, kAddonRecordSize.
AddonRecord ReadAddon(ByteReader& in) {
  AddonRecord addon;
  addon.index_addon = in.ReadLE16();
  addon.object_name_n1 = in.ReadU8();
  addon.index_name_n1 = in.ReadU8();
  addon.quantity_n = in.ReadU8();
  addon.object_name_n2 = in.ReadU8();
  addon.index_name_n2 = in.ReadU8();
  addon.unique_number_n1 = in.ReadLE32();
  addon.unique_number_n2 = in.ReadLE32();
  return addon;
}

ObjectEntry ReadEntry(ByteReader& in) {
  ObjectEntry entry;
  entry.x = in.ReadU8();
  entry.y = in.ReadU8();
  entry.kind = in.ReadU8();
  return entry;
}

std::optional<ScenarioFile> Fail(std::string* error, const char* reason) {
  if (error != nullptr) *error = reason;
  return std::nullopt;
}

}  // namespace

bool isValidMapWidth(std::uint32_t width) { return width == 36 || width == 72 || width == 108 || width == 144; }

bool isBlockObject(std::uint8_t object) {
  switch (object) {
    case OBJ_SIGN:
    case OBJ_EVENT:
    case OBJ_CASTLE:
    case OBJ_RNDTOWN:
    case OBJ_RNDCASTLE:
    case OBJ_HEROES:
    case OBJ_SPHINX:
    case OBJ_BOTTLE:
    case OBJ_JAIL:
      return true;
    default:
      return false;
  }
}

std::uint16_t BlockNumberOf(const TileRecord& tile) {
  // Quantities 8 and 1 give 1 * 256 + 8 = 264, block 33; 12 is no multiple of 8 and gives 0.
  const std::uint32_t q = tile.quantity2 * 256u + tile.quantity1;
  return q != 0 && q % 8 == 0 ? static_cast<std::uint16_t>(q / 8) : 0;
}

std::vector<const AddonRecord*> ScenarioFile::TakeAddonChain(std::uint16_t first) {
  if (addon_taken_.size() != addons.size()) addon_taken_.assign(addons.size(), false);
  std::vector<const AddonRecord*> chain;
  // Link 0 ends a chain, so record 0 is never handed out. If record 5 links to 9 and 9 back to 5,
  // a chain from 5 is 5, 9. The pointers go stale if addons is resized.
  for (std::uint16_t n = first; n != 0 && n < addons.size() && !addon_taken_[n]; n = addons[n].index_addon) {
    addon_taken_[n] = true;
    chain.push_back(&addons[n]);
  }
  return chain;
}

std::optional<ScenarioFile> ReadScenarioFile(std::span<const std::uint8_t> bytes, std::string* error) {
  ByteReader in(bytes);
  ScenarioFile file;

  if (bytes.size() > kMaxFileSize) return Fail(error, "file too large for a map");
  // Has to precede the tail reader, as size - 4 would wrap for fewer than four bytes.
  if (bytes.size() < kTilesOffset + 4) return Fail(error, "file too short for a map");
  ByteReader tail(bytes.subspan(bytes.size() - 4));
  file.uniq = tail.ReadLE32();

  in.Seek(kBodyWidthOffset);
  const std::uint32_t width = in.ReadLE32();
  if (!isValidMapWidth(width)) return Fail(error, "map width is not 36, 72, 108 or 144");
  file.width = static_cast<std::uint16_t>(width);
  in.Skip(4);

  const std::size_t count = std::size_t{width} * width;
  if (in.Remaining() < count * kTileRecordSize) return Fail(error, "tiles cut short");
  file.tiles.reserve(count);
  for (std::size_t i = 0; i < count; ++i) file.tiles.push_back(ReadTile(in));

  const std::uint32_t addons = in.ReadLE32();
  // Dividing the bytes left, rather than multiplying the count, cannot overflow, and it bounds the
  // reserve below.
  if (!in.isValid() || in.Remaining() / kAddonRecordSize < addons) return Fail(error, "addon records cut short");
  file.addons.reserve(addons);
  for (std::uint32_t i = 0; i < addons; ++i) file.addons.push_back(ReadAddon(in));

  if (in.Remaining() < (kTownEntries + kResourceEntries) * kEntrySize + 1)
    return Fail(error, "town and resource entries cut short");
  for (ObjectEntry& town : file.towns) town = ReadEntry(in);
  for (ObjectEntry& object : file.resource_objects) object = ReadEntry(in);
  in.Skip(1);

  std::uint16_t last = 0;
  for (std::uint16_t value = in.ReadLE16(); value != 0; value = in.ReadLE16()) {
    if (!in.isValid()) return Fail(error, "block count list cut short");
    last = value;
  }
  // A failed read that yields 0 ends the loop without reaching the check inside it, so the test is
  // repeated.
  if (!in.isValid()) return Fail(error, "block count list cut short");
  // The last non-zero value is one more than the number of blocks: a list 1, 2, 5, 0 means 4
  // blocks.
  const std::uint16_t blocks = last > 0 ? static_cast<std::uint16_t>(last - 1) : 0;

  // The first block-bearing tile in index order claims its number.
  std::vector<std::int32_t> claims(kMaxTileBlock + 1, -1);
  for (std::size_t i = 0; i < file.tiles.size(); ++i) {
    const TileRecord& tile = file.tiles[i];
    if (!isBlockObject(tile.general)) continue;
    const std::uint16_t n = BlockNumberOf(tile);
    if (n != 0 && claims[n] < 0) claims[n] = static_cast<std::int32_t>(i);
  }

  // A block takes at least its two size bytes, so the bytes left limit the room reserved.
  file.blocks.reserve(std::min<std::size_t>(blocks, in.Remaining() / 2));
  // The count is at most 65534, so n can pass it without wrapping.
  for (std::uint16_t n = 1; n <= blocks; ++n) {
    const std::uint16_t size = in.ReadLE16();
    const std::span<const std::uint8_t> block = in.ReadBytes(size);
    if (!in.isValid()) return Fail(error, "counted block cut short");
    // Numbers above 8191 cannot be named by a tile and lie past the end of claims.
    file.blocks.push_back({n, n <= kMaxTileBlock ? claims[n] : -1, block});
  }
  return file;
}

}  // namespace MP2
