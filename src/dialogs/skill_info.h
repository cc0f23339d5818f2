#pragma once

#include <cstdint>
#include <string>

#include "rules/skill.h"

namespace Dialog {
// The header and text over a primary skill's picture with "+1"; skill is Skill::Primary::skill_t.
void PrimarySkillInfo(const std::string& header, const std::string& text, std::uint8_t skill);
// The header and text over the skill's picture, with an OK button or shown while the right button is held.
void SecondarySkillInfo(const std::string& header, const std::string& text, const Skill::Secondary& skill, bool ok);
// The skill's name, description and icon. With ok it waits for its OK button or the ready and exit keys; without
// it stays while the right mouse button is held.
void SecondarySkillInfo(const Skill::Secondary& skill, bool ok);
}  // namespace Dialog
