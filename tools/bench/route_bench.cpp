// The route search from corner to corner of a 144 x 144 map: the game's search, the same search as a plain
// scan over every open cell, and a bare heap search over a ready grid of step costs (the floor).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <random>
#include <vector>

#include "config/settings.h"
#include "rules/heading.h"
#include "world/ground.h"
#include "world/hero_path.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
constexpr std::uint16_t kWidth = 144;
constexpr std::int32_t kFrom = 0;
constexpr std::int32_t kTo = kWidth * kWidth - 1;

// Grass, snow, desert and wasteland under scattered trees, mountains and roads, the same every run. Built
// anew by every benchmark: the others replace or clear the world between them.
void BuildMap() {
  Settings::Get().SetTurnColor(0);
  world.CreateBlank(kWidth, kWidth);
  std::mt19937 random(144);
  std::uniform_int_distribution<int> roll(0, 99);
  const std::uint16_t grounds[] = {40, 100, 300, 400};
  for (Maps::Tiles& tile : world.GetAllTiles()) {
    tile.SetFogColors(0);
    tile.SetTile(grounds[roll(random) % 4], 0);
    const int r = roll(random);
    if (tile.GetIndex() == kFrom || tile.GetIndex() == kTo) continue;
    if (r < 15)
      tile.AddLevel1Addon(Maps::TilesAddon(0, 1, 172, 4));  // a fir tree
    else if (r < 18)
      tile.AddLevel1Addon(Maps::TilesAddon(0, 1, 88, 81));  // a mountain's foot
    else if (r < 25)
      tile.AddLevel1Addon(Maps::TilesAddon(0, 1, 120, 0));  // a road
  }
}

bool StepAllowed(std::int32_t from, std::int32_t to, std::uint16_t d) {
  if (to != kTo && Maps::GetTileProtection(to) != 0) return false;
  const std::uint16_t back = Heading::Reflect(d);
  if (!MP2::isPassableFromSide(world.GetTiles(to).GetObject(), back)) return false;
  if (!world.GetTiles(from).isPassable(nullptr, d, false)) return false;
  return world.GetTiles(to).isPassable(nullptr, back, false) || to == kTo;
}

// The search as written out: an ordered map of cells, every open cell scanned at each expansion.
bool LinearScan() {
  struct Cell {
    std::uint16_t cost_g = 0xFFFF, cost_t = 0xFFFF, cost_d = 0xFFFF;
    std::int32_t parent = -1;
    bool open = true;
  };
  std::map<std::int32_t, Cell> cells;
  cells[kFrom] = Cell{0, 0, 0xFFFF, -1, false};
  std::int32_t cur = kFrom;
  while (cur != kTo) {
    for (std::uint16_t d = 1; d < 0x100; d <<= 1) {
      if (!Maps::isValidDirection(cur, d)) continue;
      const std::int32_t n = Maps::GetDirectionIndex(cur, d);
      Cell& cell = cells[n];
      if (!cell.open) continue;
      const std::uint16_t g = Maps::Ground::GetPenalty(n, d, 0);
      const std::uint16_t cur_t = cells[cur].cost_t;
      if (cell.parent == -1) {
        if (g != 0xFFFF && StepAllowed(cur, n, d)) {
          cell = Cell{g, static_cast<std::uint16_t>(g + cur_t),
                      static_cast<std::uint16_t>(50 * Maps::GetStepDistance(n, kTo)), cur, true};
        }
      } else if (int{cur_t} + g < int{cell.cost_t} && StepAllowed(cur, n, d)) {
        cell.parent = cur;
        cell.cost_g = g;
        cell.cost_t = static_cast<std::uint16_t>(g + cur_t);
      }
    }
    cells[cur].open = false;
    int best = 0xFFFF;
    std::int32_t next = -1;
    for (const auto& [index, cell] : cells) {
      if (cell.open && int{cell.cost_t} + cell.cost_d < best) {
        best = int{cell.cost_t} + cell.cost_d;
        next = index;
      }
    }
    if (next < 0) return false;
    cur = next;
  }
  return true;
}

