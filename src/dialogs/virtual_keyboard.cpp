/*
 * Draws a small keyboard along the top edge of the screen and edits the caller's string with mouse
 * clicks on it. The constructor turns the table of rows into a flat list of keys in screen
 * coordinates. Open saves the screen beneath and draws the keys, Run then handles clicks until the
 * return key or the exit hot key, and the destructor puts the screen back. Open has to come before
 * Run, which draws only the text line.
 */
#include "dialogs/virtual_keyboard.h"

#include <array>
#include <string>

#include "engine/background.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "game/hot_keys.h"
#include "gui/cursor.h"
#include "gui/text.h"
#include "resources/agg.h"

namespace {
// clang-format off
constexpr Size     kKeyboard{240, 88};
constexpr uint16_t kKeyFrame     = 32;  // of EDITBTNS, 16 x 16
constexpr uint16_t kKeyHeight    = 16;
// Leaves one pixel between keys 16 wide.
constexpr int16_t  kKeyStep      = 17;
// Of the 16 pixels across the sprite, 0 to 3 are the left cap, 4 to 7 the middle and 12 to 15 the
// right cap.
constexpr int16_t  kSlice        = 4;   // caps and middle slices of the key sprite
constexpr int16_t  kTextLineTop  = 72;
constexpr int16_t  kTextFromBottom = 14;
constexpr int16_t  kLabelDown    = 2;

enum class KeyKind : uint8_t { kChar, kSpace, kBack, kReturn, kFiller };

struct KeyboardRow {
  int16_t     y;
  int16_t     filler_width;  // from x 2; 0 for none
  const char* chars;         // one key each
  int16_t     first_x;
  const char* wide_label;    // null for a blank filler
  KeyKind     wide_kind;
  int16_t     wide_x;
  uint16_t    wide_width;
};
// Each row fills x 2 to 238 with a pixel between keys: in the second, the filler ends at 9, twelve
// keys from 10 end at 213 and the wide one runs from 214 to 238. A changed number of characters
// needs a new position and width for the wide key.
constexpr std::array<KeyboardRow, 4> kRows{{
  // y   filler  keys            first  wide key
  { 2,   0,  "1234567890-=",    2,  "back",  KeyKind::kBack,   206, 32},
  {19,   7,  "qwertyuiop[]",   10,  nullptr, KeyKind::kFiller, 214, 24},
  {36,  15,  "asdfghjkl;'",    18,  "rtrn",  KeyKind::kReturn, 205, 33},
  {53,  23,  "zxcvbnm,./",     26,  "space", KeyKind::kSpace,  196, 42},
}};
constexpr int16_t kRowLeft = 2;
// clang-format on

struct Key {
  Rect area;
  KeyKind kind;
  char symbol;
};

class VirtualKeyboardDialog {
 public:
  explicit VirtualKeyboardDialog(std::string& text) : text_(text) {
    const Display& display = Display::Get();
    corner_ = Point(int16_t((display.GetWidth() - kKeyboard.w) / 2), 0);
    for (const KeyboardRow& row : kRows) {
      const int16_t y = int16_t(corner_.y + row.y);
      if (row.filler_width > 0)
        keys_.push_back(
            {Rect(int16_t(corner_.x + kRowLeft), y, uint16_t(row.filler_width), kKeyHeight), KeyKind::kFiller, 0});
      int16_t x = int16_t(corner_.x + row.first_x);
      for (const char* c = row.chars; *c != 0; ++c, x = int16_t(x + kKeyStep))
        keys_.push_back({Rect(x, y, kKeyHeight, kKeyHeight), KeyKind::kChar, *c});
      keys_.push_back({Rect(int16_t(corner_.x + row.wide_x), y, row.wide_width, kKeyHeight), row.wide_kind,
                       row.wide_kind == KeyKind::kSpace ? ' ' : char(0)});
    }
  }
  ~VirtualKeyboardDialog() {
    Cursor::Get().Hide();
    under_.Restore();
    Cursor::Get().Show();
    Display::Get().Flip();
  }
  // A copy's destructor would put the saved screen back a second time.
  VirtualKeyboardDialog(const VirtualKeyboardDialog&) = delete;
  VirtualKeyboardDialog& operator=(const VirtualKeyboardDialog&) = delete;

