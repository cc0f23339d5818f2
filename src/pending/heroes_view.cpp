#include <cstdio>

#include "interface/hero_view.h"

// Without the adventure screen there is no view: no tile is visible and nothing is drawn.
Rect Interface::HeroViewArea() {
  std::fprintf(stderr, "pending: Interface::HeroViewArea\n");
  return Rect();
}

Rect Interface::HeroViewTiles() {
  std::fprintf(stderr, "pending: Interface::HeroViewTiles\n");
  return Rect();
}

void Interface::ShowHeroAtWork(const Heroes&) { std::fprintf(stderr, "pending: Interface::ShowHeroAtWork\n"); }

bool Interface::HeroFadeStepDue() {
  std::fprintf(stderr, "pending: Interface::HeroFadeStepDue\n");
  return true;
}

void Interface::HeroViewBeginFrame() { std::fprintf(stderr, "pending: Interface::HeroViewBeginFrame\n"); }

void Interface::HeroViewEndFrame() { std::fprintf(stderr, "pending: Interface::HeroViewEndFrame\n"); }
