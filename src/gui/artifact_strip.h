#pragma once

#include <cstdint>

#include "engine/geometry.h"
#include "engine/surface.h"
#include "gui/slot_strip.h"

class Heroes;
class Artifact;

// A hero's fourteen artifact slots in two rows of seven: select and swap artifacts, read one's
// description, open the spell book from the magic book, transcribe a scroll. Two strips exchange
// artifacts between two heroes, all but the magic book. The bag is changed in place.
class ArtifactStrip {
 public:
  enum flag_t : uint8_t {
    READ_ONLY = 0x01,    // left clicks never select; popups still work
    SMALL_ICONS = 0x02,  // the small artifact pictures
    EDIT_MODE = 0x04,    // empty slots take any artifact, a right press removes one
  };

  explicit ArtifactStrip(Heroes* hero);
  // The selection sprite points into the strip.
  ArtifactStrip(const ArtifactStrip&) = delete;
  ArtifactStrip& operator=(const ArtifactStrip&) = delete;

  // Copies of their own: the cache may free its sprite files while the strip lives.
  void SetSlotSprite(const Surface& sprite) { slots_.SetSlotSprite(sprite); }
  void SetSelectionSprite(const Surface& sprite) { slots_.SetSelectionSprite(sprite); }
  // Always 2 slot heights and the spacing high.
  void SetSpacing(uint8_t spacing) { slots_.SetSpacing(spacing); }
  void SetPos(int16_t x, int16_t y) { slots_.SetPos(x, y); }
  void SetPos(const Point& pos) { SetPos(pos.x, pos.y); }
  void SetReadOnly() { flags_ |= READ_ONLY; }
  void SetSmallIcons() {
    flags_ |= SMALL_ICONS;
    slots_.SetSelectionAtTop();
  }
  void SetEditMode() { flags_ |= EDIT_MODE; }

  const Rect& GetArea() const { return slots_.GetArea(); }
  bool isValid() const { return slots_.HasSlotSprite(); }
  bool HasSelection() const { return slots_.HasSelection(); }
  int8_t GetSelected() const { return slots_.GetSelected(); }
  bool isReadOnly() const { return (flags_ & READ_ONLY) != 0; }
  bool isEditMode() const { return (flags_ & EDIT_MODE) != 0; }
  // 0 to 13, or -1 off the slots and without a slot sprite.
  int8_t GetSlotAt(const Point& point) const { return isValid() ? slots_.SlotAt(point) : -1; }

  // Ignored above 13 and without a slot sprite.
  void Select(uint8_t slot);
  // Hides a shown mouse cursor, so that the owner's loop redraws.
  void ClearSelection() { slots_.ClearSelection(); }
  void Redraw(Surface& target);

  // Once per pass while the mouse is over the strip; true when the bag changed.
  bool QueueEventProcessing();
  // For the strips of two heroes side by side.
  bool QueueEventProcessing(ArtifactStrip& other);

 private:
  // The selected artifact clicked again; true when the bag may have changed.
  bool OpenSelected(Artifact& artifact);
  bool AskTranscription(const Artifact& scroll);

  Heroes* hero_;
  SlotStrip slots_{7, 2};  // two rows of seven
  uint8_t flags_ = 0;
};
