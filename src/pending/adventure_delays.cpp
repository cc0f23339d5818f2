#include <cstdio>

#include "interface/hero_view.h"

// Without the animation delays every fade step is due at once.
bool Interface::HeroFadeStepDue() {
  std::fprintf(stderr, "pending: Interface::HeroFadeStepDue\n");
  return true;
}
