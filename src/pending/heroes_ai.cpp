/*
 * Logs both calls: a level-up leaves the hero unchanged, and the hero's text is empty.
 */
#include <cstdio>

#include "ai/ai_heroes.h"

void AIHeroesLevelUp(Heroes&) { std::fprintf(stderr, "pending: AIHeroesLevelUp\n"); }

std::string AIHeroesString(const Heroes&) {
  std::fprintf(stderr, "pending: AIHeroesString\n");
  return {};
}
