// Loading a scenario: the time should grow with the file, so a 144-wide map (16 times the tiles of
// a 36-wide one) loads in at most about 20 times as long. With a screen up, every load also draws the
// puzzle picture around the ultimate artifact; LoadScenario keeps the screen out of it, whatever ran
// before, and LoadScenarioOnScreen measures the load as a player's game pays it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_screen.h"
#include "config/settings.h"
#include "rules/players.h"
#include "sample_data/scenario_writer.h"
#include "scratch/scratch_folder.h"
#include "world/world.h"

namespace {

// A busy map: every tile with a ground sprite, every fourth with an addon chain of two records,
// a monster stack every 13 tiles and a sign every 97, each sign with its block.
std::vector<std::uint8_t> BusyMap(std::uint16_t width) {
  ScenarioWriter::Image image;
  image.width = width;
  image.tiles.resize(std::size_t{width} * width);
  image.addons.resize(1);
  std::uint32_t uniq = 0;
  for (std::size_t i = 0; i < image.tiles.size(); ++i) {
    MP2::TileRecord& tile = image.tiles[i];
    tile.tile_index = static_cast<std::uint16_t>(30 + i % 60);
    if (i % 4 == 0) {
      tile.index_addon = static_cast<std::uint16_t>(image.addons.size());
      image.addons.push_back({static_cast<std::uint16_t>(image.addons.size() + 1), 0x66, 1, 1, 0x68, 2, ++uniq, uniq});
      image.addons.push_back({0, 0x64, 3, 2, 0, 255, ++uniq, 0});
    }
    if (i % 13 == 0) {
      tile.general = MP2::OBJ_MONSTER;
      tile.object_name1 = 48;
      tile.index_name1 = static_cast<std::uint8_t>(i % 60);
      tile.unique_number1 = ++uniq;
    } else if (i % 97 == 0 && image.blocks.size() < 8000) {
      tile.general = MP2::OBJ_SIGN;
      image.blocks.push_back(ScenarioWriter::SignRecord("A sign at tile " + std::to_string(i)));
      const std::size_t q = image.blocks.size() * 8;
      tile.quantity1 = static_cast<std::uint8_t>(q);
      tile.quantity2 = static_cast<std::uint8_t>(q >> 8);
    }
  }
  image.uniq = uniq;
  return ScenarioWriter::Write(image);
}

// Loads the busy map of width range(0) on every pass; without a screen when `on_screen` is false.
void TimeLoad(benchmark::State& state, bool on_screen) {
  const auto width = static_cast<std::uint16_t>(state.range(0));
  const std::vector<std::uint8_t> bytes = BusyMap(width);
  const Scratch::Folder scratch("tarvex-bench-");
  const std::string path = (scratch.Path() / ("busy_" + std::to_string(width) + ".mp2")).string();
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  Settings::Get().GetPlayers().Init(0x03);
  const BenchScreen::GuiScope gui(on_screen);
  for (auto _ : state) world.LoadScenario(path);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.counters["tiles"] = static_cast<double>(width) * width;
  world.Clear();
}

void LoadScenario(benchmark::State& state) { TimeLoad(state, false); }

void LoadScenarioOnScreen(benchmark::State& state) {
  if (!BenchScreen::Prepare(640, 480)) {
    state.SkipWithError("set TARVEX_BENCH_DATA to a sample data directory");
    return;
  }
  TimeLoad(state, true);
}

BENCHMARK(LoadScenario)->Arg(36)->Arg(144)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadScenarioOnScreen)->Arg(36)->Arg(144)->Unit(benchmark::kMillisecond);

}  // namespace
