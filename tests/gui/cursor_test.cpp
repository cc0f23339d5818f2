/*
 * Checks the one shared mouse cursor: its themes, hot spots, visibility and sprite, then the
 * frames drawn as cursors and the scoped wait cursor. The fixture starts each test with the
 * pointer theme set and the cursor hidden, and within a test the theme, position and visibility
 * carry over from step to step. A change of theme hides the cursor, so the tests call Show again
 * before they look at pixels.
 */
#include "gui/cursor.h"
#include "gui/wait_cursor.h"

#include <gtest/gtest.h>

#include "gui_archive.h"

namespace {
using TestScreen::PixelAt;

using CursorTest = GuiTest;

TEST_F(CursorTest, ASameThemeIsKeptUnlessForced) {
  Cursor& cursor = Cursor::Get();
  cursor.Show();
  ASSERT_TRUE(cursor.isVisible());
  // The fixture has already set POINTER, so this call changes nothing, returns false and leaves
  // the cursor on the screen. A forced or real change returns true and hides it.
  EXPECT_FALSE(cursor.SetTheme(Cursor::POINTER));
  EXPECT_TRUE(cursor.isVisible());
  EXPECT_TRUE(cursor.SetTheme(Cursor::POINTER, true));
  EXPECT_FALSE(cursor.isVisible());

  EXPECT_TRUE(cursor.SetTheme(Cursor::WAR_SHOOT));
  EXPECT_EQ(cursor.GetTheme(), Cursor::WAR_SHOOT);
  EXPECT_EQ(cursor.GetWidth(), 20);  // a CMSECO sprite
  cursor.SetTheme(0x3027);           // past the spell cursors, still a sprite of SPELCO
  EXPECT_EQ(cursor.GetTheme(), 0);
  cursor.SetTheme(0x4001);
  EXPECT_EQ(cursor.GetWidth(), 16);  // the plain pointer's sprite
}

TEST_F(CursorTest, TheHotSpotPlacesTheSprite) {
  // A hot spot is the offset from the mouse to the sprite's top left corner, hence zero or
  // negative. For the 31 x 25 spell sprite the centre gives -(31 / 2) = -15 and -(25 / 2) = -12.
  Cursor& cursor = Cursor::Get();
  // clang-format off
  const struct { uint16_t theme; Point hot_spot; } cases[] = {
    {Cursor::POINTER,           {0, 0}},
    {Cursor::MOVE,              {-12, -8}},
    {Cursor::ACTION3,           {-14, -10}},
    {Cursor::BOAT_ACTION2,      {-12, -12}},
    {Cursor::SCROLL_BOTTOMRIGHT, {-20, -20}},
    {Cursor::SWORD_LEFT,        {-25, -7}},
    {Cursor::WAR_BROKENARROW,   {-7, -7}},
    {0x200D,                    {0, 0}},
    {0x3005,                    {-15, -12}},  // a spell's 31 x 25 sprite, centred
    {0x3000,                    {0, 0}},
    {0x4001,                    {0, 0}},
  };
  // clang-format on
  for (const auto& c : cases) {
    cursor.SetTheme(c.theme);
    EXPECT_EQ(cursor.GetHotSpot(), c.hot_spot) << std::hex << c.theme;
  }

  cursor.SetTheme(Cursor::MOVE);
  cursor.Show();
  // MOVE has the offset (-12, -8), so the mouse at (100, 100) puts the sprite at (88, 92).
  cursor.MoveTo(100, 100);
  EXPECT_EQ(cursor.GetPos(), Point(88, 92));
  // A hidden cursor does not follow the mouse, and shows where it was.
  cursor.Hide();
  Cursor::Redraw(300, 300);
  cursor.Show();
  EXPECT_EQ(cursor.GetPos(), Point(88, 92));
  EXPECT_EQ(PixelAt(Display::Get(), 88, 92), Ink(ICN::ADVMCO, 4));
}

TEST_F(CursorTest, PocketHideCursorNeverDraws) {
  // The mode must be on before Show. It stops the drawing only: a theme can still be changed, as
  // the last check shows.
  Settings::Get().ExtSetModes(Settings::POCKET_HIDE_CURSOR);
  Cursor& cursor = Cursor::Get();
  cursor.Show();
  EXPECT_FALSE(cursor.isVisible());
  EXPECT_EQ(PixelAt(Display::Get(), 0, 0), kGround);
  EXPECT_TRUE(cursor.SetTheme(Cursor::WAIT));
}

// Themes with day variants go up to four days, and longer walks take the last one: 9 days of MOVE
// give MOVE4. No days give the plain pointer, and a theme without variants, such as HEROES, stays
// as it is.
TEST_F(CursorTest, ThemesForTheDaysOfAWalk) {
  // clang-format off
  const struct { uint16_t theme; uint32_t days; uint16_t expected; } cases[] = {
    {Cursor::MOVE,        3, Cursor::MOVE3},
    {Cursor::MOVE,        9, Cursor::MOVE4},
    {Cursor::ACTION,      1, Cursor::ACTION},
    {Cursor::FIGHT,       2, Cursor::FIGHT2},
    {Cursor::MOVE,        0, Cursor::POINTER},
    {Cursor::BOAT_ACTION, 2, 0x101D},
    {Cursor::BOAT_ACTION, 7, Cursor::BOAT_ACTION4},
    {Cursor::HEROES,      3, Cursor::HEROES},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(Cursor::ThemeForDays(c.theme, c.days), c.expected) << c.theme << " " << c.days;
}

TEST_F(CursorTest, FramesAreSolidOrTwoOnTwoOff) {
  for (const bool solid : {false, true}) {
    Surface frame(8, 8, false);
    Cursor::DrawFrame(frame, 64, solid);
    // The palette colour is read back through the frame's own pixel format, so that it compares
    // equal with pixels read from the frame.
    const TestScreen::Rgb ink = [&] {
      TestScreen::Rgb rgb;
      frame.GetRGB(frame.GetColor(64), &rgb.r, &rgb.g, &rgb.b);
      return rgb;
    }();
    // The last pixel of a side is the first of the next one.
    for (uint16_t i = 0; i < 7; ++i) {
      // A dashed side has pixels 0, 1, 4 and 5 on and 2, 3 and 6 off, counted from its left or top
      // end.
      const bool on = solid || i % 4 < 2;
      EXPECT_EQ(PixelAt(frame, i, 0) == ink, on) << i;
      EXPECT_EQ(PixelAt(frame, i, 7) == ink, on) << i;
      EXPECT_EQ(PixelAt(frame, 0, i) == ink, on) << i;
      EXPECT_EQ(PixelAt(frame, 7, i) == ink, on) << i;
    }
    // The inside must stay unpainted, for solid frames too.
    EXPECT_NE(PixelAt(frame, 3, 3), ink);
  }

  // Sizes are given in cells of 32 pixels: 2 cells make a width of 64, and after SetSize 2 rows
  // make a height of 64.
  TileFrameCursor tiles(2, 1);
  EXPECT_EQ(tiles.GetWidth(), 64);
  EXPECT_EQ(tiles.GetCellHeight(), 1);
  tiles.SetSize(Size(3, 2));
  EXPECT_EQ(tiles.GetCellWidth(), 3);
  EXPECT_EQ(tiles.GetHeight(), 64);
}

TEST_F(CursorTest, KeepsItsSpriteWhenTheCacheFreesIt) {
  Cursor& cursor = Cursor::Get();
  cursor.Show();
  cursor.MoveTo(50, 50);
  cursor.Hide();
  cursor.SetTheme(Cursor::HEROES);
  // The colour is read before the cache is emptied, because Ink would load the sprite again and
  // hide a cursor that still depends on the cache.
  const TestScreen::Rgb ink = Ink(ICN::ADVMCO, 2);
  AGG::Cache::Get().ClearAllICN();
  cursor.Show();
  EXPECT_EQ(PixelAt(Display::Get(), 50, 50), ink);
}
}  // namespace

TEST_F(CursorTest, AWaitCursorShowsWhileAVisibleCursorWaitsAndPutsTheLookBack) {
  Cursor& cursor = Cursor::Get();
  cursor.SetTheme(Cursor::MOVE);
  cursor.Show();
  {
    const WaitCursor wait;
    EXPECT_TRUE(wait.isVisible());
    EXPECT_EQ(cursor.GetTheme(), Cursor::WAIT);
    // Setting a theme hides the cursor, so the wait cursor has to show it again.
    EXPECT_TRUE(cursor.isVisible());
    {
      const WaitCursor nested;  // already waiting: nothing to change or restore
      EXPECT_EQ(cursor.GetTheme(), Cursor::WAIT);
    }
    // The end of the nested one must not bring MOVE back while the outer one still waits.
    EXPECT_EQ(cursor.GetTheme(), Cursor::WAIT);
  }
  EXPECT_EQ(cursor.GetTheme(), Cursor::MOVE);
  EXPECT_TRUE(cursor.isVisible());

  cursor.Hide();
  {
    const WaitCursor wait;  // a hidden cursor keeps its look and input stays quiet
    EXPECT_FALSE(wait.isVisible());
    EXPECT_EQ(cursor.GetTheme(), Cursor::MOVE);
  }
  EXPECT_FALSE(cursor.isVisible());
}
