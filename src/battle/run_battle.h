#pragma once

#include <cstdint>
#include <string>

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

// The loaders of files/stats/battle.xml and animations.xml; the battle's own tables stay as they are.
void UpdateStats(const std::string& path);
void UpdateAnimationStats(const std::string& path);
}  // namespace Battle2
