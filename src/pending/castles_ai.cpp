/*
 * Handles the computer's castle events. Most do nothing, but removal clears the CAPITAL mode, and
 * before a battle the castle's garrison reinforces a hero who is present.
 */
#include <cstdio>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "ai/ai_kingdom.h"
#include "world/world.h"

void AICastleAdd(const Castle&) {}

void AICastleRemove(Castle& castle) {
  std::fprintf(stderr, "pending: AICastleRemove\n");
  castle.ResetModes(Castle::CAPITAL);
}

void AIHeroesRemove(const Heroes&) {}

void AICastleBeforeBattle(Castle& castle) {
  std::fprintf(stderr, "pending: AICastleBeforeBattle\n");
  const CastleHeroPair heroes = castle.GetHeroPair();
  // The guardian goes before the guest; with both present, only the guardian's army is reinforced.
  Heroes* hero = heroes.guardian ? heroes.guardian : heroes.guest;
  if (hero && castle.GetArmy().isValid()) hero->GetArmy().JoinStrongestFromArmy(castle.GetArmy());
}

void AICastleAfterBattle(Castle&, bool) {}
