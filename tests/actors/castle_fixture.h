#pragma once

#include <cstdint>
#include <initializer_list>

#include "actors/castle.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "rules/color.h"
#include "rules/funds.h"
#include "world/tiles.h"
#include "world/world.h"

// The world state castle and kingdom tests start from: a plain day of the second week, no special week.
inline void ResetCastleWorld(std::uint16_t day = 9, std::uint16_t week = 2, WeekInfo current = {}) {
  world.SetDate(day, week, 1, current, WeekInfo());
}

// Plenty of everything.
inline Funds RichTreasury() { return Funds(1000, 1000, 1000, 1000, 1000, 1000, 1000000); }

// A blue castle of the race with its buildings; its kingdom holds the funds.
inline Castle& BlueCastle(Castle& castle, std::uint32_t buildings, const Funds& funds = RichTreasury()) {
  castle.ChangeColor(Color::BLUE);
  castle.SetBuildings(buildings);
  world.GetKingdom(Color::BLUE).SetFunds(funds);
  return castle;
}

// A grass map of the size with the listed tiles turned to water; blue plays at the controls.
inline void GrassMap(std::uint16_t size, std::initializer_list<Point> water = {}) {
  world.CreateBlank(size, size);
  for (Maps::Tiles& tile : world.GetAllTiles()) tile.SetTile(40, 0);
  for (const Point& point : water) world.GetTiles(point.x + point.y * size).SetTile(0, 0);
  Settings::Get().SetCurrentColor(Color::BLUE);
  ResetCastleWorld();
}
