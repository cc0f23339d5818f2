#include <cstdio>

#include "actors/heroes.h"
#include "dialogs/action_dialogs.h"
#include "town/recruit_dialog.h"

// Without the dialogs: the gold is kept, nobody is recruited and guardians stay as they are.
bool Dialog::GoldOrExperience(const std::string&, const std::string&, std::uint16_t, std::uint16_t) {
  std::fprintf(stderr, "pending: Dialog::GoldOrExperience\n");
  return true;
}

bool Dialog::SetGuardian(Heroes&, Army::Troop&, bool) {
  std::fprintf(stderr, "pending: Dialog::SetGuardian\n");
  return false;
}

std::uint32_t Dialog::RecruitMonsters(const Monster&, std::uint32_t) {
  std::fprintf(stderr, "pending: Dialog::RecruitMonsters\n");
  return 0;
}
