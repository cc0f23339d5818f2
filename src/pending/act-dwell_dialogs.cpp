#include <cstdio>

#include "dialogs/action_dialogs.h"
#include "dialogs/skill_info.h"
#include "rules/skill.h"

// Without these dialogs the Arena trains attack and the skills taught are not shown.
std::uint8_t Dialog::ArenaSkillChoice() {
  std::fprintf(stderr, "pending: Dialog::ArenaSkillChoice\n");
  return Skill::Primary::ATTACK;
}

void Dialog::PrimarySkillInfo(const std::string&, const std::string&, std::uint8_t) {
  std::fprintf(stderr, "pending: Dialog::PrimarySkillInfo\n");
}

void Dialog::SecondarySkillInfo(const std::string&, const std::string&, const Skill::Secondary&, bool) {
  std::fprintf(stderr, "pending: Dialog::SecondarySkillInfo\n");
}
