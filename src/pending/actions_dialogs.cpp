#include <cstdio>

#include "actors/heroes.h"
#include "dialogs/action_dialogs.h"
#include "town/recruit_dialog.h"

// Without the dialogs: nobody is recruited, guardians stay as they are and heroes meet without
// exchanging anything.
bool Dialog::SetGuardian(HeroBase&, Army::Troop&, bool) {
  std::fprintf(stderr, "pending: Dialog::SetGuardian\n");
  return false;
}

std::uint32_t Dialog::RecruitMonsters(const Monster&, std::uint32_t) {
  std::fprintf(stderr, "pending: Dialog::RecruitMonsters\n");
  return 0;
}

void Heroes::MeetingDialog(Heroes&) { std::fprintf(stderr, "pending: Heroes::MeetingDialog\n"); }
