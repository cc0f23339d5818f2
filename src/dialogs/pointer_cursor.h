#pragma once

#include <cstdint>

#include "gui/cursor.h"

// Hides the cursor and sets the pointer look while a dialog lives; the destructor hides the cursor
// and puts the caller's look back, also when closing the window unwinds through the dialog. The
// caller shows the cursor again.
class PointerCursor {
 public:
  PointerCursor() : previous_(Cursor::Get().GetTheme()) {
    Cursor::Get().Hide();
    Cursor::Get().SetTheme(Cursor::POINTER);
  }
  ~PointerCursor() {
    Cursor::Get().Hide();
    Cursor::Get().SetTheme(previous_);
  }
  PointerCursor(const PointerCursor&) = delete;
  PointerCursor& operator=(const PointerCursor&) = delete;

 private:
  std::uint16_t previous_;
};
