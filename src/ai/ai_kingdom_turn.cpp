/*
 * Plays the turn of one computer kingdom on top of two stores that outlive it, AIKingdom by colour
 * and AIHero by hero. The turn rebuilds the table of wanted map objects, settles on a capital,
 * runs the castles, hires and hands out roles, then moves the heroes in two passes. That table is
 * shared by the whole kingdom: when the moves are over, heroes take indexes out of it into their
 * own visit lists, so each entry goes to a single hero. The order of the steps matters, since
 * later ones read marks and targets left by earlier ones.
 */
#include "ai/ai_kingdom_turn.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "ai/ai_castle_turn.h"
#include "ai/ai_hero_tasks.h"
#include "ai/ai_heroes.h"
#include "ai/ai_kingdom.h"
#include "ai/ai_state.h"
#include "ai/ai_turn.h"
#include "ai/ai_view.h"
#include "config/settings.h"
#include "resources/agg.h"
#include "resources/mus.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
// Heroes a capital keeps in the field before it stops hiring scouts, by map width.
std::size_t ScoutLimit(std::uint16_t width) {
  if (width > 143) return 4;
  if (width >= 108) return 2;
  return 3;
}

constexpr std::uint32_t kRoles = Heroes::HUNTER | Heroes::SCOUTER;
// Cleared before each of the two hero passes; a mark left after the second makes
// AIHeroesScheduleAtTurnEnd reset the hero's plan.
constexpr std::uint32_t kStuck = Heroes::WAITING | Heroes::STUPID;

bool AnyHas(const std::vector<Heroes*>& heroes, std::uint32_t bits) {
  return std::any_of(heroes.begin(), heroes.end(), [bits](const Heroes* hero) { return hero->Modes(bits); });
}

// Compares pointers and does not look inside the hero, so it can be asked about one that has
// already been lost.
bool InKingdom(const Kingdom& kingdom, const Heroes* hero) {
  const std::vector<Heroes*>& heroes = kingdom.GetHeroes();
  return std::find(heroes.begin(), heroes.end(), hero) != heroes.end();
}

// The capital a kingdom keeps across turns; a loaded game brings its flag on the castle, not the table.
void ChooseCapital(const Kingdom& kingdom, AIKingdom& ai) {
  if (ai.capital) return;
  const std::vector<Castle*>& castles = kingdom.GetCastles();
  if (castles.empty()) return;
  // A flagged castle comes first, then the first that passes PredicateIsCastle, then simply the
  // first in the list. With three unflagged holdings of which only the second passes, the second
  // becomes the capital.
  auto it =
      std::find_if(castles.begin(), castles.end(), [](const Castle* castle) { return castle->Modes(Castle::CAPITAL); });
  if (it == castles.end()) it = std::find_if(castles.begin(), castles.end(), Castle::PredicateIsCastle);
  ai.capital = it != castles.end() ? *it : castles.front();
  ai.capital->SetModes(Castle::CAPITAL);
}

// The better of the tavern's two heroes, the first on a tie.
Heroes* BetterRecruit(Kingdom& kingdom) {
  RecruitPair& pair = kingdom.GetTavernRecruits();
  Heroes* first = pair.GetFirstHero();
  Heroes* second = pair.GetSecondHero();
  if (first && second) return second->GetLevel() > first->GetLevel() ? second : first;
  // Null when neither place in the tavern holds a hero.
  return first ? first : second;
}

void HireAndRecall(Kingdom& kingdom, Castle& capital) {
  const std::vector<Heroes*>& heroes = kingdom.GetHeroes();
  const bool has_guest = capital.GetHeroPair().guest != nullptr;
  if (capital.isCastle()) {
    std::uint32_t mask = 0;
    // A kingdom without heroes hires one for both roles. Otherwise a scout is hired while the
    // guest place is free and the heroes are fewer than the map's limit; failing that, only when
    // nobody scouts, even if a guest is present.
    if (heroes.empty())
      mask = kRoles;
    else if (!has_guest && heroes.size() < ScoutLimit(world.w()))
      mask = Heroes::SCOUTER;
    else if (!AnyHas(heroes, Heroes::SCOUTER))
      mask = Heroes::SCOUTER;
    if (mask && heroes.size() < Kingdom::GetHeroLimit()) {
      // RecruitHero may return null, and then no role is set.
      if (Heroes* hired = capital.RecruitHero(BetterRecruit(kingdom))) hired->SetModes(mask);
    }
  }

  // Read again, because the hire above may have filled the guest place.
  const bool guest_now = capital.GetHeroPair().guest != nullptr;
  if (!heroes.empty() && !AnyHas(heroes, Heroes::HUNTER)) {
    // Without a hunter, the first hero not on patrol is promoted, provided nobody is the capital's
    // guest.
    const auto free =
        std::find_if(heroes.begin(), heroes.end(), [](const Heroes* h) { return !h->Modes(Heroes::PATROL); });
    if (free != heroes.end() && !guest_now) AIHeroesSetHunterTarget(*free, capital.GetIndex());
  } else if (AnyHas(heroes, Heroes::HUNTER)) {
    // Once a month a hunter is called back to the capital.
    const std::uint16_t day = world.GetDay();
    const std::uint16_t week = world.GetWeek();
    if (day % 7 == 1 && day > 1 && week % 4 == 1 && !guest_now) {
      const auto hunter =
          std::find_if(heroes.begin(), heroes.end(), [](const Heroes* h) { return h->Modes(Heroes::HUNTER); });
      // This branch is entered only when a hunter exists, so the search always finds one. A hunter
      // that already has a primary target keeps it and is not turned round.
      AIHeroesSetHunterTarget(*hunter, capital.GetIndex());
    }
  }
}

