#pragma once

#include <cstdint>

#include "rules/funds.h"

// The built-in price list of castle buildings.
namespace BuildingCosts {
struct cost_t {
  const char* id;  // a short name for readers; the lookup ignores it
  std::uint32_t building;
  std::uint8_t races;  // Race::race_t bits
  price_t price;
};

// The price of the first row of that building whose races include the race (race 0: the first row of that
// building); nothing when no row matches.
Funds Get(std::uint32_t building, std::uint32_t race);
}  // namespace BuildingCosts
