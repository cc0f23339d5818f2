#pragma once

#include <cstdint>
#include <string>

#include "rules/army.h"

class HeroBase;

// Dialogs that map objects open.
namespace Dialog {
// The gold with its number on the left, the experience on the right; true for the first button (keep the gold).
bool GoldOrExperience(const std::string& header, const std::string& text, std::uint16_t gold, std::uint16_t experience);
// The guardians of an own object against the commander's army; locked guardians (summoned ones) stay on the object.
// True when the guardians' monster or count changed.
bool SetGuardian(HeroBase& hero, Army::Troop& guardians, bool locked);
// The arena's choice of a primary skill, attack first: Skill::Primary::skill_t 1 to 4.
std::uint8_t ArenaSkillChoice();
}  // namespace Dialog

// The arena's neighbours of a primary skill, left to right attack, defense, power, knowledge; 0 at either end.
std::uint8_t PrimarySkillToRight(std::uint8_t skill);
std::uint8_t PrimarySkillToLeft(std::uint8_t skill);
