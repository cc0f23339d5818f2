#pragma once

#include <cstdint>

#include "engine/geometry.h"
#include "rules/army.h"

class Castle;

namespace Battle2 {
class Battlefield;

// A castle turret: a stack of archers that belongs to no army, stands on no cell and shoots once a round.
class Turret : public Army::Troop {
 public:
  enum index_t : std::uint8_t { LEFT_TOWER = 0, KEEP = 1, RIGHT_TOWER = 2 };

  Turret(const Castle& castle, std::uint8_t index, Battlefield& arena);
  Turret(const Turret&) = delete;
  Turret& operator=(const Turret&) = delete;

  // The keep's archers: buildings and mage-guild levels less one, at most 20; the side turrets half, at least 1.
  static std::uint32_t GetArchersCount(std::uint32_t buildings, std::uint32_t guild_level, std::uint8_t index);

  std::uint8_t GetTurretIndex() const { return index_; }
  bool isStanding() const { return standing_; }
  std::uint32_t GetCastleColor() const;
  // Picks the enemy its archers would hurt most and executes the shot.
  void Shoot();
  Point GetScreenPosition() const;
  // Stops shooting for good; a side turret leaves rubble that still blocks its cell.
  void Destroy();

 private:
  Battlefield* arena_;
  const Castle* castle_;
  std::uint8_t index_;
  bool standing_ = true;
};
}  // namespace Battle2
