#pragma once

#include <cstdint>
#include <vector>

#include "rules/monster.h"

class Army;

namespace Battle2 {
class Stats;

// The battle objects of one army's valid troops, in slot order until sorted; none owned.
class ArmyStats : public std::vector<Stats*> {
 public:
  explicit ArmyStats(Army& army);

  Army& GetArmy() const { return *army_; }
  void Refill();
  // First match or null.
  Stats* FindByID(std::uint16_t id) const;
  Stats* FindWithMode(std::uint32_t mask) const;
  // The list must not be empty.
  Stats* PickRandom() const;

  // Stable sorts.
  void SortBySlowest();
  void SortByFastest();
  void SortByWeakest();
  void SortByStrongest();

  // A summoned stack or an image in the army's first slot without battle object, else in a new slot; null when
  // the army can take no more slots.
  Stats* AddExtraTroop(const Monster& monster, std::uint32_t count);
  void StartRound();

  // Called on the attacker's list; last is the troop that acted last, null at the start of the round.
  Stats* NextToActFirstPass(ArmyStats& other, const Stats* last);
  Stats* NextToActWaitingPass(ArmyStats& other, const Stats* last);

 private:
  // Ends the image's battle object and empties its slot.
  void RemoveMirrorImage(Stats& image);

  Army* army_;
};
}  // namespace Battle2
