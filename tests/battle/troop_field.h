#pragma once

#include <cstdint>
#include <memory>

#include "battle/battlefield.h"
#include "battle/commands.h"
#include "battle/stats.h"
#include "rules/army.h"

// A field without a screen, open unless the map index holds a castle, for two armies that the test keeps; troops start
// where the battle puts them (attacker slots on cells 0, 22, 44 ..., defender slots on 10, 32, 54 ...).
class TroopField {
 public:
  TroopField(Army& attacker, Army& defender, std::int32_t map_index = -1)
      : attacker_(attacker),
        defender_(defender),
        arena_(std::make_unique<Battle2::Battlefield>(attacker, defender, map_index, false)) {}

  Battle2::Battlefield& Arena() { return *arena_; }
  Battle2::Stats& A(std::uint32_t slot) { return *attacker_.GetTroop(slot).GetBattleStats(); }
  Battle2::Stats& D(std::uint32_t slot) { return *defender_.GetTroop(slot).GetBattleStats(); }

  // Executes the commands in order and returns the last one as executed.
  NetworkPacket Run(Battle2::CommandList& commands) {
    NetworkPacket last;
    for (NetworkPacket& command : commands) {
      arena_->ExecuteCommand(command);
      last = command;
    }
    commands.clear();
    return last;
  }

  void Attack(Battle2::Stats& attacker, Battle2::Stats& defender, std::uint8_t direction = 0) {
    Battle2::CommandList commands;
    commands.PushAttack(attacker, defender, defender.GetPosition(), direction);
    Run(commands);
  }

 private:
  Army& attacker_;
  Army& defender_;
  std::unique_ptr<Battle2::Battlefield> arena_;
};
