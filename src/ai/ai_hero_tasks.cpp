/*
 * Drives a computer hero through its turn: a task is chosen, its route is walked, and this repeats
 * until the hero can or should go no further. The tasks are tried in a fixed order of priority,
 * and the first to succeed leaves its route in the hero's path, which is all the walking functions
 * look at. Targets last between passes in the hero's AIHero record, as a primary target and a list
 * of scheduled visits. The kingdom's map of objects is shared by its heroes, and a chosen object
 * is erased from it so that another hero does not plan the same visit.
 */
#include "ai/ai_hero_tasks.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <iterator>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "ai/ai_alliance.h"
#include "ai/ai_heroes.h"
#include "ai/ai_object_value.h"
#include "ai/ai_state.h"
#include "ai/ai_view.h"
#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/rand.h"
#include "gui/cursor.h"
#include "rules/army.h"
#include "rules/difficulty.h"
#include "world/ground.h"
#include "world/hero_path.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/sprite_passability.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
// No step limit for the computer's routes.
constexpr std::uint16_t kAnyLength = 0xFFFF;
// Tasks in a row that keep an unfinished route before the hero gives up for the pass.
constexpr std::uint8_t kMaxKeptRoutes = 3;
// A kept route this short counts as a kept task; a longer one may give way to a pick-up close by.
constexpr std::size_t kShortRoute = 4;
constexpr std::uint16_t kPickupRadius = 2;
constexpr std::uint16_t kMineRadius = 3;
// The scheduled list is filled while it holds at most this many.
constexpr std::size_t kPlannedVisits = 6;
// Pauses of the walks, in milliseconds.
constexpr std::uint32_t kHiddenStepPause = 10;
constexpr std::uint32_t kShownMovePause = 200;
// Levels at which a hero becomes a hunter, and stops scouting.
constexpr std::uint8_t kHunterLevel = 5;
constexpr std::uint8_t kVeteranLevel = 10;

// Rings beyond the scouting distance an exploring hero looks, by game difficulty.
constexpr std::array<std::uint8_t, 5> kExploreBonus = {0, 2, 3, 4, 6};

constexpr std::uint32_t kStuck = Heroes::WAITING | Heroes::STUPID;

// More than a test: the search works on the hero's own path, so asking about a tile also aims the
// hero at it. A caller that then rejects the tile has to compute another route or reset the path.
bool Compute(Heroes& hero, std::int32_t index) { return hero.GetPath().Compute(index, kAnyLength); }

// A hero may only aim at a tile of its own element, or at what carries it to the other one.
bool isOnOwnElement(const Heroes& hero, std::int32_t index) {
  const Maps::Tiles& tile = world.GetTiles(index);
  const bool water = tile.GetGround() == Maps::Ground::WATER;
  if (water == hero.isShipMaster()) return true;
  const std::uint8_t object = tile.GetObject();
  // Reached only when the elements differ: a sailing hero may aim at a coast tile, a hero on foot
  // at a boat, and neither at anything else across the shore.
  return hero.isShipMaster() ? object == MP2::OBJ_COAST : object == MP2::OBJ_BOAT;
}

// The element is checked first, which spares a route search and leaves the path untouched for a
// tile that is out of the question.
bool isReachable(Heroes& hero, std::int32_t index) { return isOnOwnElement(hero, index) && Compute(hero, index); }

std::map<std::int32_t, std::uint8_t>& KingdomObjects(const Heroes& hero) {
  return AIKingdom::Get(hero.GetColor()).objects;
}

// The first of the indexes worth visiting that a route reaches; it leaves the kingdom's objects.
bool TakeFirstReachable(Heroes& hero, const std::vector<std::int32_t>& indexes) {
  for (const std::int32_t index : indexes) {
    // The route search comes last and the loop stops at its first success, so the path still holds
    // the route to the object that was taken.
    if (AIHeroesWorthVisiting(hero, index) && isReachable(hero, index)) {
      KingdomObjects(hero).erase(index);
      return true;
    }
  }
  return false;
}

