/*
 * Draws the obelisk puzzle screen and keeps it up until the player closes it. ShowDialog starts
 * the music, hides the pointer and picks a layout: over the radar panel, or in a framed window.
 * Both layouts draw the picture and a button, run FadeOpenPieces, show the pointer again and wait
 * in RunUntilClosed. They share one pointer and one display, so the pointer has to be hidden
 * whenever something is drawn.
 */
#include <cstdint>

#include "config/settings.h"
#include "engine/background.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/surface.h"
#include "game/puzzle_screen.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/window.h"
#include "resources/agg.h"
#include "resources/sprite.h"
#include "world/puzzle.h"
#include "world/world.h"

namespace {

// clang-format off
constexpr Point  kPanelPicture   = {16, 16};
constexpr int    kPanelButtonX   = 32;   // from the radar's left edge
constexpr int    kPanelButtonUp  = 37;   // above the radar's bottom edge
constexpr int    kFrameButtonX   = 40;   // left of the picture's middle
constexpr int    kFrameButtonGap = 5;
constexpr int    kFrameExtra     = 32;   // below the picture: the button row
constexpr int    kFrameExtraSmall = 25;
constexpr std::uint8_t kBorder   = 16;
constexpr std::uint16_t kButtonUp = 4;
constexpr std::uint16_t kButtonDown = 5;
constexpr int    kPieceShift     = 16;
constexpr int    kPieceShiftSmall = 8;
// Must be a multiple of kAlphaStep, since the fade stops at exactly 0 in an unsigned byte. 250
// gives 25 frames, 250 down to 10; 255 would go from 5 to 251 and never meet 0.
constexpr std::uint8_t kFirstAlpha = 250;
constexpr std::uint8_t kAlphaStep  = 10;
// clang-format on

bool isEvil() { return Settings::Get().ExtGameEvilInterface(); }

ICN::icn_t ButtonSprites() { return isEvil() ? ICN::LGNDXTRE : ICN::LGNDXTRA; }

// The player leaves the screen by its button or the exit and ready keys. The pointer is hidden on the way out,
// before anything is drawn under it: else it would later put back what it covered on the screen.
void RunUntilClosed(SpriteButton& button, const Rect* click_area) {
  LocalEvent& le = LocalEvent::Get();
  // When HandleEvents returns false the loop ends too, so the pointer is hidden on that way out as
  // well.
  while (le.HandleEvents()) {
    FollowLeftPress(button);
    if (le.MouseClickLeft(button.GetArea()) || Game::isExitOrReadyKeyPressed()) break;
    if (click_area != nullptr && le.MouseClickLeft(*click_area)) break;
  }
  Cursor::Get().Hide();
}

}  // namespace

void ObeliskPuzzle::ShowDialog() const {
  Cursor& cursor = Cursor::Get();
  // Both layouts switch to the POINTER theme, so the caller's theme is kept here and put back at
  // the end.
  const std::uint16_t theme = cursor.GetTheme();
  if (!Settings::Get().MusicMIDI()) AGG::PlayMusic(MUS::PUZZLE, true);
  const Surface& picture = world.GetPuzzleSurface();
  // Hidden before a layout runs, or ShowOnPanel could save the pointer's image as part of the
  // background.
  cursor.Hide();
  const Surface& display = Display::Get();
  // The panel layout puts the picture at a fixed place, so it is kept for this one display size
  // with the interface shown.
  if (display.GetWidth() == 640 && display.GetHeight() == 480 && !Settings::Get().ExtGameHideInterface())
    ShowOnPanel(picture);
  else
    ShowFramed(picture);
  cursor.SetTheme(theme);
}