// The first hero with no role and no patrol duty gets both roles and later ones only scout: three
// such heroes become hunter and scout, scout, scout. An existing hunter does not change this.
void GiveRoles(const std::vector<Heroes*>& heroes) {
  const bool any_without =
      std::any_of(heroes.begin(), heroes.end(), [](const Heroes* hero) { return !hero->Modes(kRoles); });
  if (!any_without) return;
  bool first = true;
  for (Heroes* hero : heroes) {
    if (hero->Modes(kRoles | Heroes::PATROL)) continue;
    hero->SetModes(first ? kRoles : Heroes::SCOUTER);
    first = false;
  }
}

// A hero lost during a pass leaves the kingdom's list: walk a copy and skip the lost.
void ForEachHero(const Kingdom& kingdom, void (*step)(Heroes*)) {
  std::vector<Heroes*> heroes = kingdom.GetHeroes();
  for (Heroes* hero : heroes)
    if (InKingdom(kingdom, hero)) step(hero);
}

void ClearStuck(Heroes* hero) { hero->ResetModes(kStuck); }
}  // namespace

void AIReset() { AIResetTables(); }

void AIKingdomTurn(Kingdom& kingdom) {
  const std::uint8_t color = kingdom.GetColor();
  if (kingdom.HasLost() || color == 0) {
    kingdom.DefeatActions();
    return;
  }
  if (!Settings::Get().MusicMIDI()) AGG::PlayMusic(MUS::TRACK28, true);
  const TurnProgress progress;
  progress.Show(TurnProgress::TURN_START);

  AIKingdom& ai = AIKingdom::Get(color);
  // Without this, last turn's entries would remain, as the scan only adds and emplace does not
  // overwrite an index already present.
  ai.objects.clear();
  AIKingdomScanObjects(color, ai.objects);
  ChooseCapital(kingdom, ai);
  progress.Show(TurnProgress::OBJECTS_SCANNED);

  // A copy, so the loop stays valid if a castle's turn changes the kingdom's list.
  const std::vector<Castle*> castles = kingdom.GetCastles();
  for (Castle* castle : castles) AICastleTurn(castle);
  if (kingdom.GetCastles().empty()) ForEachHero(kingdom, AIHeroesTargetNearestCastle);
  // The capital is still null when the kingdom had no castle to choose from.
  if (ai.capital) HireAndRecall(kingdom, *ai.capital);

  ForEachHero(kingdom, ClearStuck);
  GiveRoles(kingdom.GetHeroes());
  progress.Show(TurnProgress::CASTLES_DONE);

  ForEachHero(kingdom, AIHeroesTurn);
  // Heroes stuck in the first pass get another try after the others have moved. Marks set in the
  // second pass must stay, because the scheduling step reads them.
  ForEachHero(kingdom, ClearStuck);
  ForEachHero(kingdom, AIHeroesTurn);
  ForEachHero(kingdom, AIHeroesScheduleAtTurnEnd);
  progress.Show(TurnProgress::TURN_END);
}

void AIKingdomScanObjects(std::uint8_t color, std::map<std::int32_t, std::uint8_t>& objects) {
  const Kingdom& kingdom = world.GetKingdom(color);
  const Settings& conf = Settings::Get();
  for (const Maps::Tiles& tile : world.GetAllTiles()) {
    if (tile.isFog(color)) continue;
    const std::uint8_t object = tile.GetObject();
    const std::int32_t index = tile.GetIndex();
    if (!MP2::isLandActionObject(object) && !MP2::isWaterActionObject(object) && object != MP2::OBJ_HEROES) continue;
    if (MP2::isPickupObject(object) && !tile.HasQuantity()) continue;
    if (MP2::isCaptureObject(object) && conf.isUnion(color, static_cast<std::uint8_t>(world.GetCaptureColor(index))))
      continue;
    if (object == MP2::OBJ_HEROES) {
      const Heroes* hero = world.GetHeroes(index);
      // Only heroes of the kingdom's own colour are left out; friend or foe is not decided here.
      if (hero && hero->GetColor() == color) continue;
    }
    if ((object == MP2::OBJ_MAGELLANMAPS || object == MP2::OBJ_OBSERVATIONTOWER) && kingdom.isVisited(tile)) continue;
    objects.emplace(index, object);
  }
}

