#pragma once

#include <cstdint>

// The kinds of map objects, as the scenario format stores them.
namespace MP2 {
enum object_t : std::uint8_t {
  OBJ_ZERO = 0,
  OBJ_COAST = 28,
  OBJ_ALCHEMYLAB = 129,
  OBJ_BUOY = 131,
  OBJ_DAEMONCAVE = 133,
  OBJ_FAERIERING = 135,
  OBJ_FOUNTAIN = 137,
  OBJ_GENIELAMP = 139,
  OBJ_GRAVEYARD = 140,
  OBJ_ARCHERHOUSE = 141,
  OBJ_GOBLINHUT = 142,
  OBJ_DWARFCOTT = 143,
  OBJ_PEASANTHUT = 144,
  OBJ_DRAGONCITY = 148,
  OBJ_LIGHTHOUSE = 149,
  OBJ_WATERWHEEL = 150,
  OBJ_MINES = 151,
  OBJ_OASIS = 154,
  OBJ_SAWMILL = 157,
  OBJ_SHIPWRECK = 160,
  OBJ_DESERTTENT = 162,
  OBJ_CASTLE = 163,
  OBJ_WAGONCAMP = 165,
  OBJ_WINDMILL = 168,
  OBJ_ARTIFACT = 169,
  OBJ_HEROES = 183,
  OBJ_WATCHTOWER = 186,
  OBJ_TREEHOUSE = 187,
  OBJ_TREECITY = 188,
  OBJ_RUINS = 189,
  OBJ_THATCHEDHUT = 193,
  OBJ_IDOL = 195,
  OBJ_TEMPLE = 198,
  OBJ_HALFLINGHOLE = 200,
  OBJ_PYRAMID = 204,
  OBJ_CITYDEAD = 205,
  OBJ_EXCAVATION = 206,
  OBJ_ARTESIANSPRING = 210,
  OBJ_TROLLBRIDGE = 211,
  OBJ_WATERINGHOLE = 212,
  OBJ_CAVE = 215,
  OBJ_DERELICTSHIP = 219,
  OBJ_MAGICWELL = 222,
  OBJ_MAGICGARDEN = 223,
  OBJ_MERMAID = 236,
  OBJ_STABLES = 241,
  OBJ_BARROWMOUNDS = 243,
  OBJ_FIREALTAR = 252,
  OBJ_AIRALTAR = 253,
  OBJ_EARTHALTAR = 254,
  OBJ_WATERALTAR = 255,
};

// Objects whose tile a kingdom captures and keeps.
bool isCaptureObject(std::uint8_t object);
// Objects whose visits are forgotten at the next day, week, month or battle.
bool isDayLife(std::uint8_t object);
bool isWeekLife(std::uint8_t object);
bool isMonthLife(std::uint8_t object);
bool isBattleLife(std::uint8_t object);
}  // namespace MP2
