/*
 * Carries computer heroes between land and sea and through teleporting objects. Each handler
 * settles whether the move can happen, changes the hero's place, then drops the path and has the
 * new position processed. Boarding and landing also clear the scheduled visits, while the two
 * teleports keep them.
 */
#include <vector>

#include "actions/fights.h"
#include "actions/movement.h"
#include "actors/heroes.h"
#include "ai/ai_object_actions.h"
#include "ai/ai_state.h"
#include "engine/rand.h"
#include "world/hero_path.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

// Coasts this close to a boarding hero are marked, so that it does not land again at once.
constexpr std::uint16_t kCoastMarkRadius = 4;

// After a change of element or place the old plan no longer fits; the primary target stays.
void ArriveElsewhere(Heroes& hero) {
  AIHero::Get(hero).scheduled_visits.clear();
  hero.GetPath().Reset();
  hero.ProcessNewPosition();
}

}  // namespace

void AIActOnCoast(Heroes& hero, std::uint8_t, std::int32_t dst) {
  // If the landing fails, the hero's plan and path are left untouched.
  if (!LandFromBoat(hero, dst)) return;
  ArriveElsewhere(hero);
}

void AIActOnBoat(Heroes& hero, std::uint8_t, std::int32_t dst) {
  if (hero.isShipMaster()) return;
  std::vector<std::int32_t> coasts;
  // Searched before BoardBoat, while the hero's index is still the place it boards from.
  Maps::FindObjectsInRadius(hero.GetIndex(), MP2::OBJ_COAST, kCoastMarkRadius, coasts);
  for (const std::int32_t coast : coasts) hero.SetVisited(coast, Visit::LOCAL);
  hero.SetVisited(hero.GetIndex(), Visit::LOCAL);
  BoardBoat(hero, dst);
  ArriveElsewhere(hero);
}

void AIActOnStoneLiths(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  const std::int32_t exit = world.GetTeleportExit(dst, hero.isShipMaster());
  // The step is paid for even when there is no other exit and the hero stays.
  hero.SpendStepMovePoints();
  if (exit == dst) return;
  if (world.GetTiles(exit).GetObject() == MP2::OBJ_HEROES && world.GetHeroes(exit)) {
    AIHeroesFightHero(hero, object, exit);
    // The jump needs a living hero and an empty exit. A lost fight ends it, and so does a hero
    // still standing there, as after a meeting of friends.
    if (hero.isFreeman() || world.GetTiles(exit).GetObject() == MP2::OBJ_HEROES) return;
  }
  hero.JumpToIndex(exit, MP2::OBJ_STONELITHS, MP2::OBJ_STONELITHS);
  hero.GetPath().Reset();
  hero.ProcessNewPosition();
}

void AIActOnWhirlpool(Heroes& hero, std::uint8_t, std::int32_t dst) {
  const std::int32_t exit = world.GetWhirlpoolExit(dst);
  hero.SpendStepMovePoints();
  if (exit == dst) return;
  hero.JumpToIndex(exit, MP2::OBJ_WHIRLPOOL, MP2::OBJ_WHIRLPOOL);
  const bool engulfed = Rand::Get(1) != 0;
  // The victim is looked up in either case, but troops are lost only when the draw is non-zero and
  // a victim was found.
  if (Army::Troop* troop = WhirlpoolVictim(hero.GetArmy()); engulfed && troop) ApplyWhirlpoolLoss(*troop);
  hero.GetPath().Reset();
  hero.ProcessNewPosition();
}
