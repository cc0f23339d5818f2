#include <cstdio>

#include "ai/ai_heroes.h"

// Computer heroes do nothing at the objects they reach until they have actions of their own.
void AIHeroesAction(Heroes&, std::int32_t) { std::fprintf(stderr, "pending: AIHeroesAction\n"); }
