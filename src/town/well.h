#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/funds.h"

class Castle;

// What the well screen's buy-all button offers: the creatures the kingdom can pay for, the highest dwelling first.
namespace CastleDialog {
struct WellPurchase {
  std::uint32_t dwelling = 0;
  std::uint16_t count = 0;
};

struct WellOffer {
  std::vector<WellPurchase> purchases;
  Funds total;
  std::string text;  // a line "name - count" per purchase
};

// Dwellings 6 down to 1; each gets what is left after the ones above it.
WellOffer MakeWellOffer(const Castle& castle);
// Buys the purchases in order; one the army can no longer take is skipped and costs nothing.
void BuyWellOffer(Castle& castle, const WellOffer& offer);
}  // namespace CastleDialog
