#pragma once

#include "engine/background.h"
#include "gui/cursor.h"

// The screen under a dialog, saved while it lives and put back when it ends, also when closing the
// window unwinds through the dialog. The cursor is left hidden.
class SavedScreen : public Background {
 public:
  explicit SavedScreen(const Rect& rect) : Background(rect) { Save(); }
  ~SavedScreen() {
    Cursor::Get().Hide();
    Restore();
  }
  SavedScreen(const SavedScreen&) = delete;
  SavedScreen& operator=(const SavedScreen&) = delete;
};
