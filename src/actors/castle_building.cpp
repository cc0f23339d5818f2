/*
 * Decides what a castle may build, charges for it and applies the effects, and does the same for
 * boats. Fixed tables per race hold the required buildings and the possible upgrades; the lookups
 * read them, and the purchase check combines them with the castle's state and the kingdom's funds.
 * Buying always runs that check first, then pays, sets the building's bit, applies its side
 * effects and closes building for the day. Buildings are single bits, so requirements and sets of
 * dwellings are plain masks.
 */
#include <array>

#include "actors/castle.h"
#include "actors/kingdom.h"
#include "resources/agg.h"
#include "resources/m82.h"
#include "rules/game_static.h"
#include "rules/payments.h"
#include "rules/players.h"
#include "rules/race.h"
#include "world/ground.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
// Short names that keep the columns of the tables below readable.
constexpr std::uint32_t DW1 = DWELLING_MONSTER1;
constexpr std::uint32_t DW2 = DWELLING_MONSTER2;
constexpr std::uint32_t DW3 = DWELLING_MONSTER3;
constexpr std::uint32_t DW4 = DWELLING_MONSTER4;
constexpr std::uint32_t DW5 = DWELLING_MONSTER5;
constexpr std::uint32_t DW6 = DWELLING_MONSTER6;
constexpr std::uint32_t MG1 = BUILD_MAGEGUILD1;
constexpr std::uint32_t MG2 = BUILD_MAGEGUILD2;

// What one building needs in each race. An entry is a mask of which every bit must be built; 0
// means no requirement.
struct requirement_t {
  std::uint32_t building;
  // RaceIndex picks the column, so this order must follow the order of the race bits.
  std::array<std::uint32_t, 6> by_race;  // knight, barbarian, sorceress, warlock, wizard, necromancer
};

// clang-format off
constexpr requirement_t kRequirements[] = {
    // building         knight                 barbarian              sorceress             warlock          wizard                necromancer
    {BUILD_SPEC,        {0,                    0,                     0,                    0,               MG1,                  0}},
    {DW2,               {DW1,                  DW1,                   DW1 | BUILD_TAVERN,   DW1,             DW1,                  DW1}},
    {DW3,               {DW1 | BUILD_WELL,     DW1,                   DW1,                  DW1,             DW1,                  DW1}},
    {DW4,               {DW1 | BUILD_TAVERN,   DW1,                   DW2 | MG1,            DW2,             DW2,                  DW3 | BUILD_THIEVESGUILD}},
    {DW5,               {DW2 | DW3 | DW4,      DW2 | DW3 | DW4,       DW4,                  DW3,             DW3 | MG1,            DW2 | MG1}},
    {DW6,               {DW2 | DW3 | DW4,      DW5,                   DW5,                  DW4 | DW5,       DW4 | DW5,            DW5}},
    {DWELLING_UPGRADE2, {DW2 | DW3 | DW4,      DW2 | DW3 | DW4,       DW2 | BUILD_WELL,     0,               0,                    DW2}},
    {DWELLING_UPGRADE3, {DW2 | DW3 | DW4,      0,                     DW3 | DW4,            0,               DW3 | BUILD_WELL,     DW3}},
    {DWELLING_UPGRADE4, {DW2 | DW3 | DW4,      DW2 | DW3 | DW4,       DW4,                  DW4,             0,                    DW4}},
    {DWELLING_UPGRADE5, {DW2 | DW3 | DW4 | DW5, DW5,                  0,                    0,               DW5 | BUILD_SPEC,     DW5 | MG2}},
    {DWELLING_UPGRADE6, {DW2 | DW3 | DW4 | DW6, 0,                    0,                    DW6,             DW6,                  0}},
};

// The upgrades a race does not have.
constexpr struct {
  std::uint32_t upgrade;
  // A mask of races. It must agree with kUpgradable: an upgrade refused here has its dwelling left
  // out of that race's row there.
  std::uint8_t refused;
} kMissingUpgrades[] = {
    {DWELLING_UPGRADE2, Race::WARLOCK | Race::WIZARD},
    {DWELLING_UPGRADE3, Race::BARBARIAN | Race::WARLOCK},
    {DWELLING_UPGRADE4, Race::WIZARD},
    {DWELLING_UPGRADE5, Race::SORCERESS | Race::WARLOCK},
    {DWELLING_UPGRADE6, Race::BARBARIAN | Race::SORCERESS | Race::NECROMANCER},
    {DWELLING_UPGRADE7, Race::ALL & ~Race::WARLOCK},
};

