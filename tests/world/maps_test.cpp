/*
 * Checks map arithmetic and tile queries on small hand-built maps: neighbours, step costs, fog,
 * monster protection, radius scans and a tile's text dump. Constructing a TileMap gives the world
 * the size and tiles that the static Maps functions read, so it comes before the first query even
 * where the variable is never used again. The fog tests also change the global difficulty and put
 * it back at the end for the tests after them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "config/settings.h"
#include "rules/color.h"
#include "rules/heading.h"
#include "rules/players.h"
#include "support/world_tiles_map.h"
#include "world/ground.h"
#include "world/maps.h"
#include "world/world.h"

namespace {
// Tries one direction bit at a time, CENTER included, and gathers the accepted ones, so a single
// comparison covers every side of a tile.
std::uint16_t ValidDirections(std::int32_t index) {
  std::uint16_t valid = 0;
  for (std::uint16_t d = 1; d <= Heading::CENTER; d <<= 1)
    if (Maps::isValidDirection(index, d)) valid |= d;
  return valid;
}

TEST(MapGeometry, DirectionsStopAtTheEdges) {
  const TileMap map(36);
  EXPECT_EQ(ValidDirections(0), Heading::RIGHT | Heading::BOTTOM_RIGHT | Heading::BOTTOM);
  // GetDirectionIndex is plain arithmetic without an edge check: 0 - 36 - 1 gives -37, and a step
  // right from the end of row 5 lands on the first tile of row 6. Ask isValidDirection first.
  EXPECT_EQ(Maps::GetDirectionIndex(0, Heading::TOP_LEFT), -37);
  const std::int32_t row_end = 35 + 36 * 5;
  EXPECT_EQ(ValidDirections(row_end) & (Heading::TOP_RIGHT | Heading::RIGHT | Heading::BOTTOM_RIGHT), 0);
  EXPECT_EQ(Maps::GetDirectionIndex(row_end, Heading::RIGHT), 36 * 6);
  EXPECT_EQ(ValidDirections(36 * 36 - 1), Heading::TOP_LEFT | Heading::TOP | Heading::LEFT);
  EXPECT_EQ(ValidDirections(40), 0xFF);
  EXPECT_EQ(Maps::GetDirectionIndex(40, Heading::CENTER), -1);
}

TEST(MapGeometry, PointsAndIndexes) {
  const TileMap map(36);
  EXPECT_EQ(Maps::GetIndexFromAbsPoint(3, 2), 75);
  EXPECT_TRUE(Maps::isValidAbsPoint(35, 35));
  EXPECT_FALSE(Maps::isValidAbsPoint(36, 0));
  EXPECT_FALSE(Maps::isValidAbsIndex(36 * 36));
  EXPECT_EQ(Maps::GetStepDistance(0, 36 * 3 + 5), 5);

  // Stdout is captured because the error line is part of the result; the off-map position below
  // must give the same -1 silently.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Maps::GetIndexFromAbsPoint(-1, 5), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Maps::GetIndexFromAbsPoint: error coods, x: -1, y: 5\n");

  Maps::Position position;
  position.SetCenter(Point(-1, -1));
  testing::internal::CaptureStdout();
  EXPECT_EQ(position.GetIndex(), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  position.SetIndex(75);
  EXPECT_EQ(position.GetCenter(), Point(3, 2));
  EXPECT_TRUE(position.isPosition(75));
  position.SetIndex(36 * 36);
  EXPECT_EQ(position.GetCenter(), Point(-1, -1));
}

// Each case names the tile, the direction of travel and the pathfinding level. A road overrides
// the ground under it, 75 on desert here, and a diagonal costs 1.44 times a straight step, so 75
// becomes 108. Pathfinding cheapens rough ground: wasteland drops from 125 to 100 at level 1.
// Direction 0 yields 0xFFFF.
TEST(MapGeometry, StepCostsByGroundRoadAndPathfinding) {
  TileMap map(8);
  map.Ground({1, 1}, TileMap::kDesert).Road({1, 1});
  map.Ground({2, 1}, TileMap::kDesert).Ground({3, 1}, TileMap::kSnow).Ground({4, 1}, TileMap::kWasteland);
  struct Case {
    Point at;
    std::uint16_t direction;
    std::uint8_t pathfinding;
    std::uint16_t cost;
  };
  const Case cases[] = {
      {{1, 1}, Heading::TOP, 0, 75},
      {{1, 1}, Heading::TOP_LEFT, 0, 108},
      {{0, 0}, Heading::BOTTOM_RIGHT, 0, 144},
      {{0, 0}, Heading::RIGHT, 3, 100},
      {{2, 1}, Heading::TOP_RIGHT, 0, 288},
      {{2, 1}, Heading::LEFT, 2, 150},
      {{3, 1}, Heading::TOP_RIGHT, 1, 226},
      {{3, 1}, Heading::TOP, 2, 138},
      {{4, 1}, Heading::TOP, 0, 125},
      {{4, 1}, Heading::TOP, 1, 100},
      {{0, 0}, 0, 0, 0xFFFF},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Maps::Ground::GetPenalty(TileMap::Index(c.at), c.direction, c.pathfinding), c.cost)
        << c.at.x << "," << c.at.y << " dir " << c.direction << " level " << int(c.pathfinding);
}

// Lists the clear tiles row by row, the order the expected vector relies on. Fog is not laid again
// between calls, so a second result includes the first one's tiles; call it with growing radii.
std::vector<Point> ClearedBy(std::uint8_t radius) {
  Maps::ClearFog(TileMap::Index({5, 5}), radius, 0x01);
  std::vector<Point> cleared;
  for (std::int16_t y = 0; y < 11; ++y)
    for (std::int16_t x = 0; x < 11; ++x)
      if (!TileMap::At({x, y}).isFog(0x01)) cleared.emplace_back(x, y);
  return cleared;
}

TEST(MapGeometry, FogClearsASquareWithItsCornersCut) {
  TileMap map(11);
  // At the easy level computer kingdoms see no farther than humans.
  const std::uint8_t difficulty = Settings::Get().GameDifficulty();
  Settings::Get().SetGameDifficulty(0);
  for (auto& tile : world.GetAllTiles()) tile.SetFogColors(0xFF);
  const std::vector<Point> one = ClearedBy(1);
  EXPECT_EQ(one, (std::vector<Point>{{5, 4}, {4, 5}, {5, 5}, {6, 5}, {5, 6}}));
  const std::vector<Point> two = ClearedBy(2);
  // Radius 2 spans 5 by 5 tiles, and 25 less the four corners is 21. (3, 3) is one of those
  // corners.
  EXPECT_EQ(two.size(), 21u);
  EXPECT_EQ(std::count(two.begin(), two.end(), Point(3, 3)), 0);
  EXPECT_EQ(std::count(two.begin(), two.end(), Point(4, 3)), 1);
  Settings::Get().SetGameDifficulty(difficulty);
}

TEST(MapGeometry, MonstersGuardNeighboursOnTheirOwnGround) {
  TileMap map(8);
  map.Object({3, 3}, MP2::OBJ_TREASURECHEST).Monster({3, 2}, 10, 5);
  EXPECT_EQ(Maps::GetTileProtection(TileMap::Index({3, 3})), 0) << "entered from below, not guarded from above";
  map.Monster({2, 3}, 10, 5);
  EXPECT_EQ(Maps::GetTileProtection(TileMap::Index({3, 3})), Heading::LEFT);
  EXPECT_EQ(Maps::GetTileProtection(TileMap::Index({4, 2})), Heading::LEFT);

  // The monster on water touches (5, 5) diagonally but does not guard it, as that tile is land.
  // Once (7, 7) is water, the same monster protects it.
  map.Ground({6, 6}, TileMap::kWater).Monster({6, 6}, 10, 5).Object({5, 5}, MP2::OBJ_COAST);
  EXPECT_EQ(Maps::GetTileProtection(TileMap::Index({5, 5})), 0);
  map.Ground({7, 7}, TileMap::kWater);
  EXPECT_EQ(Maps::GetTileProtection(TileMap::Index({7, 7})), Heading::TOP_LEFT);
}

TEST(MapGeometry, RadiusScanGoesRingByRingRowByRow) {
  TileMap map(10);
  for (Point at : {Point(4, 4), Point(6, 4), Point(3, 5), Point(5, 7), Point(5, 3), Point(0, 0)})
    map.Object(at, MP2::OBJ_OBELISK);
  // The stale 99 must be gone afterwards: results replace the vector's contents.
  std::vector<std::int32_t> found{99};
  EXPECT_TRUE(Maps::FindObjectsInRadius(TileMap::Index({5, 5}), MP2::OBJ_OBELISK, 2, found));
  // Ring 1 comes before ring 2, and rows count only within a ring. By plain index (5, 3), which is
  // 35, would precede (4, 4), which is 44.
  EXPECT_EQ(found, (std::vector<std::int32_t>{TileMap::Index({4, 4}), TileMap::Index({6, 4}), TileMap::Index({5, 3}),
                                              TileMap::Index({3, 5}), TileMap::Index({5, 7})}));
  EXPECT_FALSE(Maps::FindObjectsInRadius(TileMap::Index({5, 5}), MP2::OBJ_OBELISK, 0, found));
  EXPECT_TRUE(found.empty());
}

TEST(MapGeometry, GroundAroundATile) {
  TileMap map(6);
  map.Ground({1, 0}, TileMap::kWater).Ground({0, 1}, TileMap::kWater);
  const std::int32_t corner = TileMap::Index({0, 0});
  // Off-map neighbours count as the ground asked for.
  EXPECT_EQ(Maps::GetDirectionsToGround(corner, Maps::Ground::WATER), 0xFF & ~(Heading::BOTTOM_RIGHT));
  // Five neighbours of the corner are off the map and two are water, which makes seven; only the
  // grass at (1, 1) is left out.
  EXPECT_EQ(Maps::CountDirectionsToGround(corner, Maps::Ground::WATER), 7);
  EXPECT_EQ(Maps::GetDirectionsToGround(corner, 0), 0);
  // Off-map neighbours count the tile's own ground: six grass against two water.
  EXPECT_EQ(Maps::GetMostCommonGround(corner), Maps::Ground::GRASS);
  map.Ground({2, 2}, TileMap::kSnow).Ground({2, 1}, TileMap::kSnow);
  map.Ground({0, 2}, TileMap::kDesert).Ground({2, 0}, TileMap::kDesert);
  map.Ground({0, 1}, TileMap::kDesert).Ground({1, 0}, TileMap::kSnow);
  // Around (1, 1) lie three snow, three desert and two grass tiles. A tie returns both ground
  // bits, so the result need not be a single ground.
  EXPECT_EQ(Maps::GetMostCommonGround(TileMap::Index({1, 1})), Maps::Ground::SNOW | Maps::Ground::DESERT);
}

TEST(MapGeometry, NamesOfMinesAndSizes) {
  EXPECT_STREQ(Maps::GetMineName(0x40), "Gold Mine");
  EXPECT_STREQ(Maps::GetMineName(0x01), "Mine");
  EXPECT_STREQ(Maps::SizeString(72), "Medium");
  EXPECT_STREQ(Maps::SizeString(252), "size256");
  EXPECT_STREQ(Maps::SizeString(50), "Unknown");
}
}  // namespace

namespace {
// The dump is compared as one string, so each space and line break counts. On a map 4 wide, (1, 1)
// has index 5, and monster 10 is drawn with sprite index 9.
TEST(TileDump, ListsFieldsSpritesAndTheStack) {
  TileMap map(4);
  map.Monster({1, 1}, 10, 300).Road({1, 1});
  EXPECT_EQ(TileMap::At({1, 1}).String(),
            "----------------:--------\n"
            "maps index      : 5\n"
            "tile            : 40\n"
            "ground          : Grass, (road)\n"
            "passable        : false\n"
            "mp2 object      : 0x98, (Monster)\n"
            "quantity 1      : 45\n"
            "quantity 2      : 1\n"
            "quantity 3      : 10\n"
            "quantity 4      : 0\n"
            "----------------1--------\n"
            "object          : 0x30, (MONS32.ICN)\n"
            "index           : 9\n"
            "uniq            : 905\n"
            "level           : 1\n"
            "----------------1--------\n"
            "object          : 0x78, (ROAD.ICN)\n"
            "index           : 0\n"
            "uniq            : 2\n"
            "level           : 1\n"
            "----------------I--------\n"
            "count           : 300\n"
            "----------------:--------\n");
}
}  // namespace

namespace {
// Both colours clear fog from the same tile with the same radius, so only their control differs.
// At difficulty 4 the computer's red sees 1 + 6 tiles, up to column 17, while the human's blue
// stops at column 11. The controls have to be set before ClearFog runs.
TEST(MapGeometry, ComputerKingdomsSeeFartherByDifficulty) {
  Settings& conf = Settings::Get();
  conf.GetPlayers().Init(Color::BLUE | Color::RED);
  Players::SetPlayerControl(Color::RED, Game::CONTROL_AI);
  Players::SetPlayerControl(Color::BLUE, Game::CONTROL_HUMAN);
  const std::uint8_t difficulty = conf.GameDifficulty();
  conf.SetGameDifficulty(4);
  TileMap map(20);
  for (auto& tile : world.GetAllTiles()) tile.SetFogColors(0xFF);
  Maps::ClearFog(TileMap::Index({10, 10}), 1, Color::RED);
  Maps::ClearFog(TileMap::Index({10, 10}), 1, Color::BLUE);
  EXPECT_FALSE(TileMap::At({17, 10}).isFog(Color::RED)) << "radius 1 + 6";
  EXPECT_TRUE(TileMap::At({18, 10}).isFog(Color::RED));
  EXPECT_FALSE(TileMap::At({11, 10}).isFog(Color::BLUE));
  EXPECT_TRUE(TileMap::At({12, 10}).isFog(Color::BLUE));
  conf.SetGameDifficulty(difficulty);
}
}  // namespace
