/*
 * Holds the price of each castle building in one constant table and finds a price by building and
 * race. BuildingTile::GetCost walks the table from the top, stops at the first row that fits and
 * turns that row's price into Funds. The closing row has a null id and a zero price; it serves
 * both as the stop mark of the walk and as the answer when nothing fits, so the lookup needs no
 * error path. Row order is therefore part of the rules, and the closing row has to stay last. The
 * table never changes while the program runs, so calls share no mutable state.
 */
#include <array>
#include <cstdint>

#include "rules/building.h"
#include "rules/funds.h"
#include "rules/race.h"
#include "town/building_tile.h"

// The price list of castle buildings and its lookup: plain rules, read by the payments (and through them the
// castle's purchase check) as well as the build screens, and nothing here draws.
namespace {
// One row of the price list. The rows are written as plain brace lists, so the order of these
// fields is the order of the columns; moving a field means rewriting the whole table. The array
// size, 87, covers 86 priced rows and the closing one. A new row has to go above the closing row
// and the size has to rise with it, or the list has too many entries to compile.
struct cost_t {
  // The lookup never compares the text, but it does test the pointer: null means the end of the
  // table. Each priced row therefore needs some non-null name, since a null in the middle would
  // cut off all the rows below it and make their buildings look unlisted.
  const char* id;  // a short name for readers; the lookup ignores it
  // Compared whole with ==, unlike the races, so a row answers for exactly one building. Upgrades
  // and guild levels have rows of their own, each with the price of that step alone: a guild
  // raised from nothing to level 3 costs 2000 + 1000 + 1000 = 4000 gold over three purchases.
  std::uint32_t building;
  // A mask, so one row can serve several races. Race::ALL is used where the price is the same for
  // everyone, such as the well, while BUILD_SPEC has six rows with one race each, from 1000 gold
  // for the Necromancer to 3000 for the Warlock. If two rows of one building shared a race, the
  // upper one would hide the lower one for that race.
  std::uint8_t races;  // Race::race_t bits
  // The numbers are given by position: gold, wood, mercury, ore, sulfur, crystal, gems. Swapping
  // two of them still compiles and just changes the price, so check a new row against the column
  // heading. The Knight's BUILD_SPEC row, {1500, 5, 0, 15, 0, 0, 0}, means 1500 gold, 5 wood and
  // 15 ore.
  price_t price;
};

// Rows of one building for several races: the first row whose races hold the asked race wins. The last row, with a
// null id, ends the table and is the price of anything not listed.
// clang-format off
constexpr std::array<cost_t, 87> BuildingCostTable{{
  // id                       building            races              {gold   wood mercury ore sulfur crystal gems}
  {"thieves_guild",           BUILD_THIEVESGUILD, Race::ALL,         {750,   5,   0,      0,  0,     0,      0}},
  {"tavern",                  BUILD_TAVERN,       Race::ALL,         {500,   5,   0,      0,  0,     0,      0}},
  {"shipyard",                BUILD_SHIPYARD,     Race::ALL,         {2000,  20,  0,      0,  0,     0,      0}},
  {"well",                    BUILD_WELL,         Race::ALL,         {500,   0,   0,      0,  0,     0,      0}},
  {"statue",                  BUILD_STATUE,       Race::ALL,         {1250,  0,   0,      5,  0,     0,      0}},
  {"left_turret",             BUILD_LEFTTURRET,   Race::ALL,         {1500,  0,   0,      5,  0,     0,      0}},
  {"right_turret",            BUILD_RIGHTTURRET,  Race::ALL,         {1500,  0,   0,      5,  0,     0,      0}},
  {"marketplace",             BUILD_MARKETPLACE,  Race::ALL,         {500,   5,   0,      0,  0,     0,      0}},
  {"moat",                    BUILD_MOAT,         Race::ALL,         {750,   0,   0,      0,  0,     0,      0}},
  {"castle",                  BUILD_CASTLE,       Race::ALL,         {5000,  20,  0,      20, 0,     0,      0}},
  {"captain",                 BUILD_CAPTAIN,      Race::ALL,         {500,   0,   0,      0,  0,     0,      0}},
  {"mage_guild1",             BUILD_MAGEGUILD1,   Race::ALL,         {2000,  5,   0,      5,  0,     0,      0}},
  {"mage_guild2",             BUILD_MAGEGUILD2,   Race::ALL,         {1000,  5,   4,      5,  4,     4,      4}},
  {"mage_guild3",             BUILD_MAGEGUILD3,   Race::ALL,         {1000,  5,   6,      5,  6,     6,      6}},
  {"mage_guild4",             BUILD_MAGEGUILD4,   Race::ALL,         {1000,  5,   8,      5,  8,     8,      8}},
  {"mage_guild5",             BUILD_MAGEGUILD5,   Race::ALL,         {1000,  5,   10,     5,  10,    10,     10}},
  {"farm",                    BUILD_WEL2,         Race::KNIGHT,      {1000,  0,   0,      0,  0,     0,      0}},
  {"garbage_he",              BUILD_WEL2,         Race::BARBARIAN,   {1000,  0,   0,      0,  0,     0,      0}},
  {"crystal_gar",             BUILD_WEL2,         Race::SORCERESS,   {1000,  0,   0,      0,  0,     0,      0}},
  {"waterfall",               BUILD_WEL2,         Race::WARLOCK,     {1000,  0,   0,      0,  0,     0,      0}},
  {"orchard",                 BUILD_WEL2,         Race::WIZARD,      {1000,  0,   0,      0,  0,     0,      0}},
  {"skull_pile",              BUILD_WEL2,         Race::NECROMANCER, {1000,  0,   0,      0,  0,     0,      0}},
  {"fortification",           BUILD_SPEC,         Race::KNIGHT,      {1500,  5,   0,      15, 0,     0,      0}},
  {"coliseum",                BUILD_SPEC,         Race::BARBARIAN,   {2000,  10,  0,      10, 0,     0,      0}},
  {"rainbow",                 BUILD_SPEC,         Race::SORCERESS,   {1500,  0,   0,      0,  0,     10,     0}},
  {"dungeon",                 BUILD_SPEC,         Race::WARLOCK,     {3000,  5,   0,      10, 0,     0,      0}},
  {"library",                 BUILD_SPEC,         Race::WIZARD,      {1500,  5,   5,      5,  5,     5,      5}},
  {"storm",                   BUILD_SPEC,         Race::NECROMANCER, {1000,  0,   10,     0,  10,    0,      0}},
  {"shrine",                  BUILD_SHRINE,       Race::NECROMANCER, {4000,  10,  0,      0,  0,     10,     0}},
  {"thatched_hut",            DWELLING_MONSTER1,  Race::KNIGHT,      {200,   0,   0,      0,  0,     0,      0}},
  {"archery_range",           DWELLING_MONSTER2,  Race::KNIGHT,      {1000,  0,   0,      0,  0,     0,      0}},
  {"upg_archery_range",       DWELLING_UPGRADE2,  Race::KNIGHT,      {1500,  5,   0,      0,  0,     0,      0}},
  {"blacksmith",              DWELLING_MONSTER3,  Race::KNIGHT,      {1000,  0,   0,      5,  0,     0,      0}},
  {"upg_blacksmith",          DWELLING_UPGRADE3,  Race::KNIGHT,      {1500,  0,   0,      5,  0,     0,      0}},
  {"armory",                  DWELLING_MONSTER4,  Race::KNIGHT,      {2000,  10,  0,      10, 0,     0,      0}},
  {"upg_armory",              DWELLING_UPGRADE4,  Race::KNIGHT,      {2000,  5,   0,      5,  0,     0,      0}},
  {"jousting_arena",          DWELLING_MONSTER5,  Race::KNIGHT,      {3000,  20,  0,      0,  0,     0,      0}},
  {"upg_jousting_arena",      DWELLING_UPGRADE5,  Race::KNIGHT,      {3000,  10,  0,      0,  0,     0,      0}},
  {"cathedral",               DWELLING_MONSTER6,  Race::KNIGHT,      {5000,  20,  0,      0,  0,     20,     0}},
  {"upg_cathedral",           DWELLING_UPGRADE6,  Race::KNIGHT,      {5000,  10,  0,      0,  0,     10,     0}},
  {"hut",                     DWELLING_MONSTER1,  Race::BARBARIAN,   {300,   0,   0,      0,  0,     0,      0}},
  {"stick_hut",               DWELLING_MONSTER2,  Race::BARBARIAN,   {800,   5,   0,      0,  0,     0,      0}},
  {"upg_stick_hut",           DWELLING_UPGRADE2,  Race::BARBARIAN,   {1200,  5,   0,      0,  0,     0,      0}},
  {"den",                     DWELLING_MONSTER3,  Race::BARBARIAN,   {1000,  0,   0,      0,  0,     0,      0}},
  {"adobe",                   DWELLING_MONSTER4,  Race::BARBARIAN,   {2000,  10,  0,      10, 0,     0,      0}},
  {"upg_adobe",               DWELLING_UPGRADE4,  Race::BARBARIAN,   {3000,  5,   0,      5,  0,     0,      0}},
  {"bridge",                  DWELLING_MONSTER5,  Race::BARBARIAN,   {4000,  0,   0,      20, 0,     0,      0}},
  {"upg_bridge",              DWELLING_UPGRADE5,  Race::BARBARIAN,   {2000,  0,   0,      10, 0,     0,      0}},
  {"cyclop_pyramid",          DWELLING_MONSTER6,  Race::BARBARIAN,   {6000,  0,   0,      20, 0,     20,     0}},
  {"treehouse",               DWELLING_MONSTER1,  Race::SORCERESS,   {500,   5,   0,      0,  0,     0,      0}},
  {"cottage",                 DWELLING_MONSTER2,  Race::SORCERESS,   {1000,  5,   0,      0,  0,     0,      0}},
  {"upg_cottage",             DWELLING_UPGRADE2,  Race::SORCERESS,   {1500,  5,   0,      0,  0,     0,      0}},
  {"elves_arhery_range",      DWELLING_MONSTER3,  Race::SORCERESS,   {1500,  0,   0,      0,  0,     0,      0}},
  {"upg_elves_archery_range", DWELLING_UPGRADE3,  Race::SORCERESS,   {1500,  5,   0,      0,  0,     0,      0}},
  {"stonehenge",              DWELLING_MONSTER4,  Race::SORCERESS,   {1500,  0,   0,      10, 0,     0,      0}},
  {"upd_stonehenge",          DWELLING_UPGRADE4,  Race::SORCERESS,   {1500,  0,   5,      0,  0,     0,      0}},
  {"fenced_meadow",           DWELLING_MONSTER5,  Race::SORCERESS,   {3000,  10,  0,      0,  0,     0,      10}},
  {"phoenix_red_tower",       DWELLING_MONSTER6,  Race::SORCERESS,   {10000, 0,   20,     30, 0,     0,      0}},
  {"cave",                    DWELLING_MONSTER1,  Race::WARLOCK,     {500,   0,   0,      0,  0,     0,      0}},
  {"crypt",                   DWELLING_MONSTER2,  Race::WARLOCK,     {1000,  0,   0,      10, 0,     0,      0}},
  {"nest",                    DWELLING_MONSTER3,  Race::WARLOCK,     {2000,  0,   0,      0,  0,     0,      0}},
  {"maze",                    DWELLING_MONSTER4,  Race::WARLOCK,     {3000,  0,   0,      0,  0,     0,      10}},
  {"upg_maze",                DWELLING_UPGRADE4,  Race::WARLOCK,     {2000,  0,   0,      0,  0,     0,      5}},
  {"swamp",                   DWELLING_MONSTER5,  Race::WARLOCK,     {4000,  0,   0,      0,  10,    0,      0}},
  {"green_tower",             DWELLING_MONSTER6,  Race::WARLOCK,     {15000, 0,   0,      30, 20,    0,      0}},
  {"red_tower",               DWELLING_UPGRADE6,  Race::WARLOCK,     {5000,  0,   0,      5,  10,    0,      0}},
  {"black_tower",             DWELLING_UPGRADE7,  Race::WARLOCK,     {5000,  0,   0,      5,  10,    0,      0}},
  {"habitat",                 DWELLING_MONSTER1,  Race::WIZARD,      {400,   0,   0,      0,  0,     0,      0}},
  {"pen",                     DWELLING_MONSTER2,  Race::WIZARD,      {800,   0,   0,      0,  0,     0,      0}},
  {"foundry",                 DWELLING_MONSTER3,  Race::WIZARD,      {1500,  5,   0,      5,  0,     0,      0}},
  {"upg_foundry",             DWELLING_UPGRADE3,  Race::WIZARD,      {1500,  0,   5,      0,  0,     0,      0}},
  {"cliff_nest",              DWELLING_MONSTER4,  Race::WIZARD,      {3000,  5,   0,      0,  0,     0,      0}},
  {"ivory_tower",             DWELLING_MONSTER5,  Race::WIZARD,      {3500,  5,   5,      5,  5,     5,      5}},
  {"upg_ivory_tower",         DWELLING_UPGRADE5,  Race::WIZARD,      {4000,  5,   0,      5,  0,     0,      0}},
  {"cloud_castle",            DWELLING_MONSTER6,  Race::WIZARD,      {12500, 5,   0,      5,  0,     0,      20}},
  {"upg_cloud_castle",        DWELLING_UPGRADE6,  Race::WIZARD,      {12500, 5,   0,      5,  0,     0,      20}},
  {"excavation",              DWELLING_MONSTER1,  Race::NECROMANCER, {400,   0,   0,      0,  0,     0,      0}},
  {"graveyard",               DWELLING_MONSTER2,  Race::NECROMANCER, {1000,  0,   0,      0,  0,     0,      0}},
  {"upg_graveyard",           DWELLING_UPGRADE2,  Race::NECROMANCER, {1000,  0,   0,      0,  0,     0,      0}},
  {"pyramid",                 DWELLING_MONSTER3,  Race::NECROMANCER, {1500,  0,   0,      10, 0,     0,      0}},
  {"upg_pyramid",             DWELLING_UPGRADE3,  Race::NECROMANCER, {1500,  0,   0,      5,  0,     0,      0}},
  {"mansion",                 DWELLING_MONSTER4,  Race::NECROMANCER, {3000,  10,  0,      0,  0,     0,      0}},
  {"upg_mansion",             DWELLING_UPGRADE4,  Race::NECROMANCER, {4000,  5,   0,      0,  0,     10,     10}},
  {"mausoleum",               DWELLING_MONSTER5,  Race::NECROMANCER, {4000,  10,  0,      0,  10,    0,      0}},
  {"upg_mausoleum",           DWELLING_UPGRADE5,  Race::NECROMANCER, {3000,  0,   0,      5,  0,     5,      0}},
  {"laboratory",              DWELLING_MONSTER6,  Race::NECROMANCER, {10000, 10,  5,      10, 5,     5,      5}},
  {nullptr,                   BUILD_NOTHING,      Race::NONE,        {0,     0,   0,      0,  0,     0,      0}},
}};
// clang-format on
}  // namespace

