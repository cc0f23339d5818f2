// A sprite file read through the cache, every sprite in both directions, as the game would ask for them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "config/settings.h"
#include "engine/byte_reader.h"
#include "engine/error.h"
#include "fuzz_support.h"
#include "resources/agg.h"
#include "resources/sprite.h"
#include "sample_data/agg_writer.h"

namespace {
// The air elemental's file, so that the outline drawn after decoding runs too.
constexpr const char* kSpriteFile = "AELEM.ICN";
// Every sprite goes through the same decoder and outline: a few of them find what all of them would.
constexpr std::uint16_t kMostSprites = 8;
// Sprites the game would take but that are larger than this are not decoded: a picture of the largest
// size takes hundreds of megabytes with its outline and its mirrored copy, and decodes no differently
// from a small one. Sprites larger than the game takes are still asked for, to be refused.
constexpr std::uint32_t kMostPixels = 1024 * 1024;
// A side that no screen the game opens comes near: a sprite with a longer one must be refused, so it is
// asked for even if the game's own bound were to let it through.
constexpr std::uint16_t kRefusedSide = 4096;

bool isWorthDecoding(std::span<const std::uint8_t> file, std::uint16_t index) {
  ByteReader reader(file);
  reader.Seek(6 + ICN::Header::kSize * std::size_t{index});
  ICN::Header header;
  header.Load(reader);
  const bool refused = header.width > kRefusedSide || header.height > kRefusedSide;
  return refused || std::uint32_t{header.width} * header.height <= kMostPixels;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SampleData::AggWriter writer;
  writer.Add(kSpriteFile, std::vector<std::uint8_t>(data, data + size));
  const std::vector<std::uint8_t> archive = writer.Build();
  const std::string dir = Fuzz::ScratchDir() + "/sprites";
  std::filesystem::create_directories(dir + "/data");
  Fuzz::WriteInput(archive.data(), archive.size(), "sprites/data/ostrand.agg");

  Settings::Get().SetLocalPrefix(dir.c_str());
  // A cache of its own for every input: the game's cache keeps the archive it opened first for good,
  // and would read every later input through it.
  AGG::Cache cache;
  if (!cache.ReadDataDir() || !isWorthDecoding({data, size}, 0)) return 0;  // the count decodes sprite 0
  try {
    const std::uint16_t count = std::min(cache.GetSpriteCount(ICN::AELEM), kMostSprites);
    for (std::uint16_t index = 0; index < count; ++index) {
      if (!isWorthDecoding({data, size}, index)) continue;
      cache.GetICN(ICN::AELEM, index, false);
      cache.GetICN(ICN::AELEM, index, true);
      // One sprite at a time: each may be as large as the largest that the game takes.
      cache.FreeICN(ICN::AELEM);
    }
  } catch (const Error::Exception&) {
    // A file without sprites, or with a damaged one, is fatal for the game, and that is what it reports.
  }
  return 0;
}
