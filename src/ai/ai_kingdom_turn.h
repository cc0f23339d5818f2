#pragma once

#include <cstdint>
#include <map>

class Heroes;

// The steps of a computer kingdom's turn that work on one hero or on the kingdom's view of the map.
// Objects the colour can see and may want: action objects, foreign heroes, pick-ups not yet taken, objects not
// captured by a friend, map and tower tiles the kingdom has not used.
void AIKingdomScanObjects(std::uint8_t color, std::map<std::int32_t, std::uint8_t>& objects);
// A hero without a primary target aims at the nearest castle whose troops its army beats.
void AIHeroesTargetNearestCastle(Heroes* hero);
void AIHeroesSetHunterTarget(Heroes* hero, std::int32_t index);
// Hands the hero what is left of the kingdom's objects for the next turn; a hero that got stuck starts afresh.
void AIHeroesScheduleAtTurnEnd(Heroes* hero);
bool AIHeroesMayScheduleVisit(std::int32_t index, const Heroes& hero);
