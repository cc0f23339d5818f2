/*
 * Moves the date forward and applies what a new day, week or month brings to the map, the kingdoms
 * and the castles without a colour. AdvanceDay is the driver: it raises the counters first and
 * then calls the day, week and month steps in that order. The kind of each week is drawn one week
 * ahead, kept in week_next_ and moved to week_current_ when the week begins. The month has no kind
 * of its own: BeginMonth reads that of the week that opens it, so BeginWeek must have run before.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "actors/castle.h"
#include "actors/hero_table.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"

#include "config/settings.h"
#include "engine/rand.h"
#include "engine/translation.h"
#include "rules/army.h"
#include "rules/color.h"
#include "rules/monster.h"
#include "world/ground.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
// clang-format off
constexpr std::array<const char*, 24> kWeekNames = {
    "week|PLAGUE",   "week|Ant",    "week|Grasshopper", "week|Dragonfly", "week|Spider",   "week|Butterfly",
    "week|Bumblebee", "week|Locust", "week|Earthworm",   "week|Hornet",    "week|Beetle",   "week|Squirrel",
    "week|Rabbit",   "week|Gopher", "week|Badger",      "week|Eagle",     "week|Weasel",   "week|Raven",
    "week|Mongoose", "week|Aardvark", "week|Lizard",    "week|Tortoise",  "week|Hedgehog", "week|Condor"};
// clang-format on
}  // namespace

// A week of monsters bears its creature's name. For the others type - PLAGUE is the index, so
// kWeekNames must keep the order of the enumeration from PLAGUE to CONDOR.
std::string WeekInfo::GetName() const {
  if (type == MONSTERS) return Monster(monster).GetName();
  if (type >= PLAGUE && type <= CONDOR) return _(kWeekNames[type - PLAGUE]);
  return "Unnamed";
}

// Works for the week after week_: in week 5 it decides week 6, a multiple of 3 and so a week of
// monsters unless banned. The draw starts at ANT, so a plague can only come from NextMonthType.
std::uint8_t World::NextWeekType() const {
  if ((week_ + 1) % 3 == 0 && !Settings::Get().ExtWorldBanWeekOf()) return WeekInfo::MONSTERS;
  return static_cast<std::uint8_t>(Rand::Get(WeekInfo::ANT, WeekInfo::CONDOR));
}

// Called in a month's last week, while month_ still names the old month: month_ 2 decides month 3,
// which is one of monsters unless banned.
std::uint8_t World::NextMonthType() const {
  const Settings& conf = Settings::Get();
  if ((month_ + 1) % 3 == 0 && !conf.ExtWorldBanWeekOf()) return WeekInfo::MONSTERS;
  return static_cast<std::uint8_t>(
      Rand::Get(conf.ExtWorldBanPlagues() ? WeekInfo::ANT : WeekInfo::PLAGUE, WeekInfo::CONDOR));
}

void World::SetDate(std::uint16_t day, std::uint16_t week, std::uint8_t month, const WeekInfo& current,
                    const WeekInfo& next) {
  day_ = day;
  week_ = week;
  month_ = month;
  week_current_ = current;
  week_next_ = next;
}

std::string World::DateString() const {
  // The counters run on through the whole game and are folded here to 1 to 4 and 1 to 7: week 8
  // shows as 4, week 9 as 1, day 14 as 7.
  const int week = week_ % 4 == 0 ? 4 : week_ % 4;
  const int day = day_ % 7 == 0 ? 7 : day_ % 7;
  return "month: " + std::to_string(month_) + ", week: " + std::to_string(week) + ", day: " + std::to_string(day);
}

namespace {

// Weekly growth of a dwelling from g = its monster's random count: g, 3g / 2, 2g or 1.
std::uint32_t DwellingGrowth(std::uint8_t object, std::uint32_t g) {
  // Integer arithmetic drops the half: g = 5 gives 7 in the 3g / 2 group. The 0 for other objects
  // is what makes GrowDwellings pass over tiles that are no dwelling.
  switch (object) {
    case MP2::OBJ_ARCHERHOUSE:
    case MP2::OBJ_DWARFCOTT:
    case MP2::OBJ_DESERTTENT:
    case MP2::OBJ_WAGONCAMP:
    case MP2::OBJ_WATCHTOWER:
    case MP2::OBJ_RUINS:
    case MP2::OBJ_CITYDEAD:
    case MP2::OBJ_TROLLBRIDGE:
    case MP2::OBJ_BARROWMOUNDS:
    case MP2::OBJ_FIREALTAR:
    case MP2::OBJ_AIRALTAR:
    case MP2::OBJ_EARTHALTAR:
    case MP2::OBJ_WATERALTAR:
      return g;
    case MP2::OBJ_GOBLINHUT:
    case MP2::OBJ_PEASANTHUT:
    case MP2::OBJ_TREEHOUSE:
    case MP2::OBJ_THATCHEDHUT:
    case MP2::OBJ_HALFLINGHOLE:
    case MP2::OBJ_EXCAVATION:
    case MP2::OBJ_CAVE:
      return 3 * g / 2;
    case MP2::OBJ_TREECITY:
      return 2 * g;
    case MP2::OBJ_DRAGONCITY:
      return 1;
    default:
      return 0;
  }
}

// Dwellings that grow after the first week only while their guards have been beaten.
bool isGuardedDwelling(std::uint8_t object) {
  return object == MP2::OBJ_CITYDEAD || object == MP2::OBJ_TROLLBRIDGE || object == MP2::OBJ_DRAGONCITY;
}

// The sum is capped in 32 bits before it is narrowed, so a large stack stops at the maximum
// instead of wrapping round.
void AddToStack(Maps::Tiles& tile, std::uint32_t growth) {
  tile.SetMonsterCount(static_cast<std::uint16_t>(
      std::min<std::uint32_t>(tile.GetMonsterCount() + growth, Maps::Tiles::kMaxMonsterCount)));
}

}  // namespace

void World::AdvanceDay() {
  ++day_;
  const bool new_week = isFirstDayOfWeek();
  if (new_week) {
    ++week_;
    if (week_ % 4 == 1) ++month_;
  }
  // The kingdoms' steps come after the counters have moved, and their weekly step after the
  // world's, so they meet the new date and the new week_current_.
  kingdoms_->BeginDay();
  if (!new_week) return;
  BeginWeek();
  kingdoms_->BeginWeek();
  if (week_ % 4 != 1) return;
  BeginMonth();
  kingdoms_->BeginMonth();
}

void World::BeginWeek() {
  // Must precede the draw below, which overwrites week_next_.
  week_current_ = week_next_;
  // Week 4 is followed by week 5, the first of a month, so its kind is drawn by the month's rules.
  const bool month_ahead = week_ % 4 == 0;
  week_next_.type = month_ahead ? NextMonthType() : NextWeekType();
  week_next_.monster = 0;
  if (week_next_.type == WeekInfo::MONSTERS)
    week_next_.monster = (month_ahead ? Monster::RandMonthOf() : Monster::RandWeekOf()).GetID();

  GrowDwellings();
  // In the first week only the dwellings grow; stacks, weekly objects and castles without a colour
  // keep their starting state.
  if (week_ <= 1) return;
  GrowMonsterStacks();
  for (Maps::Tiles& tile : tiles_)
    if (MP2::isWeekLife(tile.ObjectUnderHero())) tile.UpdateQuantity();
  for (const auto& castle : *castles_)
    if (castle->GetColor() == Color::NONE) castle->BeginWeek();
}

void World::BeginMonth() {
  if (week_ > 1 && week_current_.type == WeekInfo::MONSTERS && !Settings::Get().ExtWorldMonthOfMonstersNoPlacement())
    PlaceMonthMonsters(Monster(week_current_.monster));
  for (const auto& castle : *castles_)
    if (castle->GetColor() == Color::NONE) castle->BeginMonth();
}

void World::GrowDwellings() {
  const bool first_week = week_ <= 1;
  for (Maps::Tiles& tile : tiles_) {
    const std::uint8_t object = tile.ObjectUnderHero();
    const std::uint32_t g = Monster::FromObject(object).GetRandomCount(true);
    std::uint32_t growth = DwellingGrowth(object, g);
    if (growth == 0) continue;
    // The first week multiplies the already rounded growth and ignores the guards: g = 5 gives 7,
    // then 10; a growth of 1 stays 1.
    if (first_week)
      growth = static_cast<std::uint32_t>(growth * 1.5);
    else if (isGuardedDwelling(object) && tile.GetQuantity4() == 0)
      continue;
    if (growth != 0) AddToStack(tile, growth);
  }
}

void World::GrowMonsterStacks() {
  for (Maps::Tiles& tile : tiles_) {
    if (tile.GetObject() != MP2::OBJ_MONSTER) continue;
    const Army::Troop troop(tile);
    // An empty stack gets its first count here, even if marked as fixed. Others grow by a seventh,
    // rounded down: 20 becomes 22, while fewer than 7 stay as they are.
    if (troop.GetCount() == 0)
      tile.SetMonsterCount(troop.GetRandomCount(false));
    else if (!tile.isMonsterCountFixed())
      tile.SetMonsterCount(static_cast<std::uint16_t>(
          std::min<std::uint32_t>(troop.GetCount() * 8u / 7u, Maps::Tiles::kMaxMonsterCount)));
  }
}

void World::PlaceMonthMonsters(const Monster& monster) {
  if (!monster.isValid()) return;
  std::vector<std::int32_t> candidates;
  for (const Maps::Tiles& tile : tiles_) {
    // The ultimate artifact's place keeps its quantities: they name the buried artifact.
    if (tile.GetIndex() == ultimate_artifact_) continue;
    if (tile.GetGround() != Maps::Ground::WATER && tile.GetObject() == MP2::OBJ_ZERO &&
        tile.isPassable(nullptr, 0, true))
      candidates.push_back(tile.GetIndex());
  }
  // Shuffles the candidates, so that taking the first ones gives random places without repeats.
  for (std::size_t i = 1; i < candidates.size(); ++i)
    std::swap(candidates[i], candidates[static_cast<std::size_t>(std::rand()) % (i + 1)]);
  // One stack for each full 12 x 12 block, both sides rounded down: a 36 x 36 map gets up to 9.
  const std::size_t count = std::min<std::size_t>(candidates.size(), std::size_t{size_.w / 12u} * (size_.h / 12u));
  for (std::size_t i = 0; i < count; ++i) GetTiles(candidates[i]).PlaceMonster(monster, ++uniq0);
}
