#include <cstdio>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "world/world.h"

// The world's tables are not there yet: no castle stands anywhere and no hero is found by id.
Castle* World::GetCastle(std::int32_t) const {
  std::fprintf(stderr, "pending: World::GetCastle\n");
  return nullptr;
}

Heroes* World::GetHeroesByID(std::int32_t) const {
  std::fprintf(stderr, "pending: World::GetHeroesByID\n");
  return nullptr;
}
