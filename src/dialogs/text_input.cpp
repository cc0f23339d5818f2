/*
 * Runs two modal dialogs, one for a line of text and one for a number in a range. InputText and
 * InputNumber prepare the caller's variable and hide the cursor; the dialog's constructor then
 * draws the whole window and shows it, and Run handles events until the player confirms or
 * cancels. Both dialogs edit the caller's variable through a reference, so it changes while the
 * window is open. Cancelling empties the text or sets the number to 0.
 */
#include "dialogs/text_input.h"

#include <string>

#include "config/settings.h"
#include "dialogs/pointer_cursor.h"
#include "dialogs/virtual_keyboard.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/tools.h"
#include "game/hot_keys.h"
#include "gui/button.h"
#include "gui/text.h"
#include "gui/window.h"
#include "resources/agg.h"

namespace {
// clang-format off
constexpr uint16_t kHeaderWidth   = 245;
constexpr uint16_t kFieldGap      = 20;  // header to field, and the room above the buttons
constexpr uint16_t kFieldMargin   = 24;  // a text wider than the field less this is not drawn again
constexpr uint16_t kFieldFrame    = 3;   // of BUYBUILD / BUYBUILE
constexpr uint16_t kNumberHeight  = 40;
constexpr uint16_t kNumberHeightSmall = 35;
constexpr Point    kNumberField{80, 35};
constexpr int16_t  kNumberTextY   = 36;
constexpr Point    kUpButton{150, 31};
constexpr Point    kDownButton{150, 47};
constexpr Point    kMaxLabel{173, 38};
constexpr uint16_t kNumberFieldFrame = 4;  // of TOWNWIND; 5/6 up, 7/8 down
// clang-format on

// OK at the bottom left of the area, CANCEL at the bottom right.
void PlaceOkCancel(const Rect& area, SpriteButton& ok, SpriteButton& cancel) {
  // The buttons are made at 0, 0 first because their size, needed to align them with the bottom
  // corners, is read from the built button.
  ok = SpriteButton(0, 0, SystemButtonsFile(), 1, 2);
  cancel = SpriteButton(0, 0, SystemButtonsFile(), 3, 4);
  ok.SetPos(area.x, int16_t(area.y + area.h - ok.GetArea().h));
  cancel.SetPos(int16_t(area.x + area.w - cancel.GetArea().w), int16_t(area.y + area.h - cancel.GetArea().h));
}

// The frame's height is computed from the header and the field, so those members have to stay
// declared before it: members are initialised in declaration order.
class TextInput {
 public:
  TextInput(const std::string& header, std::string& text)
      : text_(text),
        head_(header, Font::NORMAL, kHeaderWidth),
        field_(AGG::GetICN(Settings::Get().ExtGameEvilInterface() ? ICN::BUYBUILE : ICN::BUYBUILD, kFieldFrame)),
        frame_(uint16_t(head_.GetArea().h + field_.GetHeight() + kFieldGap), true) {
    const Rect& area = frame_.GetArea();
    head_.Blit(int16_t(area.x + (area.w - head_.GetArea().w) / 2), int16_t(area.y + 10));
    field_rect_ = Rect(int16_t(area.x + (area.w - field_.GetWidth()) / 2),
                       int16_t(area.y + head_.GetArea().h + kFieldGap), field_.GetWidth(), field_.GetHeight());
    PlaceOkCancel(area, ok_, cancel_);
    // Has to precede drawing the button, so that OK first appears disabled for an empty text.
    UpdateOk();
    RedrawField();
    ok_.Redraw();
    cancel_.Redraw();
    Cursor::Get().Show();
    Display::Get().Flip();
  }

  void Run() {
    LocalEvent& le = LocalEvent::Get();
    while (le.HandleEvents()) {
      FollowLeftPress(ok_);
      FollowLeftPress(cancel_);
      if (Settings::Get().PocketPC() && le.MousePressLeft(field_rect_)) {
        Dialog::VirtualKeyboard(text_);
        Changed();
      }
      // A click on the disabled OK is taken too, or it would act once OK is enabled.
      const bool ok_clicked = le.MouseClickLeft(ok_.GetArea()) && !ok_.isDisabled();
      // The ready key works on an empty text too, where OK is disabled; InputText then returns
      // false as after a cancel.
      if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_READY) || ok_clicked) return;
      if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT) || le.MouseClickLeft(cancel_.GetArea())) {
        // An empty text is the only sign of a cancel, as InputText looks at nothing else.
        text_.clear();
        return;
      }
      // Typed keys come after the hot keys, so a key that closes the dialog is not added to the
      // text.
      if (le.KeyPress()) {
        String::AppendKey(text_, uint32_t(le.KeyValue()), le.KeyMod());
        Changed();
      }
    }
  }

 private:
  void UpdateOk() { ok_.Disable(text_.empty()); }

  // The field keeps its last picture while the text with its cursor does not fit.
  void Changed() {
    const TextItem shown(text_ + "_", Font::NORMAL);
    // The trailing underscore counts as text: in a field 200 wide, text and underscore together
    // must stay under 176 to be drawn.
    if (shown.GetWidth() >= field_.GetWidth() - kFieldMargin) return;
    Cursor::Get().Hide();
    UpdateOk();
    RedrawField();
    ok_.Redraw();
    Cursor::Get().Show();
    Display::Get().Flip();
  }

  void RedrawField() {
    Display::Get().Blit(field_, field_rect_.x, field_rect_.y);
    const TextItem shown(text_ + "_", Font::NORMAL);
    shown.Blit(int16_t(field_rect_.x + (field_rect_.w - shown.GetWidth()) / 2), int16_t(field_rect_.y - 1));
  }

  std::string& text_;
  TextBlock head_;
  const Sprite& field_;
  MessageBoxFrame frame_;
  PointerCursor pointer_;  // after the frame: the cursor is hidden before the screen comes back
  Rect field_rect_;
  SpriteButton ok_;
  SpriteButton cancel_;
};

