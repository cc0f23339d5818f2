#pragma once

#include "rules/skill.h"

namespace Dialog {
// The skill's name, description and icon. With ok it waits for its OK button or the ready and exit keys; without
// it stays while the right mouse button is held.
void SecondarySkillInfo(const Skill::Secondary& skill, bool ok);
}  // namespace Dialog
