#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace Battle2 {
class Battlefield;
class Stats;

// The six neighbours of a hexagonal cell, the cell itself and none; a set of directions is their OR.
enum direction_t : std::uint8_t {
  TOP_LEFT = 0x01,
  TOP_RIGHT = 0x02,
  RIGHT = 0x04,
  BOTTOM_RIGHT = 0x08,
  BOTTOM_LEFT = 0x10,
  LEFT = 0x20,
  CENTER = 0x40,
  UNKNOWN = 0xFF,
};

// Every scan over the neighbours takes them in this order.
inline constexpr std::array<direction_t, 6> kDirections{TOP_LEFT, TOP_RIGHT, RIGHT, BOTTOM_RIGHT, BOTTOM_LEFT, LEFT};

// Index = row * kBoardColumns + column; column 0 is the attacker's edge; odd rows lie half a cell to the left.
inline constexpr std::uint16_t kBoardColumns = 11;
inline constexpr std::uint16_t kBoardRows = 9;
inline constexpr std::uint16_t kBoardSize = kBoardColumns * kBoardRows;
inline constexpr std::uint16_t kNoCell = 0xFFFF;

// What stands on a cell. On a wall cell the code is the wall's remaining strength (0 once breached).
enum cell_object_t : std::uint8_t {
  CELL_FREE = 0,
  CELL_BLOCKED = 1,  // closed gate, the catapult's place, a fallen corner tower
  CELL_TOWER = 2,    // a standing tower; on a wall cell: strength 2
  CELL_FORTIFIED_WALL = 3,
  CELL_COVERED = 0x40,   // under the cover picture, or the second cell of a two-cell obstacle
  CELL_OBSTACLE = 0x80,  // + n: obstacle sprite n of the obstacle files
};

// Cells with a role in a siege; the castle stands on the defender's side.
namespace SiegeCell {
inline constexpr std::array<std::uint16_t, 4> kWalls{8, 29, 73, 96};
inline constexpr std::uint16_t kLeftTower = 19;
inline constexpr std::uint16_t kTopGateTower = 40;
inline constexpr std::uint16_t kBottomGateTower = 62;
inline constexpr std::uint16_t kRightTower = 85;
inline constexpr std::uint16_t kBridge = 49;
inline constexpr std::uint16_t kGate = 50;
inline constexpr std::uint16_t kInsideGate = 51;
inline constexpr std::uint16_t kMoatAboveGate = 39;
inline constexpr std::uint16_t kMoatBelowGate = 61;
inline constexpr std::uint16_t kCatapult = 77;
}  // namespace SiegeCell

// A cell's rectangle in the normal or the small layout, relative to the battlefield's corner (the small layout's
// rows then count from its first row; the board places them on the foot of the battlefield area).
Rect CellArea(std::uint16_t index, bool small_screen);

// The path direction of a cell that the search did not reach.
inline constexpr std::uint8_t kNotReached = 0xFF;

// One hexagon of the board: what stands there, the marks of the path search and the AI's rating.
class Cell {
 public:
  // Without an area the rectangle is laid out from (0, 0).
  Cell(std::uint16_t index, const Rect* area, Battlefield* arena);

  std::uint16_t GetIndex() const { return index_; }
  const Rect& GetPos() const { return pos_; }
  std::uint8_t GetObject() const { return object_; }
  void SetObject(std::uint8_t object) { object_ = object; }
  // The step back toward the troop of the last search; CENTER at its start, kNotReached elsewhere.
  std::uint8_t GetDirection() const { return direction_; }
  void SetDirection(std::uint8_t direction) { direction_ = direction; }
  std::int32_t GetQuality() const { return quality_; }
  void SetQuality(std::int32_t quality) { quality_ = quality; }
  void ResetMarks();

  // Free ground and, with check_troop, no valid troop's head or tail on it.
  bool isPassable(bool check_troop) const;
  // Whether the troop can stand with its head here; with head_move the tail goes behind the head as it faces.
  bool isPassableForTroop(const Stats& troop, bool head_move) const;
  // One step of the path search from the cell `from` into this one.
  bool isPassableFrom(const Stats& troop, const Cell& from) const;
  bool isPositionIncludePoint(const Point& point) const { return pos_.Contains(point); }

