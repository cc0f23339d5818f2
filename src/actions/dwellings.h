#pragma once

#include <cstdint>

#include "rules/funds.h"
#include "rules/monster.h"

class Heroes;
namespace Maps {
class Tiles;
}

// The rules of the creature dwellings on the map without their sounds and dialogs, for every kind of player.

// The creature that lives in the dwelling.
inline Monster DwellingMonster(std::uint8_t object) { return Monster::FromObject(object); }
// What count creatures of the dwelling cost.
Funds DwellingPrice(std::uint8_t object, std::uint32_t count);
// The guards of a Dragon City, City of the Dead or Troll Bridge were beaten by some hero: the world records the
// capture, or the tile keeps the winner's colour in its fourth quantity byte.
bool AreDwellingGuardsBeaten(const Maps::Tiles& tile);
// The victory over the guards: the dwelling is open to every hero from now on.
void OpenGuardedDwelling(Maps::Tiles& tile, std::uint32_t color);
// All waiting creatures of a free dwelling join the hero's army; false when there is no room (nothing changes).
bool JoinDwellingCreatures(Heroes& hero, Maps::Tiles& tile, std::uint8_t object);
// count creatures join the army and the hero's kingdom pays them; false when there is no room (nothing changes).
// The caller keeps count within what waits and what the kingdom can pay.
bool RecruitDwellingCreatures(Heroes& hero, Maps::Tiles& tile, std::uint8_t object, std::uint32_t count);
