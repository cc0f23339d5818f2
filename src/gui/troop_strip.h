#pragma once

#include <cstdint>
#include <string>

#include "engine/geometry.h"
#include "engine/surface.h"
#include "gui/slot_strip.h"

class Army;
class Castle;

// The STRIP sprite behind a troop of the race (Race::race_t); creatures of no race take the neutral one.
uint8_t RaceBackground(uint8_t race);

// The row of five troop slots that shows an army and lets the player rearrange it with the mouse:
// select, swap, merge, split, view, dismiss and upgrade, and in edit mode create and remove troops.
// Two strips side by side exchange troops. Every change is made in the army at once.
class TroopStrip {
 public:
  enum flag_t : uint8_t {
    READ_ONLY = 0x01,        // left clicks never select and nothing is dragged; popups still work
    SMALL_ICONS = 0x02,      // the slot sprite with the small monster icon
    KEEP_LAST_TROOP = 0x04,  // the army's only troop is neither dismissed, removed nor given away
    COUNT_IN_CORNER = 0x08,  // small icons: the count in the bottom right corner
    EDIT_MODE = 0x10,        // empty slots take any monster, a right press removes a troop
  };

  TroopStrip();
  // The selection sprite points into the strip.
  TroopStrip(const TroopStrip&) = delete;
  TroopStrip& operator=(const TroopStrip&) = delete;

  void SetArmy(Army* army) { army_ = army; }
  // Forgets the army and the keep-last-troop flag.
  void ClearArmy();
  // Copies of their own, as for the selection sprite: the cache may free its sprite files while
  // the strip lives. The slot sprite sets the strip's size and the selection's offset.
  void SetSlotSprite(const Surface& sprite) { slots_.SetSlotSprite(sprite); }
  void SetSelectionSprite(const Surface& sprite) { slots_.SetSelectionSprite(sprite); }
  void SetSpacing(uint8_t spacing);
  void SetPos(int16_t x, int16_t y) { slots_.SetPos(x, y); }
  void SetPos(const Point& pos) { SetPos(pos.x, pos.y); }
  void SetReadOnly() { flags_ |= READ_ONLY; }
  void SetSmallIcons() {
    flags_ |= SMALL_ICONS;
    slots_.SetSelectionAtTop();
  }
  void SetKeepLastTroop() { flags_ |= KEEP_LAST_TROOP; }
  void SetCountInCorner() { flags_ |= COUNT_IN_CORNER; }
  void SetEditMode() { flags_ |= EDIT_MODE; }
  // The town whose dwellings allow upgrades; may be null.
  void SetUpgradeCastle(const Castle* castle) { upgrade_castle_ = castle; }

  const Rect& GetArea() const { return slots_.GetArea(); }
  bool isValid() const { return army_ != nullptr && slots_.HasSlotSprite(); }
  bool HasSelection() const { return slots_.HasSelection(); }
  int8_t GetSelected() const { return slots_.GetSelected(); }
  bool isReadOnly() const { return (flags_ & READ_ONLY) != 0; }
  bool isEditMode() const { return (flags_ & EDIT_MODE) != 0; }
  // The flag is set and the army has exactly one valid troop.
  bool isLastTroopKept() const;
  // Dialog::troop_info_t bits for the troop dialog of the troop in the slot: its buttons, dismiss
  // kept back on a read-only strip or for the kept last troop, and the upgrade that the town's
  // built dwelling offers, shown disabled when the current kingdom cannot pay.
  uint16_t GetInfoFlags(uint8_t slot) const;
  // The slot whose rectangle holds the point; -1 for none, and without army or slot sprite.
  int8_t GetSlotAt(const Point& point) const;

  // Ignored without army or slot sprite and above slot 4.
  void Select(uint8_t slot);
  // Hides a shown mouse cursor, so that the owner's loop redraws.
  void ClearSelection() { slots_.ClearSelection(); }
  void Redraw(Surface& target);

  // Once per pass while the mouse is over the strip; true when the army changed.
  bool QueueEventProcessing(std::string* status);
  // For two strips side by side: either strip may hold the selection.
  bool QueueEventProcessing(TroopStrip& other, std::string* status);

  // Moves part of the troop at from's slot i into to's empty slot j, asking how many; a single
  // creature moves whole unless it is its army's only troop.
  static void SplitTroop(Army& from, uint8_t i, Army& to, uint8_t j);

  // What a click on the slot would do, with this strip's selection; an empty slot without a
  // selection leaves the status as it was.
  void MakeStatus(uint8_t slot, std::string& status) const;
  // The same over the target slot of the other strip, with this strip's selected troop.
  void MakePairStatus(const TroopStrip& target, uint8_t slot, std::string& status) const;

 private:
  void DrawTroop(uint8_t slot, int16_t x, int16_t y, Surface& target) const;
  // The troop dialog of the selected troop and what its answer asks for.
  bool ViewSelected(uint8_t slot);
  void Drag(uint8_t from);
  bool EditEmptySlot(uint8_t slot);
  bool PairClick(TroopStrip& target, uint8_t slot);
  bool PairPressRight(TroopStrip& target, uint8_t slot);

  Army* army_ = nullptr;
  SlotStrip slots_{5, 1};  // one row of five
  uint8_t flags_ = 0;
  const Castle* upgrade_castle_ = nullptr;
};
