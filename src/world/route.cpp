// The route search: A* over the map's tiles, eight neighbours a step, costs by ground.
//
// The open cell expanded next is the one with the least cost_t + cost_d, ties to the lowest map index, and
// only sums below 0xFFFF are ever chosen; cost_t is kept in 16 bits, so a very long route wraps. A heap keyed
// (sum, index) with stale entries skipped picks exactly the cell a scan over all open cells would pick.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "actors/heroes.h"
#include "engine/local_event.h"
#include "rules/heading.h"
#include "rules/skill.h"
#include "world/ground.h"
#include "world/hero_path.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/sprite_passability.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
constexpr std::uint16_t kNoCost = 0xFFFF;
// Pending input is taken in once every so many expansions, so the window stays responsive.
constexpr std::uint32_t kEventsEvery = 256;

// The eight neighbours in the order the search takes them.
struct Offset {
  std::uint16_t direction;
  std::int8_t dx;
  std::int8_t dy;
};
// clang-format off
constexpr Offset kOffsets[] = {
    {Heading::TOP_LEFT, -1, -1},   {Heading::TOP, 0, -1},         {Heading::TOP_RIGHT, 1, -1},
    {Heading::RIGHT, 1, 0},        {Heading::BOTTOM_RIGHT, 1, 1}, {Heading::BOTTOM, 0, 1},
    {Heading::BOTTOM_LEFT, -1, 1}, {Heading::LEFT, -1, 0},
};
// clang-format on

struct Cell {
  std::uint32_t stamp = 0;  // the search that touched it; older stamps mean untouched
  std::int32_t parent = -1;
  std::uint16_t cost_g = kNoCost;
  std::uint16_t cost_t = kNoCost;
  std::uint16_t cost_d = kNoCost;
  std::uint32_t depth = 0;  // parent links back to the start, fixed once the cell is expanded
  bool open = true;
};

// What a search asks of one tile, read from the map once.
struct TileFacts {
  std::uint32_t stamp = 0;
  std::uint32_t protection_stamp = 0;
  std::uint16_t sides = 0;  // Maps::Tiles::GetPassableSides for the hero
  std::uint16_t base_penalty = 0;
  std::uint16_t protection = 0;
  std::uint8_t object = 0;
};

struct Buffers {
  std::vector<Cell> cells;
  std::vector<TileFacts> tiles;
  std::vector<std::uint64_t> heap;
  std::uint32_t stamp = 0;
  bool busy = false;

  void Begin(std::size_t size) {
    if (cells.size() != size || ++stamp == 0) {
      cells.assign(size, Cell{});
      tiles.assign(size, TileFacts{});
      stamp = 1;
    }
    heap.clear();
  }
};

// A nested search (from an input hook) gets buffers of its own.
class BufferLease {
 public:
  BufferLease() : buffers_(shared_.busy ? own_ : shared_) { buffers_.busy = true; }
  ~BufferLease() { buffers_.busy = false; }
  BufferLease(const BufferLease&) = delete;
  BufferLease& operator=(const BufferLease&) = delete;

  Buffers& Get() { return buffers_; }

 private:
  static inline Buffers shared_;
  Buffers own_;
  Buffers& buffers_;
};

class Search {
 public:
  Search(Buffers& buffers, std::int32_t from, std::int32_t to, const Heroes* hero)
      : buffers_(buffers), from_(from), to_(to), hero_(hero) {
    if (hero_) {
      pathfinding_ = hero_->GetSecondarySkillLevel(Skill::Secondary::PATHFINDING);
      hero_index_ = hero_->GetIndex();
      save_object_ = hero_->GetSaveObject();
    }
    goal_is_monster_ = world.GetTiles(to_).GetObject() == MP2::OBJ_MONSTER;
    width_ = world.w();
    height_ = world.h();
    goal_x_ = to_ % width_;
    goal_y_ = to_ / width_;
    buffers_.Begin(world.GetAllTiles().size());
    stamp_ = buffers_.stamp;
  }

  bool Run(std::uint16_t limit) {
    Cell& start = CellAt(from_);
    start.cost_g = 0;
    start.cost_t = 0;
    start.parent = -1;
    start.open = false;
    start.depth = 0;

    std::int32_t cur = from_;
    std::uint32_t expansions = 0;
    while (cur != to_) {
      if (expansions++ % kEventsEvery == 0) LocalEvent::PumpEvents();
      Expand(cur);
      const std::int32_t next = PopBest();
      if (next < 0) return false;
      if (limit != 0 && CellAt(cur).depth > limit) return false;
      Cell& chosen = CellAt(next);
      chosen.depth = CellAt(chosen.parent).depth + 1;
      cur = next;
    }
    return true;
  }

  // Adds the found route's steps at the front of the route, start first.
  void Fill(std::list<PathStep>& route) {
    std::int32_t index = to_;
    while (index != from_) {
      const Cell& cell = CellAt(index);
      if (cell.parent < 0) break;
      route.emplace_front(cell.parent, Heading::GetFromIndexes(cell.parent, index), cell.cost_g);
      index = cell.parent;
    }
  }

 private:
  Cell& CellAt(std::int32_t index) {
    Cell& cell = buffers_.cells[static_cast<std::size_t>(index)];
    if (cell.stamp != stamp_) {
      cell = Cell{};
      cell.stamp = stamp_;
    }
    return cell;
  }

