#pragma once

#include <cstdint>
#include <vector>

class Heroes;

// How a computer hero chooses where to go and walks there.
// One pass of the hero's moves: choose a task, walk to it, until it cannot or should not go on.
void AIHeroesTurn(Heroes* hero);
// Leaves a computed route in the hero's path, or sets WAITING or STUPID.
void AIHeroesGetTask(Heroes& hero);
// Whether the object at the index may be a primary target or a visit scheduled at the end of a turn.
bool AIHeroesValidTarget(const Heroes& hero, std::int32_t index);
// Fills an empty list of scheduled visits from the kingdom's scanned objects, else explores.
void AIHeroesPlanVisits(Heroes& hero);
// Schedules one fogged tile around the hero.
void AIHeroesExplore(Heroes& hero);
// The nearest artifacts, else resources, else campfires, else treasure chests within radius of the hero.
bool AIHeroesFindPickupsNear(const Heroes& hero, std::uint16_t radius, std::vector<std::int32_t>& out);
// Walk the computed route: shown to the player at the controls, or without a screen.
void AIHeroesMoveShown(Heroes& hero);
void AIHeroesMoveHidden(Heroes& hero);
