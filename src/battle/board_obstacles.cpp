/*
 * Fills the battle board with terrain: single obstacles drawn by ground or graveyard, and covers
 * that block a fixed list of cells. SetCobjObjects reads the map tile, GetObstacleCandidates turns
 * it into a sprite list and PlaceObstacles scatters up to three of them. Covers go from
 * GetCovrIcn, which picks the picture, to SetCovrObjects, which overwrites its cells. Obstacles
 * look for free cells in the same cells_, so they keep clear of a cover only if it is set first.
 */
#include <algorithm>
#include <array>
#include <initializer_list>

#include "actors/heroes.h"
#include "battle/board.h"
#include "engine/rand.h"
#include "resources/icn.h"
#include "world/ground.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
// clang-format off
struct GroundObstacles { std::uint16_t ground; std::initializer_list<int> sprites; };
const std::array<GroundObstacles, 9> kObstacles{{
    {Maps::Ground::DESERT,    {ICN::COBJ0009, ICN::COBJ0012, ICN::COBJ0017, ICN::COBJ0024}},
    {Maps::Ground::SNOW,      {ICN::COBJ0022, ICN::COBJ0026}},
    {Maps::Ground::SWAMP,     {ICN::COBJ0006, ICN::COBJ0015, ICN::COBJ0016, ICN::COBJ0019, ICN::COBJ0025, ICN::COBJ0027}},
    {Maps::Ground::WASTELAND, {ICN::COBJ0013, ICN::COBJ0018, ICN::COBJ0020, ICN::COBJ0021}},
    {Maps::Ground::BEACH,     {ICN::COBJ0017}},
    {Maps::Ground::LAVA,      {ICN::COBJ0007, ICN::COBJ0029, ICN::COBJ0030, ICN::COBJ0031}},
    {Maps::Ground::DIRT,      {ICN::COBJ0011, ICN::COBJ0002, ICN::COBJ0004, ICN::COBJ0005, ICN::COBJ0008, ICN::COBJ0012, ICN::COBJ0028}},
    {Maps::Ground::GRASS,     {ICN::COBJ0002, ICN::COBJ0004, ICN::COBJ0005, ICN::COBJ0008, ICN::COBJ0012, ICN::COBJ0028}},
    {Maps::Ground::WATER,     {ICN::COBJ0003, ICN::COBJ0010, ICN::COBJ0023}},
}};

constexpr std::array<int, 13> kTwoCellObstacles{
    ICN::COBJ0004, ICN::COBJ0005, ICN::COBJ0007, ICN::COBJ0011, ICN::COBJ0014, ICN::COBJ0015, ICN::COBJ0017,
    ICN::COBJ0018, ICN::COBJ0019, ICN::COBJ0020, ICN::COBJ0022, ICN::COBJ0030, ICN::COBJ0031};

// The cells a cover picture blocks, by the cover's place in its ground's set of six (the last two sets differ).
struct CoverCells { std::initializer_list<int> covers; std::initializer_list<std::uint16_t> cells; };
// Cover numbers start at 1 for COVR0001, and each of the 24 stands in exactly one row, so one
// picture blocks one list of cells.
const std::array<CoverCells, 8> kCoverCells{{
    {{1, 7, 13, 19}, {15, 16, 17, 25, 26, 27, 28, 40, 51}},
    {{2, 8, 14, 20}, {47, 48, 49, 50, 51}},
    {{3, 9, 15, 21}, {35, 41, 46, 47, 48, 49, 50, 51}},
    {{4, 10, 16, 22}, {41, 51, 58, 59, 60, 61, 62}},
    {{5, 17},        {24, 25, 26, 27, 28, 29, 30, 58, 59, 60, 61, 62, 63, 68, 74}},
    {{6, 18},        {14, 15, 16, 17, 18, 24, 68, 80, 81, 82, 83, 84}},
    {{11, 23},       {15, 25, 36, 51, 62, 71, 72}},
    {{12, 24},       {18, 29, 41, 59, 70, 82, 83}},
}};
// clang-format on

int DrawEntry(const std::vector<int>& candidates) {
  // Needs a non-empty list, since size() - 1 would wrap round on an empty one. The bound is
  // inclusive, so the last entry can be drawn too.
  return candidates[Rand::Get(static_cast<std::uint32_t>(candidates.size() - 1))];
}
}  // namespace

