#include <cstdio>

#include "actors/heroes.h"
#include "dialogs/action_dialogs.h"

// Without the dialog: guardians stay as they are.
bool Dialog::SetGuardian(HeroBase&, Army::Troop&, bool) {
  std::fprintf(stderr, "pending: Dialog::SetGuardian\n");
  return false;
}
