#include <cstdio>

#include "actors/heroes.h"
#include "dialogs/action_dialogs.h"
#include "town/recruit_dialog.h"

// Without the dialogs: nobody is recruited and guardians stay as they are.
bool Dialog::SetGuardian(HeroBase&, Army::Troop&, bool) {
  std::fprintf(stderr, "pending: Dialog::SetGuardian\n");
  return false;
}

std::uint32_t Dialog::RecruitMonsters(const Monster&, std::uint32_t) {
  std::fprintf(stderr, "pending: Dialog::RecruitMonsters\n");
  return 0;
}