  const TileFacts& FactsAt(std::int32_t index) {
    TileFacts& facts = buffers_.tiles[static_cast<std::size_t>(index)];
    if (facts.stamp != stamp_) {
      const Maps::Tiles& tile = world.GetAllTiles()[static_cast<std::size_t>(index)];
      facts.stamp = stamp_;
      facts.sides = tile.GetPassableSides(hero_, false);
      facts.base_penalty = Maps::Ground::GetBasePenalty(index, pathfinding_);
      facts.object = tile.GetObject();
    }
    return facts;
  }

  // Only tiles beside a monster can be guarded; most are not, and are told apart cheaply.
  std::uint16_t ProtectionAt(std::int32_t index) {
    TileFacts& facts = buffers_.tiles[static_cast<std::size_t>(index)];
    if (facts.protection_stamp != stamp_) {
      facts.protection_stamp = stamp_;
      facts.protection = 0;
      const auto& tiles = world.GetAllTiles();
      const std::int32_t x = index % width_;
      const std::int32_t y = index / width_;
      for (const Offset& offset : kOffsets) {
        const std::int32_t nx = x + offset.dx;
        const std::int32_t ny = y + offset.dy;
        if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
        if (tiles[static_cast<std::size_t>(nx + ny * width_)].GetObject() == MP2::OBJ_MONSTER) {
          facts.protection = Maps::GetTileProtection(index);
          break;
        }
      }
    }
    return facts.protection;
  }

  std::uint16_t StepDistanceToGoal(std::int32_t x, std::int32_t y) const {
    return static_cast<std::uint16_t>(std::max(std::abs(x - goal_x_), std::abs(y - goal_y_)));
  }

  bool isStepAllowed(std::int32_t from, std::int32_t to, std::uint16_t direction) {
    const std::uint16_t back = Heading::Reflect(direction);
    const TileFacts& target = FactsAt(to);
    if (!MP2::isPassableFromSide(target.object, back)) return false;
    if (hero_ && from == hero_index_ && !MP2::isPassableFromSide(save_object_, direction)) return false;
    if (!(FactsAt(from).sides & direction)) return false;
    if (to == to_) return true;
    if (!(target.sides & back)) return false;
    if (ProtectionAt(to) != 0 && !(goal_is_monster_ && StepDistanceToGoal(to % width_, to / width_) == 1)) return false;
    return true;
  }

  void Expand(std::int32_t cur) {
    const std::uint16_t cur_cost = CellAt(cur).cost_t;
    const std::int32_t x = cur % width_;
    const std::int32_t y = cur / width_;
    for (const Offset& offset : kOffsets) {
      const std::int32_t nx = x + offset.dx;
      const std::int32_t ny = y + offset.dy;
      if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
      const std::uint16_t direction = offset.direction;
      const std::int32_t n = nx + ny * width_;
      Cell& cell = CellAt(n);
      if (!cell.open) continue;
      const std::uint16_t g = Maps::Ground::StepPenalty(FactsAt(n).base_penalty, direction);
      if (cell.parent == -1) {
        if (g == kNoCost || !isStepAllowed(cur, n, direction)) continue;
        cell.cost_d = static_cast<std::uint16_t>(50 * StepDistanceToGoal(nx, ny));
      } else if (cur_cost + g >= cell.cost_t || !isStepAllowed(cur, n, direction)) {
        continue;
      }
      cell.cost_g = g;
      cell.parent = cur;
      cell.cost_t = static_cast<std::uint16_t>(g + cur_cost);
      Push(n, cell);
    }
    CellAt(cur).open = false;
  }

  void Push(std::int32_t index, const Cell& cell) {
    const std::uint32_t sum = std::uint32_t{cell.cost_t} + cell.cost_d;
    if (sum >= kNoCost) return;
    buffers_.heap.push_back((std::uint64_t{sum} << 32) | static_cast<std::uint32_t>(index));
    std::push_heap(buffers_.heap.begin(), buffers_.heap.end(), std::greater<>());
  }

  std::int32_t PopBest() {
    auto& heap = buffers_.heap;
    while (!heap.empty()) {
      std::pop_heap(heap.begin(), heap.end(), std::greater<>());
      const std::uint64_t entry = heap.back();
      heap.pop_back();
      const auto index = static_cast<std::int32_t>(entry & 0xFFFFFFFF);
      const Cell& cell = CellAt(index);
      if (cell.open && std::uint32_t{cell.cost_t} + cell.cost_d == (entry >> 32)) return index;
    }
    return -1;
  }

  Buffers& buffers_;
  std::uint32_t stamp_ = 0;
  std::int32_t from_;
  std::int32_t to_;
  const Heroes* hero_;
  std::uint8_t pathfinding_ = 0;
  std::int32_t hero_index_ = -1;
  std::uint8_t save_object_ = 0;
  bool goal_is_monster_ = false;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::int32_t goal_x_ = 0;
  std::int32_t goal_y_ = 0;
};
}  // namespace

bool HeroPath::Find(std::list<PathStep>* route, std::int32_t from, std::int32_t to, std::uint16_t limit,
                    const Heroes* hero) {
  if (from == to) return true;
  if (!Maps::isValidAbsIndex(from) || !Maps::isValidAbsIndex(to)) return false;
  BufferLease lease;
  Search search(lease.Get(), from, to, hero);
  if (!search.Run(limit)) return false;
  if (route) search.Fill(*route);
  return true;
}