  void Open() {
    Cursor::Get().Hide();
    Display& display = Display::Get();
    const Rect area(corner_, kKeyboard.w, kKeyboard.h);
    under_.Save(area);
    display.FillRect(display.MapRGB(0, 0, 0), area);
    for (const Key& key : keys_) DrawKey(key);
    Cursor::Get().Show();
    display.Flip();
  }

  void Run() {
    LocalEvent& le = LocalEvent::Get();
    // True at first, so the text passed in appears on the first pass.
    bool changed = true;
    while (le.HandleEvents()) {
      if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT)) {
        text_.clear();
        return;
      }
      for (const Key& key : keys_) {
        if (!le.MouseClickLeft(key.area)) continue;
        if (key.kind == KeyKind::kReturn) return;
        // Back on an empty text does nothing; the test also matters because pop_back on an empty
        // string is undefined.
        if (key.kind == KeyKind::kBack && !text_.empty()) {
          text_.pop_back();
          changed = true;
        } else if (key.kind == KeyKind::kChar || key.kind == KeyKind::kSpace) {
          text_ += key.symbol;
          changed = true;
        }
        // One click hits one key, so the rest need no test.
        break;
      }
      if (changed) RedrawText();
      changed = false;
    }
  }

 private:
  static void DrawKey(const Key& key) {
    if (key.kind == KeyKind::kChar) {
      Display::Get().Blit(AGG::GetICN(ICN::EDITBTNS, kKeyFrame), key.area.x, key.area.y);
      const TextItem label(std::string(1, key.symbol), Font::SMALL);
      // The equals sign sits a pixel higher to look centred.
      const int16_t down = key.symbol == '=' ? kLabelDown - 1 : kLabelDown;
      label.Blit(int16_t(key.area.x + (key.area.w - label.GetWidth()) / 2), int16_t(key.area.y + down));
      return;
    }
    RedrawWideKey(key.area);
    if (key.kind == KeyKind::kFiller) return;
    const char* caption = key.kind == KeyKind::kBack ? "back" : key.kind == KeyKind::kReturn ? "rtrn" : "space";
    const TextItem label(caption, Font::SMALL);
    if (key.kind == KeyKind::kBack)
      label.Blit(int16_t(key.area.x + 2), int16_t(key.area.y + 1));
    else
      label.Blit(int16_t(key.area.x + (key.area.w - label.GetWidth()) / 2), int16_t(key.area.y + kLabelDown));
  }

  // A text as wide as the keyboard keeps its last picture until it is short enough again.
  void RedrawText() {
    const TextItem shown(text_, Font::SMALL);
    // Only the picture stops here: text_ itself goes on growing past this width.
    if (shown.GetWidth() >= kKeyboard.w) return;
    Cursor::Get().Hide();
    Display& display = Display::Get();
    display.FillRect(display.MapRGB(0, 0, 0), Rect(corner_.x, int16_t(corner_.y + kTextLineTop), kKeyboard.w,
                                                   uint16_t(kKeyboard.h - kTextLineTop)));
    shown.Blit(int16_t(corner_.x + (kKeyboard.w - shown.GetWidth()) / 2),
               int16_t(corner_.y + kKeyboard.h - kTextFromBottom));
    Cursor::Get().Show();
    display.Flip();
  }

  std::string& text_;
  Point corner_;
  std::vector<Key> keys_;
  Background under_;
};
}  // namespace

void RedrawWideKey(const Rect& key) {
  Display& display = Display::Get();
  const Sprite& sprite = AGG::GetICN(ICN::EDITBTNS, kKeyFrame);
  display.Blit(sprite, Rect(0, 0, kSlice, kKeyHeight), key.x, key.y);
  // The middles may run under the right cap, which is drawn last and covers the excess: at width
  // 42 nine of them reach from 4 to 40 and the cap starts at 38. At width 7 there are none, and
  // the two caps overlap by one pixel.
  if (key.w > 2 * kSlice) {
    const int middles = (key.w - kSlice) / kSlice;
    for (int i = 0; i < middles; ++i)
      display.Blit(sprite, Rect(kSlice, 0, kSlice, kKeyHeight), int16_t(key.x + kSlice + kSlice * i), key.y);
  }
  display.Blit(sprite, Rect(int16_t(kKeyHeight - kSlice), 0, kSlice, kKeyHeight), int16_t(key.x + key.w - kSlice),
               key.y);
}

void Dialog::VirtualKeyboard(std::string& text) {
  // The destructor restores the screen on return, whichever way Run ended.
  VirtualKeyboardDialog keyboard(text);
  keyboard.Open();
  keyboard.Run();
}
