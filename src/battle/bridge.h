#pragma once

#include <cstdint>

namespace Battle2 {
class Battlefield;
class Stats;

// The castle's drawbridge on cells 49 and 50: up at the start, lowered by the castle's own troops as they cross,
// destroyed for good by the catapult.
class Drawbridge {
 public:
  explicit Drawbridge(Battlefield& arena) : arena_(&arena) {}

  bool isDestroyed() const { return destroyed_; }
  bool isStanding() const { return !destroyed_; }
  bool isOpen() const { return down_ || destroyed_; }
  void SetOpen(bool down) { down_ = down; }
  // Nobody stands on the bridge or the gate.
  bool MayClose() const;
  // The two cells become open ground.
  void Destroy();
  // Opens the two cells for a troop inside the walls or of the castle's colour, closes them for the others.
  void SetPassableFor(const Stats& troop);
  // The troop's step onto the cell needs the bridge down.
  bool MustOpenFor(const Stats& troop, std::uint16_t cell) const;
  // The bridge must go down, or may go up, before the troop steps onto the cell.
  bool NeedsOperating(const Stats& troop, std::uint16_t cell) const;
  void Operate(const Stats& troop, std::uint16_t cell);
  bool isPassableFor(std::uint32_t color) const;

  static bool isBridgeIndex(std::uint16_t index);

 private:
  std::uint32_t CastleColor() const;

  Battlefield* arena_;
  bool destroyed_ = false;
  bool down_ = false;
};
}  // namespace Battle2