// The dwellings each race can upgrade, dwellings 2 to 6.
constexpr struct {
  std::uint8_t race;
  // A mask of the dwellings that have a first upgrade for this race; the Warlock's second upgrade
  // of dwelling 6 is handled in GetBuildingUpgrade.
  std::uint32_t dwellings;
} kUpgradable[] = {
    {Race::KNIGHT,      DW2 | DW3 | DW4 | DW5 | DW6},
    {Race::BARBARIAN,   DW2 | DW4 | DW5},
    {Race::SORCERESS,   DW2 | DW3 | DW4},
    {Race::WARLOCK,     DW4 | DW6},
    {Race::WIZARD,      DW3 | DW5 | DW6},
    {Race::NECROMANCER, DW2 | DW3 | DW4 | DW5},
};
// clang-format on

int RaceIndex(std::uint8_t race) {
  // Race bits 1, 2, 4, 8, 16 and 32 give 0 to 5. A value with no bit or several bits matches none
  // and gives −1.
  for (int i = 0; i < 6; ++i)
    if (race == (1u << i)) return i;
  return -1;
}

// Dwelling 2..6 to its first upgrade 2..6.
constexpr std::uint32_t FirstUpgrade(std::uint32_t dwelling) { return dwelling << 5; }

// A building without a row, such as a plain dwelling, is never refused.
bool isUpgradeRefused(std::uint32_t building, std::uint8_t race) {
  for (const auto& row : kMissingUpgrades)
    if (row.upgrade == building) return (row.refused & race) != 0;
  return false;
}
}  // namespace

// Returns 0 for a building without a row and for a race outside the six. A Sorceress asking for
// dwelling 4 gets dwelling 2 together with the first guild level.
std::uint32_t Castle::GetRequiredBuildings(std::uint32_t building) const {
  const int race = RaceIndex(race_);
  if (race < 0) return 0;
  for (const requirement_t& row : kRequirements)
    if (row.building == building) return row.by_race[race];
  return 0;
}

std::uint32_t Castle::GetBuildingUpgrade(std::uint32_t building) const {
  switch (building) {
    case BUILD_MAGEGUILD1:
    case BUILD_MAGEGUILD2:
    case BUILD_MAGEGUILD3:
    case BUILD_MAGEGUILD4:
      // Guild levels are neighbouring bits, so one shift gives the next level. Level 5 is not
      // listed and ends up returning itself.
      return building << 1;
    case BUILD_TENT:
      return BUILD_CASTLE;
    default:
      break;
  }
  if (RaceIndex(race_) < 0) return building;
  // Must come before the table, which would answer with the first upgrade again although it is
  // already built.
  if (race_ == Race::WARLOCK && building == DW6 && isBuild(DWELLING_UPGRADE6)) return DWELLING_UPGRADE7;
  // The first upgrade lies five bits above its dwelling, so dwelling 2 leads to upgrade 2. A
  // dwelling the race cannot upgrade matches no row and is returned unchanged.
  for (const auto& row : kUpgradable)
    if (row.race == race_ && (row.dwellings & building) && building >= DW2 && building <= DW6)
      return FirstUpgrade(building);
  return building;
}

std::uint32_t Castle::GetCurrentDwelling(std::uint32_t dwelling) const {
  switch (dwelling) {
    case DW2:
    case DW3:
    case DW4:
    case DW5:
      return isBuild(FirstUpgrade(dwelling)) ? FirstUpgrade(dwelling) : dwelling;
    case DW6:
      // The highest step is tested first because buying an upgrade leaves the lower bits set; the
      // other order would stop at upgrade 6.
      if (isBuild(DWELLING_UPGRADE7)) return DWELLING_UPGRADE7;
      return isBuild(DWELLING_UPGRADE6) ? DWELLING_UPGRADE6 : dwelling;
    case DWELLING_UPGRADE6:
      return isBuild(DWELLING_UPGRADE7) ? DWELLING_UPGRADE7 : dwelling;
    default:
      return dwelling;
  }
}

