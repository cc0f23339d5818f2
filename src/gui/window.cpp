/*
 * Draws windows straight onto the display over a saved copy of the screen, which goes back when
 * they are destroyed. A bordered window gets its place and border from the caller and is painted
 * by separate calls after Place, while the message box sizes, saves and paints itself in its
 * constructor. The evil interface setting picks sprites and offsets. The free functions build
 * frames of different sizes from parts of one sprite.
 */
#include "gui/window.h"

#include <algorithm>

#include "config/settings.h"
#include "engine/display.h"
#include "gui/cursor.h"
#include "resources/agg.h"

namespace {
// clang-format off
// The message box, in pixels.
constexpr uint16_t kBoxWidth       = 306;
constexpr uint16_t kAreaWidth      = MessageBoxFrame::kTextWidth;
constexpr uint16_t kAreaMinHeight  = 70;
constexpr uint16_t kStrip          = 10;
constexpr uint16_t kItemGap        = 10;
constexpr uint16_t kItemGapSmall   = 5;
constexpr uint16_t kButtonRow      = 40;
constexpr uint16_t kFixedStandard  = 180;
constexpr uint16_t kFixedEvil      = 169;
constexpr int16_t  kAreaLeft       = 36;
constexpr int16_t  kAreaTopStandard = 64;
constexpr int16_t  kAreaTopEvil    = 53;
// The box's sprites of BUYBUILD or BUYBUILE.
constexpr uint16_t kTopRight = 0, kMiddleRight = 1, kBottomRight = 2, kTopLeft = 4, kMiddleLeft = 5, kBottomLeft = 6;
// clang-format on

bool isEvil() { return Settings::Get().ExtGameEvilInterface(); }

// Blits a piece of the sprite; pieces of no size are skipped.
void Piece(Surface& dst, const Surface& sprite, int sx, int sy, int sw, int sh, int dx, int dy) {
  // The check has to come before the casts: a height of -4 would turn into 65532 as a uint16_t.
  if (sw <= 0 || sh <= 0) return;
  dst.Blit(sprite, Rect(int16_t(sx), int16_t(sy), uint16_t(sw), uint16_t(sh)), int16_t(dx), int16_t(dy));
}
}  // namespace

BorderedWindow::BorderedWindow() : Background(Rect(-1, -1, 0, 0)) {}

BorderedWindow::~BorderedWindow() {
  Cursor& cursor = Cursor::Get();
  if (cursor.isVisible()) cursor.Hide();
  Restore();
  FreeSurface();
}

void BorderedWindow::Place(int16_t x, int16_t y, uint16_t w, uint16_t h) {
  // The old place goes back first, while rect_ still has the size it was saved with; SetInnerSize
  // then overwrites that size.
  if (isValid()) Restore();
  if (w != 0 && h != 0) {
    SetInnerSize(w, h);
    Save(Rect(x, y, rect_.w, rect_.h));
  } else {
    Save(x, y);
  }
  inner_.x = int16_t(x + border_);
  inner_.y = int16_t(y + border_);
  top_strip_ = Rect(x, y, inner_.w, border_);
}

void BorderedWindow::SetInnerSize(uint16_t w, uint16_t h) {
  inner_.w = w;
  inner_.h = h;
  rect_.w = uint16_t(w + 2 * border_);
  rect_.h = uint16_t(h + 2 * border_);
}

// Keeps the outer rectangle and recomputes the inner one, the reverse of SetInnerSize. An outer
// side no longer than two borders, as in a new window, gives an inner side of 0 instead of a
// wrapped unsigned value.
void BorderedWindow::SetBorderWidth(uint8_t border) {
  border_ = border;
  inner_.x = int16_t(rect_.x + border);
  inner_.y = int16_t(rect_.y + border);
  inner_.w = rect_.w > 2 * border ? uint16_t(rect_.w - 2 * border) : 0;
  inner_.h = rect_.h > 2 * border ? uint16_t(rect_.h - 2 * border) : 0;
}

void BorderedWindow::DrawStandardFrame() { ::DrawStandardFrame(rect_.x, rect_.y, rect_.w, rect_.h, Display::Get()); }

void BorderedWindow::DrawFrame(const Surface& sprite) { DrawStretchedFrame(rect_, sprite); }

