#pragma once

#include <cstdint>
#include <string>

#include "rules/skill.h"

// The three forms of the level-up announcement that Dialog::LevelUpSelectSkill chooses between; primary is the
// raised primary skill's name.
namespace Dialog {
// "%{name} has gained a level." and "%{skill} Skill +1", the text the three forms share.
std::string LevelUpAnnouncement(const std::string& name, const std::string& primary);
// No secondary skill on offer: the announcement with OK.
void LevelUpPrimaryOnly(const std::string& name, const std::string& primary);
// Two offers, chosen by their buttons or the left and right keys: the skill id, 0 when the events end.
std::uint8_t LevelUpChooseSkill(const std::string& name, const std::string& primary, const Skill::Secondary& first,
                                const Skill::Secondary& second);
// One offer, announced and always learned: its skill id.
std::uint8_t LevelUpOneSkill(const std::string& name, const std::string& primary, const Skill::Secondary& skill);
}  // namespace Dialog
