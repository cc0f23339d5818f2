// The adventure screen's drawing: the map view on a small and a large map, a crowded full-HD view
// against the plain blits of the same sprites, and the radar of the largest map.
//
// The sprites come from a data directory: write one with `tarvex-sample-data DIR` and run
// `TARVEX_BENCH_DATA=DIR tarvex-bench --benchmark_filter=View`.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "bench_screen.h"
#include "config/settings.h"
#include "engine/display.h"
#include "engine/surface.h"
#include "interface/game_area.h"
#include "interface/radar.h"
#include "resources/agg.h"
#include "resources/sprite.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

// Grass, snow, desert and wasteland; crowded: a tree or a mountain's foot under the heroes and a
// tree top over them on most tiles. The same every run.
void BuildMap(std::uint16_t width, bool crowded) {
  world.CreateBlank(width, width);
  std::mt19937 random(width);
  std::uniform_int_distribution<int> roll(0, 99);
  const std::uint16_t grounds[] = {40, 100, 300, 400};
  for (Maps::Tiles& tile : world.GetAllTiles()) {
    tile.SetFogColors(0);
    tile.SetTile(grounds[roll(random) % 4], 0);
    if (!crowded) continue;
    const int r = roll(random);
    if (r < 60) tile.AddLevel1Addon(Maps::TilesAddon(0, 1, 172, 4));  // a fir tree
    if (r < 20) tile.AddLevel1Addon(Maps::TilesAddon(0, 2, 88, 81));  // a mountain's foot
    if (r < 70) tile.AddLevel2Addon(Maps::TilesAddon(1, 3, 172, 0));  // a tree top
  }
  Settings::Get().SetCurrentColor(1);
}

void View(benchmark::State& state, std::uint16_t w, std::uint16_t h, std::uint16_t map, bool hide, bool crowded) {
  if (!BenchScreen::Prepare(w, h)) {
    state.SkipWithError("set TARVEX_BENCH_DATA to a sample data directory");
    return;
  }
  BuildMap(map, crowded);
  if (hide)
    Settings::Get().ExtSetModes(Settings::GAME_HIDE_INTERFACE);
  else
    Settings::Get().ExtResetModes(Settings::GAME_HIDE_INTERFACE);
  Interface::GameArea& area = Interface::GameArea::Get();
  area.Build();
  area.SetCenter(static_cast<std::int16_t>(map / 2), static_cast<std::int16_t>(map / 2));
  Display& display = Display::Get();
  for (auto _ : state) area.Redraw(display, Interface::GameArea::LEVEL_ALL);
}

void ViewClassicSmallMap(benchmark::State& state) { View(state, 640, 480, 36, false, true); }
void ViewClassicLargeMap(benchmark::State& state) { View(state, 640, 480, 144, false, true); }
void ViewCrowdedFullHD(benchmark::State& state) { View(state, 1920, 1080, 144, true, true); }

// The same sprites of the same crowded view, each blitted once where the view draws it.
void ViewCrowdedFullHDPlainBlits(benchmark::State& state) {
  if (!BenchScreen::Prepare(1920, 1080)) {
    state.SkipWithError("set TARVEX_BENCH_DATA to a sample data directory");
    return;
  }
  BuildMap(144, true);
  Settings::Get().ExtSetModes(Settings::GAME_HIDE_INTERFACE);
  Interface::GameArea& area = Interface::GameArea::Get();
  area.Build();
  area.SetCenter(72, 72);
  struct Blit {
    const Surface* sprite;
    std::int16_t x, y;
  };
  std::vector<Blit> blits;
  const Rect& tiles = area.GetTilesRect();
  const Point& origin = area.GetTilesOrigin();
  for (int y = 0; y < tiles.h; ++y) {
    for (int x = 0; x < tiles.w; ++x) {
      const Maps::Tiles& tile = world.GetTiles((tiles.y + y) * world.w() + tiles.x + x);
      const auto px = static_cast<std::int16_t>(origin.x + 32 * x);
      const auto py = static_cast<std::int16_t>(origin.y + 32 * y);
      blits.push_back({&tile.GetTileSurface(), px, py});
      for (const auto* list : {&tile.GetLevel1Addons(), &tile.GetLevel2Addons()})
        for (const Maps::TilesAddon& addon : *list) {
          const Sprite& sprite = AGG::GetICN(Maps::IcnOfAddonObject(addon.object), addon.index);
          blits.push_back(
              {&sprite, static_cast<std::int16_t>(px + sprite.x), static_cast<std::int16_t>(py + sprite.y)});
        }
    }
  }
  Display& display = Display::Get();
  for (auto _ : state)
    for (const Blit& blit : blits) display.Blit(*blit.sprite, blit.x, blit.y);
  state.counters["blits"] = static_cast<double>(blits.size());
}

// The whole radar of a 144 x 144 map, half of it fogged.
void ViewRadarLargeMap(benchmark::State& state) {
  if (!BenchScreen::Prepare(640, 480)) {
    state.SkipWithError("set TARVEX_BENCH_DATA to a sample data directory");
    return;
  }
  BuildMap(144, false);
  for (Maps::Tiles& tile : world.GetAllTiles())
    if (tile.GetIndex() % 144 < 72) tile.SetFogColors(1);
  Settings::Get().ExtResetModes(Settings::GAME_HIDE_INTERFACE);
  Interface::GameArea::Get().Build();
  Interface::Radar& radar = Interface::Radar::Get();
  radar.SetPos(480, 16);
  radar.Build();
  radar.SetHide(false);
  for (auto _ : state) radar.Redraw();
}

}  // namespace

BENCHMARK(ViewClassicSmallMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(ViewClassicLargeMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(ViewCrowdedFullHD)->Unit(benchmark::kMicrosecond);
BENCHMARK(ViewCrowdedFullHDPlainBlits)->Unit(benchmark::kMicrosecond);
BENCHMARK(ViewRadarLargeMap)->Unit(benchmark::kMicrosecond);
