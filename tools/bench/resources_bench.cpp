// Cached sprite lookups and the decoding of sprite files of growing size.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "config/settings.h"
#include "resources/agg.h"
#include "scratch/scratch_folder.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first. Bits above the low 16 are dropped, so callers must keep the value below 65536.
void Put16(Bytes& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

void Put32(Bytes& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// One 64 x 64 sprite whose rows mix every kind of opcode.
Bytes SpriteStream() {
  // Each row takes 13 + 24 + 1 = 38 bytes, so the stream is 64 * 38 + 1 = 2433 bytes long.
  Bytes stream;
  for (int row = 0; row < 64; ++row) {
    stream.insert(stream.end(), {0x04, 10, 11, 12, 13, 0x84, 0xC8, 20, 0xC0, 0x02, 0xC1, 30, 40});
    for (int i = 0; i < 12; ++i) stream.insert(stream.end(), {0x01, uint8_t(i)});
    stream.push_back(0x00);
  }
  stream.push_back(0x80);
  return stream;
}

// Builds a 6-byte head, one 13-byte header per sprite, then a separate copy of the stream for each
// sprite, so the file grows linearly with the count.
Bytes IcnFile(size_t sprites) {
  const Bytes stream = SpriteStream();
  Bytes out;
  Put16(out, uint32_t(sprites));
  Put32(out, uint32_t(13 * sprites + stream.size() * sprites));
  for (size_t i = 0; i < sprites; ++i) {
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, 64);
    Put16(out, 64);
    out.push_back(0);
    // Offsets count from the end of the 6-byte head, as the total size does. With 4 sprites they
    // are 52, 2485, 4918 and 7351, and the total is 9784.
    Put32(out, uint32_t(13 * sprites + stream.size() * i));
  }
  for (size_t i = 0; i < sprites; ++i) out.insert(out.end(), stream.begin(), stream.end());
  return out;
}

// An archive of one sprite file of the given size in the data directory of a temporary program directory.
class BenchArchive {
 public:
  explicit BenchArchive(size_t sprites) {
    std::filesystem::create_directories(folder_.Path() / "data");
    const Bytes icn = IcnFile(sprites);
    const std::string name = "MONS32.ICN";
    Bytes archive;
    Put16(archive, 1);
    Put32(archive, 0);
    // The chunk starts at 14, right after the 2-byte count and this entry of three 4-byte fields.
    Put32(archive, 14);
    Put32(archive, uint32_t(icn.size()));
    archive.insert(archive.end(), icn.begin(), icn.end());
    // The name field has a fixed 15 bytes, so the 10 characters are followed by zeros.
    Bytes field(15, 0);
    std::copy(name.begin(), name.end(), field.begin());
    archive.insert(archive.end(), field.begin(), field.end());
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before ReadDataDir looks for it.
    std::ofstream(folder_.Path() / "data" / "ostrand.agg", std::ios::binary)
        .write(reinterpret_cast<const char*>(archive.data()), std::streamsize(archive.size()));
    Settings::Get().SetLocalPrefix(folder_.Path().c_str());
    cache_ = std::make_unique<AGG::Cache>();
    cache_->ReadDataDir();
    bytes_ = icn.size();
  }

  AGG::Cache& Cache() { return *cache_; }
  size_t FileSize() const { return bytes_; }

 private:
  // Declared before the cache, so it is destroyed after it.
  Scratch::Folder folder_{"tarvex-bench-"};
  std::unique_ptr<AGG::Cache> cache_;
  size_t bytes_ = 0;
};

void BM_GetIcnCached(benchmark::State& state) {
  // The default depth is shared by the process and BenchScreen::Prepare sets it to 32, so it is
  // set here before any sprite is decoded.
  Surface::SetDefaultDepth(8);
  BenchArchive archive(16);
  // Loads all 16 sprites up front, so the timed loop meets only cached ones.
  for (uint16_t i = 0; i < 16; ++i) archive.Cache().GetICN(ICN::MONS32, i, false);
  uint16_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(&archive.Cache().GetICN(ICN::MONS32, index, false));
    // The mask wraps 15 to 0 and works because 16 is a power of two.
    index = (index + 1) & 15;
  }
}
BENCHMARK(BM_GetIcnCached);

// Every sprite of a file of range(0) sprites, decoded from the archive's kept chunk.
void BM_DecodeSpriteFile(benchmark::State& state) {
  Surface::SetDefaultDepth(8);
  const auto sprites = uint16_t(state.range(0));
  BenchArchive archive(sprites);
  Sprite sprite;
  for (auto _ : state)
    for (uint16_t i = 0; i < sprites; ++i) archive.Cache().LoadICNSprite(sprite, ICN::MONS32, i, false);
  // Each iteration counts the whole file, head and headers included: 9790 bytes for 4 sprites.
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(archive.FileSize()));
}
// Runs with 4, 16, 64, 256 and 1024 sprites.
BENCHMARK(BM_DecodeSpriteFile)->RangeMultiplier(4)->Range(4, 1024);

}  // namespace
