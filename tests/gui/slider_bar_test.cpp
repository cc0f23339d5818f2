#include "gui/slider_bar.h"

#include <gtest/gtest.h>

#include "gui_archive.h"

namespace {
using TestScreen::PixelAt;

class SliderBarTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    thumb_.Set(14, 20, false);
    thumb_.Fill(thumb_.MapRGB(10, 200, 10));
    thumb_.SetDisplayFormat();  // its colours as the display shows them
  }
  Surface thumb_;
};

TEST_F(SliderBarTest, TheStepSpreadsTheRangeOverTheFreeLength) {
  SliderBar bar(thumb_, Rect(100, 50, 14, 200), true);
  EXPECT_TRUE(bar.isVisible());
  EXPECT_EQ(bar.GetPos(), Point(100, 50));
  bar.SetRange(0, 30);
  EXPECT_EQ(bar.GetStep(), 600);
  bar.MoveTo(15);
  EXPECT_EQ(bar.GetPos(), Point(100, 50 + 90));
  bar.MoveTo(30);
  EXPECT_EQ(bar.GetPos(), Point(100, 50 + 180));
  EXPECT_EQ(PixelAt(Display::Get(), 100, 249), Ink(thumb_));
  EXPECT_EQ(PixelAt(Display::Get(), 100, 141), kGround);

  // Ignored: the current index, an index above max; stepping past either end.
  bar.MoveTo(30);
  bar.MoveTo(31);
  bar.StepForward();
  EXPECT_EQ(bar.GetCurrent(), 30);
  bar.MoveTo(0);
  bar.StepBack();
  EXPECT_EQ(bar.GetCurrent(), 0);
  bar.StepForward();
  EXPECT_EQ(bar.GetPos(), Point(100, 56));

  // A thumb that fills its track, or a range too long for it, cannot move.
  SliderBar full(thumb_, Rect(0, 0, 14, 20), true);
  full.SetRange(0, 10);
  EXPECT_EQ(full.GetStep(), 0);
  SliderBar tall(Surface(14, 40, false), Rect(0, 0, 14, 20), true);
  tall.SetRange(0, 10);
  EXPECT_EQ(tall.GetStep(), 0);
}

TEST_F(SliderBarTest, AnEmptyRangeCentresAVerticalThumbAndEndsAHorizontalOne) {
  SliderBar vertical(thumb_, Rect(0, 0, 14, 200), true);
  vertical.SetRange(0, 0);
  EXPECT_EQ(vertical.GetPos(), Point(0, 90));
  SliderBar horizontal(thumb_, Rect(0, 300, 200, 20), false);
  horizontal.SetRange(0, 0);
  EXPECT_EQ(horizontal.GetPos(), Point(200 - 14, 300));
}

// A range far longer than the track has no step in hundredths, yet the thumb still follows it.
TEST_F(SliderBarTest, AVeryLongRangeStillMovesTheThumb) {
  SliderBar bar(thumb_, Rect(100, 300, 200, 20), false);
  bar.SetRange(0, 65535);
  EXPECT_EQ(bar.GetStep(), 0);
  bar.MoveTo(32767);
  EXPECT_EQ(bar.GetPos(), Point(100 + 92, 300));
  bar.MoveTo(65535);
  EXPECT_EQ(bar.GetPos(), Point(100 + 186, 300));
  bar.StepBack();
  EXPECT_EQ(bar.GetPos(), Point(100 + 185, 300));
}

TEST_F(SliderBarTest, AHiddenThumbMovesWithoutDrawing) {
  SliderBar bar;
  bar.SetSprite(thumb_);
  bar.SetVertical(1);
  bar.SetArea(0, 0, 14, 200);
  EXPECT_FALSE(bar.isVisible());
  bar.SetRange(0, 30);
  bar.MoveTo(10);
  EXPECT_EQ(PixelAt(Display::Get(), 0, 60), kGround);
  bar.Show();
  EXPECT_EQ(PixelAt(Display::Get(), 0, 60), Ink(thumb_));

  // Moving hides a shown mouse cursor, so that the owner's loop redraws.
  Cursor::Get().Show();
  bar.MoveTo(11);
  EXPECT_FALSE(Cursor::Get().isVisible());
}

TEST_F(SliderBarTest, KeepsItsThumbWhenTheCacheFreesIt) {
  SliderBar bar(AGG::GetICN(ICN::ADVMCO, 3), Rect(0, 0, 16, 200), true);
  const TestScreen::Rgb ink = Ink(ICN::ADVMCO, 3);
  bar.SetRange(0, 10);
  AGG::Cache::Get().ClearAllICN();
  bar.MoveTo(10);
  EXPECT_EQ(PixelAt(Display::Get(), 0, 199), ink);
}
}  // namespace
