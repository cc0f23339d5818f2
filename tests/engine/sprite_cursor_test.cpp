/*
 * Checks, by reading single pixels of a 640 by 480 screen, that a saved area or a cursor gives
 * back exactly what it covered. Each test first paints the whole screen in one ground colour, then
 * saves or shows and looks which colour is on top. The painting has to come first, since a save
 * takes whatever the screen holds at that moment.
 */
#include "engine/sprite_cursor.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/background.h"
#include "engine/display.h"
#include "support/test_screen.h"

namespace {
using TestScreen::PixelAt;
using TestScreen::Rgb;

constexpr Rgb kGround{201, 99, 51};
constexpr Rgb kSprite{10, 220, 30};

Display& GroundScreen() {
  Display& display = TestScreen::Use(640, 480);
  display.Fill(display.MapRGB(kGround.r, kGround.g, kGround.b));
  return display;
}

// No pixel is left transparent: a cursor at x covers the columns x to x + 3.
Surface SpritePicture() {
  Surface sprite(4, 4, 32, SDL_SWSURFACE);
  sprite.Fill(sprite.MapRGB(kSprite.r, kSprite.g, kSprite.b));
  return sprite;
}
}  // namespace

TEST(Background, RestoresAnAreaThatOverhangsTheScreenInFullColour) {
  Display& display = GroundScreen();
  display.FillRect(display.MapRGB(1, 2, 3), Rect(630, 470, 10, 10));
  // The window of a dialog larger than the screen, placed above and left of it.
  Background back(Rect(-16, -16, 672, 512));
  // The area reaches from -16 to 655 across and to 495 down, 16 pixels past each screen edge.
  back.Save();
  ASSERT_TRUE(back.isValid());
  EXPECT_EQ(back.GetSize(), Size(672, 512));

  display.Fill(display.MapRGB(0, 0, 0));
  back.Restore();
  EXPECT_EQ(PixelAt(display, 0, 0), kGround);
  // The patch begins at (630, 470), so a restore shifted up and left by one pixel would fail here.
  EXPECT_EQ(PixelAt(display, 629, 469), kGround);
  EXPECT_EQ(PixelAt(display, 639, 479), (Rgb{1, 2, 3}));

  // One save restores as often as needed.
  display.Fill(display.MapRGB(0, 0, 0));
  back.Restore();
  EXPECT_EQ(PixelAt(display, 320, 240), kGround);
}

TEST(Background, AnEmptyAreaSavesAndRestoresNothing) {
  Display& display = GroundScreen();
  Background back(Point(5, 5), 0, 10);
  back.Save();
  EXPECT_FALSE(back.isValid());
  display.Fill(display.MapRGB(0, 0, 0));
  back.Restore();
  EXPECT_EQ(PixelAt(display, 5, 5), (Rgb{0, 0, 0}));

  // A new size drops the old pixels.
  back.Save(10, 10, 3, 3);
  EXPECT_EQ(back.GetWidth(), 3);
  back.Save(Rect(0, 0, 6, 2));
  EXPECT_EQ(back.GetWidth(), 6);
  EXPECT_EQ(back.GetPos(), Point(0, 0));
}

TEST(SpriteCursor, ShowDrawsOverASavedGroundAndHidePutsItBack) {
  Display& display = GroundScreen();
  const Surface sprite = SpritePicture();
  SpriteCursor cursor(sprite, 100, 100);
  EXPECT_FALSE(cursor.isVisible());
  EXPECT_EQ(cursor.GetWidth(), 4);

  cursor.Show();
  EXPECT_TRUE(cursor.isVisible());
  EXPECT_EQ(PixelAt(display, 103, 103), kSprite);
  // A second Show must not save the sprite itself as the ground.
  cursor.Show(200, 200);
  EXPECT_EQ(cursor.GetPos(), Point(100, 100));
  cursor.Hide();
  EXPECT_FALSE(cursor.isVisible());
  EXPECT_EQ(PixelAt(display, 103, 103), kGround);

  cursor.Move(300, 10);
  EXPECT_TRUE(cursor.isVisible());
  EXPECT_EQ(PixelAt(display, 300, 10), kSprite);
  // The old place covers columns 300 to 303, the new one 302 to 305. The ground must be put back
  // before the new area is saved, or columns 302 and 303 would keep sprite pixels as their ground.
  cursor.Move(302, 10);
  EXPECT_EQ(PixelAt(display, 300, 10), kGround);
  EXPECT_EQ(PixelAt(display, 305, 10), kSprite);
  cursor.Hide();
  EXPECT_EQ(PixelAt(display, 305, 10), kGround);
}

TEST(SpriteCursor, MoveToItsOwnPlaceShowsAHiddenCursorThere) {
  Display& display = GroundScreen();
  const Surface sprite = SpritePicture();
  SpriteCursor cursor(sprite, Point(50, 60));
  // Equal coordinates are no reason to return early: a hidden cursor must still appear.
  cursor.Move(50, 60);
  EXPECT_TRUE(cursor.isVisible());
  EXPECT_EQ(PixelAt(display, 50, 60), kSprite);
  cursor.Move(Point(50, 60));
  EXPECT_TRUE(cursor.isVisible());
  cursor.Hide();
  EXPECT_EQ(PixelAt(display, 50, 60), kGround);
}

TEST(SpriteCursor, RedrawKeepsAHiddenCursorHidden) {
  Display& display = GroundScreen();
  const Surface sprite = SpritePicture();
  SpriteCursor cursor(sprite, 0, 0);
  cursor.Redraw();
  EXPECT_FALSE(cursor.isVisible());
  EXPECT_EQ(PixelAt(display, 0, 0), kGround);

  cursor.Show();
  // Drawing over a shown cursor is undone by its redraw: hence every drawing
  // routine hides the cursor first.
  display.FillRect(display.MapRGB(7, 7, 7), Rect(0, 0, 10, 10));
  cursor.Redraw();
  EXPECT_EQ(PixelAt(display, 0, 0), kSprite);
  EXPECT_EQ(PixelAt(display, 5, 5), (Rgb{7, 7, 7}));
  cursor.Hide();
  // What comes back is the ground saved by Show, not the grey painted over the cursor in between.
  EXPECT_EQ(PixelAt(display, 0, 0), kGround);
}

TEST(SpriteCursor, SetSpritePutsBackTheGroundAndWaitsForTheNextShow) {
  Display& display = GroundScreen();
  const Surface small = SpritePicture();
  Surface large(8, 8, 32, SDL_SWSURFACE);
  large.Fill(large.MapRGB(255, 255, 255));

  SpriteCursor cursor;
  EXPECT_EQ(cursor.GetSprite(), nullptr);
  EXPECT_EQ(cursor.GetPos(), Point(-1, -1));
  cursor.SetSprite(small);
  cursor.Move(20, 20);
  EXPECT_EQ(PixelAt(display, 20, 20), kSprite);

  cursor.SetSprite(large);
  // The cursor holds a pointer to the caller's picture, so the picture must outlive it; here both
  // pictures are declared before the cursor.
  EXPECT_EQ(cursor.GetSprite(), &large);
  EXPECT_EQ(PixelAt(display, 20, 20), kGround);
  // The state stays visible although the picture is off the screen, and Redraw then draws the new
  // sprite.
  EXPECT_TRUE(cursor.isVisible());
  cursor.Redraw();
  EXPECT_EQ(PixelAt(display, 27, 27), (Rgb{255, 255, 255}));
  cursor.Hide();
  EXPECT_EQ(PixelAt(display, 27, 27), kGround);
}
