/*
 * Lays out the cells of the hexagonal battle board as screen rectangles and answers questions
 * about their geometry. The cells are built once in index order, so an index gives the place in
 * the vector as well as the row and column. The static functions here are plain arithmetic on
 * indexes and need no board. GetIndexDirection does not test its input, so callers ask
 * isValidDirection first, as GetCell, GetDirection and GetIndexesAround do. The path direction and
 * quality marks live in the cells and are cleared together by Reset.
 */
#include "battle/board.h"

#include <algorithm>
#include <cstdlib>

#include "config/settings.h"

namespace {
constexpr std::uint16_t Column(std::uint16_t index) { return index % Battle2::kBoardColumns; }
constexpr std::uint16_t Row(std::uint16_t index) { return index / Battle2::kBoardColumns; }

// Where the cells lie: the first cell's corner, the step to the next column and row (an odd row starts half a
// column step to the left), and a cell's size. The small layout stands on the foot of the battlefield area.
struct CellLayout {
  int left, top_from_foot, top, step_x, step_y, width, height;
};
// clang-format off
//                                   left  top_from_foot  top  step_x  step_y  width  height
constexpr CellLayout kNormalCells = {  88,             0,  85,     44,     38,    45,     52};
constexpr CellLayout kSmallCells  = {  45,           188,   0,     22,     18,    23,     26};
// clang-format on

// The cell's rectangle in the normal and in the small layout, relative to the battlefield area.
Rect CellRect(std::uint16_t index, const Rect* area) {
  // The screen setting is read only while a cell is being built; the cell keeps the resulting
  // rectangle, so a later change of the setting does not move it.
  const bool small = Settings::Get().SmallScreen();
  const CellLayout& layout = small ? kSmallCells : kNormalCells;
  const Rect cell = Battle2::CellArea(index, small);
  const int left = (area ? area->x : 0) + cell.x;
  // In the small layout row 0 starts 188 above the area's lower edge: with a height of 300 the
  // rows begin 112 below its top. The last row ends at 8 * 18 + 26 = 170, which leaves 18 free
  // beneath it. Without an area neither offset applies.
  const int top = (area ? area->y + (small ? area->h - layout.top_from_foot : 0) : 0) + cell.y;
  return Rect(static_cast<std::int16_t>(left), static_cast<std::int16_t>(top), cell.w, cell.h);
}
}  // namespace

Rect Battle2::CellArea(std::uint16_t index, bool small_screen) {
  const CellLayout& layout = small_screen ? kSmallCells : kNormalCells;
  const int column = Column(index);
  const int row = Row(index);
  // Cell 12 is column 1 of the odd row 1: in the normal layout left is 88 + 44 - 22 = 110 and top
  // is 85 + 38 = 123.
  const int left = layout.left + layout.step_x * column - (row % 2 != 0 ? layout.step_x / 2 : 0);
  return Rect(static_cast<std::int16_t>(left), static_cast<std::int16_t>(layout.top + layout.step_y * row),
              static_cast<std::uint16_t>(layout.width), static_cast<std::uint16_t>(layout.height));
}

Battle2::Cell::Cell(std::uint16_t index, const Rect* area, Battlefield* arena)
    : index_(index), pos_(CellRect(index, area)), arena_(arena) {}

void Battle2::Cell::ResetMarks() {
  direction_ = kNotReached;
  quality_ = 0;
}

Battle2::Board::Board(Battlefield* arena, const Rect* area) {
  cells_.reserve(kBoardSize);
  // Ascending order makes cells_[i] the cell with index i, which every lookup by index relies on.
  // The area is used only for the rectangles and is not kept, while each cell stores the arena
  // pointer.
  for (std::uint16_t index = 0; index < kBoardSize; ++index) cells_.emplace_back(index, area, arena);
}

Battle2::Cell* Battle2::Board::GetCell(std::uint16_t index, std::uint8_t direction) {
  // Shares the const lookup; the cast only takes off the constness added on this line, since the
  // board itself is not const here.
  return const_cast<Cell*>(static_cast<const Board*>(this)->GetCell(index, direction));
}

const Battle2::Cell* Battle2::Board::GetCell(std::uint16_t index, std::uint8_t direction) const {
  if (index >= kBoardSize) return nullptr;
  // Must precede the validity test, which rejects UNKNOWN and would turn it into null.
  if (direction == CENTER || direction == UNKNOWN) return &cells_[index];
  if (!isValidDirection(index, direction)) return nullptr;
  return &cells_[GetIndexDirection(index, direction)];
}

void Battle2::Board::Reset() {
  // Clears path marks and ratings in one go, so either must be read before the next reset. What
  // stands on the cells stays.
  for (Cell& cell : cells_) cell.ResetMarks();
}

