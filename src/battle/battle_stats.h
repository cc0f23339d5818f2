#pragma once

#include <cstdint>

#include "rules/army.h"
#include "rules/bit_modes.h"

namespace Battle2 {
// The state of one troop for the length of a battle.
class Stats : public BitModes {
 public:
  explicit Stats(Army::Troop& troop);
  ~Stats();

  // The stack still has creatures.
  bool isValid() const;
  std::uint32_t GetHitPoints() const;
  // Unless raw: 0 for a stack that has moved or cannot act.
  std::uint8_t GetSpeed(bool raw = false) const;
  std::uint8_t GetAttack() const;
  std::uint8_t GetDefense() const;

  Army::Troop* troop;
  std::uint32_t hit_points;
  std::uint32_t count;
  std::uint32_t dead = 0;  // creatures lost so far in this battle
};
}  // namespace Battle2