  void SetEnemyQuality(const Stats& troop);
  void SetPositionQuality(const Stats& troop);
  // Marks the unreached neighbours that the troop can step into and appends them to next.
  void ExpandPath(const Stats& troop, std::vector<std::uint16_t>& next);

 private:
  bool isFreeOrOwn(const Stats& troop) const;

  std::uint16_t index_;
  Rect pos_;
  std::uint8_t object_ = CELL_FREE;
  std::uint8_t direction_ = kNotReached;
  std::int32_t quality_ = 0;
  Battlefield* arena_;
};

// The 99 cells of one battle in index order, with the geometry of the hexagonal grid.
class Board {
 public:
  Board(Battlefield* arena, const Rect* area);

  Cell& operator[](std::uint16_t index) { return cells_[index]; }
  const Cell& operator[](std::uint16_t index) const { return cells_[index]; }
  auto begin() { return cells_.begin(); }
  auto end() { return cells_.end(); }
  auto begin() const { return cells_.begin(); }
  auto end() const { return cells_.end(); }
  static constexpr std::uint16_t size() { return kBoardSize; }

  // Null off the board or for a missing neighbour; the cell itself for CENTER and UNKNOWN.
  Cell* GetCell(std::uint16_t index, std::uint8_t direction = CENTER);
  const Cell* GetCell(std::uint16_t index, std::uint8_t direction = CENTER) const;

  // Every cell: not reached, quality 0.
  void Reset();
  void SetEnemyQuality(const Stats& troop);
  void SetPositionQuality(const Stats& troop);

  Rect GetArea() const;
  // The first cell whose rectangle holds the point; -1 when none.
  std::int16_t GetIndexAbsPosition(const Point& point) const;
  // Sorted ascending, without repeats; points outside every cell are dropped.
  std::vector<std::uint16_t> GetIndexesFromPoints(const std::vector<Point>& points) const;
  // The first of the highest quality among the entries on the board; kNoCell for none.
  std::uint16_t GetMaxQualityIndex(const std::vector<std::uint16_t>& indexes) const;
  // The cells within `rings` rings of the centre, in discovery order, the centre left out.
  void GetIndexesAround(std::uint16_t center, std::uint8_t rings, bool free_only,
                        std::vector<std::uint16_t>& list) const;

  // Obstacles for an open field fought on the map tile.
  void SetCobjObjects(std::int32_t map_index);
  // Up to three obstacles from the candidate sprite files, each on a free cell (pair).
  void PlaceObstacles(const std::vector<int>& candidates);
  // The obstacle sprite file on the cell; a two-cell obstacle also covers the cell to the right.
  void SetCobjObject(int icn, std::uint16_t cell);
  // The cells the cover picture blocks.
  void SetCovrObjects(int icn);

  // The obstacle sprite files of a ground; the graves on a graveyard.
  static std::vector<int> GetObstacleCandidates(std::uint16_t ground, bool graveyard);
  static bool isTwoCellObstacle(int icn);
  // One of the ground's six cover pictures; ICN::UNKNOWN for a ground without covers.
  static int GetCovrIcn(std::uint16_t ground);
  static std::uint16_t GetObstaclePosition();

  static std::uint8_t GetReflectDirection(std::uint8_t direction);
  static bool isLeftDirection(std::uint8_t direction);
  static bool isValidDirection(std::uint16_t index, std::uint8_t direction);
  // No validity test; other directions give the index itself.
  static std::uint16_t GetIndexDirection(std::uint16_t index, std::uint8_t direction);
  static std::uint8_t GetDirection(std::uint16_t from, std::uint16_t to);
  static bool isNearIndexes(std::uint16_t first, std::uint16_t second);
  // Deliberately not the hex distance: the sum of the offsets where they point different ways, else the larger.
  static std::uint16_t GetDistance(std::uint16_t first, std::uint16_t second);
  static bool isMoatIndex(std::uint16_t index);
  static bool isCastleIndex(std::uint16_t index);
  // The first entry at the smallest distance; kNoCell for an empty list.
  static std::uint16_t GetNearestIndex(std::uint16_t index, const std::vector<std::uint16_t>& indexes);

 private:
  std::vector<Cell> cells_;
};
}  // namespace Battle2