void Battle2::Board::SetEnemyQuality(const Stats& troop) {
  for (Cell& cell : cells_) cell.SetEnemyQuality(troop);
}

void Battle2::Board::SetPositionQuality(const Stats& troop) {
  for (Cell& cell : cells_) cell.SetPositionQuality(troop);
}

Rect Battle2::Board::GetArea() const {
  std::vector<Rect> rects;
  rects.reserve(cells_.size());
  for (const Cell& cell : cells_) rects.push_back(cell.GetPos());
  return Rect(rects);
}

std::int16_t Battle2::Board::GetIndexAbsPosition(const Point& point) const {
  // Rectangles of neighbouring rows overlap: normal cells are 52 high but only 38 apart. A point
  // in the shared strip goes to the lower index, that is, to the upper row.
  const auto found = std::ranges::find_if(cells_, [&](const Cell& cell) { return cell.isPositionIncludePoint(point); });
  return found == cells_.end() ? -1 : static_cast<std::int16_t>(found->GetIndex());
}

std::vector<std::uint16_t> Battle2::Board::GetIndexesFromPoints(const std::vector<Point>& points) const {
  std::vector<std::uint16_t> result;
  result.reserve(points.size());
  for (const Point& point : points) {
    const std::int16_t index = GetIndexAbsPosition(point);
    // The test comes before the cast, as -1 would otherwise become 65535, the value of kNoCell.
    if (index >= 0) result.push_back(static_cast<std::uint16_t>(index));
  }
  std::ranges::sort(result);
  // std::unique drops only adjacent repeats, hence the sort before it.
  result.erase(std::unique(result.begin(), result.end()), result.end());
  return result;
}

std::uint16_t Battle2::Board::GetMaxQualityIndex(const std::vector<std::uint16_t>& indexes) const {
  std::uint16_t best = kNoCell;
  for (const std::uint16_t index : indexes) {
    if (index >= kBoardSize) continue;
    // The first entry on the board is taken whatever its quality, so a list rated zero or below
    // still yields a cell; a tie keeps the earlier entry.
    if (best == kNoCell || cells_[index].GetQuality() > cells_[best].GetQuality()) best = index;
  }
  return best;
}

void Battle2::Board::GetIndexesAround(std::uint16_t center, std::uint8_t rings, bool free_only,
                                      std::vector<std::uint16_t>& list) const {
  // A centre off the board leaves the caller's list as it was; otherwise its old contents are
  // dropped.
  if (center >= kBoardSize) return;
  list.clear();
  list.reserve(9u * rings);
  std::vector<std::uint16_t> ring{center};
  std::vector<std::uint16_t> next;
  for (std::uint8_t step = 0; step < rings && !ring.empty(); ++step) {
    next.clear();
    for (const std::uint16_t from : ring) {
      for (const direction_t direction : kDirections) {
        if (!isValidDirection(from, direction)) continue;
        const std::uint16_t index = GetIndexDirection(from, direction);
        // A cell that is not passable is neither listed nor expanded, so the cells behind it are
        // found only if a way round fits within the number of rings.
        if (index == center || !cells_[index].isPassable(free_only)) continue;
        if (std::ranges::find(ring, index) != ring.end() || std::ranges::find(list, index) != list.end()) continue;
        list.push_back(index);
        next.push_back(index);
      }
    }
    // The cells found in this step become the starting points of the next; when none were found
    // the loop ends early.
    ring.swap(next);
  }
}

// Takes a single direction; CENTER, UNKNOWN and combined directions give UNKNOWN.
std::uint8_t Battle2::Board::GetReflectDirection(std::uint8_t direction) {
  switch (direction) {
    case TOP_LEFT:
      return BOTTOM_RIGHT;
    case TOP_RIGHT:
      return BOTTOM_LEFT;
    case RIGHT:
      return LEFT;
    case BOTTOM_RIGHT:
      return TOP_LEFT;
    case BOTTOM_LEFT:
      return TOP_RIGHT;
    case LEFT:
      return RIGHT;
    default:
      return UNKNOWN;
  }
}

bool Battle2::Board::isLeftDirection(std::uint8_t direction) {
  return direction == TOP_LEFT || direction == BOTTOM_LEFT || direction == LEFT;
}

