#pragma once

#include <cstdint>

// Shows the wait cursor while a large picture is scaled, when the mouse cursor is visible, and puts
// the previous look back afterwards.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

  // Input stays live during the scaling exactly when the cursor is visible.
  bool isVisible() const { return visible_; }

 private:
  bool visible_ = false;
  uint16_t previous_theme_ = 0;
};
