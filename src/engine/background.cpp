/*
 * Copies a rectangle of the display into its own surface and blits it back on request; the Save
 * overloads with arguments only set rect_ and end in Save().
 */
#include "engine/background.h"

#include "engine/display.h"

Background::Background(const Rect& rect) : rect_(rect) {}

Background::Background(const Point& pos, uint16_t w, uint16_t h) : rect_(pos, w, h) {}

Background::Background(int16_t x, int16_t y, uint16_t w, uint16_t h) : rect_(x, y, w, h) {}

void Background::Save() {
  // A surface of another size is dropped; one of the same size is reused without a new allocation.
  if (GetPixelFormat() && (GetWidth() != rect_.w || GetHeight() != rect_.h)) FreeSurface();
  // An empty area keeps no picture, so Restore then does nothing.
  if (rect_.w == 0 || rect_.h == 0) return;
  if (GetPixelFormat() == nullptr) {
    Set(rect_.w, rect_.h, false);
    // In the screen's own format, so that restoring loses no colour; a kept
    // picture already is in it.
    SetDisplayFormat();
  }
  Blit(Display::Get(), rect_, 0, 0);
}

void Background::Save(int16_t x, int16_t y) {
  rect_.x = x;
  rect_.y = y;
  Save();
}

void Background::Save(const Point& pos) { Save(pos.x, pos.y); }

void Background::Save(int16_t x, int16_t y, uint16_t w, uint16_t h) { Save(Rect(x, y, w, h)); }

void Background::Save(const Rect& rect) {
  rect_ = rect;
  Save();
}

void Background::Restore() {
  if (isValid()) Display::Get().Blit(*this, rect_.x, rect_.y);
}

bool Background::isValid() const { return GetPixelFormat() != nullptr; }
