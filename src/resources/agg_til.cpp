// Map tile sets: the stored tiles and, built on first use, their three other shapes.

#include <array>
#include <cstdio>

#include "engine/byte_reader.h"
#include "resources/agg.h"

namespace AGG {
namespace {

// Stored tiles per set, indexed by the set's id.
constexpr std::array<uint16_t, TIL::UNKNOWN> kCapacities = {36, 432, 4};
constexpr uint8_t kShapes = 4;
constexpr size_t kTilHeadSize = 6;

}  // namespace

void Cache::LoadTIL(TIL::til_t til) {
  if (til >= TIL::UNKNOWN) return;
  til_cache_t& row = til_cache_[til];
  if (row.tiles) return;
  const uint16_t capacity = kCapacities[til];
  // The slots are made before the chunk is looked up, so GetTIL has something to refer to even
  // after a failure, and a failed set is not tried again until FreeTIL.
  row.count = uint16_t(kShapes * capacity);
  row.tiles = std::make_unique<Surface[]>(row.count);

  // A set that does not fit leaves its tiles empty: the map then draws nothing there.
  const char* name = TIL::GetString(til);
  const auto chunk = ViewChunk(name);
  if (!chunk) {
    std::fprintf(stderr, "AGG::Cache::LoadTIL: %s: no such chunk\n", name);
    return;
  }
  ByteReader reader(*chunk);
  const uint16_t count = reader.ReadLE16();
  const uint16_t width = reader.ReadLE16();
  const uint16_t height = reader.ReadLE16();
  const size_t tile_size = size_t(width) * height;
  // The size must match exactly: 36 tiles of 32 by 32 need 6 + 36 * 1024 = 36870 bytes.
  if (!reader.isValid() || chunk->size() != kTilHeadSize + count * tile_size || count > capacity ||
      width > ICN::kMaxSide || height > ICN::kMaxSide) {
    std::fprintf(stderr, "AGG::Cache::LoadTIL: %s: damaged, %zu bytes\n", name, chunk->size());
    return;
  }
  // Fills the first block alone; GetTIL builds the others.
  for (uint16_t i = 0; i < count; ++i)
    row.tiles[i].Set(chunk->data() + kTilHeadSize + i * tile_size, width, height, 1, false);
}

const Surface& Cache::GetTIL(TIL::til_t til, uint16_t index, uint8_t shape) {
  static const Surface kNone;
  if (til >= TIL::UNKNOWN) return kNone;
  til_cache_t& row = til_cache_[til];
  if (row.count == 0) LoadTIL(til);
  const uint16_t capacity = row.count / kShapes;
  // An index past the capacity gets tile 0, whatever the shape.
  if (index >= capacity) return row.tiles[0];

  shape %= kShapes;
  // With a capacity of 432, shape 2 of tile 5 is slot 2 * 432 + 5 = 869.
  const size_t slot = size_t(shape) * capacity + index;
  Surface& tile = row.tiles[slot];
  // A width of 0 marks a shape not built yet. An empty stored tile is skipped, as there is nothing
  // to reflect.
  if (shape != 0 && tile.GetWidth() == 0 && row.tiles[index].GetWidth() != 0)
    Surface::TILReflect(tile, row.tiles[index], shape);
  return tile;
}

void Cache::FreeTIL(TIL::til_t til) {
  if (til >= TIL::UNKNOWN) return;
  til_cache_[til].tiles.reset();
  // GetTIL loads the set again when it sees a count of 0.
  til_cache_[til].count = 0;
}

}  // namespace AGG