void AIHeroesTargetNearestCastle(Heroes* hero) {
  if (!hero) return;
  AIHero& ai = AIHero::Get(*hero);
  // A negative primary_target means that none is set.
  if (ai.primary_target >= 0) return;
  std::vector<IndexDistance> castles;
  world.GetObjectDistances(hero->GetIndex(), MP2::OBJ_CASTLE, castles, false);
  // The stable sort keeps equally distant castles in the order found. If castles lie at distances
  // 5, 8 and 12 and the first is too strong, the one at 8 is tried next; when none can be beaten
  // the target stays unset.
  std::stable_sort(castles.begin(), castles.end(), IndexDistance::Shortest);
  for (const IndexDistance& place : castles) {
    const Castle* castle = world.GetCastle(place.index);
    if (castle && hero->GetArmy().isStrongerThan(castle->GetArmy())) {
      ai.primary_target = place.index;
      return;
    }
  }
}

void AIHeroesSetHunterTarget(Heroes* hero, std::int32_t index) {
  if (!hero) return;
  hero->SetModes(Heroes::HUNTER);
  AIHero& ai = AIHero::Get(*hero);
  // The role is given in any case, but the index only fills an empty target: -1 becomes index,
  // while 412 stays 412.
  if (ai.primary_target < 0) ai.primary_target = index;
}

void AIHeroesScheduleAtTurnEnd(Heroes* hero) {
  if (!hero) return;
  AIHero& ai = AIHero::Get(*hero);
  if (hero->Modes(kStuck)) {
    ai.Reset();
    hero->ResetModes(kStuck);
  }
  // Taking one index never makes another acceptable, so a single pass in index order takes what a search from the
  // start after every hit would.
  std::map<std::int32_t, std::uint8_t>& objects = AIKingdom::Get(hero->GetColor()).objects;
  for (auto it = objects.begin(); it != objects.end();) {
    if (AIHeroesMayScheduleVisit(it->first, *hero)) {
      // Adding at the front reverses the order: accepted indexes 10, 25 and 40 end up as 40, 25,
      // 10 ahead of older visits. Erasing the entry keeps heroes scheduled later from taking it
      // too.
      ai.scheduled_visits.push_front(it->first);
      it = objects.erase(it);
    } else {
      ++it;
    }
  }
}

bool AIHeroesMayScheduleVisit(std::int32_t index, const Heroes& hero) {
  if (!AIHeroesValidTarget(hero, index)) return false;
  for (const Heroes* other : world.GetKingdom(hero.GetColor()).GetHeroes()) {
    const std::list<std::int32_t>& visits = AIHero::Get(*other).scheduled_visits;
    if (std::find(visits.begin(), visits.end(), index) != visits.end()) return false;
  }
  // Covers a hero that is not in its kingdom's list, which the loop above would miss.
  const std::list<std::int32_t>& own = AIHero::Get(hero).scheduled_visits;
  return std::find(own.begin(), own.end(), index) == own.end();
}

std::string AIHeroesString(const Heroes& hero) {
  const AIHero& ai = AIHero::Get(hero);
  std::string text = "ai primary target: " + std::to_string(ai.primary_target) + "\n";
  text += "ai sheduled visit: ";
  for (const std::int32_t index : ai.scheduled_visits) {
    // A scheduled index outside the map is printed with OBJ_ZERO instead of being used to fetch a
    // tile.
    const std::uint8_t object =
        Maps::isValidAbsIndex(index) ? world.GetTiles(index).GetObject() : std::uint8_t{MP2::OBJ_ZERO};
    text += std::to_string(index) + "(" + MP2::String(object) + "), ";
  }
  return text + "\n";
}

// Nothing to record: ChooseCapital searches the castles at the next turn if no capital is set.
void AIKingdomCastleAdded(const Castle&) {}

void AIKingdomCastleRemoved(const Castle& castle) {
  // The record is found by the castle's colour, so this must be called while the castle still
  // carries the colour of the kingdom losing it.
  AIKingdom& ai = AIKingdom::Get(castle.GetColor());
  if (ai.capital != &castle) return;
  // The flag goes together with the pointer; ChooseCapital looks for the flag first and would
  // otherwise pick this castle again should it come back.
  ai.capital->ResetModes(Castle::CAPITAL);
  ai.capital = nullptr;
}

void AIKingdomHeroAdded(Heroes&) {}

void AIKingdomHeroRemoved(const Heroes&) {}
