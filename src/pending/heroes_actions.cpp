#include <cstdio>

#include "actors/heroes.h"

// The hero's actions on map objects are not there yet: reaching an object does nothing.
void Heroes::ActOnObject(std::int32_t) { std::fprintf(stderr, "pending: Heroes::ActOnObject\n"); }

void Heroes::CastAdventureSpell(const Spell&) { std::fprintf(stderr, "pending: Heroes::CastAdventureSpell\n"); }
