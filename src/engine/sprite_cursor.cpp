/*
 * Draws a movable picture straight on the display and puts the screen back when the picture goes.
 * Show saves the area under the picture before it blits, and Hide restores that area, so saving
 * has to come first. The visibility flag turns a repeated Show or Hide into a no-op, and Move and
 * Redraw are built from the same pair.
 */
#include "engine/sprite_cursor.h"

#include "engine/display.h"

SpriteCursor::SpriteCursor() : Background(-1, -1, 0, 0) {}

SpriteCursor::SpriteCursor(const Surface& sprite, int16_t x, int16_t y)
    : Background(x, y, sprite.GetWidth(), sprite.GetHeight()), sprite_(&sprite) {}

SpriteCursor::SpriteCursor(const Surface& sprite, const Point& pos) : SpriteCursor(sprite, pos.x, pos.y) {}

void SpriteCursor::Show(int16_t x, int16_t y) {
  if (visible_) return;
  Save(x, y);
  if (sprite_) Display::Get().Blit(*sprite_, x, y);
  visible_ = true;
}

void SpriteCursor::Show(const Point& pos) { Show(pos.x, pos.y); }

void SpriteCursor::Show() { Show(rect_.x, rect_.y); }

void SpriteCursor::Hide() {
  if (!visible_) return;
  Restore();
  visible_ = false;
}

void SpriteCursor::Redraw() {
  if (!visible_) return;
  Hide();
  Show();
}

void SpriteCursor::Move(int16_t x, int16_t y) {
  // At the saved position nothing is drawn again, unless the picture was hidden.
  if (rect_.x == x && rect_.y == y) {
    if (!visible_) Show();
    return;
  }
  Hide();
  Show(x, y);
}

void SpriteCursor::Move(const Point& pos) { Move(pos.x, pos.y); }

void SpriteCursor::SetSprite(const Surface& sprite) {
  if (visible_) Restore();
  Save(rect_.x, rect_.y, sprite.GetWidth(), sprite.GetHeight());
  sprite_ = &sprite;
}

uint16_t SpriteCursor::GetWidth() const { return sprite_ ? sprite_->GetWidth() : 0; }

uint16_t SpriteCursor::GetHeight() const { return sprite_ ? sprite_->GetHeight() : 0; }

const Surface* SpriteCursor::GetSprite() const { return sprite_ && sprite_->GetPixelFormat() ? sprite_ : nullptr; }