void PatrolTask(Heroes& hero) {
  const std::int32_t center = Maps::GetIndexFromAbsPoint(hero.GetPatrolCenter());
  const std::uint8_t square = hero.GetPatrolSquare();
  // Away from its post the hero first heads back, and looks for heroes or pickups only once it is
  // there or no route leads back. A square of 0 also skips the search for heroes.
  if (hero.GetIndex() != center && Maps::isValidAbsIndex(center) && Compute(hero, center)) return;
  if (square != 0) {
    std::vector<std::int32_t> heroes;
    Maps::FindObjectsInRadius(center, MP2::OBJ_HEROES, square, heroes);
    for (const std::int32_t index : heroes) {
      const Heroes* other = world.GetHeroes(index);
      if (other && !isAllied(other->GetColor(), hero.GetColor()) && isReachable(hero, index)) return;
    }
  }
  if (Settings::Get().ExtHeroesPatrolAllowPickup()) {
    std::vector<std::int32_t> pickups;
    AIHeroesFindPickupsNear(hero, square, pickups);
    if (TakeFirstReachable(hero, pickups)) return;
  }
  hero.SetModes(Heroes::STUPID);
}

// The hero in one of its own castles buys what it can and trades troops by its role.
void CastleTask(Heroes& hero) {
  Castle* castle = hero.inCastle();
  if (!castle || castle->GetColor() != hero.GetColor()) return;
  // Recruiting and upgrading come before the trade, so that the new troops take part in it. A hero
  // that is both hunter and scout trades as a hunter.
  castle->RecruitAllMonsters();
  hero.GetArmy().UpgradeTroops(*castle);
  if (hero.Modes(Heroes::HUNTER))
    hero.GetArmy().JoinStrongestFromArmy(castle->GetArmy());
  else if (hero.Modes(Heroes::SCOUTER))
    hero.GetArmy().KeepOnlyWeakestTroops(castle->GetArmy());
}

// The primary target; true when the hero has a route now.
bool PrimaryTargetTask(Heroes& hero, AIHero& ai) {
  const std::int32_t target = ai.primary_target;
  // The -1 that stands for no target fails this test.
  if (!Maps::isValidAbsIndex(target)) return false;
  HeroPath& path = hero.GetPath();
  if (hero.GetIndex() == target) {
    ai.primary_target = -1;
    path.Reset();
  } else if (!isOnOwnElement(hero, target)) {
    ai.primary_target = -1;
  } else {
    const Castle* castle = world.GetCastle(target);
    // The gate is taken by a friendly guest, so the hero is set to wait, though it keeps its
    // target and route.
    if (castle && castle->GetHeroPair().guest && isAllied(castle->GetColor(), hero.GetColor()))
      hero.SetModes(Heroes::WAITING);
    // A route that already ends at the target is kept rather than searched again; a target no
    // route reaches is given up.
    if (path.GetDestinationIndex() != target && !Compute(hero, target)) ai.primary_target = -1;
  }
  return path.isValid();
}

// Castles in sight, else heroes, else monsters: the first valid one reached becomes the primary target.
bool TargetInSightTask(Heroes& hero, AIHero& ai) {
  const std::uint8_t radius = hero.GetScoutingDistance();
  std::vector<std::int32_t> found;
  for (const std::uint8_t object : {MP2::OBJ_CASTLE, MP2::OBJ_HEROES, MP2::OBJ_MONSTER})
    if (Maps::FindObjectsInRadius(hero.GetIndex(), object, radius, found)) break;
  // The list holds one kind of object, because the search above stops at the first kind present.
  // With a castle in sight, heroes and monsters are not considered in this pass.
  for (const std::int32_t index : found) {
    if (AIHeroesValidTarget(hero, index) && isReachable(hero, index)) {
      ai.primary_target = index;
      return true;
    }
  }
  return false;
}

bool PickupNearTask(Heroes& hero) {
  std::vector<std::int32_t> found;
  if (!AIHeroesFindPickupsNear(hero, kPickupRadius, found)) {
    for (const std::uint8_t object : {MP2::OBJ_SAWMILL, MP2::OBJ_MINES, MP2::OBJ_ALCHEMYLAB})
      if (Maps::FindObjectsInRadius(hero.GetIndex(), object, kMineRadius, found)) break;
  }
  return TakeFirstReachable(hero, found);
}

