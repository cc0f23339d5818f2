/*
 * Places and paints the backgrounds of the compact and town screens. Both window functions place
 * the caller's window first, since the stone is drawn at the inner area that results from it.
 */
#include "dialogs/compact_window.h"

#include "engine/display.h"
#include "gui/window.h"
#include "resources/agg.h"

namespace {
constexpr std::uint16_t kWidth = 320, kHeight = 224;
constexpr std::uint16_t kTownWidth = 640, kTownHeight = 480;
constexpr std::int16_t kBorder = 16;
}  // namespace

Rect OpenCompactWindow(BorderedWindow& window) {
  Display& display = Display::Get();
  // The corner passed is that of the frame, so the border is taken off: on a 640 x 480 display it
  // is 144, 112 and the inner area starts at 160, 128.
  window.Place(static_cast<std::int16_t>((display.GetWidth() - kWidth) / 2 - kBorder),
               static_cast<std::int16_t>((display.GetHeight() - kHeight) / 2 - kBorder), kWidth, kHeight);
  window.DrawStandardFrame();
  const Rect& area = window.GetInnerArea();
  // Only a piece of the stone as large as the inner area is copied, so it can't run over the
  // frame.
  display.Blit(AGG::GetICN(ICN::STONEBAK, 0), Rect(0, 0, kWidth, kHeight), area.x, area.y);
  return area;
}

Rect OpenTownWindow(BorderedWindow& window) {
  Display& display = Display::Get();
  window.Place(static_cast<std::int16_t>((display.GetWidth() - kTownWidth - 2 * kBorder) / 2),
               static_cast<std::int16_t>((display.GetHeight() - kTownHeight - 2 * kBorder) / 2), kTownWidth,
               kTownHeight);
  window.DrawStandardFrame();
  const Rect& area = window.GetInnerArea();
  display.Blit(AGG::GetICN(ICN::STONEBAK, 0), area.x, area.y);
  return area;
}

void DrawCompactTitlePicture() {
  Display& display = Display::Get();
  const Sprite& title = AGG::GetICN(ICN::HEROES, 0);
  // Centred across but taken from the top row down: a title 640 wide on a display 320 wide is cut
  // from column 160.
  display.Blit(title,
               Rect(static_cast<std::int16_t>((title.GetWidth() - display.GetWidth()) / 2), 0, display.GetWidth(),
                    display.GetHeight()),
               0, 0);
}