std::vector<int> Battle2::Board::GetObstacleCandidates(std::uint16_t ground, bool graveyard) {
  if (graveyard) return {ICN::COBJ0000, ICN::COBJ0001};
  for (const GroundObstacles& row : kObstacles)
    if (row.ground == ground) return std::vector<int>(row.sprites);
  // A ground without a row gives an empty list, which makes PlaceObstacles leave the board as it
  // is.
  return {};
}

bool Battle2::Board::isTwoCellObstacle(int icn) {
  return std::ranges::find(kTwoCellObstacles, icn) != kTwoCellObstacles.end();
}

int Battle2::Board::GetCovrIcn(std::uint16_t ground) {
  int first = ICN::UNKNOWN;
  switch (ground) {
    case Maps::Ground::GRASS:
      first = ICN::COVR0001;
      break;
    case Maps::Ground::SNOW:
      first = ICN::COVR0007;
      break;
    case Maps::Ground::DIRT:
      first = ICN::COVR0013;
      break;
    case Maps::Ground::WASTELAND:
      first = ICN::COVR0019;
      break;
    default:
      return ICN::UNKNOWN;
  }
  // The draw of 0 to 5 stays within the ground's set of six: snow with a draw of 4 gives COVR0011,
  // whose cells stand in the row {11, 23}.
  return first + static_cast<int>(Rand::Get(5));
}

// Draws one of 28 cells. Stopping at column 6 keeps the right half of a two-cell obstacle in the
// same row.
std::uint16_t Battle2::Board::GetObstaclePosition() {
  const std::uint32_t column = Rand::Get(3, 6);
  const std::uint32_t row = Rand::Get(1, 7);
  return static_cast<std::uint16_t>(row * kBoardColumns + column);
}

void Battle2::Board::SetCobjObjects(std::int32_t map_index) {
  const Heroes* hero = world.GetHeroes(map_index);
  const bool graveyard = hero && hero->GetSaveObject() == MP2::OBJ_GRAVEYARD;
  PlaceObstacles(GetObstacleCandidates(world.GetTiles(map_index).GetGround(), graveyard));
}

void Battle2::Board::PlaceObstacles(const std::vector<int>& candidates) {
  if (candidates.empty() || Rand::Get(1, 10) <= 2) return;

  const auto fits = [this](int icn, std::uint16_t cell) {
    return cells_[cell].GetObject() == CELL_FREE &&
           (!isTwoCellObstacle(icn) || cells_[cell + 1].GetObject() == CELL_FREE);
  };
  // A position for the drawn sprite; the rows and columns drawn from always leave a free pair.
  const auto place = [&](std::uint16_t cell) {
    // The sprite is drawn once and kept; only the cell is drawn again until the sprite fits.
    const int icn = DrawEntry(candidates);
    while (!fits(icn, cell)) cell = GetObstaclePosition();
    SetCobjObject(icn, cell);
  };

  place(GetObstaclePosition());
  // The second obstacle comes on draws 6 to 10, five in ten, and the third on 8 to 10, three in
  // ten, whether or not the second came. Both need two candidates, so a beach, with its single
  // sprite, gets one obstacle at most.
  for (const std::uint32_t threshold : {5u, 7u}) {
    std::uint16_t cell = GetObstaclePosition();
    while (cells_[cell].GetObject() != CELL_FREE) cell = GetObstaclePosition();
    if (candidates.size() >= 2 && Rand::Get(1, 10) > threshold) place(cell);
  }
}

void Battle2::Board::SetCobjObject(int icn, std::uint16_t cell) {
  if (icn < ICN::COBJ0000 || icn > ICN::COBJ0031 || cell >= kBoardSize) return;
  // The object byte keeps the sprite's offset from COBJ0000, so the cell itself tells which
  // obstacle stands there.
  cells_[cell].SetObject(static_cast<std::uint8_t>(CELL_OBSTACLE + (icn - ICN::COBJ0000)));
  if (isTwoCellObstacle(icn) && cell + 1 < kBoardSize) cells_[cell + 1].SetObject(CELL_COVERED);
}

void Battle2::Board::SetCovrObjects(int icn) {
  if (icn < ICN::COVR0001 || icn > ICN::COVR0024) return;
  const int cover = icn - ICN::COVR0001 + 1;
  for (const CoverCells& row : kCoverCells) {
    if (std::ranges::find(row.covers, cover) == row.covers.end()) continue;
    for (const std::uint16_t cell : row.cells) cells_[cell].SetObject(CELL_COVERED);
  }
}