void ObeliskPuzzle::ShowOnPanel(const Surface& picture) const {
  Cursor& cursor = Cursor::Get();
  Surface& display = Display::Get();
  Background back(kPanelPicture, picture.GetWidth(), picture.GetHeight());
  // Must come before the picture is drawn, as this is what Restore puts back at the end.
  back.Save();

  const Rect radar = Game::RadarArea();
  display.Blit(AGG::GetICN(isEvil() ? ICN::EVIWPUZL : ICN::VIEWPUZL, 0), radar.x, radar.y);
  display.Blit(picture, kPanelPicture);
  SpriteButton button(static_cast<std::int16_t>(radar.x + kPanelButtonX),
                      static_cast<std::int16_t>(radar.y + radar.h - kPanelButtonUp), ButtonSprites(), kButtonUp,
                      kButtonDown);
  button.Redraw();
  FadeOpenPieces(picture, kPanelPicture.x, kPanelPicture.y);

  cursor.SetTheme(Cursor::POINTER);
  cursor.Show();
  Display::Get().Flip();
  RunUntilClosed(button, nullptr);

  // The background covers the picture's rectangle alone; the panel drawn over the radar is undone
  // by drawing the radar anew.
  Game::RedrawRadar();
  back.Restore();
}

void ObeliskPuzzle::ShowFramed(const Surface& picture) const {
  Cursor& cursor = Cursor::Get();
  Surface& display = Display::Get();
  const bool small = Settings::Get().SmallScreen();
  const int w = picture.GetWidth();
  const int h = picture.GetHeight();

  BorderedWindow frame;
  frame.SetBorderWidth(kBorder);
  // A 448 by 448 picture on an 800 by 600 display gives x = (800 - 32 - 448) / 2 = 160 and y =
  // (600 - 448 - 64) / 2 = 44.
  frame.Place(static_cast<std::int16_t>((display.GetWidth() - 32 - w) / 2),
              static_cast<std::int16_t>((display.GetHeight() - h - 64) / 2), static_cast<std::uint16_t>(w),
              static_cast<std::uint16_t>(h + (small ? kFrameExtraSmall : kFrameExtra)));
  frame.DrawStandardFrame();
  const Rect inner = frame.GetInnerArea();
  display.FillRect(isEvil() ? display.MapRGB(80, 80, 80) : display.MapRGB(128, 64, 32), inner);
  display.Blit(picture, inner.x, inner.y);

  SpriteButton button(static_cast<std::int16_t>(inner.x + w / 2 - kFrameButtonX),
                      static_cast<std::int16_t>(inner.y + h + (small ? 0 : kFrameButtonGap)), ButtonSprites(),
                      kButtonUp, kButtonDown);
  button.Redraw();
  FadeOpenPieces(picture, inner.x, inner.y);

  cursor.SetTheme(Cursor::POINTER);
  cursor.Show();
  Display::Get().Flip();
  // On a small screen a click anywhere in the inner area closes the window too, not just one on
  // the button.
  RunUntilClosed(button, small ? &inner : nullptr);
}

void ObeliskPuzzle::FadeOpenPieces(const Surface& picture, std::int16_t x, std::int16_t y) const {
  // Developer mode shows the whole picture.
  if (Settings::isDeveloperMode()) return;
  Cursor& cursor = Cursor::Get();
  Display& display = Display::Get();
  const int shift = Settings::Get().SmallScreen() ? kPieceShiftSmall : kPieceShift;
  LocalEvent& le = LocalEvent::Get();
  for (std::uint8_t alpha = kFirstAlpha; alpha != 0 && le.HandleEvents();) {
    // Alpha is left as it is until the delay has passed, so the loop goes on taking input between
    // frames.
    if (!Game::PuzzleRevealDelayExpired()) continue;
    cursor.Hide();
    // The picture is laid down afresh for each frame; blending over the last frame would leave the
    // old pieces showing through.
    display.Blit(picture, x, y);
    for (std::size_t i = 0; i < kPieces; ++i) {
      const Sprite& piece = AGG::GetICN(ICN::PUZZLE, static_cast<std::uint16_t>(i));
      const auto px = static_cast<std::int16_t>(x + piece.x - shift);
      const auto py = static_cast<std::int16_t>(y + piece.y - shift);
      // Pieces set in pieces_ fade away, while the others are drawn solid in every frame and go on
      // covering their part.
      if (pieces_.test(i))
        piece.BlitAlpha(display, alpha, px, py);
      else
        display.Blit(piece, px, py);
    }
    cursor.Show();
    display.Flip();
    alpha = static_cast<std::uint8_t>(alpha - kAlphaStep);
  }
  // Leaves the pointer hidden for the caller, which sets its theme before showing it.
  cursor.Hide();
}
