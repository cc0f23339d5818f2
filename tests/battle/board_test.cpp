/*
 * Checks the geometry of the 11 by 9 battle board and the objects that block its cells. The static
 * functions work on cell numbers alone, so they are tested without a board. The other tests build
 * a Board without a screen and look at cell rectangles, lookups, rings of neighbours and
 * obstacles. Odd rows sit half a cell to the left of even ones, so the offset to a diagonal
 * neighbour depends on the row.
 */
#include "battle/board.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "resources/icn.h"
#include "world/ground.h"

using namespace Battle2;

TEST(BattleBoard, DirectionsBetweenCells) {
  // From an even row, bottom right is +12, as in 0 to 12. From an odd row it is +11, as in 21 to
  // 32. Cells that do not touch, such as 0 and 2, give UNKNOWN.
  struct Case {
    std::uint16_t from, to;
    std::uint8_t direction;
  };
  // clang-format off
  const Case cases[] = {
      {0, 0, CENTER}, {0, 12, BOTTOM_RIGHT}, {11, 0, TOP_RIGHT}, {0, 2, UNKNOWN},
      {21, 10, TOP_RIGHT}, {21, 32, BOTTOM_RIGHT}, {10, 21, BOTTOM_LEFT}, {12, 11, LEFT},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(Board::GetDirection(c.from, c.to), c.direction) << c.from << "->" << c.to;
  // A cell is not its own neighbour, although the direction from a cell to itself is CENTER.
  EXPECT_FALSE(Board::isNearIndexes(5, 5));
  EXPECT_TRUE(Board::isNearIndexes(11, 0));
}

TEST(BattleBoard, NeighboursAtTheEdges) {
  // Cell 10 ends an even row, so nothing lies to its right or bottom right, but 21 lies at its
  // bottom left.
  EXPECT_FALSE(Board::isValidDirection(10, RIGHT));
  EXPECT_FALSE(Board::isValidDirection(10, BOTTOM_RIGHT));
  EXPECT_TRUE(Board::isValidDirection(10, BOTTOM_LEFT));
  EXPECT_FALSE(Board::isValidDirection(0, TOP_LEFT));
  EXPECT_FALSE(Board::isValidDirection(11, LEFT));
  EXPECT_FALSE(Board::isValidDirection(11, TOP_LEFT));  // an odd row's first cell sticks out to the left
  EXPECT_TRUE(Board::isValidDirection(11, TOP_RIGHT));
  // Cell 92 is in the last row, 88 to 98, and has nothing below it.
  EXPECT_FALSE(Board::isValidDirection(92, BOTTOM_LEFT));
  EXPECT_FALSE(Board::isValidDirection(5, 3));
  EXPECT_TRUE(Board::isValidDirection(5, CENTER));
  EXPECT_FALSE(Board::isValidDirection(99, CENTER));
  for (std::uint16_t cell = 0; cell < kBoardSize; ++cell)
    for (const direction_t direction : kDirections)
      if (Board::isValidDirection(cell, direction)) {
        // Each valid step must lead back by the opposite direction: 0 to 12 is BOTTOM_RIGHT, so 12
        // to 0 must be TOP_LEFT. CENTER cannot be part of kDirections here, because its reflection
        // is UNKNOWN.
        const std::uint16_t near = Board::GetIndexDirection(cell, direction);
        ASSERT_LT(near, kBoardSize);
        EXPECT_EQ(Board::GetDirection(near, cell), Board::GetReflectDirection(direction)) << cell;
      }
}

TEST(BattleBoard, DistanceKeepsItsOwnRule) {
  // These values fit one rule: column and row differences of the same sign count as the larger
  // one, and opposite signs are added. From 0 to 98 that is 10 and 8, so 10; from 10 to 88 it is
  // -10 and 8, so 18.
  EXPECT_EQ(Board::GetDistance(0, 98), 10);
  EXPECT_EQ(Board::GetDistance(10, 88), 18);
  // Neighbours in different rows may be 2 apart: the AI and chain lightning rely on this measure.
  EXPECT_EQ(Board::GetDistance(12, 22), 2);
  EXPECT_EQ(Board::GetDistance(40, 40), 0);
  // An empty list has no nearest cell, so callers must be ready for kNoCell.
  EXPECT_EQ(Board::GetNearestIndex(0, {}), kNoCell);
  EXPECT_EQ(Board::GetNearestIndex(0, {50, 2, 1, 13}), 1);
}

TEST(BattleBoard, SiegeCellsAndReflections) {
  int moat = 0, castle = 0;
  for (std::uint16_t cell = 0; cell < kBoardSize; ++cell) {
    // Adding the bool counts the cells for which the test holds.
    moat += Board::isMoatIndex(cell);
    castle += Board::isCastleIndex(cell);
  }
  EXPECT_EQ(moat, 8);
  EXPECT_EQ(castle, 24);
  EXPECT_TRUE(Board::isMoatIndex(61));
  EXPECT_TRUE(Board::isCastleIndex(51));
  EXPECT_FALSE(Board::isCastleIndex(50));
  EXPECT_EQ(Board::GetReflectDirection(TOP_LEFT), BOTTOM_RIGHT);
  EXPECT_EQ(Board::GetReflectDirection(CENTER), UNKNOWN);
  EXPECT_TRUE(Board::isLeftDirection(BOTTOM_LEFT));
  EXPECT_FALSE(Board::isLeftDirection(TOP_RIGHT));
}

TEST(BattleBoard, CellsAreLaidOutWithoutAScreen) {
  const Board board(nullptr, nullptr);
  // Columns are 44 pixels apart and rows 38, while a cell is 45 by 52, so neighbours overlap. Cell
  // 11 starts 22 pixels further left, at 88 - 22 = 66.
  EXPECT_EQ(board[0].GetPos(), Rect(88, 85, 45, 52));
  EXPECT_EQ(board[11].GetPos(), Rect(66, 123, 45, 52));
  const Rect area(16, 16, 608, 400);
  const Board shown(nullptr, &area);
  // A given area shifts the whole layout by its corner: cell 12 starts at x 126 and y 139.
  EXPECT_EQ(shown[12].GetPos(), Rect(16 + 88 + 44 - 22, 16 + 85 + 38, 45, 52));
  // Rows overlap: the point belongs to the first cell in index order.
  EXPECT_EQ(board.GetIndexAbsPosition(Point(100, 130)), 0);
  EXPECT_EQ(board.GetIndexAbsPosition(Point(0, 0)), -1);
  // The result is sorted, two points in one cell count once, and a point outside the board is
  // dropped.
  EXPECT_EQ(board.GetIndexesFromPoints({Point(200, 90), Point(100, 90), Point(101, 91), Point(0, 0)}),
            (std::vector<std::uint16_t>{0, 2}));
  // The area spans from the left edge of the odd rows to the right edge of the even ones, 507 by
  // 356 pixels.
  EXPECT_EQ(board.GetArea(), Rect(66, 85, 88 + 10 * 44 + 45 - 66, 8 * 38 + 52));
}

TEST(BattleBoard, CellAndNeighbourLookups) {
  Board board(nullptr, nullptr);
  EXPECT_EQ(board.GetCell(99), nullptr);
  EXPECT_EQ(board.GetCell(10, RIGHT), nullptr);
  // UNKNOWN as a direction returns the cell itself, whereas a step over the edge returns nullptr.
  EXPECT_EQ(board.GetCell(10, UNKNOWN)->GetIndex(), 10);
  EXPECT_EQ(board.GetCell(10, BOTTOM_LEFT)->GetIndex(), 21);

  board[3].SetQuality(5);
  board[7].SetQuality(9);
  board[8].SetQuality(9);
  // Cells 8 and 7 tie at 9, and the one listed first wins. Cell 120 is off the board and is passed
  // over.
  EXPECT_EQ(board.GetMaxQualityIndex({3, 8, 7, 120}), 8);
  EXPECT_EQ(board.GetMaxQualityIndex({}), kNoCell);
  board.Reset();
  EXPECT_EQ(board[8].GetQuality(), 0);
  EXPECT_EQ(board[8].GetDirection(), kNotReached);
}

TEST(BattleBoard, RingsAroundACell) {
  Board board(nullptr, nullptr);
  std::vector<std::uint16_t> around;
  board.GetIndexesAround(0, 1, true, around);
  // The ring leaves out its centre, and neighbours beyond the edge are missing, so a corner cell
  // has only three.
  EXPECT_EQ(around, (std::vector<std::uint16_t>{1, 12, 11}));
  board.GetIndexesAround(50, 2, true, around);
  // Radius 2 gives 6 + 12 cells. The size also shows that a call replaces the list and does not
  // add to it.
  EXPECT_EQ(around.size(), 18u);
  board[51].SetObject(CELL_COVERED);
  board.GetIndexesAround(50, 1, true, around);
  EXPECT_EQ(around.size(), 5u);
  board.GetIndexesAround(50, 1, false, around);
  EXPECT_EQ(around.size(), 5u) << "a blocked cell is no troop's: both forms test the ground";
  around = {7};
  board.GetIndexesAround(120, 1, true, around);
  // With a centre off the board the function leaves the list as it was, so the old 7 remains.
  EXPECT_EQ(around, (std::vector<std::uint16_t>{7}));
}

TEST(BattleBoard, ObstaclesOnlyOnFreeCellsInTheMiddle) {
  const std::vector<int> lava = Board::GetObstacleCandidates(Maps::Ground::LAVA, false);
  ASSERT_EQ(lava.size(), 4u);
  // Placement is random, so the rules are checked over many seeds, and each message names the seed
  // that failed.
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::srand(seed);
    Board board(nullptr, nullptr);
    board.PlaceObstacles(lava);
    int sprites = 0, covered = 0;
    for (const Cell& cell : board) {
      const std::uint16_t column = cell.GetIndex() % kBoardColumns, row = cell.GetIndex() / kBoardColumns;
      if (cell.GetObject() >= CELL_OBSTACLE) {
        ++sprites;
        EXPECT_TRUE(column >= 3 && column <= 6 && row >= 1 && row <= 7) << "seed " << seed;
        // The object value carries the sprite: CELL_OBSTACLE + 4 stands for COBJ0004. Subtracting
        // the base gives the sprite back.
        const int icn = ICN::COBJ0000 + (cell.GetObject() - CELL_OBSTACLE);
        // A two-cell obstacle owns the cell to its right: no other obstacle sits there.
        if (Board::isTwoCellObstacle(icn)) {
          EXPECT_EQ(board[cell.GetIndex() + 1].GetObject(), CELL_COVERED) << seed;
        }
      } else if (cell.GetObject() == CELL_COVERED) {
        ++covered;
        // Sprites stand in columns 3 to 6, so the cell to the right of one lies in columns 4 to 7.
        EXPECT_TRUE(column >= 4 && column <= 7) << "seed " << seed;
        // Never a blocked cell with nothing drawn: its obstacle stands just left of it.
        const std::uint8_t left = board[cell.GetIndex() - 1].GetObject();
        EXPECT_TRUE(left >= CELL_OBSTACLE && Board::isTwoCellObstacle(ICN::COBJ0000 + (left - CELL_OBSTACLE)))
            << "seed " << seed;
      }
    }
    EXPECT_LE(sprites, 3) << "seed " << seed;
    // Each covered cell needs its own two-cell obstacle, so there can never be more of them than
    // sprites.
    EXPECT_LE(covered, sprites) << "seed " << seed;
  }
}

