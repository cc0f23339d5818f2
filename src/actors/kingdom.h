#pragma once

#include <cstdint>

#include "rules/funds.h"

// The treasury, heroes and castles of one colour.
class Kingdom {
 public:
  // Game::control_t of the kingdom's player.
  std::uint8_t GetControl() const;
  bool CanAfford(const Funds& payment) const;
  // Counters that would fall below 0 stop at 0.
  void SpendFunds(const Funds& payment);
};
