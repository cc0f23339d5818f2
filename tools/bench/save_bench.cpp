// Saving a game: the stream of a 144-wide map and its compression should cost at most about 1.5
// times what compressing the same bytes alone costs. Loading it back is measured beside.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "config/settings.h"
#include "engine/network_packet.h"
#include "engine/zlib_tools.h"
#include "game/saved_game.h"
#include "rules/players.h"
#include "scratch/scratch_folder.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
// A busy 144-wide world: varied ground, two sprites on every fourth tile, a monster every 13.
void BuildBusyWorld() {
  Settings::Get().GetPlayers().Init(0x03);
  world.CreateBlank(144, 144);
  std::uint32_t uniq = 0;
  for (Maps::Tiles& tile : world.GetAllTiles()) {
    const auto i = static_cast<std::uint32_t>(tile.GetIndex());
    tile.SetTile(static_cast<std::uint16_t>(30 + i % 60), static_cast<std::uint8_t>(i % 4));
    tile.SetFogColors(static_cast<std::uint8_t>(i % 3 == 0 ? 0xFF : 0x02));
    if (i % 4 == 0) {
      tile.AddLevel1Addon(Maps::TilesAddon(1, ++uniq, 0x66, static_cast<std::uint8_t>(i % 40)));
      tile.AddLevel2Addon(Maps::TilesAddon(2, uniq, 0x68, static_cast<std::uint8_t>(i % 30)));
    }
    if (i % 13 == 0) {
      tile.SetObject(MP2::OBJ_MONSTER);
      tile.SetQuantity1(static_cast<std::uint8_t>(i % 60));
    }
  }
}

std::vector<std::uint8_t> StreamBytes() {
  NetworkPacket packet;
  Game::IO::SaveBIN(packet);
  return std::vector<std::uint8_t>(packet.Data(), packet.Data() + packet.Size());
}

// Writes the stream on every pass and hands it to `then`.
template <typename Then>
void TimeStream(benchmark::State& state, Then&& then) {
  BuildBusyWorld();
  std::size_t size = 0;
  for (auto _ : state) {
    NetworkPacket packet;
    Game::IO::SaveBIN(packet);
    then(packet);
    size = packet.Size();
  }
  state.counters["stream_bytes"] = static_cast<double>(size);
  world.Clear();
}

// The stream alone, without its compression.
void SaveStream(benchmark::State& state) {
  TimeStream(state, [](const NetworkPacket& packet) { benchmark::DoNotOptimize(packet.Data()); });
}

// What Game::Save does before the file write: the stream, then its compression.
void SaveStreamAndCompress(benchmark::State& state) {
  TimeStream(state, [](const NetworkPacket& packet) {
    std::vector<std::uint8_t> compressed;
    ZLib::Compress(compressed, packet.Data(), packet.Size());
    benchmark::DoNotOptimize(compressed.data());
  });
}

// zlib alone on the same bytes.
void CompressOnly(benchmark::State& state) {
  BuildBusyWorld();
  const std::vector<std::uint8_t> bytes = StreamBytes();
  for (auto _ : state) {
    std::vector<std::uint8_t> compressed;
    ZLib::Compress(compressed, bytes.data(), bytes.size());
    benchmark::DoNotOptimize(compressed.data());
  }
  state.counters["stream_bytes"] = static_cast<double>(bytes.size());
  world.Clear();
}

// The whole save, with the checked file write.
void SaveToFile(benchmark::State& state) {
  BuildBusyWorld();
  const Scratch::Folder scratch("tarvex-bench-");
  const std::string path = (scratch.Path() / "save.sav").string();
  for (auto _ : state) benchmark::DoNotOptimize(Game::Save(path));
  world.Clear();
}

// Reading the stream back into the world, from bytes already in memory.
void LoadStream(benchmark::State& state) {
  BuildBusyWorld();
  const std::vector<std::uint8_t> bytes = StreamBytes();
  for (auto _ : state) {
    state.PauseTiming();
    NetworkPacket packet;
    for (const std::uint8_t byte : bytes) packet.PutU8(byte);
    state.ResumeTiming();
    if (!Game::IO::LoadBIN(packet)) {
      state.SkipWithError("the stream did not load");
      break;
    }
  }
  world.Clear();
}

// A saved file read, inflated and loaded, as Game::Load does it without its message.
void LoadFromFile(benchmark::State& state) {
  BuildBusyWorld();
  const Scratch::Folder scratch("tarvex-bench-");
  const std::string path = (scratch.Path() / "load.sav").string();
  if (!Game::Save(path)) {
    state.SkipWithError("the game was not saved");
    return;
  }
  for (auto _ : state) {
    NetworkPacket packet;
    if (!Game::IO::LoadFile(packet, path) || !Game::IO::LoadBIN(packet)) {
      state.SkipWithError("the saved game did not load");
      break;
    }
  }
  world.Clear();
}

BENCHMARK(SaveStream)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveStreamAndCompress)->Unit(benchmark::kMillisecond);
BENCHMARK(CompressOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveToFile)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadStream)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadFromFile)->Unit(benchmark::kMillisecond);
}  // namespace