TEST(BattleBoard, ObstacleAndCoverTables) {
  EXPECT_EQ(Board::GetObstacleCandidates(Maps::Ground::GRASS, true), (std::vector<int>{ICN::COBJ0000, ICN::COBJ0001}));
  EXPECT_EQ(Board::GetObstacleCandidates(Maps::Ground::DIRT, false).size(), 7u);
  EXPECT_TRUE(Board::GetObstacleCandidates(Maps::Ground::UNKNOWN, false).empty());
  EXPECT_EQ(Board::GetCovrIcn(Maps::Ground::LAVA), ICN::UNKNOWN);
  // The cover is drawn at random for the ground, so several draws are checked against the range
  // allowed for snow.
  for (int i = 0; i < 20; ++i) {
    const int cover = Board::GetCovrIcn(Maps::Ground::SNOW);
    EXPECT_GE(cover, ICN::COVR0007);
    EXPECT_LE(cover, ICN::COVR0012);
  }

  Board board(nullptr, nullptr);
  board.SetCovrObjects(ICN::COVR0014);
  std::vector<std::uint16_t> blocked;
  for (const Cell& cell : board)
    if (cell.GetObject() == CELL_COVERED) blocked.push_back(cell.GetIndex());
  // This cover blocks five cells in the middle row, columns 3 to 7.
  EXPECT_EQ(blocked, (std::vector<std::uint16_t>{47, 48, 49, 50, 51}));

  board.SetCobjObject(ICN::COBJ0004, 30);
  EXPECT_EQ(board[30].GetObject(), CELL_OBSTACLE + 4);
  EXPECT_EQ(board[31].GetObject(), CELL_COVERED);
  board.SetCobjObject(ICN::COBJ0003, 60);
  // COBJ0003 takes a single cell, so its right neighbour stays free, unlike 31 beside COBJ0004.
  EXPECT_EQ(board[61].GetObject(), CELL_FREE);
  board.SetCobjObject(ICN::COVR0001, 70);
  // A COVR sprite is not a cell obstacle, so the call leaves the cell unchanged.
  EXPECT_EQ(board[70].GetObject(), CELL_FREE);
  // Both halves of an obstacle block even when troops are ignored, because they belong to the
  // ground.
  EXPECT_FALSE(board[30].isPassable(false));
  EXPECT_FALSE(board[31].isPassable(false));
  EXPECT_TRUE(board[32].isPassable(false));
}
