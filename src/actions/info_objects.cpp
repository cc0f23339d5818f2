#include "actions/info_objects.h"

#include <algorithm>

#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "rules/game_static.h"
#include "world/events.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

Kingdom& KingdomOf(const Heroes& hero) { return world.GetKingdom(hero.GetColor()); }

}  // namespace

bool VisitObelisk(Heroes& hero, std::int32_t dst) {
  if (hero.isVisited(world.GetTiles(dst), Visit::GLOBAL)) return false;
  hero.SetVisited(dst, Visit::GLOBAL);
  Kingdom& kingdom = KingdomOf(hero);
  const std::uint16_t total = world.CountObelisks();
  // More marks than obelisks (a map changed under a saved game) still open the puzzle at most whole.
  const std::uint16_t visited = std::min(kingdom.CountVisits(MP2::OBJ_OBELISK), total);
  kingdom.GetPuzzle().Update(visited, total);
  return true;
}

bool VisitHutOfMagi(Heroes& hero, std::int32_t dst) {
  if (hero.isVisited(MP2::OBJ_HUTMAGI, Visit::GLOBAL)) return false;
  hero.SetVisited(dst, Visit::GLOBAL);
  world.RevealEyesOfMagi(hero.GetColor());
  return true;
}

void RevealFromTower(const Heroes& hero, std::int32_t dst) {
  Maps::ClearFog(dst, GameStatic::GetOverviewDistance(GameStatic::OVERVIEW_OBSERVATION_TOWER), hero.GetColor());
}

bool BuyMagellanMaps(const Heroes& hero) {
  Kingdom& kingdom = KingdomOf(hero);
  if (kingdom.GetFunds().gold < kMagellanMapsPrice) return false;
  kingdom.SpendFunds(Funds(Resource::GOLD, kMagellanMapsPrice));
  world.ClearFogOnWater(hero.GetColor());
  return true;
}

std::uint8_t BarrierColor(const Maps::Tiles& tile) { return tile.GetQuantity1(); }

void LearnTentColor(const Heroes& hero, const Maps::Tiles& tent) { KingdomOf(hero).SetVisitedTent(BarrierColor(tent)); }

bool MayPassBarrier(const Heroes& hero, const Maps::Tiles& barrier) {
  return KingdomOf(hero).isVisitedTent(BarrierColor(barrier));
}

bool GainEventResources(Kingdom& kingdom, const TileEvent& event) {
  if (event.resources.GetValidItems() == 0) return false;
  kingdom.AddFunds(event.resources);
  return true;
}

void LeaveTileEvent(Heroes& hero, std::int32_t dst) {
  const std::list<TileEvent>& events = world.GetTileEvents();
  const bool pending = std::any_of(events.begin(), events.end(), [dst](const TileEvent& event) {
    return event.GetIndex() == dst && event.colors != 0;
  });
  if (!pending && hero.GetIndex() == dst) hero.SetSaveObject(MP2::OBJ_ZERO);
}
