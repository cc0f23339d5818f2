#pragma once

#include <cstdint>

#include "engine/geometry.h"
#include "rules/army.h"

class Surface;

// The guardians of an object as one cell beside the hero's troop strip. Nothing is owned.
class ArmyCell {
 public:
  ArmyCell(const Rect& area, Army::Troop& troop, const Surface& background, const Surface& cursor, const bool& readonly)
      : area_(area), troop_(&troop), background_(background), cursor_(cursor), readonly_(readonly) {}

  void Redraw() const;

  const Rect& GetArea() const { return area_; }
  bool isSelected() const { return selected_; }
  void SetSelected(bool selected) { selected_ = selected; }

 private:
  Rect area_;
  bool selected_ = false;
  Army::Troop* troop_;
  const Surface& background_;
  const Surface& cursor_;
  const bool& readonly_;
};

// Merges or swaps the army's troop with the guardians as a click on the guardians' cell does; false, changing
// nothing, when the guardians would hold more than a tile keeps.
bool PutTroopIntoGuard(Army::Troop& troop, Army::Troop& guard);
// Merges or swaps the guardians into the army's troop as a click on the troop's slot does; false, changing
// nothing, when the troop is too many to stand guard in exchange.
bool TakeGuardIntoTroop(Army::Troop& troop, Army::Troop& guard);
