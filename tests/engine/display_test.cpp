/*
 * Checks how changed screen areas become update rectangles and how the display switches modes and
 * fades. UpdateRects divides the screen into square blocks, PushRect() marks the blocks an area
 * touches, and BuildRects() turns them into runs for Data() and Size(). The fade tests run on a
 * virtual clock, so they can check the exact duration.
 */
#include "engine/display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/geometry.h"
#include "support/test_screen.h"
#include "support/virtual_sdl.h"

namespace {
using TestScreen::PixelAt;
using TestScreen::Rgb;

// BuildRects() returns false when nothing is marked, which gives an empty list here.
std::vector<Rect> Built(UpdateRects& rects) {
  std::vector<Rect> out;
  if (rects.BuildRects())
    for (size_t i = 0; i < rects.Size(); ++i) out.emplace_back(rects.Data()[i]);
  return out;
}

// The block size shows in the run that one marked pixel at (0, 0) gives.
uint16_t BlockSize(uint16_t w, uint16_t h) {
  UpdateRects rects;
  rects.SetVideoMode(w, h);
  rects.PushRect(0, 0, 1, 1);
  const std::vector<Rect> built = Built(rects);
  return built.size() == 1 ? built[0].w : 0;
}
}  // namespace

TEST(UpdateRects, BlocksFollowTheScreenWidthAndDivideIt) {
  struct Row {
    uint16_t w, h, block;
  };
  // The block must fit the width a whole number of times: 642 is divisible by neither 8 nor 4, so
  // it gets 2. The odd 801 also gets 2 and ends in a narrower column.
  for (const Row& row : {Row{640, 480, 8}, Row{800, 600, 8}, Row{1024, 768, 16}, Row{320, 240, 4}, Row{480, 320, 4},
                         Row{801, 601, 2}, Row{642, 480, 2}})
    EXPECT_EQ(BlockSize(row.w, row.h), row.block) << row.w << "x" << row.h;
}

