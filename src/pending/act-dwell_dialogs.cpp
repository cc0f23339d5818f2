#include <cstdio>

#include "dialogs/action_dialogs.h"
#include "rules/skill.h"

// Without the dialog the Arena trains attack.
std::uint8_t Dialog::ArenaSkillChoice() {
  std::fprintf(stderr, "pending: Dialog::ArenaSkillChoice\n");
  return Skill::Primary::ATTACK;
}
