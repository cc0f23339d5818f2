/*
 * Paints the ground, fog and stone tile sets from code alone, with no random state, so each run
 * gives the same pixels. Each builder draws its tiles on a fresh canvas in index order and hands
 * them to a TilWriter, so a tile's place in the set is its loop index.
 */
#include "tile_sets.h"

#include "art_catalogue.h"
#include "palette_index.h"

namespace SampleData {

namespace {

using namespace Colour;

struct GroundRange {
  int first;  // the first tile of the ground; it runs to the next row's first
  Canvas::Pixel base;
  Canvas::Pixel speck;
  Canvas::Pixel detail;
};

// clang-format off
constexpr GroundRange kGrounds[] = {
    {  0, kWater,     kSea,       kFoam},        // water
    { 30, kGrass,     kLeaf,      kGreen},       // grass
    { 92, kWhite,     kSilver,    kIce},         // snow
    {146, kDarkOlive, kDarkTeal,  kTeal},        // swamp
    {208, kCharcoal,  kNearBlack, kFire},        // lava
    {262, kSand,      kGold,      kOchre},       // desert
    {321, kBrown,     kLeather,   kDarkBrown},   // dirt
    {361, kTan,       kLeather,   kMidGrey},     // wasteland
    {415, kCream,     kSand,      kParchment},   // beach
};
// clang-format on

Canvas GroundTile(int index) {
  // The last row whose first is not above index wins, so kGrounds must stay in ascending order:
  // 100 passes 0, 30 and 92 and stops short of 146, which makes it snow.
  const GroundRange* g = &kGrounds[0];
  for (const GroundRange& r : kGrounds)
    if (index >= r.first) g = &r;
  Canvas c(kTileSize, kTileSize, g->base);
  // Specks scattered by a fixed hash, so that neighbouring tiles differ.
  for (int i = 0; i < 24; ++i) {
    // With i below 64, index * 64 + i never repeats between tiles. Different bits of one hash give
    // the column and the rows; i = 0, 6, 12 and 18 also add a dash of detail.
    const uint32_t h = NameHash("ground", index * 64 + i);
    c.Set(h % kTileSize, (h >> 8) % kTileSize, g->speck);
    if (i % 6 == 0) c.FillRect(h % kTileSize, (h >> 16) % kTileSize, 2, 1, g->detail);
  }
  // Water alone gets wave lines, at rows 6, 16 and 26, shifted sideways by index % 7.
  if (g == &kGrounds[0])
    for (int y = 6; y < kTileSize; y += 10) c.Line(4 + index % 7, y, 12 + index % 7, y, kBrightWater);
  return c;
}

}  // namespace

TilWriter BuildGroundTiles() {
  TilWriter til(kTileSize, kTileSize);
  for (int i = 0; i < kGroundTiles; ++i) til.Add(GroundTile(i));
  return til;
}

TilWriter BuildFogTiles() {
  TilWriter til(kTileSize, kTileSize);
  for (int i = 0; i < kFogTiles; ++i) {
    Canvas c(kTileSize, kTileSize, kBlack);
    c.Hatch(0, 0, kTileSize, kTileSize, kNearBlack, 3 + i);
    til.Add(c);
  }
  return til;
}

TilWriter BuildStoneTiles() {
  TilWriter til(kTileSize, kTileSize);
  for (int i = 0; i < kStoneTiles; ++i) {
    Canvas c(kTileSize, kTileSize, kMidGrey);
    c.Frame(0, 0, kTileSize, kTileSize, kDarkGrey, 2);
    // The crack tilts more with each tile: level for i = 0, from row 19 to row 13 for i = 3.
    c.Line(0, 16 + i, kTileSize, 16 - i, kDarkGrey);
    til.Add(c);
  }
  return til;
}

}  // namespace SampleData
