#pragma once

#include <cstdint>

#include "engine/background.h"

// A picture drawn over a saved piece of the screen: shown, hidden and moved.
// The picture belongs to the caller and must outlive its use here.
class SpriteCursor : public Background {
 public:
  SpriteCursor();
  SpriteCursor(const Surface& sprite, int16_t x, int16_t y);
  SpriteCursor(const Surface& sprite, const Point& pos);

  void Show(int16_t x, int16_t y);
  void Show(const Point& pos);
  void Show();
  void Hide();
  void Redraw();
  // Always ends visible.
  void Move(int16_t x, int16_t y);
  void Move(const Point& pos);
  // Puts back what the old picture covered; the new one is drawn by the next
  // Show or Redraw.
  void SetSprite(const Surface& sprite);

  bool isVisible() const { return visible_; }
  uint16_t GetWidth() const;
  uint16_t GetHeight() const;
  const Surface* GetSprite() const;

 private:
  const Surface* sprite_ = nullptr;
  bool visible_ = false;
};