bool ScheduledVisitTask(Heroes& hero, AIHero& ai) {
  std::list<std::int32_t>& visits = ai.scheduled_visits;
  if (visits.empty())
    AIHeroesPlanVisits(hero);
  else
    visits.remove_if([&hero](std::int32_t index) { return !AIHeroesValidObject2(hero, index); });
  // The plan runs from near to far, and this swap now and then puts the second visit first. It
  // needs two entries to work on.
  if (visits.size() > 1 && Rand::Get(1) != 0) std::iter_swap(visits.begin(), std::next(visits.begin()));
  while (!visits.empty()) {
    const std::int32_t index = visits.front();
    visits.pop_front();
    // Planning computes routes to many candidates, so the path may lead elsewhere by now and is
    // computed again for this visit. The visit has already left the list, so an unreachable one is
    // not tried again.
    if (isReachable(hero, index)) {
      KingdomObjects(hero).erase(index);
      return true;
    }
  }
  return false;
}

// Whether monsters guarding the route's first guarded tile beat the hero.
bool isRouteGuardedTooStrongly(const Heroes& hero) {
  std::int32_t guarded = -1;
  // Judges the route now in the hero's path, so Compute has to come first. A route without a
  // guarded step passes.
  if (!hero.GetPath().FindGuardedStep(guarded)) return false;
  const std::uint16_t protection = Maps::GetTileProtection(guarded);
  // Each bit of protection stands for one neighbouring tile: a value of 5 has bits 1 and 4 set, so
  // two neighbours are looked at. The 16-bit type lets the shift from 0x80 reach 0x100 and end the
  // loop; in 8 bits it would wrap to 0 and run for ever. One guard stack stronger than the hero is
  // enough, as their strengths are not added up.
  for (std::uint16_t direction = 1; direction <= 0x80; direction <<= 1) {
    if (!(protection & direction) || !Maps::isValidDirection(guarded, direction)) continue;
    Army guards;
    guards.SetFromTile(world.GetTiles(Maps::GetDirectionIndex(guarded, direction)));
    if (guards.isValid() && guards.isStrongerThan(hero.GetArmy())) return true;
  }
  return false;
}
}  // namespace

void AIHeroesTurn(Heroes* hero) {
  if (!hero) return;
  const TurnProgress progress;
  while (hero->MayStillMove() && !hero->Modes(kStuck)) {
    const std::int32_t from = hero->GetIndex();
    const std::uint16_t points = hero->GetMovePoints();
    progress.Show(TurnProgress::HERO_TASK);
    AIHeroesGetTask(*hero);
    progress.Show(TurnProgress::HERO_MOVE);
    if (Settings::Get().NoGUI())
      AIHeroesMoveHidden(*hero);
    else
      AIHeroesMoveShown(*hero);
    progress.Show(TurnProgress::HERO_MOVED);
    // A task that neither moved the hero nor cost it anything would be chosen again for ever.
    if (!hero->isFreeman() && hero->GetIndex() == from && hero->GetMovePoints() == points && !hero->GetPath().isValid())
      break;
  }
}

void AIHeroesGetTask(Heroes& hero) {
  AIHero& ai = AIHero::Get(hero);
  hero.RefreshRoute();
  CastleTask(hero);
  if (hero.Modes(Heroes::PATROL)) {
    PatrolTask(hero);
    return;
  }
  // A counter of 3 still lets the hero choose; at 4 it is set to WAITING, or to STUPID if it was
  // waiting already.
  if (ai.task_counter > kMaxKeptRoutes) {
    hero.SetModes(hero.Modes(Heroes::WAITING) ? Heroes::STUPID : Heroes::WAITING);
    return;
  }
  if (PrimaryTargetTask(hero, ai)) return;
  if (TargetInSightTask(hero, ai)) return;

  HeroPath& path = hero.GetPath();
  if (path.isValid()) {
    if (AIHeroesWorthVisiting(hero, path.GetDestinationIndex())) {
      // A worthwhile route of 4 steps is kept at once. One of 5 steps first lets PickupNearTask
      // look for something closer, and is kept further down if that finds nothing.
      if (path.size() <= kShortRoute) {
        ++ai.task_counter;
        return;
      }
    } else {
      path.Reset();
    }
  }
  if (PickupNearTask(hero)) return;
  if (path.isValid()) {
    ++ai.task_counter;
    return;
  }
  if (ScheduledVisitTask(hero, ai)) return;

  // Nothing found: the route is dropped either way, so that the hero does not walk into what it just rejected.
  path.Reset();
  // Failure goes in two stages: the first sets WAITING, and a second one while that is still set
  // turns it into STUPID.
  if (!hero.Modes(Heroes::WAITING)) {
    hero.SetModes(Heroes::WAITING);
  } else {
    hero.ResetModes(Heroes::WAITING);
    hero.SetModes(Heroes::STUPID);
  }
}

