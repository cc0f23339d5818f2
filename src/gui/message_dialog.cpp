#include "gui/message_dialog.h"

#include <optional>

#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/funds_panel.h"
#include "gui/text.h"
#include "gui/window.h"
#include "resources/agg.h"

namespace {
// clang-format off
// The message box's layout in pixels. The text lies kTextTop below the header's height from the
// area's top; a box without a header is only kHeaderTop taller than its text.
constexpr uint16_t kTextWidth     = 245;
constexpr uint16_t kHeaderTop     = 10;
constexpr uint16_t kTextTop       = 20;
constexpr uint16_t kFundsGap      = 10;  // between the header, the text and the funds
constexpr uint16_t kFundsGapSmall = 5;
// clang-format on

void PrefetchButtons() { AGG::PrefetchICN(SystemButtonsFile()); }

// Shows the pointer while it lives, then puts the caller's look back; also when the window's close
// request unwinds through the dialog.
class PointerTheme {
 public:
  PointerTheme() : cursor_(Cursor::Get()), previous_(cursor_.GetTheme()) {
    cursor_.Hide();
    cursor_.SetTheme(Cursor::POINTER);
  }
  ~PointerTheme() {
    cursor_.Hide();
    cursor_.SetTheme(previous_);
    cursor_.Show();
  }
  PointerTheme(const PointerTheme&) = delete;
  PointerTheme& operator=(const PointerTheme&) = delete;

 private:
  Cursor& cursor_;
  uint16_t previous_;
};

// Draws the buttons, shows the cursor and runs the box until an answer, or until the right button
// is released for a box without buttons.
uint16_t RunButtons(const Rect& area, uint16_t buttons) {
  DialogButtons row(area, buttons);
  row.Redraw();
  Cursor::Get().Show();
  Display::Get().Flip();

  LocalEvent& le = LocalEvent::Get();
  uint16_t answer = Answer::NONE;
  while (answer == Answer::NONE && le.HandleEvents()) {
    if (buttons == 0 && !le.MousePressRight()) break;
    answer = row.QueueEventProcessing();
  }
  return answer;
}
}  // namespace

namespace Dialog {
uint16_t TextMessage(const std::string& header, const std::string& text, Font::font_t font, uint16_t buttons) {
  PrefetchButtons();
  std::optional<MessageBoxFrame> frame;  // destroyed last: the screen comes back after the cursor's look
  const PointerTheme pointer;
  TextBlock head(header, Font::YELLOW_NORMAL, kTextWidth);
  TextBlock body(text, font, kTextWidth);
  const uint16_t head_height = header.empty() ? 0 : head.GetArea().h;

  frame.emplace(uint16_t(body.GetArea().h + (header.empty() ? kHeaderTop : head_height + kTextTop)), buttons != 0);
  const Rect& area = frame->GetArea();
  if (!header.empty()) head.Blit(area.x, int16_t(area.y + kHeaderTop));
  if (!text.empty()) body.Blit(area.x, int16_t(area.y + head_height + kTextTop));
  return RunButtons(area, buttons);
}

uint16_t FundsMessage(const std::string& header, const std::string& text, const Funds& funds, uint16_t buttons) {
  PrefetchButtons();
  Cursor& cursor = Cursor::Get();
  cursor.UsePointer();

  TextBlock head(header, Font::YELLOW_NORMAL, kTextWidth);
  TextBlock body(text, Font::NORMAL, kTextWidth);
  FundsPanel panel(funds, kTextWidth);
  const uint16_t gap = Settings::Get().SmallScreen() ? kFundsGapSmall : kFundsGap;
  const uint16_t head_height = header.empty() ? 0 : head.GetArea().h;
  const uint16_t body_height = text.empty() ? 0 : body.GetArea().h;

  const MessageBoxFrame frame(uint16_t(head_height + body_height + panel.GetArea().h + 2 * gap), true);
  const Rect& area = frame.GetArea();
  if (!header.empty()) head.Blit(area.x, area.y);
  int y = area.y + head_height + gap;
  if (!text.empty()) body.Blit(area.x, int16_t(y));
  y += body_height + gap;
  panel.SetPos(area.x, int16_t(y));
  panel.Redraw();
  return RunButtons(area, buttons);
}
}  // namespace Dialog
