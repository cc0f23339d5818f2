#pragma once

#include <array>
#include <cstdint>

#include "engine/geometry.h"

class HeroBase;

namespace Battle2 {
class Battlefield;

// What the catapult and Earthquake aim at; the planned values of a round are indexed by these.
enum castle_target_t : std::uint8_t {
  TARGET_NONE = 0,
  TARGET_WALL1 = 1,  // wall on cell 8
  TARGET_WALL2 = 2,  // cell 29
  TARGET_WALL3 = 3,  // cell 73
  TARGET_WALL4 = 4,  // cell 96
  TARGET_LEFT_TOWER = 5,
  TARGET_RIGHT_TOWER = 6,
  TARGET_BRIDGE = 7,
  TARGET_KEEP = 8,
  TARGET_MISS = 9,
};

// The values of the castle targets TARGET_NONE .. TARGET_KEEP.
using CastleTargetValues = std::array<std::uint8_t, 9>;

// The attacker's siege engine: its shots per round and its aim come from the commander's Ballistics.
class Catapult {
 public:
  Catapult(const HeroBase& commander, Battlefield& arena);

  std::uint8_t GetShots() const { return shots_; }
  std::uint8_t GetHitChance() const { return hit_chance_; }
  bool MayMiss() const { return may_miss_; }
  // The target's point on the full-size battle screen.
  static Point GetTargetPosition(std::uint8_t target);
  // A standing target from the planned values, or TARGET_MISS, or TARGET_NONE when nothing stands.
  std::uint8_t ChooseTarget(const CastleTargetValues& values) const;
  // The damage of one shot at a target whose planned value is `value`; never more than the value.
  std::uint8_t GetDamage(std::uint8_t target, std::uint8_t value) const;
  // Plans the round's shots and executes them as one command.
  void Shoot();

 private:
  Battlefield* arena_;
  std::uint8_t shots_ = 1;
  std::uint8_t hit_chance_ = 20;
  bool may_miss_ = true;
};
}  // namespace Battle2
