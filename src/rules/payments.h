#pragma once

#include <cstdint>
#include <string>

#include "rules/funds.h"

// One row of a keyed price table.
struct price_entry_t {
  const char* key;
  price_t cost;
};

// Fixed prices: boats, spell books, heroes and buildings.
namespace Payments {
// Shrine level 1 to 3; any other level is the town's mage guild.
Funds BuySpellBook(std::uint8_t shrine);
Funds BuyBoat();
Funds RecruitHero(std::uint8_t level);
// The build screens' price list, BuildingTile::GetCost.
Funds BuyBuilding(std::uint8_t race, std::uint32_t building);
// The built-in rows always apply: the loader reads nothing.
void UpdateStats(const std::string& path);
}  // namespace Payments

// Daily incomes: castle buildings, mines and artifacts.
namespace Profits {
Funds FromMine(std::uint8_t resource);
Funds FromArtifact(std::uint8_t artifact);
Funds FromBuilding(std::uint32_t building, std::uint8_t race);
void UpdateStats(const std::string& path);
}  // namespace Profits
