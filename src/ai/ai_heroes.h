#pragma once

#include <cstdint>
#include <string>

class Heroes;

// What the computer opponents add to a hero's rules.
// The computer's own choices after a hero of its kingdom rose a level.
void AIHeroesLevelUp(Heroes& hero);
// The computer's silent action at the object of the map index.
void AIHeroesAction(Heroes& hero, std::int32_t dst);
// The computer's debug lines about the hero.
std::string AIHeroesString(const Heroes& hero);