class NumberInput {
 public:
  NumberInput(const std::string& header, uint32_t min, uint32_t max, uint32_t& value)
      : min_(min),
        max_(max),
        value_(value),
        head_(header, Font::NORMAL),
        frame_(uint16_t(head_.GetHeight() + (Settings::Get().SmallScreen() ? kNumberHeightSmall : kNumberHeight)),
               true) {
    const Rect& area = frame_.GetArea();
    // At adds this corner to its offsets, so it has to be set before the first button is placed.
    origin_ = Point(area.x, area.y);
    head_.Blit(int16_t(area.x + (area.w - head_.GetWidth()) / 2), area.y);
    up_ = SpriteButton(At(kUpButton), ICN::TOWNWIND, 5, 6);
    down_ = SpriteButton(At(kDownButton), ICN::TOWNWIND, 7, 8);
    const TextItem max_label("MAX", Font::SMALL);
    const Point label = At(kMaxLabel);
    max_label.Blit(label);
    max_rect_ = Rect(label.x, label.y, max_label.GetWidth(), max_label.GetHeight());
    PlaceOkCancel(area, ok_, cancel_);
    RedrawField();
    for (const SpriteButton* button : {&up_, &down_, &ok_, &cancel_}) button->Redraw();
    Cursor::Get().Show();
    Display::Get().Flip();
  }

  // Returns true when confirmed. Cancelling sets the value to 0, even if the minimum is higher;
  // when events run out the value stays as edited and the result is false.
  bool Run() {
    LocalEvent& le = LocalEvent::Get();
    while (le.HandleEvents()) {
      for (SpriteButton* button : {&up_, &down_, &ok_, &cancel_}) FollowLeftPress(*button);
      bool changed = Tools::PressIntKey(min_, max_, value_);
      if (le.MouseClickLeft(max_rect_)) {
        // Compared before the assignment, so a click at the maximum asks for no redraw.
        changed = value_ != max_;
        value_ = max_;
      } else if (le.MouseWheelUp(frame_.GetArea()) || le.MouseClickLeft(up_.GetArea())) {
        if (value_ < max_) {
          ++value_;
          changed = true;
        }
      } else if (le.MouseWheelDn(frame_.GetArea()) || le.MouseClickLeft(down_.GetArea())) {
        // The test also protects the unsigned value: with a minimum of 0, stepping below it would
        // wrap to 4294967295.
        if (value_ > min_) {
          --value_;
          changed = true;
        }
      }
      if (changed) {
        Cursor::Get().Hide();
        RedrawField();
        Cursor::Get().Show();
        Display::Get().Flip();
      }
      if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_READY) || le.MouseClickLeft(ok_.GetArea())) return true;
      if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT) || le.MouseClickLeft(cancel_.GetArea())) {
        value_ = 0;
        return false;
      }
    }
    return false;
  }

 private:
  Point At(const Point& offset) const { return Point(int16_t(origin_.x + offset.x), int16_t(origin_.y + offset.y)); }

  void RedrawField() {
    const Sprite& field = AGG::GetICN(ICN::TOWNWIND, kNumberFieldFrame);
    const Point pos = At(kNumberField);
    Display::Get().Blit(field, pos);
    const TextItem number(std::to_string(value_), Font::NORMAL);
    number.Blit(int16_t(pos.x + (field.GetWidth() - number.GetWidth()) / 2), int16_t(origin_.y + kNumberTextY));
  }

  uint32_t min_;
  uint32_t max_;
  uint32_t& value_;
  TextItem head_;
  MessageBoxFrame frame_;
  Point origin_;
  Rect max_rect_;
  SpriteButton up_;
  SpriteButton down_;
  SpriteButton ok_;
  SpriteButton cancel_;
};
}  // namespace

namespace Dialog {
bool InputText(const std::string& header, std::string& text) {
  Cursor::Get().Hide();
  // Whatever the caller had in the string is dropped, so the field starts empty.
  text.clear();
  TextInput input(header, text);
  input.Run();
  return !text.empty();
}

bool InputNumber(const std::string& header, uint32_t min, uint32_t max, uint32_t& value) {
  // A range that leaves no choice or is reversed is opened downwards to 0: 5..5 becomes 0..5. This
  // comes first because the next line falls back to min.
  if (min >= max) min = 0;
  // A start value outside the range goes to the minimum and not to the nearer end: 50 in 1..10
  // becomes 1.
  if (value < min || value > max) value = min;
  Cursor::Get().Hide();
  NumberInput input(header, min, max, value);
  const bool confirmed = input.Run();
  // The dialog is still alive here; hiding the cursor now means its frame is destroyed with the
  // cursor off the screen.
  Cursor::Get().Hide();
  return confirmed;
}
}  // namespace Dialog