MessageBoxFrame::MessageBoxFrame(uint16_t height, bool with_buttons) {
  const bool evil = isEvil();
  const Display& display = Display::Get();
  const int h = height + (with_buttons ? kButtonRow : 0);
  // 70 gives no strip, 71 gives 1 and 80 gives 2, so above the minimum the area is 1 to 10 pixels
  // higher than needed. A height of 100 with buttons becomes 140, hence 8 strips and an area of
  // 150.
  const uint8_t count = h <= kAreaMinHeight ? 0 : uint8_t((h - kAreaMinHeight) / kStrip + 1);
  const uint16_t area_height = uint16_t(kAreaMinHeight + kStrip * count);
  const int fixed = evil ? kFixedEvil : kFixedStandard;
  const int box_height = fixed + kStrip * count;
  const int area_top = evil ? kAreaTopEvil : kAreaTopStandard;

  const int x = (int(display.GetWidth()) - kBoxWidth) / 2;
  int y = (int(display.GetHeight()) - box_height) / 2;
  // A small screen moves a box whose text area would end past the display's bottom edge so that it ends there:
  // the buttons at the bottom of the area stay on the display also where the content alone would fit.
  if (Settings::Get().SmallScreen()) y = std::min(y, display.GetHeight() - area_height - area_top);

  // Saved before DrawBox paints, or the destructor would put the box itself back.
  Save(Rect(int16_t(x), int16_t(y), kBoxWidth, uint16_t(box_height)));
  area_ = Rect(int16_t(x + kAreaLeft), int16_t(y + area_top), kAreaWidth, area_height);
  DrawBox(int16_t(x), int16_t(y), count);
}

MessageBoxFrame::~MessageBoxFrame() {
  Cursor& cursor = Cursor::Get();
  // The cursor comes back only if it was visible, so one that the caller has hidden stays hidden.
  const bool shown = cursor.isVisible();
  if (shown) cursor.Hide();
  Restore();
  if (shown) cursor.Show();
  Display::Get().Flip();
}

void MessageBoxFrame::DrawBox(int16_t x, int16_t y, uint8_t count) {
  const bool evil = isEvil();
  const ICN::icn_t icn = evil ? ICN::BUYBUILE : ICN::BUYBUILD;
  Display& display = Display::Get();

  const Sprite& top_left = AGG::GetICN(icn, kTopLeft);
  int pen_x = evil ? x : x + 1;
  int pen_y = y;
  display.Blit(top_left, int16_t(pen_x), int16_t(pen_y));
  pen_x = x + top_left.GetWidth();
  display.Blit(AGG::GetICN(icn, kTopRight), int16_t(pen_x), int16_t(pen_y));
  pen_y = y + top_left.GetHeight();

  const Sprite& middle_left = AGG::GetICN(icn, kMiddleLeft);
  const Sprite& middle_right = AGG::GetICN(icn, kMiddleRight);
  for (uint8_t i = 0; i < count; ++i) {
    pen_x = x;
    Piece(display, middle_left, 0, kStrip, middle_left.GetWidth(), kStrip, pen_x, pen_y);
    pen_x += middle_left.GetWidth() - (evil ? 0 : 1);
    Piece(display, middle_right, 0, kStrip, middle_right.GetWidth(), kStrip, pen_x, pen_y);
    pen_y += kStrip;
  }

  // pen_x still holds the right column, from the last strip or, when count is 0, from the top row.
  display.Blit(AGG::GetICN(icn, kBottomRight), int16_t(pen_x), int16_t(pen_y));
  display.Blit(AGG::GetICN(icn, kBottomLeft), x, int16_t(pen_y));
}

