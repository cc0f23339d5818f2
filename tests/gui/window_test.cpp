#include "gui/window.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "gui_archive.h"

namespace {
using TestScreen::PixelAt;
using TestScreen::Rgb;

using WindowTest = GuiTest;

TEST_F(WindowTest, AMessageBoxIsCentredAndGrowsInStepsOfTen) {
  {
    const MessageBoxFrame box(0, false);
    EXPECT_EQ(box.GetRect(), Rect(167, 150, 306, 180));
    EXPECT_EQ(box.GetArea(), Rect(203, 214, 245, 70));
    EXPECT_EQ(PixelAt(Display::Get(), 170, 152), Ink(ICN::BUYBUILD, 4));
  }
  EXPECT_EQ(PixelAt(Display::Get(), 170, 152), kGround);

  // clang-format off
  const struct { uint16_t height; bool buttons; uint16_t area_height; } cases[] = {
    {70, false, 70}, {71, false, 80}, {79, false, 80}, {80, false, 90}, {89, false, 90}, {40, true, 90},
  };
  // clang-format on
  for (const auto& c : cases) {
    const MessageBoxFrame box(c.height, c.buttons);
    EXPECT_EQ(box.GetArea().h, c.area_height) << c.height;
    EXPECT_EQ(box.GetRect().h, 180 + c.area_height - 70) << c.height;
    // The strips of the box's middle sprites fill the rows between its top and its bottom.
    EXPECT_EQ(PixelAt(Display::Get(), 200, uint16_t(box.GetRect().y + 64)),
              c.area_height > 70 ? Ink(ICN::BUYBUILD, 5) : Ink(ICN::BUYBUILD, 6));
  }
}

TEST_F(WindowTest, SmallScreensLowerATallBox) {
  Configure("videomode = 320x240\n");
  Screen(320, 240);
  const MessageBoxFrame box(300, false);
  EXPECT_EQ(box.GetArea().y + box.GetArea().h, 240);

  Settings::Get().SetExtGameEvilInterface(true);
  const MessageBoxFrame evil(0, false);
  EXPECT_EQ(evil.GetRect().h, 169);
  EXPECT_EQ(evil.GetArea().y, evil.GetRect().y + 53);
}

// A box whose content fits the screen but whose frame does not, as the hire of a hero in the compact tavern: its
// text area, with the buttons at its bottom, still ends on the display.
TEST_F(WindowTest, OnASmallScreenEveryBoxsTextAreaEndsOnTheDisplay) {
  for (const auto& [w, h] : {std::pair{320, 240}, {480, 320}}) {
    Configure("videomode = " + std::to_string(w) + "x" + std::to_string(h) + "\n");
    Screen(uint16_t(w), uint16_t(h));
    for (const bool evil : {false, true}) {
      Settings::Get().SetExtGameEvilInterface(evil);
      for (uint16_t height = 0; height <= 400; height += 5) {
        const MessageBoxFrame box(height, true);
        const Rect& area = box.GetArea();
        EXPECT_LE(area.y + area.h, h) << w << " x " << h << (evil ? " evil" : "") << ", height " << height;
        if (area.h <= h) {
          EXPECT_GE(area.y, 0) << w << " x " << h << ", height " << height;
        }
      }
    }
  }
}

TEST_F(WindowTest, ABorderedWindowSavesItsOuterRectangle) {
  Display& display = Display::Get();
  {
    BorderedWindow window;
    EXPECT_FALSE(window.isPlaced());
    window.Place(10, 10, 100, 50);
    EXPECT_TRUE(window.isPlaced());
    EXPECT_EQ(window.GetOuterRect(), Rect(10, 10, 132, 82));
    EXPECT_EQ(window.GetInnerArea(), Rect(26, 26, 100, 50));
    EXPECT_EQ(window.GetTopStrip(), Rect(10, 10, 100, 16));
    window.DrawStandardFrame();
    EXPECT_EQ(PixelAt(display, 10, 10), Ink(ICN::SURDRBKG, 0));
    EXPECT_EQ(PixelAt(display, 141, 91), Ink(ICN::SURDRBKG, 0));
    EXPECT_EQ(PixelAt(display, 60, 50), kGround);  // the inside is left alone

    // Placed again, it first puts back what it covered.
    window.Place(300, 300, 0, 0);
    EXPECT_EQ(PixelAt(display, 10, 10), kGround);
    EXPECT_EQ(window.GetOuterRect(), Rect(300, 300, 132, 82));
    window.DrawFrame(AGG::GetICN(ICN::SURDRBKE, 0));
    EXPECT_EQ(PixelAt(display, 360, 340), Ink(ICN::SURDRBKE, 0));
    Cursor::Get().Show();
  }
  // Closing hides the cursor and leaves it hidden; the caller shows it again.
  EXPECT_FALSE(Cursor::Get().isVisible());
  EXPECT_EQ(PixelAt(display, 360, 340), kGround);

  BorderedWindow narrow;
  narrow.SetInnerSize(28, 68);
  narrow.SetBorderWidth(40);
  EXPECT_EQ(narrow.GetInnerArea().w, 0);
  EXPECT_EQ(narrow.GetInnerArea().h, 20);
}

TEST_F(WindowTest, StretchedFramesKeepCornersAndRepeatTheRest) {
  // A 30 x 30 sprite of nine 10 x 10 pieces of their own colours.
  Surface sprite(30, 30, false);
  const auto colour = [&](int piece) { return sprite.MapRGB(uint8_t(20 * piece), 100, uint8_t(250 - 20 * piece)); };
  for (int piece = 0; piece < 9; ++piece)
    sprite.FillRect(colour(piece), Rect(int16_t(piece % 3 * 10), int16_t(piece / 3 * 10), 10, 10));
  const auto rgb = [&](int piece) { return PixelAt(sprite, uint16_t(piece % 3 * 10), uint16_t(piece / 3 * 10)); };

  Surface target(100, 70, false);
  DrawStretchedFrame(0, 0, 100, 70, sprite, target);
  EXPECT_EQ(PixelAt(target, 0, 0), rgb(0));
  EXPECT_EQ(PixelAt(target, 99, 0), rgb(2));
  EXPECT_EQ(PixelAt(target, 0, 69), rgb(6));
  EXPECT_EQ(PixelAt(target, 99, 69), rgb(8));
  EXPECT_EQ(PixelAt(target, 50, 2), rgb(1));
  EXPECT_EQ(PixelAt(target, 2, 35), rgb(3));
  EXPECT_EQ(PixelAt(target, 50, 35), rgb(4));

  // Narrower than a third: corners of w / 2 - 4, edge pieces of 2 pixels.
  Surface thin(8, 70, false);
  thin.Fill(thin.MapRGB(0, 0, 0));
  DrawStretchedFrame(0, 0, 8, 70, sprite, thin);
  EXPECT_EQ(PixelAt(thin, 0, 0), rgb(0));
  EXPECT_EQ(PixelAt(thin, 0, 35), rgb(3));

  // Sprites and frames of no size draw nothing, and never divide by their thirds.
  Surface untouched(10, 10, false);
  untouched.Fill(untouched.MapRGB(1, 2, 3));
  DrawStretchedFrame(0, 0, 10, 10, Surface(), untouched);
  DrawStretchedFrame(0, 0, 0, 0, sprite, untouched);
  DrawStretchedFrame(0, 0, 4, 4, Surface(1, 1, false), untouched);
  DrawStretchedFrame(0, 0, 3, 3, sprite, untouched);
  EXPECT_EQ(PixelAt(untouched, 9, 9), (Rgb{1, 2, 3}));
}

TEST_F(WindowTest, TheStandardBorderOfASmallSquare) {
  Surface target(64, 64, false);
  target.SetDisplayFormat();
  target.Fill(target.MapRGB(1, 2, 3));
  DrawStandardFrame(0, 0, 64, 64, target);
  EXPECT_EQ(PixelAt(target, 0, 0), Ink(ICN::SURDRBKG, 0));
  EXPECT_EQ(PixelAt(target, 63, 63), Ink(ICN::SURDRBKG, 0));
  EXPECT_EQ(PixelAt(target, 32, 15), Ink(ICN::SURDRBKG, 0));
  EXPECT_EQ(PixelAt(target, 32, 32), (Rgb{1, 2, 3}));
}
}  // namespace