bool AIHeroesValidTarget(const Heroes& hero, std::int32_t index) {
  const Maps::Tiles& tile = world.GetTiles(index);
  switch (tile.GetObject()) {
    case MP2::OBJ_CASTLE: {
      const Castle* castle = world.GetCastle(index);
      if (!castle) return false;
      // A hunter may go to its own castle to fetch the garrison, but not to one it has visited.
      // This case has to come before the isAllied test, which also holds for equal colours and
      // would turn it away.
      if (castle->GetColor() == hero.GetColor())
        return hero.Modes(Heroes::HUNTER) && castle->GetArmy().isValid() && !hero.isVisited(tile, Visit::LOCAL);
      if (isAllied(castle->GetColor(), hero.GetColor())) return false;
      return AIHeroesWorthVisiting(hero, index);
    }
    case MP2::OBJ_HEROES: {
      const Heroes* other = world.GetHeroes(index);
      return other && !isAllied(other->GetColor(), hero.GetColor()) && AIHeroesWorthVisiting(hero, index);
    }
    case MP2::OBJ_ALCHEMYLAB:
    case MP2::OBJ_TREASURECHEST:
    case MP2::OBJ_CAMPFIRE:
    case MP2::OBJ_MINES:
    case MP2::OBJ_MONSTER:
    case MP2::OBJ_RESOURCE:
    case MP2::OBJ_SAWMILL:
    case MP2::OBJ_ARTIFACT:
      return AIHeroesWorthVisiting(hero, index);
    default:
      return false;
  }
}

void AIHeroesPlanVisits(Heroes& hero) {
  AIHero& ai = AIHero::Get(hero);
  std::map<std::int32_t, std::uint8_t>& objects = KingdomObjects(hero);
  const bool sailing = hero.isShipMaster();
  std::vector<IndexDistance> candidates;
  for (const auto& [index, object] : objects) {
    const Maps::Tiles& tile = world.GetTiles(index);
    const bool water = tile.GetGround() == Maps::Ground::WATER;
    if (water != sailing) continue;
    if (sailing && object == MP2::OBJ_COAST && hero.isVisited(tile, Visit::LOCAL)) continue;
    candidates.push_back({index, Maps::GetStepDistance(hero.GetIndex(), index)});
  }
  // Equal distances keep the map's order, which is by rising index, so the same objects give the
  // same plan.
  std::stable_sort(candidates.begin(), candidates.end(), IndexDistance::Shortest);

  for (const IndexDistance& candidate : candidates) {
    // Tested before adding: with 6 visits in the list a seventh still goes in, and then the loop
    // ends.
    if (ai.scheduled_visits.size() > kPlannedVisits) break;
    if (!AIHeroesWorthVisiting(hero, candidate.index) || !Compute(hero, candidate.index)) continue;
    if (isRouteGuardedTooStrongly(hero)) continue;
    ai.scheduled_visits.push_back(candidate.index);
    // Takes the object away from the kingdom's other heroes. The loop runs over the copied
    // candidates, so erasing from the map does not disturb it.
    objects.erase(candidate.index);
  }
  if (ai.scheduled_visits.empty()) AIHeroesExplore(hero);
}

