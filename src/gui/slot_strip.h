#pragma once

#include <cstdint>

#include "engine/geometry.h"
#include "engine/sprite_cursor.h"
#include "engine/surface.h"

// The slots of a bar, rows of equal slots with the spacing between them, and the selection sprite
// shown over the selected one. The army and the artifact bars keep their contents and rules and
// lay their slots out here.
class SlotStrip {
 public:
  SlotStrip(uint8_t columns, uint8_t rows) : columns_(columns), rows_(rows) {}
  // The selection sprite points into the strip.
  SlotStrip(const SlotStrip&) = delete;
  SlotStrip& operator=(const SlotStrip&) = delete;

  // Copies of their own: the cache may free its sprite files while the strip lives. The slot
  // sprite sets the strip's size; with both sprites the selection is centred on its slot.
  void SetSlotSprite(const Surface& sprite);
  void SetSelectionSprite(const Surface& sprite);
  // With a slot sprite, the size follows.
  void SetSpacing(uint8_t spacing);
  void SetWidth(uint16_t w) { area_.w = w; }
  // Moves the strip and the selection's saved rectangle.
  void SetPos(int16_t x, int16_t y);
  // The selection sits on its slot's top edge, not centred in its height.
  void SetSelectionAtTop() { selection_at_top_ = true; }

  const Rect& GetArea() const { return area_; }
  const Surface& GetSlotSprite() const { return slot_sprite_; }
  bool HasSlotSprite() const { return slot_sprite_.GetPixelFormat() != nullptr; }
  uint8_t GetSpacing() const { return spacing_; }
  bool HasSelection() const { return selected_ >= 0; }
  int8_t GetSelected() const { return selected_; }

  Rect SlotRect(uint8_t slot) const;
  // The slot whose rectangle holds the point, -1 for none.
  int8_t SlotAt(const Point& point) const;

  // The owner checks the slot.
  void Select(uint8_t slot);
  // Hides a shown mouse cursor, so that the owner's loop redraws.
  void ClearSelection();
  // Around a redraw of the slots: the selection is drawn over them again.
  void HideSelection() { selection_.Hide(); }
  void ShowSelection();

 private:
  uint8_t Count() const { return uint8_t(columns_ * rows_); }
  void Resize();
  Point SelectionPos(uint8_t slot) const;

  uint8_t columns_;
  uint8_t rows_;
  Rect area_{-1, -1, 0, 0};
  uint8_t spacing_ = 0;
  int8_t selected_ = -1;
  bool selection_at_top_ = false;
  Point selection_offset_{0, 0};
  Surface slot_sprite_;
  Surface selection_sprite_;
  SpriteCursor selection_;
};
