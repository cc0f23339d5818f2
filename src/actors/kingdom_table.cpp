/*
 * Runs the kingdoms through setup and the day, week and month cycle, and answers who is still
 * playing. Setup has an order: Init clears the slots and starts the players' kingdoms,
 * AssignCastles and AssignHeroes fill their lists, and PlaceStartingHeroes then needs those
 * castles. The table's cycle calls reach only kingdoms with INGAME set, so a defeated one drops
 * out of later calls.
 */
#include <algorithm>
#include <cstdint>

#include "actors/castle.h"
#include "actors/hero_table.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "rules/color.h"
#include "rules/funds.h"
#include "rules/payments.h"
#include "rules/players.h"
#include "rules/race.h"
#include "world/conditions.h"
#include "world/events.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
// Mine incomes are paid in this order.
constexpr Resource::resource_t kMineResources[] = {Resource::WOOD,   Resource::ORE,     Resource::MERCURY,
                                                   Resource::SULFUR, Resource::CRYSTAL, Resource::GEMS,
                                                   Resource::GOLD};

// The scenario's win codes that may end the game before the other kingdoms are beaten, in the order asked.
constexpr std::uint16_t kEarlyWins[] = {Maps::WINS_GOLD, Maps::WINS_ARTIFACT};

bool isAfterFirstDay() { return world.GetDay() > 1; }

// The developer's weekly allowance for a human kingdom.
Funds DeveloperAllowance() { return Funds(20, 20, 10, 10, 10, 10, 5000); }
}  // namespace

void Kingdom::BeginDay() {
  Settings::Get().SetTurnColor(color_);
  // Tested before the count drops, so the day that brings it from 1 to 0 is still played and the
  // next start of a day ends the kingdom, unless AddCastle has reset the count.
  if (HasLost() || lost_town_days_ == 0) {
    DefeatActions();
    return;
  }
  ResetModes(HEROESIDENTIFIED);
  if (castles_.empty()) --lost_town_days_;

  // On day 1 the kingdom lives on its starting resources; dated events below are paid even then.
  if (isAfterFirstDay()) {
    for (Castle* castle : castles_) castle->BeginDay();
    for (Heroes* hero : heroes_) hero->BeginDay();
    // Mine income is a plain addition: it is never negative.
    for (const Resource::resource_t resource : kMineResources)
      resource_ += Profits::FromMine(resource) * world.CountCapturedMines(resource, GetColor());
    for (const Castle* castle : castles_) {
      resource_ += Profits::FromBuilding(castle->isCastle() ? BUILD_CASTLE : BUILD_TENT, castle->GetRace());
      if (castle->isBuild(BUILD_STATUE)) resource_ += Profits::FromBuilding(BUILD_STATUE, castle->GetRace());
      // BUILD_SPEC adds to the daily income here for the Warlock race alone.
      if (castle->GetRace() == Race::WARLOCK && castle->isBuild(BUILD_SPEC))
        resource_ += Profits::FromBuilding(BUILD_SPEC, castle->GetRace());
    }
  }

  // AddFunds clamps, so an event of -1000 gold against 300 leaves 0.
  for (const DatedEvent& event : world.GetDatedEventsToday(GetColor())) AddFunds(event.resources);
  RemoveVisits(&IndexObject::isDayLife);
}

void Kingdom::BeginWeek() {
  if (isAfterFirstDay()) {
    for (Castle* castle : castles_) castle->BeginWeek();
    for (Heroes* hero : heroes_) hero->BeginWeek();
    if (Settings::isDeveloperMode() && (GetControl() & Game::CONTROL_HUMAN)) AddFunds(DeveloperAllowance());
  }
  RemoveVisits(&IndexObject::isWeekLife);
  // Outside the day test, so a call on day 1 fills the taverns too.
  UpdateTavernRecruits();
}

void Kingdom::BeginMonth() {
  if (isAfterFirstDay()) {
    for (Castle* castle : castles_) castle->BeginMonth();
    for (Heroes* hero : heroes_) hero->BeginMonth();
  }
  RemoveVisits(&IndexObject::isMonthLife);
}