// Paints centre, edges and corners in that order: the centre tiles reach under the edges and the
// edge tiles under the corners, so each later step covers the ends of the one before.
void DrawStretchedFrame(int16_t x, int16_t y, uint16_t w, uint16_t h, const Surface& sprite, Surface& dst) {
  const int sw = sprite.GetWidth();
  const int sh = sprite.GetHeight();
  if (!sprite.GetPixelFormat() || sw == 0 || sh == 0) return;  // a sprite of no size has no thirds

  int cw = sw / 3;
  int ch = sh / 3;
  int d = 0;
  int e = 0;
  // Narrower than one corner: a width of 12 against corners of 16 leaves corners and tiles of 2
  // pixels. Below 10 the corner width is 0 and Piece skips the corners.
  if (w < cw) {
    cw = std::max(0, w / 2 - 4);
    d = 2;
  } else {
    d = sw - 2 * cw;
  }
  if (h < ch) {
    ch = std::max(0, h / 2 - 4);
    e = 4;
  } else {
    e = sh - 2 * ch;
  }
  if (d <= 0 || e <= 0) return;
  // Only whole tiles are drawn, with the remainder split between both ends. A sprite 50 wide has
  // corners of 16 and tiles of 18; a width of 100 then holds 5 tiles, starting 5 pixels in, where
  // the corners hide the gap.
  const int nx = w / d;
  const int ox = (w % d) / 2;
  const int ny = h / e;
  const int oy = (h % e) / 2;

  if (d < w && e < h)
    for (int row = 0; row < ny; ++row)
      for (int col = 0; col < nx; ++col) Piece(dst, sprite, cw, ch, d, e, x + ox + col * d, y + oy + row * e);
  for (int col = 0; col < nx; ++col) {
    Piece(dst, sprite, cw, 0, d, ch, x + ox + col * d, y);
    Piece(dst, sprite, cw, sh - ch, d, ch, x + ox + col * d, y + h - ch);
  }
  for (int row = 0; row < ny; ++row) {
    Piece(dst, sprite, 0, ch, cw, e, x, y + oy + row * e);
    Piece(dst, sprite, sw - cw, ch, cw, e, x + w - cw, y + oy + row * e);
  }
  Piece(dst, sprite, 0, 0, cw, ch, x, y);
  Piece(dst, sprite, sw - cw, 0, cw, ch, x + w - cw, y);
  Piece(dst, sprite, 0, sh - ch, cw, ch, x, y + h - ch);
  Piece(dst, sprite, sw - cw, sh - ch, cw, ch, x + w - cw, y + h - ch);
}

void DrawStretchedFrame(const Rect& rect, const Surface& sprite) {
  DrawStretchedFrame(rect.x, rect.y, rect.w, rect.h, sprite, Display::Get());
}

void DrawStandardFrame(int16_t x, int16_t y, uint16_t w, uint16_t h, Surface& dst) {
  const Sprite& sprite = AGG::GetICN(isEvil() ? ICN::SURDRBKE : ICN::SURDRBKG, 0);
  const int sw = sprite.GetWidth();
  const int sh = sprite.GetHeight();
  const int right = x + w;
  const int bottom = y + h;

  Piece(dst, sprite, 16, 0, 44, 16, x, y);
  // The last tile may run past right - 44, and the corner piece drawn next covers the excess. For
  // x = 0 and a width of 200, tiles start at 44, 76, 108 and 140 and end at 172, while the corner
  // starts at 156.
  for (int px = x + 44; px < right - 32; px += 32) Piece(dst, sprite, 80, 0, 32, 16, px, y);
  Piece(dst, sprite, sw - 44, 0, 44, 16, right - 44, y);

  Piece(dst, sprite, 16, sh - 32, 44, 16, x, bottom - 16);
  for (int px = x + 44; px < right - 32; px += 32) Piece(dst, sprite, 60, sh - 32, 32, 16, px, bottom - 16);
  Piece(dst, sprite, sw - 44, sh - 32, 44, 16, right - 44, bottom - 16);

  // The side pieces repaint the 16 x 16 corner squares from the same sprite pixels as the rows
  // above, so the overlap does not show.
  Piece(dst, sprite, 16, 0, 16, 44, x, y);
  for (int py = y + 44; py < bottom - 48; py += 32) Piece(dst, sprite, 16, 44, 16, 32, x, py);
  Piece(dst, sprite, 16, sh - 60, 16, 44, x, bottom - 44);

  Piece(dst, sprite, sw - 16, 0, 16, 44, right - 16, y);
  for (int py = y + 44; py < bottom - 48; py += 44) Piece(dst, sprite, sw - 16, 44, 16, 44, right - 16, py);
  Piece(dst, sprite, sw - 16, sh - 60, 16, 44, right - 16, bottom - 44);
}

uint16_t MessageBoxFrame::Spacing() { return Settings::Get().SmallScreen() ? kItemGapSmall : kItemGap; }