void AIHeroesExplore(Heroes& hero) {
  const std::uint8_t difficulty = Settings::Get().GameDifficulty();
  const std::uint8_t bonus = difficulty < kExploreBonus.size() ? kExploreBonus[difficulty] : 0;
  // With a scouting distance of 4 at difficulty 2, the bonus is 3 and the distance 7, so 8 rings
  // are searched. A difficulty beyond the table adds nothing.
  const auto distance = static_cast<std::uint8_t>(hero.GetScoutingDistance() + bonus);
  const auto rings = static_cast<std::uint8_t>(distance + 1);
  const Point& center = hero.GetCenter();
  const auto colors = static_cast<std::uint8_t>(hero.GetColor());
  for (int ring = 1; ring <= rings; ++ring) {
    for (int y = center.y - ring; y <= center.y + ring; ++y) {
      for (int x = center.x - ring; x <= center.x + ring; ++x) {
        // Skips the inside of the square, which the smaller rings have covered. Ring 2 spans 25
        // tiles, of which the inner 9 are skipped and 16 looked at.
        if (y > center.y - ring && y < center.y + ring && x > center.x - ring && x < center.x + ring) continue;
        if (!Maps::isValidAbsPoint(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y))) continue;
        const std::int32_t index =
            Maps::GetIndexFromAbsPoint(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
        const Maps::Tiles& tile = world.GetTiles(index);
        if (!tile.isFog(colors) || !tile.isPassable(&hero, Maps::kNoSide, true) || !Compute(hero, index)) continue;
        AIHero::Get(hero).scheduled_visits.push_back(index);
        return;
      }
    }
  }
  const std::uint8_t under = hero.GetSaveObject();
  // With no fogged tile in reach, the hero acts on the stonelith or whirlpool it stands on, if
  // there is one.
  if (under == MP2::OBJ_STONELITHS || under == MP2::OBJ_WHIRLPOOL) AIHeroesAction(hero, hero.GetIndex());
}

bool AIHeroesFindPickupsNear(const Heroes& hero, std::uint16_t radius, std::vector<std::int32_t>& out) {
  for (const std::uint8_t object : {MP2::OBJ_ARTIFACT, MP2::OBJ_RESOURCE, MP2::OBJ_CAMPFIRE, MP2::OBJ_TREASURECHEST})
    if (Maps::FindObjectsInRadius(hero.GetIndex(), object, radius, out)) return true;
  return false;
}

void AIHeroesMoveHidden(Heroes& hero) {
  if (!hero.GetPath().isValid()) return;
  hero.SetMoving(true);
  // The loop relies on MoveAlongPath to clear the moving flag when the walk is over; a hero lost
  // on the way ends it too.
  while (!hero.isFreeman() && hero.isMoving()) {
    hero.MoveAlongPath(true);
    SDL_Delay(kHiddenStepPause);
  }
}

void AIHeroesMoveShown(Heroes& hero) {
  if (!hero.GetPath().isValid()) return;
  const Settings& conf = Settings::Get();
  const std::uint8_t speed = conf.AIMoveSpeed();
  // Walks the player can see are paced and drawn; the developer aids show every walk.
  const auto paced = [&hero, &conf] {
    return Settings::isDeveloperMode() || hero.isVisibleToColor(conf.CurrentColor());
  };
  Cursor& cursor = Cursor::Get();
  Display& display = Display::Get();
  // Callers hide the cursor before they move or draw anything, and it returns here just before the
  // flip.
  const auto show_map = [&] {
    RedrawMapView();
    cursor.Show();
    display.Flip();
  };

  hero.SetMoving(true);
  cursor.Hide();
  if (speed != 0 && hero.isVisibleToColor(conf.CurrentColor())) {
    CenterViewOn(hero);
    show_map();
  }
  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents() && !hero.isFreeman() && hero.isMoving()) {
    // Asked anew on each round, since the hero may walk into or out of the player's sight. A speed
    // of 0 turns off pacing and step-by-step drawing even for a hero in view.
    if (speed != 0 && paced()) {
      if (AIStepDue()) {
        cursor.Hide();
        hero.MoveAlongPath(false);
        CenterViewOn(hero);
        show_map();
      }
    } else {
      hero.MoveAlongPath(true);
      // No watch paces these steps: the next one is due at once, so the loop must not rest.
      le.WakeWithin(0);
    }
    // Runs beside the steps, so the map stays animated while a paced step is not yet due.
    if (MapAnimationDue()) {
      Maps::IncreaseAnimationTick();
      cursor.Hide();
      show_map();
    }
  }
  if (speed != 0 && !hero.isFreeman() && paced()) SDL_Delay(kShownMovePause);
}

void AIHeroesLevelUp(Heroes& hero) {
  // From level 5 to 9 a scout carries both roles, and the troop trades treat it as a hunter
  // because they ask for that role first. At level 10 only the scouting ends.
  if (hero.GetLevel() >= kHunterLevel) hero.SetModes(Heroes::HUNTER);
  if (hero.GetLevel() >= kVeteranLevel) hero.ResetModes(Heroes::SCOUTER);
}
