#pragma once

#include <cstdint>

#include "rules/funds.h"
#include "rules/skill.h"

class Heroes;
namespace Maps {
class Tiles;
}

// The rules of the objects that make a hero stronger in person, without their sounds and dialogs.

inline constexpr std::uint32_t kGazeboExperience = 1000;

// The primary skill a Fort, Standing Stones, Witch Doctor's Hut or Mercenary Camp teaches; UNKNOWN for any other.
Skill::Primary::skill_t ObjectPrimarySkill(std::uint8_t object);

// The Tree of Knowledge's price by its second quantity byte: 10 gems, 2000 gold, or nothing for any other code.
Funds TreeOfKnowledgePrice(const Maps::Tiles& tile);
// What the hero misses to the next level.
std::uint32_t TreeOfKnowledgeExperience(const Heroes& hero);

// The level Xanadu asks of a hero with this level of Diplomacy.
std::uint8_t XanaduLevelNeeded(std::uint8_t diplomacy);
bool MayEnterXanadu(const Heroes& hero);
// +1 attack, defense, knowledge and power, in this order.
void TrainAtXanadu(Heroes& hero);

// The Witch Hut's skill at Basic; not valid when the first quantity byte names no skill.
Skill::Secondary WitchHutSkill(const Maps::Tiles& tile);
// The hero has room for the skill and does not know it yet.
bool MayLearnAtWitchHut(const Heroes& hero, const Skill::Secondary& skill);
