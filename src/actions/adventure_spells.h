#pragma once

#include <cstdint>
#include <vector>

class Castle;
class Heroes;
class Monster;
class Spell;

// The rules of the adventure spells without their dialogs.

// Summon Boat's chance in percent by the caster's Wisdom (Skill::Level::level_t): 30, 50, 75 or 100.
std::uint8_t SummonBoatChance(std::uint8_t wisdom);
// The first free water tile next to the hero, in direction order; -1 for none.
std::int32_t SummonBoatLanding(const Heroes& hero);
// The own towns without a visiting hero, in the kingdom's order.
std::vector<Castle*> TownsToPortTo(const Heroes& hero);
// The nearest of them by steps, the first listed on a tie; null for none.
Castle* TownGateDestination(const Heroes& hero);
// The guardians a mine spell sets: Ghosts for Haunt, the spell's elemental for the others.
Monster MineGuardianMonster(const Spell& spell);
// Sets the guardians of the spell on the mine the hero stands on, Haunt also freeing it; false, changing nothing,
// off a mine or without power.
bool SetMineGuardians(Heroes& hero, const Spell& spell);