void Kingdom::PlaceStartingHero() {
  if (!Modes(INGAME) || castles_.empty()) return;
  Castle* castle = castles_.front();
  // The first real castle wins over towns listed before it; with none, the first town stays
  // chosen.
  for (Castle* candidate : castles_)
    if (candidate->isCastle()) {
      castle = candidate;
      break;
    }

  const Point& center = castle->GetCenter();
  const std::int16_t below = static_cast<std::int16_t>(center.y + 1);
  if (Maps::isValidAbsPoint(center.x, below)) {
    const std::int32_t index = Maps::GetIndexFromAbsPoint(center.x, below);
    Heroes* hero = world.GetTiles(index).GetObject() == MP2::OBJ_HEROES ? world.GetHeroes(index) : nullptr;
    if (hero && hero->GetColor() == GetColor()) {
      // Read before the hero is freed and set again after Recruit, so that patrol outlasts the
      // change; its centre becomes the castle's.
      const bool patrol = hero->Modes(Heroes::PATROL);
      // Even if this empties heroes_, the castle still listed keeps HasLost false, so no defeat is
      // set off.
      hero->SetFreeman(Heroes::FREEMAN_DISMISS);
      hero->Recruit(*castle);
      if (patrol) {
        hero->SetModes(Heroes::PATROL);
        hero->SetPatrolCenter(center);
      }
      return;
    }
  }

  // No payment is asked for, but the hero limit still applies.
  if (Settings::Get().MapsStartWithHero() && MayRecruitHero(false, 0)) {
    Heroes* hero = world.GetRandomFreeman(castle->GetRace());
    if (hero) hero->Recruit(*castle);
  }
}

Kingdom& KingdomTable::GetKingdom(std::uint8_t color) { return kingdoms_[Color::GetIndex(color)]; }

const Kingdom& KingdomTable::GetKingdom(std::uint8_t color) const { return kingdoms_[Color::GetIndex(color)]; }

void KingdomTable::Init() {
  Clear();
  const std::uint8_t colors = Settings::Get().GetPlayers().GetColors(255, false);
  // Slots of colours not in the game stay cleared, without INGAME.
  for (const Color::color_t color : Colors(colors)) GetKingdom(color).Init(color);
}

void KingdomTable::Clear() {
  for (Kingdom& kingdom : kingdoms_) kingdom.Clear();
}

// Neutral castles, with colour 0, join no kingdom. Must follow Init, which empties the lists.
void KingdomTable::AssignCastles(const CastleList& castles) {
  for (const auto& castle : castles)
    if (castle->GetColor()) GetKingdom(static_cast<std::uint8_t>(castle->GetColor())).AddCastle(castle.get());
}

void KingdomTable::AssignHeroes(const HeroTable& heroes) {
  for (const auto& hero : heroes)
    if (hero->GetColor()) GetKingdom(static_cast<std::uint8_t>(hero->GetColor())).AddHero(hero.get());
}

void KingdomTable::PlaceStartingHeroes() {
  for (Kingdom& kingdom : kingdoms_)
    if (kingdom.Modes(Kingdom::INGAME)) kingdom.PlaceStartingHero();
}

void KingdomTable::BeginDay() {
  for (Kingdom& kingdom : kingdoms_)
    if (kingdom.Modes(Kingdom::INGAME)) kingdom.BeginDay();
}

void KingdomTable::BeginWeek() {
  for (Kingdom& kingdom : kingdoms_)
    if (kingdom.Modes(Kingdom::INGAME)) kingdom.BeginWeek();
}

void KingdomTable::BeginMonth() {
  for (Kingdom& kingdom : kingdoms_)
    if (kingdom.Modes(Kingdom::INGAME)) kingdom.BeginMonth();
}

// Cleared slots are empty as well and would count as lost, so the colour test leaves them out.
std::uint8_t KingdomTable::GetLostColors() const {
  std::uint8_t colors = 0;
  for (const Kingdom& kingdom : kingdoms_)
    if (kingdom.GetColor() && kingdom.HasLost()) colors |= kingdom.GetColor();
  return colors;
}

std::uint8_t KingdomTable::GetPlayingColors() const {
  std::uint8_t colors = 0;
  for (const Kingdom& kingdom : kingdoms_)
    if (kingdom.GetColor() && !kingdom.HasLost()) colors |= kingdom.GetColor();
  return colors;
}

bool KingdomTable::HasHumanInPlay() const {
  return std::ranges::any_of(kingdoms_, [](const Kingdom& kingdom) {
    return kingdom.Modes(Kingdom::INGAME) && !kingdom.HasLost() && (kingdom.GetControl() & Game::CONTROL_HUMAN) != 0;
  });
}

std::uint8_t KingdomTable::GetEarlyWinnerColor() const {
  const std::uint16_t wins = Settings::Get().ConditionWins();
  // Slot order settles a tie: if two kingdoms meet a win at once, the earlier slot is returned,
  // whichever of the two conditions it met.
  for (const Kingdom& kingdom : kingdoms_) {
    if (!kingdom.GetColor()) continue;
    for (const std::uint16_t code : kEarlyWins)
      if ((wins & code) && world.IsWinConditionMet(kingdom, code)) return kingdom.GetColor();
  }
  return 0;
}
