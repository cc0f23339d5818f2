/*
 * Computes where equal slots lie in a grid and keeps the selection sprite on the chosen one.
 * SlotRect is the single source of slot positions: hit testing and the selection's place both go
 * through it. It needs the slot sprite, whose size is the slot's size.
 */
#include "gui/slot_strip.h"

#include "gui/cursor.h"

// Spacing lies only between slots: 5 columns of 40 pixels with spacing 6 are 200 + 24 = 224 wide.
void SlotStrip::Resize() {
  const uint16_t w = slot_sprite_.GetWidth();
  const uint16_t h = slot_sprite_.GetHeight();
  area_.w = uint16_t(columns_ * w + (columns_ - 1) * spacing_);
  area_.h = uint16_t(rows_ * h + (rows_ - 1) * spacing_);
}

void SlotStrip::SetSlotSprite(const Surface& sprite) {
  slot_sprite_ = sprite;
  Resize();
  // SetSelectionSprite does the same sum, so the two sprites can come in either order. A selection
  // larger than its slot gets a negative offset: (40 - 44) / 2 = -2.
  if (selection_sprite_.GetPixelFormat() != nullptr)
    selection_offset_ = Point(int16_t((slot_sprite_.GetWidth() - selection_sprite_.GetWidth()) / 2),
                              int16_t((slot_sprite_.GetHeight() - selection_sprite_.GetHeight()) / 2));
}

void SlotStrip::SetSelectionSprite(const Surface& sprite) {
  const bool shown = selection_.isVisible();
  if (shown) selection_.Hide();
  selection_sprite_ = sprite;
  selection_.SetSprite(selection_sprite_);
  if (HasSlotSprite())
    selection_offset_ = Point(int16_t((slot_sprite_.GetWidth() - selection_sprite_.GetWidth()) / 2),
                              int16_t((slot_sprite_.GetHeight() - selection_sprite_.GetHeight()) / 2));
  if (shown && HasSelection()) selection_.Show(SelectionPos(uint8_t(selected_)));
}

void SlotStrip::SetSpacing(uint8_t spacing) {
  spacing_ = spacing;
  // Without a slot sprite the size is left alone, so a width given by SetWidth survives.
  if (HasSlotSprite()) Resize();
}

void SlotStrip::SetPos(int16_t x, int16_t y) {
  const bool shown = selection_.isVisible();
  if (shown) selection_.Hide();
  area_.x = x;
  area_.y = y;
  const Point pos = HasSelection() ? SelectionPos(uint8_t(selected_)) : Point(x, y);
  if (shown)
    selection_.Show(pos);
  else
    selection_.Save(pos.x, pos.y, selection_.GetWidth(), selection_.GetHeight());
}

Rect SlotStrip::SlotRect(uint8_t slot) const {
  const uint16_t w = slot_sprite_.GetWidth();
  const uint16_t h = slot_sprite_.GetHeight();
  // Slots are numbered row by row: with 7 columns, slot 9 is row 1, column 2.
  const uint8_t row = slot / columns_;
  const uint8_t column = slot % columns_;
  return Rect(int16_t(area_.x + column * (w + spacing_)), int16_t(area_.y + row * (h + spacing_)), w, h);
}

Point SlotStrip::SelectionPos(uint8_t slot) const {
  const Rect rect = SlotRect(slot);
  const int16_t dy = selection_at_top_ ? 0 : selection_offset_.y;
  return Point(int16_t(rect.x + selection_offset_.x), int16_t(rect.y + dy));
}

int8_t SlotStrip::SlotAt(const Point& point) const {
  // A point in the spacing lies in no rectangle and gives -1, although it is inside the area.
  for (uint8_t slot = 0; slot < Count(); ++slot)
    if (SlotRect(slot).Contains(point)) return int8_t(slot);
  return -1;
}

void SlotStrip::Select(uint8_t slot) {
  selected_ = int8_t(slot);
  selection_.Hide();
  selection_.Show(SelectionPos(slot));
}

void SlotStrip::ClearSelection() {
  selected_ = -1;
  Cursor& cursor = Cursor::Get();
  if (cursor.isVisible()) cursor.Hide();
  selection_.Hide();
}

void SlotStrip::ShowSelection() {
  if (HasSelection()) selection_.Show(SelectionPos(uint8_t(selected_)));
}
