#pragma once

#include <cstdint>

class Heroes;

// Whether a computer hero gains anything by going to the object at the map index now: the visit gives the hero or
// its kingdom something, can be paid for, and ends in a fight the hero wins by estimate. Changes nothing.
bool AIHeroesWorthVisiting(const Heroes& hero, std::int32_t index);
// The same predicate, under the name the filter of scheduled visits uses.
bool AIHeroesValidObject2(const Heroes& hero, std::int32_t index);
