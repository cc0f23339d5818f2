#pragma once

#include <cstdint>

#include "battle/outcome.h"

class Army;
class HeroBase;
class SpellList;

namespace Battle2 {
// The one entry of a battle: both armies are changed; the caller applies the rest of the outcome.
Outcome RunBattle(Army& attacker, Army& defender, std::int32_t map_index);

// After-battle effects of the winner.
void PickupArtifactsAction(HeroBase& winner, HeroBase& loser, bool show);
void EagleEyeSkillAction(HeroBase& hero, const SpellList& spells, bool show);
void NecromancySkillAction(Army& army, std::uint32_t dead, bool show);
}  // namespace Battle2
