#pragma once

#include <cstdint>

namespace Battle2 {
// Bits of one side's result byte.
enum outcome_t : std::uint8_t {
  OUTCOME_LOSS = 0x01,       // no valid troop left, or retreated, or surrendered
  OUTCOME_RETREAT = 0x02,    // the commander retreated
  OUTCOME_SURRENDER = 0x04,  // the commander surrendered and paid
  OUTCOME_WIN = 0x80,        // the other side lost while this one still has a valid troop
};

// What a battle returns to whoever started it.
struct Outcome {
  std::uint8_t attacker_result = 0;
  std::uint8_t defender_result = 0;
  std::uint32_t attacker_experience = 0;  // the value of the defender's losses
  std::uint32_t defender_experience = 0;  // the value of the attacker's losses

  // The result as one code: 4 surrender, else 2 retreat, else 1 loss, else 0x80 win, else 0.
  static std::uint8_t GetResult(std::uint8_t result);
  std::uint8_t GetAttackerResult() const { return GetResult(attacker_result); }
  std::uint8_t GetDefenderResult() const { return GetResult(defender_result); }
  std::uint32_t GetAttackerExperience() const { return attacker_experience; }
  std::uint32_t GetDefenderExperience() const { return defender_experience; }
  bool isAttackerWinner() const { return (attacker_result & OUTCOME_WIN) != 0; }
  bool isDefenderWinner() const { return (defender_result & OUTCOME_WIN) != 0; }
  // Either side has a result: the battle is over.
  bool isEnded() const { return attacker_result != 0 || defender_result != 0; }
  // A result set on its own gets its counterpart: a loser beside a winner, a winner beside a loser when that side
  // still has troops.
  void Complete(bool attacker_has_troops, bool defender_has_troops);
};
}  // namespace Battle2
