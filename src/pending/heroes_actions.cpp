/*
 * Logs the call and returns false for every spell; the hero stays unchanged.
 */
#include <cstdio>

#include "actors/heroes.h"

bool Heroes::CastAdventureSpell(const Spell&) {
  std::fprintf(stderr, "pending: Heroes::CastAdventureSpell\n");
  return false;
}
