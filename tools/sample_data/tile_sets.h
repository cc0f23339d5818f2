#pragma once

#include "til_writer.h"

namespace SampleData {

// clang-format off
constexpr int kTileSize       = 32;
constexpr int kGroundTiles    = 432;
constexpr int kFogTiles       = 4;
constexpr int kStoneTiles     = 4;
// clang-format on

// The map's grounds: water, grass, snow, swamp, lava, desert, dirt, wasteland
// and beach, in the tile ranges by which the map tells its grounds apart.
TilWriter BuildGroundTiles();
// The dark edges of unexplored land.
TilWriter BuildFogTiles();
TilWriter BuildStoneTiles();

}  // namespace SampleData
