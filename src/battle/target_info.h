#pragma once

#include <cstdint>
#include <vector>

namespace Battle2 {
class Stats;

// One troop hit by a blow, a turret shot or a spell.
struct TargetInfo {
  Stats* defender = nullptr;  // not owned
  std::uint32_t damage = 0;   // hit points planned; a chain spell passes the target's place in the chain here
  std::uint32_t killed = 0;   // creatures lost, filled when the damage is applied
  bool resist = false;
};

using TargetsInfo = std::vector<TargetInfo>;
}  // namespace Battle2
