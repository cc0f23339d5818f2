#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/board.h"
#include "battle/screen/battle_layout.h"
#include "painters.h"
#include "palette_index.h"
#include "resources/icn.h"

namespace SampleData {

namespace {

using namespace Colour;
namespace SiegeFrame = Battle2::SiegeFrame;

// The pieces are drawn for the full-size board, as the battle lays its cells out.
const int kCellW = Battle2::CellArea(0, false).w, kCellH = Battle2::CellArea(0, false).h;

struct Place {
  int left, top;
};

Place CellPlace(std::uint16_t index) {
  const Rect cell = Battle2::CellArea(index, false);
  return {cell.x, cell.y};
}

// The box round the rectangles of cells with these corners: left, top, past the right, past the bottom.
struct Box {
  int left, top, right, bottom;
};

Box CellsBox(const std::vector<Place>& cells) {
  return {std::ranges::min(cells, {}, &Place::left).left, std::ranges::min(cells, {}, &Place::top).top,
          std::ranges::max(cells, {}, &Place::left).left + kCellW,
          std::ranges::max(cells, {}, &Place::top).top + kCellH};
}

// A cell's hexagon with its corner at (x, y), inside the outline the battle draws round a cell: a point at the
// top and the bottom a quarter of the height deep, upright sides between.
void FillCell(Canvas& c, int x, int y, Canvas::Pixel colour) {
  const int half = (kCellW - 1) / 2, point = kCellH / 4;
  for (int row = 0; row < kCellH; ++row) {
    const int reach = std::min(half, half * std::min(row, kCellH - 1 - row) / point);
    c.FillRect(x + half - reach, y + row, 2 * reach + 1, 1, colour);
  }
}

constexpr int kWalls = static_cast<int>(Battle2::SiegeCell::kWalls.size());

// What a frame of the walls shows: which wall, and how far fallen of the worst its kind of wall comes to.
struct WallLook {
  int wall, damage, worst;
  bool fortified;
};

// The look of each frame that the battle picks for a wall by its strength; none for a frame of another piece.
std::optional<WallLook> WallLookOf(int frame) {
  for (const bool fortified : {false, true}) {
    const std::span<const std::uint8_t> steps =
        fortified ? std::span<const std::uint8_t>(SiegeFrame::kFortifiedWallSteps) : SiegeFrame::kWallSteps;
    const int worst = static_cast<int>(steps.size()) - 1;
    for (int strength = 0; strength <= worst; ++strength) {
      const int first = SiegeFrame::kFirstWall + steps[static_cast<std::size_t>(strength)];
      if (frame >= first && frame < first + kWalls) return WallLook{frame - first, worst - strength, worst, fortified};
    }
  }
  return std::nullopt;
}

// The battle draws the towers with their corner at fixed places, a good way above their cells, and after every
// troop. A tower's foot at this row stands on each of its cells; the tower keeps to the left of its cell and
// rises no higher than the yard's cells two rows up, so it hides none of the yard, nor the cell inside the gate,
// which lies up and right of the lower gate tower.
constexpr int kTowerW = 24, kTowerH = 104, kTowerFoot = 100, kTowerLeft = 3, kTowerBody = 15, kTowerTop = 38;
// Where the battle draws the lower gate tower, beside the gate.
constexpr Point kLowerGateTower = Battle2::FindTowerPlace(Battle2::SiegeCell::kBottomGateTower)->full;
// The keep stands at the back of the yard, clear of every cell, where its shots start; its roof begins below the
// defender's commander, whom the battle draws first at the top right, on the small screen too, where the keep is
// halved and the commander's picture is not.
constexpr int kKeepLeft = 574, kKeepTop = 168, kKeepW = 62, kKeepH = 196;
// Walls and the gate rise this far above their cells; a wall reaches a little past its cell toward its towers.
constexpr int kWallRise = 12, kWallReach = 7;

void Blocks(Canvas& c, int x, int y, int w, int h, Canvas::Pixel mortar) {
  for (int row = y + 6; row < y + h; row += 7) {
    c.FillRect(x, row, w, 1, mortar);
    for (int joint = x + (row / 7 % 2) * 6; joint < x + w; joint += 12) c.FillRect(joint, row - 6, 1, 6, mortar);
  }
}

// A stretch of stone from the foot up to top, crenellated, in (x, w); the higher damage, the more is gone.
void Stonework(Canvas& c, int x, int w, int top, int foot, int damage, int worst, Canvas::Pixel stone) {
  if (damage >= worst) {
    // Fallen: rubble a creature can be seen across.
    for (int i = 0; i < 5; ++i) c.Disc(x + 4 + i * (w - 8) / 4, foot - 5 - (i % 2) * 3, 5, i % 2 ? kMidGrey : stone);
    return;
  }
  c.FillRect(x, top + 6, w, foot - top - 6, stone);
  for (int merlon = x; merlon < x + w; merlon += 10) c.FillRect(merlon, top, 6, 7, stone);
  Blocks(c, x, top + 6, w, foot - top - 6, kDarkGrey);
  c.Frame(x, top + 6, w, foot - top - 6, kCharcoal);
  if (damage > 0) {
    // Broken out of the top, deeper with each hit.
    const int deep = (foot - top) * damage / (worst + 1);
    c.Triangle(x + w / 5, top - 1, x + w * 4 / 5 + 1, top - 1, x + w / 2, top + deep, Canvas::kClear);
    c.FillRect(x + w / 5, top - 1, w * 3 / 5 + 2, 8, Canvas::kClear);
    c.Line(x + w / 2, top + deep, x + w / 3, foot - 6, kCharcoal);
  }
}

Sprite Wall(const WallLook& look) {
  const bool fortified = look.fortified;
  const int damage = look.damage, worst = look.worst;
  const Place cell = CellPlace(Battle2::SiegeCell::kWalls[static_cast<std::size_t>(look.wall)]);
  const int rise = kWallRise + (fortified ? 8 : 0), h = kCellH + rise, w = kCellW + 2 * kWallReach;
  Canvas c(w, h);
  Stonework(c, 0, w, 0, h - 4, damage, worst, fortified ? kGrey : kLightGrey);
  if (fortified && damage < worst) c.FillRect(0, h / 2, w, 3, kDarkGrey);
  c.DropShadow(2, 1);
  return {std::move(c), static_cast<int16_t>(cell.left - kWallReach), static_cast<int16_t>(cell.top - rise)};
}

// A tower of darker stone, wider at its top; with a roof when a turret is built, broken when the turret fell.
Sprite Tower(int frame) {
  Canvas c(kTowerW, kTowerH);
  const int x = kTowerLeft, w = kTowerBody, top = kTowerTop;
  if (frame == SiegeFrame::kFallenTurret) {
    Stonework(c, x, w, top + 30, kTowerFoot, 1, 2, kMidGrey);
    for (int i = 0; i < 4; ++i) c.Disc(x + 1 + i * 5, kTowerFoot - 4, 3, kGrey);
  } else {
    Stonework(c, x, w, top + 8, kTowerFoot, 0, 1, kMidGrey);
    Stonework(c, x - 1, w + 2, top, top + 14, 0, 1, kMidGrey);
    c.FillRect(x + w / 2 - 1, top + 18, 3, 8, kNearBlack);
    c.FillRect(x + w / 2 - 1, top + 36, 3, 8, kNearBlack);
  }
  if (frame == SiegeFrame::kTurret) {
    c.Triangle(x - 2, top + 2, x + w + 1, top + 2, x + w / 2, top - 10, kCrimson);
  }
  c.DropShadow(2, 1);
  return {std::move(c), 0, 0};
}

// The gatehouse on the gate's cell: an arch with its door shut behind a grating. The battle draws it after every
// troop and the lower gate tower after it, so it keeps to its cell's hexagon, left of the tower's widest part:
// past the cell it would hide a troop beside it, and under the tower the tower would hide it.
Sprite Gate() {
  const Place cell = CellPlace(Battle2::SiegeCell::kGate);
  const int shown_w = kLowerGateTower.x + kTowerLeft - 1 - cell.left;
  Canvas c(shown_w, kCellH);
  FillCell(c, 0, 0, kGrey);
  Blocks(c, 0, 0, shown_w, kCellH, kDarkGrey);
  const int arch_w = shown_w * 3 / 4, arch_x = (shown_w - arch_w) / 2, arch_top = kCellH / 6;
  c.Disc(arch_x + arch_w / 2, arch_top + arch_w / 2, arch_w / 2, kDeepBrown);
  c.FillRect(arch_x, arch_top + arch_w / 2, arch_w + 1, kCellH - arch_top - arch_w / 2, kDeepBrown);
  for (int x = arch_x + 2; x < arch_x + arch_w; x += 4)
    c.FillRect(x, arch_top + 2, 1, kCellH - arch_top - 2, kNearBlack);
  for (int y = arch_top + arch_w / 2; y < kCellH; y += 6) c.FillRect(arch_x, y, arch_w + 1, 1, kNearBlack);
  // Cut to the hexagon, with a dark edge where it meets the field.
  Canvas hexagon(shown_w, kCellH);
  FillCell(hexagon, 0, 0, kGrey);
  for (int y = 0; y < kCellH; ++y)
    for (int x = 0; x < shown_w; ++x) {
      if (hexagon.At(x, y) == Canvas::kClear)
        c.Set(x, y, Canvas::kClear);
      else if (hexagon.At(x - 1, y) == Canvas::kClear || hexagon.At(x, y - 1) == Canvas::kClear ||
               hexagon.At(x, y + 1) == Canvas::kClear)
        c.Set(x, y, kCharcoal);
    }
  return {std::move(c), static_cast<int16_t>(cell.left), static_cast<int16_t>(cell.top)};
}

// The keep at the back of the yard: a tall round tower with a roof; fallen, its stump and rubble.
Sprite Keep(int frame) {
  Canvas c(kKeepW, kKeepH);
  const int roof = 36, foot = kKeepH - 2;
  if (frame == SiegeFrame::kFallenKeep) {
    Stonework(c, 4, kKeepW - 8, foot - 80, foot, 1, 2, kGrey);
    for (int i = 0; i < 6; ++i) c.Disc(6 + i * 10, foot - 4 - (i % 2) * 3, 6, i % 2 ? kMidGrey : kGrey);
  } else {
    Stonework(c, 4, kKeepW - 8, roof, foot, 0, 1, kGrey);
    c.Triangle(0, roof + 2, kKeepW - 1, roof + 2, kKeepW / 2, 0, kNavy);
    c.FillRect(kKeepW / 2 - 1, 0, 2, 6, kGold);
    for (int y = roof + 30; y < foot - 40; y += 44) c.FillRect(kKeepW / 2 - 4, y, 8, 16, kNearBlack);
    c.FillRect(kKeepW / 2 - 9, foot - 30, 18, 30, kDeepBrown);
  }
  c.DropShadow(2, 1);
  return {std::move(c), kKeepLeft, kKeepTop};
}

// The drawbridge over the moat before the gate: lowered it lies across the bridge's cell; on the way up it swings
// about its hinge at the gate; broken it lies in pieces.
Sprite Bridge(int frame) {
  const Place cell = CellPlace(Battle2::SiegeCell::kBridge);
  const int w = kCellW + 12, h = kCellH + kWallRise;
  const int hinge_x = w - 2, deck_y = h - 16, deck_h = 14;
  Canvas c(w, h);
  if (frame == SiegeFrame::kBridge || frame == SiegeFrame::kBrokenBridge) {
    c.FillRect(2, deck_y, w - 4, deck_h, kBrown);
    for (int x = 6; x < w - 4; x += 6) c.FillRect(x, deck_y, 1, deck_h, kDarkBrown);
    if (frame == SiegeFrame::kBrokenBridge) {
      c.FillRect(w / 3, deck_y - 1, w / 4, deck_h + 2, Canvas::kClear);
      c.Triangle(w / 3, deck_y, w / 3, deck_y + deck_h, w / 3 + 5, deck_y + deck_h / 2, kBrown);
    } else {
      c.Line(hinge_x, 2, 3, deck_y, kCharcoal);
    }
  } else {
    // Raised part of the way: a plank from the hinge, shorter and steeper frame by frame.
    const int up = std::clamp(frame - SiegeFrame::kBridge, 1, SiegeFrame::kRaisedBridge - SiegeFrame::kBridge);
    const int reach = (w - 4) * (3 - up) / 3 + 6, rise = (h - 4) * up / 3;
    c.Line(hinge_x, deck_y + deck_h / 2, hinge_x - reach, deck_y + deck_h / 2 - rise, kBrown, 8);
    c.Line(hinge_x, 2, hinge_x - reach, deck_y - rise, kCharcoal);
  }
  c.DropShadow(2, 1);
  return {std::move(c), static_cast<int16_t>(cell.left - 6), static_cast<int16_t>(cell.top + kCellH - h)};
}

Sprite SiegePiece(const SpriteFileSpec& file, int frame) {
  if (frame == SiegeFrame::kGate) return Gate();
  if (const std::optional<WallLook> look = WallLookOf(frame)) return Wall(*look);
  if (frame >= SiegeFrame::kTower && frame <= SiegeFrame::kFallenTurret) return Tower(frame);
  if (frame == SiegeFrame::kKeep || frame == SiegeFrame::kFallenKeep) return Keep(frame);
  if (frame >= SiegeFrame::kBridge && frame <= SiegeFrame::kBrokenBridge) return Bridge(frame);
  // Frames the battle never draws: a plain block of stone.
  Canvas c(file.width, file.height, kGrey);
  return {std::move(c), 0, 0};
}

// A boulder lit from the top left, with a crack down its shaded side.
void Boulder(Canvas& c, int cx, int cy, int rx, int ry) {
  c.Ellipse(cx, cy, rx, ry, kMidGrey);
  c.Ellipse(cx - rx / 3, cy - ry / 3, rx / 3, ry / 3, kLightGrey);
  c.Line(cx + rx / 4, cy - ry / 2, cx + rx / 2, cy + ry / 2, kDarkGrey);
}

// A boulder on its cell, or on the cell to its right too for the obstacles that block two: the picture is the
// cell's rectangle (or both), laid over them by its offset from where the battle draws it, the cell's centre and
// a little above its foot.
Sprite Obstacle(const SpriteFileSpec& file) {
  const bool pair = Battle2::Board::isTwoCellObstacle(ICN::FromString((std::string(file.name) + ".ICN").c_str()));
  const int step = CellPlace(1).left - CellPlace(0).left;
  Canvas c(pair ? step + kCellW : kCellW, kCellH);
  const int cy = kCellH / 2 + 2, rx = kCellW / 2 - 6, ry = kCellH / 4;
  Boulder(c, kCellW / 2, cy, rx, ry);
  if (pair) {
    Boulder(c, step + kCellW / 2, cy, rx, ry);
    Boulder(c, (step + kCellW) / 2, cy + 2, rx / 2, ry / 2);
  }
  c.DropShadow(2, 1);
  return {std::move(c), static_cast<int16_t>(-kCellW / 2), static_cast<int16_t>(Battle2::kObstacleRise - kCellH)};
}

// The broken ground round a crater: on each cell the board blocks for this cover, rubble with a boulder and
// pebbles. The battle draws the cover at the field's corner plus its offset, so it lies on those cells.
Sprite Cover(const SpriteFileSpec& file) {
  Battle2::Board board(nullptr, nullptr);
  board.SetCovrObjects(ICN::FromString((std::string(file.name) + ".ICN").c_str()));
  std::vector<Place> cells;
  for (const Battle2::Cell& cell : board)
    if (cell.GetObject() == Battle2::CELL_COVERED) cells.push_back(CellPlace(cell.GetIndex()));
  if (cells.empty()) return {Canvas(1, 1), 0, 0};
  const Box box = CellsBox(cells);
  Canvas c(box.right - box.left, box.bottom - box.top);
  for (const Place& cell : cells) FillCell(c, cell.left - box.left, cell.top - box.top, kDarkGrey);
  for (const Place& cell : cells) {
    const int cx = cell.left - box.left + kCellW / 2, cy = cell.top - box.top + kCellH / 2;
    const uint32_t spot = NameHash(file.name, static_cast<uint32_t>(cell.left * kCellH + cell.top));
    Boulder(c, cx + static_cast<int>(spot % 7) - 3, cy, kCellW / 4 + static_cast<int>(spot % 3), kCellH / 5);
    for (int i = 0; i < 3; ++i) c.Disc(cx - 12 + i * 12, cy + kCellH / 4 - 1 + i % 2 * 2, 1, kCharcoal);
  }
  return {std::move(c), static_cast<int16_t>(box.left), static_cast<int16_t>(box.top)};
}

}  // namespace

Sprite PaintBattleObstacle(const SpriteFileSpec& file, int frame) {
  if (file.name.starts_with("CASTLE")) return SiegePiece(file, frame);
  if (file.name.starts_with("COBJ")) return Obstacle(file);
  if (file.name.starts_with("COVR")) return Cover(file);
  Canvas c(file.width, file.height);
  if (file.name.starts_with("FRNG")) {
    c.FillRect(0, file.height - 12, file.width, 12, kDarkGreen);
  } else {
    c.Ellipse(file.width / 2, file.height / 2, file.width / 2 - 2, file.height / 2 - 2, kMidGrey);
    c.Ellipse(file.width / 2 - 4, file.height / 2 - 4, file.width / 4, file.height / 4, kLightGrey);
  }
  c.DropShadow(3, 2);
  return {std::move(c), 0, 0};
}

Sprite PaintCastleBackdrop(const SpriteFileSpec& file, int frame) {
  // A siege draws the castle's yard (1) behind the walls, then its back wall (3, or 4 for a fortified castle)
  // over it; the battle draws the walls, towers, keep and troops over both. The yard's ground reaches from the
  // line of the walls, the gate and the towers, through their cells' centres, back to the field's right edge.
  using Battle2::BackdropFrame::kYard, Battle2::BackdropFrame::kBackWall, Battle2::BackdropFrame::kFortifiedBackWall;
  constexpr int kTop = 60, kBottom = 460, kWallH = 24, kBackWallW = 30;
  std::vector<Place> line;
  for (std::uint16_t row = 0; row < Battle2::kBoardRows; ++row)
    for (std::uint16_t column = 1; column < Battle2::kBoardColumns; ++column) {
      const auto index = static_cast<std::uint16_t>(row * Battle2::kBoardColumns + column);
      if (!Battle2::Board::isCastleIndex(index)) continue;
      const Place wall = CellPlace(static_cast<std::uint16_t>(index - 1));
      line.push_back({wall.left + kCellW / 2, wall.top + kCellH / 2});
      break;
    }
  // Where the yard begins on a row of the screen: between the centres of the two rows of cells around it.
  const auto edge = [&](int y) {
    if (y <= line.front().top) return line.front().left;
    if (y >= line.back().top) return line.back().left;
    const auto below = std::ranges::find_if(line, [y](const Place& p) { return p.top > y; });
    const Place& above = *(below - 1);
    return above.left + (below->left - above.left) * (y - above.top) / (below->top - above.top);
  };
  const int left = std::ranges::min(line, {}, &Place::left).left, right = file.width;
  if (frame == kYard) {
    Canvas c(right - left, kBottom - kTop);
    // Trodden earth, its grain in short dark strokes, strewn with pebbles.
    constexpr uint32_t kGrainEvery = 40, kPebbleEvery = 600;
    for (int y = kTop; y < kBottom; ++y) c.FillRect(edge(y) - left, y - kTop, right - edge(y), 1, kTan);
    for (int y = kTop; y < kBottom; ++y)
      for (int x = edge(y) + 2; x < right - 2; ++x) {
        const uint32_t spot = NameHash("yard", static_cast<uint32_t>(y * right + x));
        if (spot % kGrainEvery == 0) c.FillRect(x - left, y - kTop, 3, 1, kLeather);
        if (spot % kPebbleEvery == 1) c.Disc(x - left, y - kTop, 1, spot % 2 ? kGrey : kLightGrey);
      }
    return {std::move(c), static_cast<int16_t>(left), kTop};
  }
  if (frame == kBackWall || frame == kFortifiedBackWall) {
    // Along the top of the yard and down its right side, behind the keep.
    const int thick = frame == kFortifiedBackWall ? 2 : 1, top_left = edge(kTop);
    Canvas c(right - top_left, kBottom - kTop + kWallH * thick);
    Stonework(c, 0, right - top_left, 0, kWallH * thick, 0, 1, kGrey);
    Stonework(c, right - top_left - kBackWallW * thick, kBackWallW * thick, kWallH * thick - 8, c.Height(), 0, 1,
              kGrey);
    return {std::move(c), static_cast<int16_t>(top_left), static_cast<int16_t>(kTop - kWallH * thick + 8)};
  }
  return PaintToken(file, frame);
}

Sprite PaintMoat(const SpriteFileSpec&, int) {
  // The water before the walls, one cell wide down the field and under the bridge; the battle draws it at its
  // offsets over the field, so it lies on the moat's own cells.
  std::vector<Place> cells;
  for (std::uint16_t index = 0; index < Battle2::kBoardSize; ++index)
    if (Battle2::Board::isMoatIndex(index) || index == Battle2::SiegeCell::kBridge) cells.push_back(CellPlace(index));
  const Box box = CellsBox(cells);
  Canvas c(box.right - box.left, box.bottom - box.top);
  // Each cell a hexagon of water with ripples across.
  const int kPoint = kCellH / 4;
  for (const Place& cell : cells) {
    const int x = cell.left - box.left, y = cell.top - box.top;
    FillCell(c, x, y, kNavy);
    for (int ripple = y + kPoint; ripple < y + kCellH - kPoint; ripple += 8)
      c.FillRect(x + 8 + (ripple / 8) % 2 * 10, ripple, 14, 1, kCornflower);
  }
  return {std::move(c), static_cast<int16_t>(box.left), static_cast<int16_t>(box.top)};
}

}  // namespace SampleData