// Gives the price of one building for one race. Race::NONE means that the race does not matter,
// and the topmost row of the building then wins: BUILD_SPEC without a race costs what the Knight
// pays, 1500 gold, 5 wood and 15 ore, while for the Sorceress it costs 1500 gold and 10 crystal. A
// building that the race does not have gets the zero price: DWELLING_UPGRADE3 has no Warlock row,
// so the walk runs to the end. Each priced row costs some gold, so a price without gold means that
// nothing was found.
Funds BuildingTile::GetCost(std::uint32_t building, std::uint8_t race) {
  // Declared outside the loop because it is read after it, when it points either to the row that
  // fits or to the closing one, and never past the table.
  const cost_t* row = BuildingCostTable.data();
  // The null id is the only bound of this loop; there is no check against the table's size. The
  // building is compared first, and the mask test follows only when a race is asked for. For
  // DWELLING_MONSTER1 and the Wizard, the Knight, Barbarian, Sorceress and Warlock rows match the
  // building but share no bit with the race, so the walk goes on to the habitat at 400 gold.
  for (; row->id; ++row)
    if (row->building == building && (race == Race::NONE || (row->races & race) != 0)) break;
  // No test is needed for a failed search, as the closing row has a price of its own, all zeros.
  return Funds(row->price);
}
