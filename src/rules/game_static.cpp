/*
 * Keeps the fixed numbers of the game rules as compile-time constants and hands them out through
 * small getters. Single values are returned as they are, while the tables are reached through a
 * range check that supplies a fallback for an index outside them. No getter changes anything, so
 * they can be called in any order.
 */
#include "rules/game_static.h"

#include <array>

namespace GameStatic {
namespace {
constexpr double monster_upgrade_ratio = 1.0;
constexpr std::uint8_t whirlpool_lost_percent = 50;
// Indexed by overview_t, so the entries must keep the order of that enum: entry 3 is the
// Telescope's extra radius of 1.
constexpr std::array<std::uint8_t, 6> overview_distance{4, 5, 4, 1, 10, 9};
constexpr std::uint8_t gameover_lost_days = 7;
constexpr std::uint8_t kingdom_max_heroes = 8;
constexpr std::uint8_t castle_grown_well = 2;
constexpr std::uint8_t castle_grown_wel2 = 8;
constexpr std::uint8_t castle_grown_week_of = 5;
constexpr std::uint8_t castle_grown_month_of = 100;
constexpr std::array<std::uint8_t, 5> mageguild_restore_spell_points_day{20, 40, 60, 80, 100};
constexpr std::uint8_t heroes_spell_points_day = 1;

// clang-format off
constexpr std::array<price_t, 6> kingdom_starting_resource{{
  // gold   wood  mercury  ore  sulfur  crystal  gems
  {10000,   30,   10,      30,  10,     10,      10},  // easy
  {7500,    20,   5,       20,  5,      5,       5},   // normal
  {5000,    10,   2,       10,  2,      2,       2},   // hard
  {2500,    5,    0,       5,   0,      0,       0},   // expert
  {0,       0,    0,       0,   0,      0,       0},   // impossible
  {10000,   30,   10,      30,  10,     10,      10},  // every computer player
}};
// clang-format on
}  // namespace
}  // namespace GameStatic

double GameStatic::GetMonsterUpgradeRatio() { return monster_upgrade_ratio; }

std::uint8_t GameStatic::GetWhirlpoolLostPercent() { return whirlpool_lost_percent; }

std::uint8_t GameStatic::GetOverviewDistance(std::uint32_t kind) {
  return kind < overview_distance.size() ? overview_distance[kind] : 0;
}

std::uint8_t GameStatic::GetGameOverLostDays() { return gameover_lost_days; }

const price_t& GameStatic::GetKingdomStartingResource(std::uint32_t row) {
  // Rows 0 to 4 pass through and everything from 5 up is mapped to row 5, so the index stays
  // inside the six rows. The returned reference points into a static table and remains valid for
  // the whole run.
  return kingdom_starting_resource[row < kComputerStartingRow ? row : kComputerStartingRow];
}

std::uint8_t GameStatic::GetHeroesSpellPointsDay() { return heroes_spell_points_day; }

std::uint8_t GameStatic::GetMageGuildRestoreSpellPointsPercentDay(std::uint32_t level) {
  // Levels count from 1 but entries from 0: level 3 reads entry 2 and gives 60. The lower bound is
  // tested first because level - 1 would wrap around for the unsigned level 0.
  return level >= 1 && level <= mageguild_restore_spell_points_day.size()
             ? mageguild_restore_spell_points_day[level - 1]
             : 0;
}

std::uint8_t GameStatic::GetKingdomMaxHeroes() { return kingdom_max_heroes; }

std::uint8_t GameStatic::GetCastleGrownWell() { return castle_grown_well; }

std::uint8_t GameStatic::GetCastleGrownWel2() { return castle_grown_wel2; }

std::uint8_t GameStatic::GetCastleGrownWeekOf() { return castle_grown_week_of; }

std::uint8_t GameStatic::GetCastleGrownMonthOf() { return castle_grown_month_of; }

void GameStatic::UpdateStats(const std::string&) {}
