#pragma once

// Where the battle screen draws the pictures of its field and which of their frames it takes, for the screen and
// for whoever paints those pictures to fit.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "battle/board.h"
#include "engine/geometry.h"

namespace Battle2 {

// The frames of a siege castle's sprite file that the battle draws.
namespace SiegeFrame {
// clang-format off
inline constexpr std::uint16_t kGate          = 4;
inline constexpr std::uint16_t kFirstWall     = 5;   // one a wall, top down; the damaged looks follow in steps
inline constexpr std::uint16_t kTower         = 17;  // also a turret never built
inline constexpr std::uint16_t kTurret        = 18;
inline constexpr std::uint16_t kFallenTurret  = 19;
inline constexpr std::uint16_t kKeep          = 20;
inline constexpr std::uint16_t kBridge        = 21;  // lowered; 22 and 23 on the way up
inline constexpr std::uint16_t kRaisedBridge  = 23;
inline constexpr std::uint16_t kBrokenBridge  = 24;
inline constexpr std::uint16_t kFallenKeep    = 26;
// clang-format on
// The steps from a wall's first frame to its look by the wall's strength, fallen first: for the knights'
// fortification, 0..3, and for every other wall, 0..2.
inline constexpr std::array<std::uint8_t, 4> kFortifiedWallSteps{31, 35, 27, 23};
inline constexpr std::array<std::uint8_t, 3> kWallSteps{8, 4, 0};
}  // namespace SiegeFrame

// The frames of a castle's backdrop: the yard, then the back wall over it, or the fortified one.
namespace BackdropFrame {
inline constexpr std::uint16_t kYard = 1;
inline constexpr std::uint16_t kBackWall = 3;
inline constexpr std::uint16_t kFortifiedBackWall = 4;
}  // namespace BackdropFrame

// The towers are drawn with their corner at a fixed place from the field's corner, on the full and the small board,
// whatever the offsets of their sprites.
struct TowerPlace {
  std::uint16_t cell;
  Point full, small;
};
// clang-format off
inline constexpr TowerPlace kTowerPlaces[] = {
    {SiegeCell::kLeftTower,       {415, 40},  {207, 20}},
    {SiegeCell::kRightTower,      {415, 290}, {207, 145}},
    {SiegeCell::kTopGateTower,    {375, 120}, {187, 60}},
    {SiegeCell::kBottomGateTower, {375, 205}, {187, 102}},
};
// clang-format on

// The place of the tower on that cell; none for a cell without a tower.
constexpr const TowerPlace* FindTowerPlace(std::uint16_t cell) {
  const auto* place = std::ranges::find(kTowerPlaces, cell, &TowerPlace::cell);
  return place == std::end(kTowerPlaces) ? nullptr : place;
}

// An obstacle's foot stands this far above its cell's foot on the full board, half as far on the small one.
inline constexpr int kObstacleRise = 10;

// The commanders' pictures stand this far down the field; the defender's this far in from its right edge.
inline constexpr int kCommanderTop = 50;
inline constexpr int kDefenderInset = 60;
inline constexpr int kSmallDefenderInset = 40;

// A troop's count plate keeps this far in from the side of its cell that the troop faces, on the full board.
inline constexpr int kCountPlateInset = 3;

}  // namespace Battle2
