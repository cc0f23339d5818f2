#include <array>
#include <string>

#include "config/settings.h"
#include "engine/rand.h"
#include "engine/translation.h"
#include "rules/monster.h"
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

std::string WeekInfo::GetName() const {
  if (type == MONSTERS) return Monster(monster).GetName();
  if (type >= PLAGUE && type <= CONDOR) return _(kWeekNames[type - PLAGUE]);
  return "Unnamed";
}

std::uint8_t World::NextWeekType() const {
  if ((week_ + 1) % 3 == 0 && !Settings::Get().ExtWorldBanWeekOf()) return WeekInfo::MONSTERS;
  return static_cast<std::uint8_t>(Rand::Get(WeekInfo::ANT, WeekInfo::CONDOR));
}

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
  const int week = week_ % 4 == 0 ? 4 : week_ % 4;
  const int day = day_ % 7 == 0 ? 7 : day_ % 7;
  return "month: " + std::to_string(month_) + ", week: " + std::to_string(week) + ", day: " + std::to_string(day);
}
