// Calls of castles and kingdoms into the world, the map and the heroes, until those land.
#include <cstdio>

#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "actors/recruit_pair.h"
#include "world/maps.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
}  // namespace

std::uint16_t World::CountCapturedMines(std::uint32_t, std::uint32_t) const {
  Pending("World::CountCapturedMines");
  return 0;
}

CastleHeroPair World::GetCastleHeroes(const Castle&) const {
  Pending("World::GetCastleHeroes");
  return {};
}

Kingdom& World::GetCurrentKingdom() {
  Pending("World::GetCurrentKingdom");
  return GetKingdom(0);
}

Heroes* World::GetRandomFreeman(std::uint8_t) const {
  Pending("World::GetRandomFreeman");
  return nullptr;
}

void World::ReleaseCapturedObjects(std::uint32_t) { Pending("World::ReleaseCapturedObjects"); }

void World::UpdateRecruits(RecruitPair&) const { Pending("World::UpdateRecruits"); }
