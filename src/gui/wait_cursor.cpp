#include "gui/wait_cursor.h"

#include "engine/display.h"
#include "gui/cursor.h"

namespace {
// Loading the wait cursor's own sprite may scale it in turn; that inner scaling changes nothing.
bool changing_theme = false;
}  // namespace

WaitCursor::WaitCursor() {
  Cursor& cursor = Cursor::Get();
  visible_ = cursor.isVisible();
  if (!visible_ || changing_theme || cursor.GetTheme() == Cursor::WAIT) return;
  changing_theme = true;
  previous_theme_ = cursor.GetTheme();
  cursor.SetTheme(Cursor::WAIT);
  changing_theme = false;
  cursor.Show();
  Display::Get().Flip();
}

WaitCursor::~WaitCursor() {
  if (previous_theme_ == 0) return;
  Cursor& cursor = Cursor::Get();
  cursor.SetTheme(previous_theme_);
  cursor.Show();
  Display::Get().Flip();
}
