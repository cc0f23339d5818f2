#pragma once

#include <cstdint>
#include <string>

#include "rules/funds.h"

// The scattered numeric rules of the game; fixed for the whole run.
namespace GameStatic {
// Kinds of GetOverviewDistance: the radius of fog cleared around each.
enum overview_t : std::uint8_t {
  OVERVIEW_TOWN = 0,
  OVERVIEW_CASTLE = 1,
  OVERVIEW_HEROES = 2,
  OVERVIEW_TELESCOPE = 3,  // extra radius of a hero carrying the Telescope
  OVERVIEW_OBSERVATION_TOWER = 4,
  OVERVIEW_MAGI_EYES = 5,
};

// The row of GetKingdomStartingResource that every computer player gets.
inline constexpr std::uint8_t kComputerStartingRow = 5;

double GetMonsterUpgradeRatio();
std::uint8_t GetWhirlpoolLostPercent();
std::uint8_t GetOverviewDistance(std::uint32_t kind);
std::uint8_t GetGameOverLostDays();
// Rows 0 to 4 by difficulty; any other row is the computer players' row.
const price_t& GetKingdomStartingResource(std::uint32_t row);
std::uint8_t GetHeroesSpellPointsDay();
// Percent of the maximum spell points a mage guild of level 1 to 5 restores per day; 0 for other levels.
std::uint8_t GetMageGuildRestoreSpellPointsPercentDay(std::uint32_t level);
std::uint8_t GetKingdomMaxHeroes();
std::uint8_t GetCastleGrownWell();
std::uint8_t GetCastleGrownWel2();
std::uint8_t GetCastleGrownWeekOf();
std::uint8_t GetCastleGrownMonthOf();

// The loader of files/stats/globals.xml; the numbers above stay as they are.
void UpdateStats(const std::string& path);
}  // namespace GameStatic
