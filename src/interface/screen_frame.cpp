/*
 * Builds the classic border from one picture by copying its ends once and repeating a 32-pixel
 * piece between them. Redraw lays the top edge, three columns, the bottom edge and two short
 * strips in that order, so a later part covers an earlier one where they cross. The right and
 * bottom parts are measured from the far side of both picture and display.
 */
#include "interface/screen_frame.h"

#include "config/settings.h"
#include "engine/display.h"
#include "interface/map_screen.h"
#include "resources/agg.h"
#include "resources/icn.h"
#include "resources/sprite.h"

namespace Interface {
namespace {
constexpr int kPiece = 32;
constexpr int kEdge = 16;
// Where the picture's repeated pieces start: along the top after the left end, down the sides.
constexpr int kTopLeftEnd = 223;
constexpr int kTopRightStart = 255;
constexpr int kSideTop = 255;
constexpr int kSideBottomStart = 287;
constexpr int kColumnFromRight = 176;
constexpr int kStripFromRight = 160;
constexpr int kStripWidth = 144;
constexpr int kRadarStripY = 160;
constexpr int kIconsStripSourceY = 304;
constexpr int kIconsTop = 176;

// Pieces along an edge beyond the 640 x 480 picture, one more for a remainder, and one more.
int Pieces(int size, int base) { return (size - base) / kPiece + (size % kPiece ? 1 : 0) + 1; }
}  // namespace

ScreenFrame& ScreenFrame::Get() {
  static ScreenFrame& frame = *new ScreenFrame;
  return frame;
}

void ScreenFrame::Redraw() {
  const Settings& conf = Settings::Get();
  if (conf.ExtGameHideInterface()) return;
  Display& display = Display::Get();
  const Sprite& B = AGG::GetICN(conf.ExtGameEvilInterface() ? ICN::ADVBORDE : ICN::ADVBORD, 0);
  const int Bw = B.GetWidth();
  const int Bh = B.GetHeight();
  const int W = display.GetWidth();
  const int H = display.GetHeight();
  const int cw = Pieces(W, 640);
  const int ch = Pieces(H, 480);
  const int rows = ClassicIconRows(static_cast<std::uint16_t>(H));

  auto blit = [&](int sx, int sy, int w, int h, int dx, int dy) {
    display.Blit(B,
                 Rect(static_cast<std::int16_t>(sx), static_cast<std::int16_t>(sy), static_cast<std::uint16_t>(w),
                      static_cast<std::uint16_t>(h)),
                 static_cast<std::int16_t>(dx), static_cast<std::int16_t>(dy));
  };
  auto horizontal = [&](int sy, int dy) {
    blit(0, sy, kTopLeftEnd, kEdge, 0, dy);
    for (int i = 0; i < cw; ++i) blit(kTopLeftEnd, sy, kPiece, kEdge, kTopLeftEnd + kPiece * i, dy);
    blit(kTopRightStart, sy, Bw - kTopRightStart, kEdge, kTopLeftEnd + kPiece * cw, dy);
  };
  auto vertical = [&](int sx, int dx) {
    blit(sx, 0, kEdge, kSideTop, dx, 0);
    for (int j = 0; j < ch; ++j) blit(sx, kSideTop, kEdge, kPiece, dx, kSideTop + kPiece * j);
    blit(sx, kSideBottomStart, kEdge, Bh - kSideBottomStart, dx, kSideTop + kPiece * ch);
  };

  horizontal(0, 0);
  vertical(0, 0);
  vertical(Bw - kColumnFromRight, W - kColumnFromRight);
  vertical(Bw - kEdge, W - kEdge);
  horizontal(Bh - kEdge, H - kEdge);
  blit(Bw - kStripFromRight, kRadarStripY, kStripWidth, kEdge, W - kStripFromRight, kRadarStripY);
  // The strip moves down with the icon rows: 4 rows put it at 176 + 32 * 4 = 304, the height it is
  // copied from.
  blit(Bw - kStripFromRight, kIconsStripSourceY, kStripWidth, kEdge, W - kStripFromRight, kIconsTop + kPiece * rows);
}
}  // namespace Interface
