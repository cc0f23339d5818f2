#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "rules/spell_list.h"

class Castle;

// The spell scrolls of one guild level: an open scroll with its spell where the guild has reached the level, a
// closed one elsewhere. The compact guild screen shows the same rows.
class RowSpells {
 public:
  // Levels 1 to 5; another level gives a row without slots.
  RowSpells(const Point& pos, const Castle& castle, int level);

  // 3 slots on levels 1 and 2, 2 on levels 3 and 4, 1 on level 5, and one more for a race with a Library.
  static std::uint8_t CountSlots(int level, bool library_race);

  void Redraw() const;
  // False when the mouse is over none of the slots; a click or right press on a spell shows its description.
  bool QueueEventProcessing() const;

  const std::vector<Rect>& GetSlots() const { return coords_; }
  // One per slot; none for an empty slot.
  const SpellList& GetSpells() const { return spells_; }

 private:
  std::vector<Rect> coords_;
  SpellList spells_;
};