TEST(UpdateRects, MarkedAreasBecomeOneBlockHighRunsClippedToTheScreen) {
  struct Case {
    uint16_t w, h;
    Rect marked;
    std::vector<Rect> runs;
  };
  // Areas grow outwards to whole blocks. On 320 x 240, with blocks of 4, marking x 3 to 8 touches
  // three blocks and gives a run 12 wide. Marking from (630, 470) on 640 x 480 starts at (624,
  // 464) and covers two rows, so it gives two runs.
  const Case cases[] = {
      {320, 240, Rect(3, 0, 6, 1), {Rect(0, 0, 12, 4)}},
      {640, 480, Rect(-10, -10, 5, 5), {}},
      {640, 480, Rect(640, 0, 5, 5), {}},
      {640, 480, Rect(0, 0, 0, 5), {}},
      {640, 480, Rect(632, 472, 50, 50), {Rect(632, 472, 8, 8)}},
      {640, 480, Rect(630, 470, 50, 50), {Rect(624, 464, 16, 8), Rect(624, 472, 16, 8)}},
      {640, 480, Rect(-4, -4, 10, 10), {Rect(0, 0, 8, 8)}},
      // An odd-sized screen: the last column and row have blocks of their
      // own, cut at the screen's edge.
      {801, 601, Rect(799, 599, 10, 10), {Rect(798, 598, 3, 2), Rect(798, 600, 3, 1)}},
      {801, 601, Rect(0, 600, 801, 1), {Rect(0, 600, 801, 1)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " marking " << c.marked.x << "," << c.marked.y << " "
                                      << c.marked.w << "x" << c.marked.h);
    UpdateRects rects;
    rects.SetVideoMode(c.w, c.h);
    rects.PushRect(c.marked.x, c.marked.y, c.marked.w, c.marked.h);
    EXPECT_EQ(Built(rects), c.runs);
  }
}

TEST(UpdateRects, RunsNeverJoinAcrossRowsAndClearEmptiesAll) {
  UpdateRects rects;
  rects.SetVideoMode(320, 240);
  rects.PushRect(316, 0, 4, 4);  // last block of row 0
  rects.PushRect(0, 4, 4, 4);    // first block of row 1
  EXPECT_EQ(Built(rects), (std::vector<Rect>{Rect(316, 0, 4, 4), Rect(0, 4, 4, 4)}));
  // A row holds 320 / 4 = 80 blocks, so bit 79 ends row 0 and bit 80 begins row 1. They are
  // neighbours by number but not on the screen, so a run has to stop at the end of its row.
  EXPECT_TRUE(rects.GetBit(79));
  EXPECT_TRUE(rects.GetBit(80));
  EXPECT_FALSE(rects.GetBit(81));

  rects.Clear();
  EXPECT_FALSE(rects.GetBit(79));
  EXPECT_EQ(rects.Size(), 0u);
  EXPECT_EQ(rects.Data(), nullptr);
  EXPECT_FALSE(rects.BuildRects());
}

TEST(Display, SetVideoModeKeepsTheCurrentSizeWhateverTheFlags) {
  Display& display = TestScreen::Use(640, 480);
  const SDL_PixelFormat* format = display.GetPixelFormat();
  display.SetVideoMode(640, 480, SDL_FULLSCREEN);
  // The same format pointer and the missing fullscreen flag show that asking for the current size
  // leaves the video surface alone.
  EXPECT_EQ(display.GetPixelFormat(), format);
  EXPECT_FALSE(SDL_GetVideoSurface()->flags & SDL_FULLSCREEN);

  display.SetVideoMode(320, 240, SDL_SWSURFACE);
  EXPECT_EQ(display.GetWidth(), 320);
  EXPECT_EQ(display.GetHeight(), 240);
  EXPECT_TRUE(display.isDisplay());
  EXPECT_EQ(SDL_GetVideoSurface()->w, 320);
}

TEST(Display, FadeDarkensTheScreenToBlackInTwentySixSteps) {
  Display& display = TestScreen::Use(640, 480);
  display.Fill(display.MapRGB(255, 255, 255));
  display.Flip();
  // Reset after the drawing, so that the clock measures the fade alone.
  VirtualSdl::Reset();

  EXPECT_TRUE(display.Fade(0));
  EXPECT_EQ(VirtualSdl::Now(), 26u * 10);
  EXPECT_EQ(PixelAt(display, 0, 0), (Rgb{0, 0, 0}));
  EXPECT_EQ(PixelAt(display, 639, 479), (Rgb{0, 0, 0}));
}

TEST(Display, FadeToHalfLeavesHalfTheBrightness) {
  Display& display = TestScreen::Use(640, 480);
  display.Fill(display.MapRGB(200, 100, 0));
  // 128 of 255 is about half: 200 becomes roughly 100 and 100 roughly 50. The tolerance of 2
  // allows for rounding.
  EXPECT_TRUE(display.Fade(128));
  const Rgb pixel = PixelAt(display, 320, 240);
  EXPECT_NEAR(pixel.r, 100, 2);
  EXPECT_NEAR(pixel.g, 50, 2);
  EXPECT_EQ(pixel.b, 0);
}

TEST(Display, FadeAnimatesOnlyAtSixHundredFortyByFourHundredEighty) {
  Display& display = TestScreen::Use(800, 600);
  display.Fill(display.MapRGB(255, 255, 255));
  VirtualSdl::Reset();
  // At another size the fade returns false at once: no time passes and the picture stays as it
  // was.
  EXPECT_FALSE(display.Fade(0));
  EXPECT_EQ(VirtualSdl::Now(), 0u);
  EXPECT_EQ(PixelAt(display, 10, 10), (Rgb{255, 255, 255}));

  TestScreen::Use(640, 480);
  // At 640 x 480 the size is no obstacle, yet a level of 255 makes both calls return false.
  EXPECT_FALSE(display.Fade(255));
  EXPECT_FALSE(display.Rise(255));
}
