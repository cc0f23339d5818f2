// A sprite file read through the cache, every sprite in both directions, as the game would ask for them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "config/settings.h"
#include "engine/error.h"
#include "fuzz_support.h"
#include "resources/agg.h"
#include "sample_data/agg_writer.h"

namespace {
// The air elemental's file, so that the outline drawn after decoding runs too.
constexpr const char* kSpriteFile = "AELEM.ICN";
constexpr std::uint16_t kMostSprites = 64;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SampleData::AggWriter writer;
  writer.Add(kSpriteFile, std::vector<std::uint8_t>(data, data + size));
  const std::vector<std::uint8_t> archive = writer.Build();
  const std::string dir = Fuzz::ScratchDir() + "/sprites";
  std::filesystem::create_directories(dir + "/data");
  Fuzz::WriteInput(archive.data(), archive.size(), "sprites/data/ostrand.agg");

  Settings::Get().SetLocalPrefix(dir.c_str());
  AGG::Cache& cache = AGG::Cache::Get();
  cache.ClearAllICN();
  if (!cache.ReadDataDir()) return 0;
  try {
    const std::uint16_t count = std::min(AGG::GetSpriteCount(ICN::AELEM), kMostSprites);
    for (std::uint16_t index = 0; index < count; ++index) {
      AGG::GetICN(ICN::AELEM, index, false);
      AGG::GetICN(ICN::AELEM, index, true);
    }
  } catch (const Error::Exception&) {
    // A file without sprites is fatal for the game, and that is what it reports.
  }
  return 0;
}
