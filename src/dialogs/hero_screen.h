#pragma once

#include <cstdint>
#include <string>

class Army;
class Heroes;

// What the hero screen says about the things under the mouse, testable without a display.
namespace HeroScreenText {
// The help of a primary skill (Skill::Primary::skill_t) with the hero's current modifiers after it, if any.
std::string PrimarySkillHelp(const Heroes& hero, std::uint8_t skill);
// The name of a primary skill and its help without any modifiers; empty for another value.
std::string PrimarySkillLabel(std::uint8_t skill);
std::string PrimarySkillPlainHelp(std::uint8_t skill);
// The status line over an army slot, with the slot that the strip has selected (-1 for none).
std::string ArmySlotStatus(const Army& army, std::int8_t selected, std::uint8_t slot);
}  // namespace HeroScreenText
