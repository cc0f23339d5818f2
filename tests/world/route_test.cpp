/*
 * Compares HeroPath::Find with a deliberately simple search that must return the same steps, ties,
 * 16-bit limits and failures. Search and LinearScan::Find both deliver a vector of Step, so
 * results can be compared directly. Small hand-made maps pin single rules such as roads, guards,
 * depth limits and closed goals, and seeded random maps then run both searches side by side, with
 * and without a hero. Each search reads the global world, so a TileMap has to be alive and filled
 * in first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <list>
#include <map>
#include <random>
#include <vector>

#include "actors/heroes.h"
#include "config/settings.h"
#include "engine/error.h"
#include "engine/local_event.h"
#include "rules/color.h"
#include "rules/heading.h"
#include "rules/players.h"
#include "rules/skill.h"
#include "support/scripted_input.h"
#include "support/world_tiles_map.h"
#include "world/ground.h"
#include "world/hero_path.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/world.h"

namespace {
// Holds what is compared of a PathStep: the tile left, the direction taken and the cost paid. The
// defaulted comparison lets whole routes be checked with ASSERT_EQ.
struct Step {
  std::int32_t from;
  std::uint16_t direction;
  std::uint16_t penalty;
  bool operator==(const Step&) const = default;
};

// The search as plainly as it can be written: an ordered map of cells, every open cell scanned at each
// expansion.
struct LinearScan {
  // cost_g is the price of the step into the cell, cost_t the total from the start and cost_d the
  // estimate to the goal. A parent of -1 means not reached yet; such a cell keeps 0xFFFF in its
  // costs and can never be chosen.
  struct Cell {
    std::uint16_t cost_g = 0xFFFF, cost_t = 0xFFFF, cost_d = 0xFFFF;
    std::int32_t parent = -1;
    bool open = true;
  };

  static bool isStepAllowed(std::int32_t from, std::int32_t to, std::uint16_t d, std::int32_t dst, const Heroes* hero) {
    // A guarded tile may be entered only if it is the goal, or if the goal holds a monster one
    // step away. Without the second case no monster could be attacked, since the tiles beside it
    // are the guarded ones.
    if (to != dst && Maps::GetTileProtection(to) != 0 &&
        !(world.GetTiles(dst).GetObject() == MP2::OBJ_MONSTER && Maps::GetStepDistance(to, dst) == 1))
      return false;
    // On the hero's own tile the object that counts is the one he stands on, which the hero keeps,
    // so it is asked for there.
    if (hero && from == hero->GetIndex() && !MP2::isPassableFromSide(hero->GetSaveObject(), d)) return false;
    // The tile entered is asked about the side facing the mover: a step to the RIGHT comes in
    // through LEFT.
    const std::uint16_t back = Heading::Reflect(d);
    if (!MP2::isPassableFromSide(world.GetTiles(to).GetObject(), back)) return false;
    if (!world.GetTiles(from).isPassable(hero, d, false)) return false;
    // The goal may be closed by its sprites, as towns are. The object check above still applies to
    // it, so it can be entered only through an open side.
    return world.GetTiles(to).isPassable(hero, back, false) || to == dst;
  }

  // Expands the cheapest open cell until the goal itself is chosen, then walks the parents back.
  // It inserts into route without clearing it, so pass an empty vector. A limit of 0 means no
  // limit, and equal start and goal succeed at once with no steps.
  static bool Find(std::int32_t from, std::int32_t to, std::uint16_t limit, std::vector<Step>& route,
                   const Heroes* hero = nullptr) {
    const std::uint8_t pathfinding = hero ? hero->GetSecondarySkillLevel(Skill::Secondary::PATHFINDING) : 0;
    std::map<std::int32_t, Cell> cells;
    // The start is closed from the beginning, so no neighbour can give it a parent and the walk
    // back ends there.
    cells[from] = Cell{0, 0, 0xFFFF, -1, false};
    std::int32_t cur = from;
    while (cur != to) {
      for (std::uint16_t d = 1; d < 0x100; d <<= 1) {
        if (!Maps::isValidDirection(cur, d)) continue;
        const std::int32_t n = Maps::GetDirectionIndex(cur, d);
        // Looking up a neighbour creates its cell, even if the step is then refused. References
        // into a std::map survive later insertions.
        Cell& cell = cells[n];
        if (!cell.open) continue;
        const std::uint16_t g = Maps::Ground::GetPenalty(n, d, pathfinding);
        const std::uint16_t cur_t = cells[cur].cost_t;
        if (cell.parent == -1) {
          if (g != 0xFFFF && isStepAllowed(cur, n, d, to, hero)) {
            cell.cost_g = g;
            cell.open = true;
            cell.parent = cur;
            // The first total is cut to 16 bits: 65400 + 200 is stored as 64. This wrap is part of
            // the behaviour being compared, so widening cost_t would change the routes found on
            // long trips.
            cell.cost_t = static_cast<std::uint16_t>(g + cur_t);
            cell.cost_d = static_cast<std::uint16_t>(50 * Maps::GetStepDistance(n, to));
          }
        } else if (int{cur_t} + g < int{cell.cost_t} && isStepAllowed(cur, n, d, to, hero)) {
          cell.parent = cur;
          cell.cost_g = g;
          cell.cost_t = static_cast<std::uint16_t>(g + cur_t);
        }
      }
      cells[cur].open = false;
      // Starting at 0xFFFF makes this the cut-off: a cell whose total plus estimate reaches 65535
      // is never picked, and the search fails when nothing else is open. The strict comparison
      // over ascending indexes gives ties to the lowest index.
      int best = 0xFFFF;
      std::int32_t next = -1;
      for (const auto& [index, cell] : cells) {
        if (cell.open && int{cell.cost_t} + cell.cost_d < best) {
          best = int{cell.cost_t} + cell.cost_d;
          next = index;
        }
      }
      if (next < 0) return false;
      int depth = 0;
      // Depth is counted for the cell just expanded, not for the next one, so a route may have one
      // step more than the limit.
      for (std::int32_t i = cur; cells[i].parent != -1; i = cells[i].parent) ++depth;
      if (limit != 0 && depth > limit) return false;
      cur = next;
    }
    // Each step is put in front because the walk runs from the goal back to the start.
    for (std::int32_t i = to; i != from && cells[i].parent != -1; i = cells[i].parent)
      route.insert(route.begin(), Step{cells[i].parent, Heading::GetFromIndexes(cells[i].parent, i), cells[i].cost_g});
    return true;
  }
};

// Runs the real search and copies its list into comparable steps. Clearing route first lets a test
// reuse one vector for several searches.
bool Search(std::int32_t from, std::int32_t to, std::uint16_t limit, std::vector<Step>& route,
            const Heroes* hero = nullptr) {
  route.clear();
  std::list<PathStep> path;
  const bool found = HeroPath::Find(&path, from, to, limit, hero);
  for (const PathStep& step : path) route.push_back(Step{step.from, step.direction, step.penalty});
  return found;
}

// Steps store the tile they leave, so the tiles walked onto are worked out from the directions;
// the start is not in the result.
std::vector<std::int32_t> Tiles(const std::vector<Step>& route) {
  std::vector<std::int32_t> tiles;
  for (const Step& step : route) tiles.push_back(Maps::GetDirectionIndex(step.from, step.direction));
  return tiles;
}

class Route : public testing::Test {
 protected:
  // The searches respect fog, which is judged by the colour whose turn it is; 0 names no colour,
  // whatever an earlier test left behind.
  void SetUp() override { Settings::Get().SetTurnColor(0); }
};

TEST_F(Route, ToItsOwnTileSucceedsWithoutSteps) {
  const TileMap map(8);
  std::vector<Step> route;
  EXPECT_TRUE(Search(10, 10, 0, route));
  EXPECT_TRUE(route.empty());
}

TEST_F(Route, PrefersRoadOverSnow) {
  TileMap map(7, 3);
  // The road way costs 108 + 4 * 75 + 144 = 552, while the grass row below would cost 144 + 4 *
  // 100 + 144 = 688. The loop leaves out the last step, which comes down from the road.
  for (std::int16_t x = 1; x < 6; ++x) map.Ground({x, 1}, TileMap::kSnow).Road({x, 0});
  std::vector<Step> route;
  ASSERT_TRUE(Search(TileMap::Index({0, 1}), TileMap::Index({6, 1}), 0, route));
  for (std::size_t i = 1; i + 1 < route.size(); ++i)
    EXPECT_EQ(Maps::GetDirectionIndex(route[i].from, route[i].direction) / 7, 0) << "step " << i;
  EXPECT_EQ(route.front().from, TileMap::Index({0, 1}));
  EXPECT_EQ(route.front().penalty, 108) << "diagonal onto the road";
}

TEST_F(Route, TiesGoToTheLowerMapIndex) {
  // Round a tree: the left and the right way cost the same, and the left cell has the lower index.
  TileMap map(3);
  map.Sprite({1, 1}, SpriteSet::kFirTrees, 4);
  std::vector<Step> route;
  ASSERT_TRUE(Search(TileMap::Index({1, 0}), TileMap::Index({1, 2}), 0, route));
  EXPECT_EQ(Tiles(route), (std::vector<std::int32_t>{TileMap::Index({0, 1}), TileMap::Index({1, 2})}));
  EXPECT_EQ(route[0].penalty + route[1].penalty, 288);
}

TEST_F(Route, GuardedTilesAreCrossedOnlyNextToAMonsterGoal) {
  TileMap map(7, 3);
  map.Monster({3, 1}, 10, 5);
  for (std::int16_t x = 0; x < 7; ++x)
    map.Sprite({x, 0}, SpriteSet::kFirTrees, 4).Sprite({x, 2}, SpriteSet::kFirTrees, 4);
  std::vector<Step> route;
  EXPECT_FALSE(Search(TileMap::Index({0, 1}), TileMap::Index({6, 1}), 0, route)) << "the only way is guarded";
  ASSERT_TRUE(Search(TileMap::Index({0, 1}), TileMap::Index({3, 1}), 0, route));
  EXPECT_EQ(Tiles(route).back(), TileMap::Index({3, 1}));
  ASSERT_TRUE(Search(TileMap::Index({0, 1}), TileMap::Index({2, 1}), 0, route)) << "a guarded goal is reachable";
  EXPECT_EQ(route.size(), 2u);
}

TEST_F(Route, ImpassableGoalIsReachedAsTheLastStep) {
  TileMap map(5);
  map.Object({2, 2}, MP2::OBJ_CASTLE).Sprite({2, 2}, SpriteSet::kTown, 6);
  std::vector<Step> route;
  ASSERT_TRUE(Search(TileMap::Index({2, 4}), TileMap::Index({2, 2}), 0, route));
  EXPECT_EQ(route.back().direction, Heading::TOP) << "a town is entered from below";
}

TEST_F(Route, DepthLimitFailsOnceADeeperCellIsExpanded) {
  const TileMap map(8, 1);
  std::vector<Step> route;
  // On a single row, reaching tile 5 means expanding tile 4, whose depth of 4 exceeds 3. Tile 4 as
  // the goal needs only tile 3 expanded, so it passes.
  EXPECT_FALSE(Search(0, 5, 3, route));
  EXPECT_TRUE(Search(0, 4, 3, route));
  EXPECT_TRUE(Search(0, 5, 4, route));
  EXPECT_TRUE(Search(0, 7, 0, route));
}

TEST_F(Route, EnclosedGoalFailsAfterTheOpenCellsRunOut) {
  TileMap map(6);
  for (Point at :
       {Point(2, 2), Point(3, 2), Point(4, 2), Point(2, 3), Point(4, 3), Point(2, 4), Point(3, 4), Point(4, 4)})
    map.Sprite(at, SpriteSet::kFirTrees, 4);
  std::vector<Step> route;
  EXPECT_FALSE(Search(0, TileMap::Index({3, 3}), 0, route));
}

TEST_F(Route, LongRoutesKeepTheSixteenBitCutOff) {
  // A desert serpentine: corridors on even rows, walls on odd rows open at alternate ends.
  TileMap map(36, 35);
  for (auto& tile : world.GetAllTiles()) tile.SetTile(TileMap::kDesert, 0);
  for (std::int16_t y = 1; y < 35; y += 2)
    for (std::int16_t x = 0; x < 36; ++x)
      if (x != (y % 4 == 1 ? 35 : 0)) map.Sprite({x, y}, SpriteSet::kFirTrees, 4);
  // Counts found routes whose true sum, kept in 32 bits, exceeds 65535. The final check keeps the
  // test from passing on routes that are all too short to reach the wrap.
  int wrapped = 0;
  for (std::int16_t y = 14; y <= 20; y += 2) {
    for (std::int16_t x = 0; x < 36; x += 5) {
      std::vector<Step> fast, plain;
      const bool found = Search(0, TileMap::Index({x, y}), 0, fast);
      ASSERT_EQ(found, LinearScan::Find(0, TileMap::Index({x, y}), 0, plain)) << x << "," << y;
      ASSERT_EQ(fast, plain) << x << "," << y;
      std::uint32_t total = 0;
      for (const Step& step : fast) total += step.penalty;
      if (total > 0xFFFF) ++wrapped;
    }
  }
  EXPECT_GT(wrapped, 0) << "no route crossed the cut-off";
}

TEST_F(Route, ClosingTheWindowEndsALongSearch) {
  const TileMap map(36);
  ScriptedInput::Reset();
  // The close request is waiting before the search starts, so the exception shows that a long
  // search handles events while it runs.
  ScriptedInput::CloseWindow();
  std::vector<Step> route;
  EXPECT_THROW(Search(0, 36 * 36 - 1, 0, route), Error::Exception);
  ScriptedInput::Reset();
  EXPECT_TRUE(Search(0, 36 * 36 - 1, 0, route)) << "the next search starts afresh";
  EXPECT_EQ(route.size(), 35u);
}

TEST_F(Route, AKeyPressedDuringASearchWaitsForTheScreensLoop) {
  const TileMap map(36);
  ScriptedInput::Reset();
  ScriptedInput::Key(SDLK_e);
  std::vector<Step> route;
  EXPECT_TRUE(Search(0, 36 * 36 - 1, 0, route));
  LocalEvent& le = LocalEvent::Get();
  // The first pass after the search must still deliver the key, so the search may not use it up;
  // the second pass shows it is reported once.
  le.HandleEvents(false);
  EXPECT_TRUE(le.KeyPress(SDLK_e));
  le.HandleEvents(false);
  EXPECT_FALSE(le.KeyPress()) << "the key was released";
}

// Random maps of trees, mountains, roads, grounds, water and monsters.
void Scatter(std::mt19937& random, std::uint16_t width) {
  std::uniform_int_distribution<int> roll(0, 99);
  const std::uint16_t grounds[] = {TileMap::kGrass, TileMap::kSnow, TileMap::kDesert, TileMap::kWasteland};
  // Every tile draws from the shared generator, so one more or one fewer draw alters all later
  // tiles and maps. Of 100 rolls, 15 give a tree, 5 a mountain, 10 a road, 2 a monster and 2 a
  // castle.
  for (std::int32_t i = 0; i < width * width; ++i) {
    Maps::Tiles& tile = TileMap::At(i);
    tile.SetTile(roll(random) < 8 ? TileMap::kWater : grounds[roll(random) % 4], 0);
    const int r = roll(random);
    if (r < 15)
      tile.AddLevel1Addon(Maps::TilesAddon(0, 1, SpriteSet::kFirTrees, 4));
    else if (r < 20)
      tile.AddLevel1Addon(Maps::TilesAddon(0, 1, SpriteSet::kSnowMountains, static_cast<std::uint8_t>(81 + r % 3)));
    else if (r < 30)
      tile.AddLevel1Addon(Maps::TilesAddon(0, 1, SpriteSet::kRoad, 0));
    else if (r < 32) {
      tile.SetObject(MP2::OBJ_MONSTER);
      tile.AddLevel1Addon(Maps::TilesAddon(0, 1, SpriteSet::kMonsters, 3));
    } else if (r < 34) {
      tile.SetObject(MP2::OBJ_CASTLE);
    }
  }
}

TEST_F(Route, SameRoutesAsAPlainScanOnRandomMaps) {
  // The seed is printed and repeated in the failure messages. The standard leaves the
  // distribution's algorithm open, so another library may build other maps from the same seed.
  const unsigned seed = 20261228;
  std::printf("route maps seed %u\n", seed);
  std::mt19937 random(seed);
  int found_routes = 0;
  for (int round = 0; round < 12; ++round) {
    const std::uint16_t width = round < 8 ? 12 : 36;
    TileMap map(width);
    Scatter(random, width);
    std::uniform_int_distribution<std::int32_t> tile(0, width * width - 1);
    for (int trip = 0; trip < 6; ++trip) {
      const std::int32_t from = tile(random);
      const std::int32_t to = tile(random);
      // Trips 0 and 3 run with limits of 2 and 5, the others without one, so failures by depth are
      // compared as well.
      const std::uint16_t limit = trip % 3 == 0 ? static_cast<std::uint16_t>(trip + 2) : 0;
      std::vector<Step> fast, plain;
      const bool found = Search(from, to, limit, fast);
      ASSERT_EQ(found, LinearScan::Find(from, to, limit, plain))
          << "seed " << seed << " round " << round << " from " << from << " to " << to;
      ASSERT_EQ(fast, plain) << "seed " << seed << " round " << round << " from " << from << " to " << to;
      // Trips that start on their own goal succeed without steps and are not counted.
      found_routes += found && !fast.empty();
    }
  }
  EXPECT_GT(found_routes, 20) << "the maps should leave most trips open";
}
TEST_F(Route, HeroesGetTheSameRoutesAsAPlainScan) {
  const unsigned seed = 144;
  std::printf("hero route maps seed %u\n", seed);
  std::mt19937 random(seed);
  Settings::Get().GetPlayers().Init(Color::BLUE);
  Players::SetPlayerControl(Color::BLUE, Game::CONTROL_HUMAN);
  const std::uint8_t standing_on[] = {MP2::OBJ_ZERO, MP2::OBJ_CASTLE, MP2::OBJ_WATERWHEEL, MP2::OBJ_DERELICTSHIP};
  int found_routes = 0;
  for (int round = 0; round < 8; ++round) {
    TileMap map(16);
    Scatter(random, 16);
    std::uniform_int_distribution<std::int32_t> tile(0, 16 * 16 - 1);
    const std::int32_t from = tile(random);
    // The four objects differ in the sides they can be left through. Object and cleared sprites
    // are in place before Recruit puts the hero there, so a tree from Scatter cannot shut him in.
    TileMap::At(from).SetObject(standing_on[round % 4]);
    TileMap::At(from).GetLevel1Addons().clear();
    Heroes* hero = world.GetHeroesByID(Heroes::SIRGALLANTH);
    ASSERT_TRUE(
        hero->Recruit(Color::BLUE, Point(static_cast<std::int16_t>(from % 16), static_cast<std::int16_t>(from / 16))));
    // Clearing first makes the pathfinding level exactly round % 3, with no skill at all for 0.
    hero->GetSecondarySkills().clear();
    if (round % 3) hero->GetSecondarySkills().AddSkill(Skill::Secondary(Skill::Secondary::PATHFINDING, round % 3));
    // Whether he sails has to match the ground he starts on, which Scatter may have made water.
    hero->SetShipMaster(TileMap::At(from).GetGround() == Maps::Ground::WATER);
    for (int trip = 0; trip < 6; ++trip) {
      const std::int32_t to = tile(random);
      std::vector<Step> fast, plain;
      const bool found = Search(from, to, 0, fast, hero);
      ASSERT_EQ(found, LinearScan::Find(from, to, 0, plain, hero)) << "seed " << seed << " round " << round;
      ASSERT_EQ(fast, plain) << "seed " << seed << " round " << round << " from " << from << " to " << to;
      found_routes += found && !fast.empty();
    }
  }
  EXPECT_GT(found_routes, 10);
}
}  // namespace