// The order of the tests decides which reason the caller gets when several apply: a castle that
// has built today reports that even if the building already stands or funds are short.
std::int32_t Castle::CheckBuildingPurchase(std::uint32_t building) const {
  if (!Modes(BUILDTODAY)) return PURCHASE_BUILT_TODAY;
  if (isBuild(building)) return PURCHASE_ALREADY_BUILT;
  if (building == BUILD_CASTLE) {
    if (!Modes(ALLOWCASTLE)) return PURCHASE_CASTLE_BANNED;
  } else {
    // Everything except the castle building itself needs the castle first, so a town can buy
    // nothing else.
    if (!isCastle()) return PURCHASE_NEEDS_CASTLE;
    if (building == BUILD_SHIPYARD && !HasSeaAccess()) return PURCHASE_NO_SEA;
    if (isUpgradeRefused(building, race_)) return PURCHASE_RACE_LACKS_UPGRADE;
  }
  const std::uint32_t required = GetRequiredBuildings(building);
  // All required bits must be present, whereas isBuild accepts any one of them. A Warlock with
  // dwelling 4 but not 5 is refused dwelling 6.
  if ((building_ & required) != required) return PURCHASE_REQUIREMENTS_MISSING;
  if (!world.GetKingdom(color_).CanAfford(Payments::BuyBuilding(race_, building))) return PURCHASE_NO_FUNDS;
  return PURCHASE_ALLOWED;
}

bool Castle::BuyBuilding(std::uint32_t building) {
  if (!MayBuyBuilding(building)) return false;
  world.GetKingdom(color_).SpendFunds(Payments::BuyBuilding(race_, building));
  // Set before the effects below, so they run with the new building in place. Older bits stay,
  // which lets an upgraded dwelling still meet requirements that name its base.
  building_ |= building;

  switch (building) {
    case BUILD_SPEC:
      // A Wizard's special building teaches the commanders as a new guild level does; for other
      // races it has no further effect here.
      if (race_ == Race::WIZARD) TeachCommanders();
      break;
    case BUILD_CASTLE:
      // The castle replaces the tent; the two mark the difference between a castle and a town.
      building_ &= ~BUILD_TENT;
      Maps::ShowBuiltCastleSprite(center_);
      Maps::ClearFog(GetIndex(), GameStatic::GetOverviewDistance(GameStatic::OVERVIEW_CASTLE), color_);
      break;
    case BUILD_CAPTAIN:
      ActivateCaptain();
      break;
    case BUILD_MAGEGUILD1:
    case BUILD_MAGEGUILD2:
    case BUILD_MAGEGUILD3:
    case BUILD_MAGEGUILD4:
    case BUILD_MAGEGUILD5:
      TeachCommanders();
      break;
    case DW1:
    case DW2:
    case DW3:
    case DW4:
    case DW5:
    case DW6:
      // A new dwelling opens with its monster's own growth in stock. Upgrades are not listed
      // because they share the base dwelling's counter, which keeps what it holds.
      dwelling_[DwellingIndex(building)] = Monster(race_, building).GetGrown();
      break;
    default:
      break;
  }

  // Reached only after a successful purchase, so a refused one leaves the day's building right
  // unspent.
  ResetModes(BUILDTODAY);
  return true;
}

bool Castle::MayBuyBoat() const {
  // Boats are priced against the world's current kingdom, and BuyBoat charges that same kingdom;
  // buildings use the kingdom of the castle's colour.
  return HasSeaAccess() && world.GetCurrentKingdom().CanAfford(Payments::BuyBoat()) && !HasBoat();
}

bool Castle::BuyBoat() {
  if (!MayBuyBoat()) return false;
  for (const std::int32_t index : GetTilesBelow()) {
    Maps::Tiles& tile = world.GetTiles(index);
    // HasSeaAccess promises one water tile, not a free one, so land and occupied tiles are skipped
    // here.
    if (tile.GetObject() != MP2::OBJ_ZERO || tile.GetGround() != Maps::Ground::WATER) continue;
    if (GetControl() & Game::CONTROL_HUMAN) AGG::PlaySound(M82::BUILDTWN);
    tile.SetObject(MP2::OBJ_BOAT);
    // Paid only once the boat is on the map, so running out of tiles costs nothing.
    world.GetCurrentKingdom().SpendFunds(Payments::BuyBoat());
    return true;
  }
  // Reached when each water tile below holds some object other than a boat or hero, which
  // MayBuyBoat has already ruled out.
  return false;
}
