/*
 * Answers world and kingdom queries with a log line and a fixed result: no hero is found, no price
 * can be paid, and spending takes nothing away.
 */
#include <algorithm>
#include <array>
#include <cstdio>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

Kingdom& World::GetKingdom(std::uint32_t) {
  std::fprintf(stderr, "pending: World::GetKingdom\n");
  // Static because a reference is returned. Every color gets this one kingdom, so a change made
  // through one shows in all.
  static Kingdom neutral;
  return neutral;
}

Heroes* World::GetHeroes(std::int32_t) {
  std::fprintf(stderr, "pending: World::GetHeroes\n");
  return nullptr;
}

std::uint8_t Kingdom::GetControl() const {
  std::fprintf(stderr, "pending: Kingdom::GetControl\n");
  return 4;
}

bool Kingdom::CanAfford(const Funds&) const {
  std::fprintf(stderr, "pending: Kingdom::CanAfford\n");
  return false;
}

void Kingdom::SpendFunds(const Funds&) { std::fprintf(stderr, "pending: Kingdom::SpendFunds\n"); }