bool Battle2::Board::isValidDirection(std::uint16_t index, std::uint8_t direction) {
  if (index >= kBoardSize) return false;
  const std::uint16_t x = Column(index);
  const std::uint16_t y = Row(index);
  // Even rows lie half a cell further right. At column 0 an even row therefore still has both left
  // diagonals and an odd row has none; at the last column it is the other way round.
  const bool even = y % 2 == 0;
  switch (direction) {
    case TOP_LEFT:
      return y > 0 && (x > 0 || even);
    case TOP_RIGHT:
      return y > 0 && (x < kBoardColumns - 1 || !even);
    case RIGHT:
      return x < kBoardColumns - 1;
    case BOTTOM_RIGHT:
      return y < kBoardRows - 1 && (x < kBoardColumns - 1 || !even);
    case BOTTOM_LEFT:
      return y < kBoardRows - 1 && (x > 0 || even);
    case LEFT:
      return x > 0;
    case CENTER:
      return true;
    default:
      return false;
  }
}

// The diagonal offsets depend on the row's parity: the lower right of cell 0 is 12, but that of
// cell 11 is 22. An invalid step gives a wrong cell, not an error: RIGHT from 10, the end of row
// 0, yields 11, the start of row 1.
std::uint16_t Battle2::Board::GetIndexDirection(std::uint16_t index, std::uint8_t direction) {
  const bool even = Row(index) % 2 == 0;
  switch (direction) {
    case TOP_LEFT:
      return static_cast<std::uint16_t>(index - (even ? 11 : 12));
    case TOP_RIGHT:
      return static_cast<std::uint16_t>(index - (even ? 10 : 11));
    case RIGHT:
      return static_cast<std::uint16_t>(index + 1);
    case BOTTOM_RIGHT:
      return static_cast<std::uint16_t>(index + (even ? 12 : 11));
    case BOTTOM_LEFT:
      return static_cast<std::uint16_t>(index + (even ? 11 : 10));
    case LEFT:
      return static_cast<std::uint16_t>(index - 1);
    default:
      return index;
  }
}

std::uint8_t Battle2::Board::GetDirection(std::uint16_t from, std::uint16_t to) {
  if (from == to) return CENTER;
  // Tries the neighbours one by one; a cell further away, or a start off the board, ends in
  // UNKNOWN.
  for (const direction_t direction : kDirections)
    if (isValidDirection(from, direction) && GetIndexDirection(from, direction) == to) return direction;
  return UNKNOWN;
}

bool Battle2::Board::isNearIndexes(std::uint16_t first, std::uint16_t second) {
  const std::uint8_t direction = GetDirection(first, second);
  // A cell is not near itself, and kNoCell is near nothing.
  return direction != UNKNOWN && direction != CENTER;
}

std::uint16_t Battle2::Board::GetDistance(std::uint16_t first, std::uint16_t second) {
  const int dx = static_cast<int>(Column(first)) - Column(second);
  const int dy = static_cast<int>(Row(first)) - Row(second);
  const auto sign = [](int value) { return (value > 0) - (value < 0); };
  // Cells 12 and 22 touch, yet dx = 1 and dy = -1 point different ways and give 2; cells 0 and 12
  // have dx = dy = -1 and give 1. Callers that need adjacency should use isNearIndexes.
  if (sign(dx) != sign(dy)) return static_cast<std::uint16_t>(std::abs(dx) + std::abs(dy));
  return static_cast<std::uint16_t>(std::max(std::abs(dx), std::abs(dy)));
}

// One cell in each row but the middle one, where the bridge cell 49 lies. The answer depends on
// the index alone, not on whether a siege is under way.
bool Battle2::Board::isMoatIndex(std::uint16_t index) {
  switch (index) {
    case 7:
    case 18:
    case 28:
    case 39:
    case 61:
    case 72:
    case 84:
    case 95:
      return true;
    default:
      return false;
  }
}

bool Battle2::Board::isCastleIndex(std::uint16_t index) {
  // clang-format off
  switch (index) {
    // In each row these are the cells to the right of the wall, tower or gate cell, up to the
    // defender's edge: 8 is a wall, so row 0 gives 9 and 10. The gate cell 50 itself does not
    // count.
    case 9: case 10: case 20: case 21: case 30: case 31: case 32: case 41: case 42: case 43:
    case 51: case 52: case 53: case 54: case 63: case 64: case 65: case 74: case 75: case 76:
    case 86: case 87: case 97: case 98:
      return true;
    default: return false;
  }
  // clang-format on
}

std::uint16_t Battle2::Board::GetNearestIndex(std::uint16_t index, const std::vector<std::uint16_t>& indexes) {
  std::uint16_t best = kNoCell;
  std::uint16_t best_distance = 0;
  for (const std::uint16_t candidate : indexes) {
    const std::uint16_t distance = GetDistance(index, candidate);
    // The strict comparison keeps the earlier candidate on a tie. Distances come from GetDistance,
    // so a touching cell rated 2 can lose to another rated 1.
    if (best == kNoCell || distance < best_distance) {
      best = candidate;
      best_distance = distance;
    }
  }
  return best;
}