// Per tile, the base cost of entering it and the sides it lets a step through, read from the map once.
struct CostGrid {
  std::vector<std::uint16_t> base;
  std::vector<std::uint16_t> sides;

  CostGrid() {
    const auto& tiles = world.GetAllTiles();
    for (const Maps::Tiles& tile : tiles) {
      base.push_back(Maps::Ground::GetBasePenalty(tile.GetIndex(), 0));
      sides.push_back(tile.GetPassableSides(nullptr, false));
    }
  }
};

// A* over the ready grid with a heap: the least a search of the live map could cost.
bool BareHeap(const CostGrid& grid) {
  const std::size_t size = grid.base.size();
  std::vector<std::uint32_t> cost(size, 0xFFFFFFFF);
  std::vector<std::int32_t> parent(size, -1);
  std::vector<bool> closed(size, false);
  std::vector<std::uint64_t> heap;
  cost[kFrom] = 0;
  heap.push_back(kFrom);
  const std::int32_t gx = kTo % kWidth, gy = kTo / kWidth;
  static constexpr int kDx[] = {-1, 0, 1, 1, 1, 0, -1, -1};
  static constexpr int kDy[] = {-1, -1, -1, 0, 1, 1, 1, 0};
  while (!heap.empty()) {
    std::pop_heap(heap.begin(), heap.end(), std::greater<>());
    const auto cur = static_cast<std::int32_t>(heap.back() & 0xFFFFFFFF);
    heap.pop_back();
    if (closed[cur]) continue;
    closed[cur] = true;
    if (cur == kTo) return true;
    const int x = cur % kWidth, y = cur / kWidth;
    for (int i = 0; i < 8; ++i) {
      const int nx = x + kDx[i], ny = y + kDy[i];
      if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kWidth) continue;
      const std::int32_t n = nx + ny * kWidth;
      const auto d = static_cast<std::uint16_t>(1u << i);
      if (closed[n] || !(grid.sides[cur] & d) || !(grid.sides[n] & Heading::Reflect(d))) continue;
      const std::uint32_t c = cost[cur] + Maps::Ground::StepPenalty(grid.base[n], d);
      if (c >= cost[n]) continue;
      cost[n] = c;
      parent[n] = cur;
      const std::uint32_t h = 50u * static_cast<std::uint32_t>(std::max(std::abs(nx - gx), std::abs(ny - gy)));
      heap.push_back((std::uint64_t{c + h} << 32) | static_cast<std::uint32_t>(n));
      std::push_heap(heap.begin(), heap.end(), std::greater<>());
    }
  }
  return false;
}

void BM_RouteSearch(benchmark::State& state) {
  BuildMap();
  std::list<PathStep> route;
  for (auto _ : state) {
    route.clear();
    if (!HeroPath::Find(&route, kFrom, kTo, 0, nullptr)) {
      state.SkipWithError("no route from corner to corner");
      break;
    }
  }
  state.counters["steps"] = static_cast<double>(route.size());
}
BENCHMARK(BM_RouteSearch)->Unit(benchmark::kMillisecond);

void BM_RouteLinearScan(benchmark::State& state) {
  BuildMap();
  for (auto _ : state) {
    if (!LinearScan()) {
      state.SkipWithError("no route from corner to corner");
      break;
    }
  }
}
BENCHMARK(BM_RouteLinearScan)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_RouteBareHeap(benchmark::State& state) {
  BuildMap();
  const CostGrid grid;
  for (auto _ : state) {
    if (!BareHeap(grid)) {
      state.SkipWithError("no route from corner to corner");
      break;
    }
  }
}
BENCHMARK(BM_RouteBareHeap)->Unit(benchmark::kMillisecond);
}  // namespace
