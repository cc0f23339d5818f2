#include <cstdio>

#include "actors/heroes.h"

void Heroes::CastAdventureSpell(const Spell&) { std::fprintf(stderr, "pending: Heroes::CastAdventureSpell\n"); }
