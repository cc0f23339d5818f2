#include <cstdio>

#include "actors/heroes.h"
#include "dialogs/action_dialogs.h"

// Without the dialogs: the gold is kept and guardians stay as they are.
bool Dialog::GoldOrExperience(const std::string&, const std::string&, std::uint16_t, std::uint16_t) {
  std::fprintf(stderr, "pending: Dialog::GoldOrExperience\n");
  return true;
}

bool Dialog::SetGuardian(Heroes&, Army::Troop&, bool) {
  std::fprintf(stderr, "pending: Dialog::SetGuardian\n");
  return false;
}
