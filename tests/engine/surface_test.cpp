/*
 * Checks the drawing surface: pixel formats, palette colours, clipped blits and fills, pixel
 * access, effects, scaling, stencils, size limits and BMP files. The tests build small pictures,
 * change them and read them back in two ways: Pixel gives the stored value in the surface's own
 * format, PixelAt the colour behind it. The default depth is shared by all surfaces and also
 * decides the palette's mapped values, so a test that changes it must put it back. Tests of the
 * display format first open or close the screen, because the conversion depends on it.
 */
#include "engine/surface.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/error.h"
#include "engine/geometry.h"
#include "engine/palette.h"
#include "support/program_dir.h"
#include "support/test_screen.h"

namespace {
using TestScreen::PixelAt;
using TestScreen::Rgb;

constexpr uint32_t kNoFlags = SDL_SWSURFACE;

// A 32-bit picture filled with one colour.
Surface Filled(uint16_t w, uint16_t h, uint8_t r, uint8_t g, uint8_t b) {
  Surface s(w, h, 32, kNoFlags);
  s.Fill(s.MapRGB(r, g, b));
  return s;
}

// Gives the raw stored value, which can be compared only with values mapped for the same format.
// The lock comes first because SDL allows direct pixel access only between lock and unlock.
uint32_t Pixel(const Surface& s, uint16_t x, uint16_t y) {
  s.Lock();
  const uint32_t pixel = s.GetPixel(x, y);
  s.Unlock();
  return pixel;
}

// Restores the default depth that a test changes.
struct DefaultDepthGuard {
  // Read when the guard is made and put back by the destructor, so the depth returns even when an
  // ASSERT leaves the test early.
  uint8_t saved = Surface::GetDefaultDepth();
  ~DefaultDepthGuard() { Surface::SetDefaultDepth(saved); }
};
}  // namespace

TEST(Surface, DefaultDepthTakesOnlyTheFourDepths) {
  DefaultDepthGuard guard;
  Surface::SetDefaultDepth(16);
  for (const uint8_t refused : {0, 1, 15, 17, 31, 64}) {
    Surface::SetDefaultDepth(refused);
    EXPECT_EQ(Surface::GetDefaultDepth(), 16) << int(refused);
  }
  Surface::SetDefaultDepth(24);
  EXPECT_EQ(Surface::GetDefaultDepth(), 24);
  EXPECT_EQ(Surface(2, 2).GetDepth(), 24);
}

// A channel has 4 bits at depth 16, 6 at 24 and 8 at 32, with red in the lowest bits and alpha,
// when asked for, in the highest. An 8-bit picture has no masks, as its pixels are palette
// indexes.
TEST(Surface, EachDepthHasItsChannelMasksAndKeepsItsColours) {
  struct Row {
    uint8_t depth;
    uint32_t flags;
    uint32_t r, g, b, a;
  };
  // clang-format off
  const Row rows[] = {
      // depth flags         red         green       blue        alpha
      {8,     kNoFlags,     0,          0,          0,          0},
      {16,    kNoFlags,     0x000F,     0x00F0,     0x0F00,     0},
      {16,    SDL_SRCALPHA, 0x000F,     0x00F0,     0x0F00,     0xF000},
      {24,    kNoFlags,     0x00003F,   0x000FC0,   0x03F000,   0},
      {24,    SDL_SRCALPHA, 0x00003F,   0x000FC0,   0x03F000,   0xFC0000},
      {32,    kNoFlags,     0x000000FF, 0x0000FF00, 0x00FF0000, 0},
      {32,    SDL_SRCALPHA, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "depth " << int(row.depth) << " flags " << row.flags);
    Surface s(3, 2, row.depth, row.flags);
    ASSERT_NE(s.GetPixelFormat(), nullptr);
    EXPECT_EQ(s.GetDepth(), row.depth);
    EXPECT_EQ(s.isAlpha(), row.flags == SDL_SRCALPHA);
    EXPECT_EQ(s.GetPixelFormat()->Rmask, row.r);
    EXPECT_EQ(s.GetPixelFormat()->Gmask, row.g);
    EXPECT_EQ(s.GetPixelFormat()->Bmask, row.b);
    EXPECT_EQ(s.GetPixelFormat()->Amask, row.a);

    // White survives every depth; on 8 bits it is the palette's brightest grey.
    s.Fill(s.MapRGB(0, 0, 0, 255));
    s.Lock();
    s.SetPixel(2, 1, s.MapRGB(255, 255, 255, 255));
    s.Unlock();
    EXPECT_EQ(PixelAt(s, 2, 1), row.depth == 8 ? (Rgb{252, 252, 252}) : (Rgb{255, 255, 255}));
    EXPECT_EQ(PixelAt(s, 1, 1), (Rgb{0, 0, 0}));
  }
}

TEST(Surface, EightBitPicturesShowEveryByteWithThePalette) {
  // Tile pixels are bytes straight from the archive; 255 lies past the palette.
  const std::array<uint8_t, 6> bytes = {10, 37, 231, 255, 0, 7};
  Surface tile(bytes.data(), 3, 2, 1, false);
  ASSERT_EQ(tile.GetDepth(), 8);
  EXPECT_EQ(Pixel(tile, 0, 0), 10u);
  EXPECT_EQ(Pixel(tile, 2, 1), 7u);
  // The palette has 255 entries, yet the picture's SDL palette has 256, so byte 255 has a colour
  // too: it shows as black at (0, 1) below.
  EXPECT_EQ(tile.GetPixelFormat()->palette->ncolors, 256);
  EXPECT_EQ(tile.GetColor(7), 7u);

  Surface shown(3, 2, 32, kNoFlags);
  shown.Blit(tile);
  EXPECT_EQ(PixelAt(shown, 0, 0), (Rgb{252, 252, 252}));
  EXPECT_EQ(PixelAt(shown, 1, 0), (Rgb{252, 236, 220}));
  EXPECT_EQ(PixelAt(shown, 2, 0), (Rgb{40, 120, 208}));
  EXPECT_EQ(PixelAt(shown, 0, 1), (Rgb{0, 0, 0}));
}

// The expected values hold at a default depth of 16; a test that left another depth behind would
// break this one.
TEST(Surface, PaletteColoursAreMappedAtTheDefaultDepth) {
  const Palette& palette = Palette::Get();
  EXPECT_EQ(Palette::Size(), 255u);
  EXPECT_EQ(palette.GetColor(255), 0u);
  EXPECT_EQ(palette.GetColor(1000), 0u);
  // 16 bits, 4 per channel, red lowest, opaque: entry 10 is (252, 252, 252).
  EXPECT_EQ(palette.GetColor(10), 0xFFFFu);
  // Entry 0 is opaque black: its four alpha bits give 0xF000, which sets it apart from the plain 0
  // of an index outside the palette.
  EXPECT_EQ(palette.GetColor(0), 0xF000u);
  Surface deep(1, 1, 16, kNoFlags);
  EXPECT_EQ(deep.GetColor(10), 0xFFFFu);
}

TEST(Surface, PaletteColoursKeepTheirChannelsInPicturesOfAnyFormat) {
  // Entry 208 is an orange brown whose red and blue differ: a swapped channel order shows.
  const SDL_Color& brown = Palette::Get().SDLPalette()->colors[208];
  ASSERT_NE(brown.r, brown.b);
  for (uint32_t flags : {kNoFlags, static_cast<uint32_t>(SDL_SRCALPHA)}) {
    Surface s(1, 1, 32, flags);
    s.Fill(s.GetColor(208));
    EXPECT_EQ(PixelAt(s, 0, 0), (Rgb{brown.r, brown.g, brown.b})) << "flags " << flags;
  }
}

TEST(Surface, PaletteFollowsAChangeOfTheDefaultDepth) {
  DefaultDepthGuard guard;
  Surface::SetDefaultDepth(16);
  EXPECT_EQ(Palette::Get().GetColor(10), 0xFFFFu);
  Surface::SetDefaultDepth(32);
  Surface deep(1, 1, 32, kNoFlags);
  EXPECT_EQ(PixelAt(deep, 0, 0), (Rgb{0, 0, 0}));
  // A value left from depth 16, 0xFFFF, would fill only the red and green bytes and give (255,
  // 255, 0).
  deep.Fill(deep.GetColor(10));
  EXPECT_EQ(PixelAt(deep, 0, 0), (Rgb{252, 252, 252}));
}

TEST(Surface, BlitsAndFillsClipNegativeAndOverhangingAreas) {
  Surface red = Filled(4, 4, 255, 0, 0);

  Surface dst = Filled(8, 8, 0, 0, 0);
  dst.Blit(red, -2, -2);
  EXPECT_EQ(PixelAt(dst, 0, 0), (Rgb{255, 0, 0}));
  EXPECT_EQ(PixelAt(dst, 1, 1), (Rgb{255, 0, 0}));
  EXPECT_EQ(PixelAt(dst, 2, 2), (Rgb{0, 0, 0}));

  // A source area that starts before the source and runs past it: what lies
  // on the source keeps its place relative to the area.
  Surface shifted = Filled(8, 8, 0, 0, 0);
  // Source pixel (0, 0) lies one step inside the area, so it lands at 3 + 1 = 4 and the four red
  // pixels fill 4 to 7. Clipping the area without moving the target would put red at (3, 3).
  shifted.Blit(red, Rect(-1, -1, 10, 10), Point(3, 3));
  EXPECT_EQ(PixelAt(shifted, 3, 3), (Rgb{0, 0, 0}));
  EXPECT_EQ(PixelAt(shifted, 4, 4), (Rgb{255, 0, 0}));
  EXPECT_EQ(PixelAt(shifted, 7, 7), (Rgb{255, 0, 0}));
  EXPECT_EQ(PixelAt(shifted, 4, 3), (Rgb{0, 0, 0}));

  Surface filled = Filled(8, 8, 0, 0, 0);
  // As -3 + 5 = 2, columns and rows 0 and 1 are filled. The second area is cut from 100 pixels to
  // the 2 that are left from 6 on.
  filled.FillRect(filled.MapRGB(0, 255, 0), Rect(-3, -3, 5, 5));
  filled.FillRect(filled.MapRGB(0, 0, 255), Rect(6, 6, 100, 100));
  EXPECT_EQ(PixelAt(filled, 1, 1), (Rgb{0, 255, 0}));
  EXPECT_EQ(PixelAt(filled, 2, 2), (Rgb{0, 0, 0}));
  EXPECT_EQ(PixelAt(filled, 7, 7), (Rgb{0, 0, 255}));
  EXPECT_EQ(PixelAt(filled, 5, 5), (Rgb{0, 0, 0}));
}

TEST(Surface, PixelAccessIgnoresPositionsOutside) {
  Surface s = Filled(4, 3, 0, 0, 0);
  const uint32_t white = s.MapRGB(255, 255, 255);
  s.Lock();
  // x = 4 is one past the row. Unchecked, the write would land on the first pixel of the next row,
  // which the loop over the whole picture would find.
  s.SetPixel(4, 0, white);
  s.SetPixel(0, 3, white);
  s.SetPixel(65535, 65535, white);
  s.Unlock();
  for (uint16_t y = 0; y < 3; ++y)
    for (uint16_t x = 0; x < 4; ++x) EXPECT_EQ(PixelAt(s, x, y), (Rgb{0, 0, 0}));
  EXPECT_EQ(Pixel(s, 4, 0), 0u);
  EXPECT_EQ(Pixel(Surface(), 0, 0), 0u);
}

TEST(Surface, ThreeBytePixelsAreStoredLowByteFirst) {
  std::array<uint8_t, 6> bytes = {0xEF, 0xCD, 0xAB, 0, 0, 0};
  // The surface works in the caller's array without copying it, so the array must outlive it, and
  // the write below shows up in bytes.
  Surface over(bytes.data(), 2, 1, 3, false);
  EXPECT_EQ(Pixel(over, 0, 0), 0x00ABCDEFu);
  over.Lock();
  over.SetPixel(1, 0, 0x00123456);
  over.Unlock();
  EXPECT_EQ(bytes[3], 0x56);
  EXPECT_EQ(bytes[4], 0x34);
  EXPECT_EQ(bytes[5], 0x12);
}

TEST(Surface, LinesDrawBothEndsAlongTheLongerAxis) {
  Surface s = Filled(8, 8, 0, 0, 0);
  const uint32_t white = s.MapRGB(255, 255, 255);
  s.DrawLine(5, 5, 5, 5, white);
  int lit = 0;
  for (uint16_t y = 0; y < 8; ++y)
    for (uint16_t x = 0; x < 8; ++x) lit += Pixel(s, x, y) == white;
  EXPECT_EQ(lit, 1);
  EXPECT_EQ(Pixel(s, 5, 5), white);

  Surface line = Filled(8, 8, 0, 0, 0);
  // x makes 6 steps and y 3, so x leads and y moves by half a pixel a step. A half stays on the
  // old row: (5, 0) for y = 0.5, then (4, 1). Counting 7 lit pixels rules out strays.
  line.DrawLine(Point(6, 0), Point(0, 3), white);
  const std::vector<std::pair<uint16_t, uint16_t>> expected = {{6, 0}, {5, 0}, {4, 1}, {3, 1}, {2, 2}, {1, 2}, {0, 3}};
  lit = 0;
  for (uint16_t y = 0; y < 8; ++y)
    for (uint16_t x = 0; x < 8; ++x) lit += Pixel(line, x, y) == white;
  EXPECT_EQ(lit, 7);
  for (const auto& [x, y] : expected) EXPECT_EQ(Pixel(line, x, y), white) << x << "," << y;
}

TEST(Surface, CopiesAreDeepAndSwapExchanges) {
  Surface original = Filled(2, 2, 10, 20, 30);
  Surface copy(original);
  copy.Fill(copy.MapRGB(200, 0, 0));
  EXPECT_EQ(PixelAt(original, 0, 0), (Rgb{10, 20, 30}));
  EXPECT_EQ(PixelAt(copy, 0, 0), (Rgb{200, 0, 0}));

  Surface other(5, 1, 32, kNoFlags);
  copy.Swap(other);
  EXPECT_EQ(copy.GetWidth(), 5);
  EXPECT_EQ(other.GetWidth(), 2);

  Surface empty;
  // Assigning an empty surface empties the target: its old format and size must not survive.
  copy = empty;
  EXPECT_EQ(copy.GetPixelFormat(), nullptr);
  EXPECT_EQ(copy.GetWidth(), 0);
}

TEST(Surface, TheDisplaySurfaceOutlivesASurfaceHoldingIt) {
  TestScreen::Use(64, 48);
  SDL_Surface* screen = SDL_GetVideoSurface();
  {
    // SDL owns the video surface, so the holder's destructor at the closing brace must not free
    // it.
    Surface holder(screen);
    EXPECT_TRUE(holder.isDisplay());
  }
  // Still SDL's, still usable: freeing it would show here under the sanitizers.
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 1, 2, 3));
  EXPECT_EQ(SDL_GetVideoSurface(), screen);
  EXPECT_FALSE(Surface(4, 4).isDisplay());
}

TEST(Surface, DefaultColorKeyMakesThePictureTransparent) {
  Surface sprite(4, 4, 32, SDL_SRCALPHA);
  // This call also fills the picture with the key colour, so the blit below has no pixel to draw.
  sprite.SetDefaultColorKey();
  EXPECT_EQ(Pixel(sprite, 3, 3), sprite.GetColorKey());
  Surface dst = Filled(4, 4, 9, 9, 9);
  dst.Blit(sprite);
  EXPECT_EQ(PixelAt(dst, 2, 2), (Rgb{9, 9, 9}));
}

TEST(Surface, ChangeColorIndexRecoloursEightBitIndexesInPlace) {
  const std::array<uint8_t, 4> bytes = {13, 14, 13, 200};
  Surface tile(bytes.data(), 4, 1, 1, false);
  // An 8-bit pixel is compared with the index itself. Deeper pictures, as below, hold mapped
  // colours, so both indexes have to be mapped first.
  tile.ChangeColorIndex(13, 99);
  EXPECT_EQ(Pixel(tile, 0, 0), 99u);
  EXPECT_EQ(Pixel(tile, 1, 0), 14u);
  EXPECT_EQ(Pixel(tile, 2, 0), 99u);
  EXPECT_EQ(Pixel(tile, 3, 0), 200u);

  Surface deep(2, 1, 16, kNoFlags);
  deep.Fill(deep.GetColor(200));
  deep.ChangeColorIndex(200, 10);
  EXPECT_EQ(Pixel(deep, 1, 0), deep.GetColor(10));
}

TEST(Surface, GrayScaleSparesTheKeyAndSepiaTintsEverything) {
  Surface s(3, 1, 32, kNoFlags);
  s.Lock();
  s.SetPixel(0, 0, s.MapRGB(100, 150, 200));
  s.SetPixel(1, 0, s.GetColorKey());
  s.SetPixel(2, 0, s.MapRGB(255, 255, 255));
  s.Unlock();

  Surface gray(s);
  gray.GrayScale();
  // 0.299 * 100 + 0.587 * 150 + 0.114 * 200 = 140.75
  EXPECT_EQ(PixelAt(gray, 0, 0), (Rgb{140, 140, 140}));
  EXPECT_EQ(PixelAt(gray, 1, 0), (Rgb{255, 0, 255}));

  Surface sepia(s);
  sepia.Sepia();
  // red 69.3 + 115.35 + 37.8, green 44.9 + 102.9 + 33.6, blue 27.2 + 80.1 + 26.2
  EXPECT_EQ(PixelAt(sepia, 0, 0), (Rgb{222, 181, 133}));
  // The key colour is tinted too.
  EXPECT_EQ(PixelAt(sepia, 1, 0), (Rgb{224, 157, 102}));
  // The weights for red and green add up to 1.651 and 1.303, so white gives 421 and 332 and is
  // capped at 255. Blue is 0.937 * 255 = 238.9, cut to 238.
  EXPECT_EQ(PixelAt(sepia, 2, 0), (Rgb{255, 255, 238}));
}

TEST(Surface, MinifyByTwoAveragesBlocksAndCountsTheKeyAsZero) {
  // A width of 3 is too small however tall the picture is; both refusals must leave dst as it was.
  Surface small(3, 40, 32, kNoFlags);
  Surface dst = Filled(1, 1, 1, 2, 3);
  testing::internal::CaptureStderr();
  Surface::ScaleMinifyByTwo(dst, small, false);
  Surface::ScaleMinifyByTwo(dst, Surface(), false);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Surface::ScaleMinifyByTwo: small size\nSurface::ScaleMinifyByTwo: invalid surface\n");
  EXPECT_EQ(dst.GetWidth(), 1);
  EXPECT_EQ(PixelAt(dst, 0, 0), (Rgb{1, 2, 3}));

  Surface src = Filled(5, 5, 200, 100, 40);
  // The keys lie in two blocks: one pixel in the block at (0, 0), all four in the one at (1, 1).
  // The fifth row and column have no partner and are dropped, so 5 gives 2.
  src.Lock();
  src.SetPixel(0, 0, src.GetColorKey());
  src.SetPixel(2, 2, src.GetColorKey());
  src.SetPixel(3, 2, src.GetColorKey());
  src.SetPixel(2, 3, src.GetColorKey());
  src.SetPixel(3, 3, src.GetColorKey());
  src.Unlock();
  Surface::ScaleMinifyByTwo(dst, src, false);
  ASSERT_EQ(dst.GetWidth(), 2);
  ASSERT_EQ(dst.GetHeight(), 2);
  // One key pixel among four: (0 + 200) / 2 = 100, then (100 + 200) / 2 = 150.
  EXPECT_EQ(PixelAt(dst, 0, 0), (Rgb{150, 75, 30}));
  EXPECT_EQ(PixelAt(dst, 1, 0), (Rgb{200, 100, 40}));
  // Four key pixels stay the key.
  EXPECT_EQ(Pixel(dst, 1, 1), dst.GetColorKey());
}

TEST(Surface, MinifyByTwoKeepsTheChannelsOfTheSourceFormat) {
  // Red in the high byte, as a screen-format picture has it; the default 32-bit layout has blue there.
  Surface src(SDL_CreateRGBSurface(kNoFlags, 4, 4, 32, 0xFF0000, 0xFF00, 0xFF, 0));
  src.Fill(src.MapRGB(200, 100, 40));
  Surface dst;
  Surface::ScaleMinifyByTwo(dst, src, false);
  ASSERT_EQ(dst.GetWidth(), 2);
  EXPECT_EQ(PixelAt(dst, 1, 1), (Rgb{200, 100, 40}));
}

TEST(Surface, StencilAndContourFollowTheOpaquePixels) {
  Surface dot = Filled(1, 1, 10, 10, 10);
  Surface contour;
  const uint32_t green = 0x0000FF00;
  Surface::MakeContour(contour, dot, green);
  // The contour picture is two pixels larger each way than its source: 1 gives 3, and below 3
  // gives 5.
  ASSERT_EQ(contour.GetWidth(), 3);
  ASSERT_EQ(contour.GetHeight(), 3);
  for (uint16_t y = 0; y < 3; ++y)
    for (uint16_t x = 0; x < 3; ++x)
      EXPECT_EQ(Pixel(contour, x, y) == contour.GetColorKey(), x != 0 || y != 0) << x << "," << y;

  // A 3 x 3 picture with one opaque centre: its four neighbours are outlined.
  Surface centre(3, 3, 32, kNoFlags);
  centre.SetDefaultColorKey();
  centre.Lock();
  centre.SetPixel(1, 1, centre.MapRGB(1, 1, 1));
  centre.Unlock();
  Surface stencil;
  Surface::MakeStencil(stencil, centre, green);
  EXPECT_NE(Pixel(stencil, 0, 0), green);
  Surface::MakeContour(contour, centre, green);
  ASSERT_EQ(contour.GetWidth(), 5);
  int lit = 0;
  for (uint16_t y = 0; y < 5; ++y)
    for (uint16_t x = 0; x < 5; ++x) lit += Pixel(contour, x, y) != contour.GetColorKey();
  EXPECT_EQ(lit, 4);
  EXPECT_NE(Pixel(contour, 0, 1), contour.GetColorKey());
  EXPECT_NE(Pixel(contour, 1, 2), contour.GetColorKey());
  EXPECT_EQ(Pixel(contour, 1, 1), contour.GetColorKey());
}

TEST(Surface, StencilOfAnAlphaPictureTakesOnlyNearlyOpaquePixels) {
  Surface sprite(2, 1, 32, SDL_SRCALPHA);
  sprite.Lock();
  // 200 is the lowest alpha that counts as opaque: 199 gives the key. The stencil takes its colour
  // as a raw pixel value, so 0x1234 is stored unmapped.
  sprite.SetPixel(0, 0, sprite.MapRGB(5, 5, 5, 200));
  sprite.SetPixel(1, 0, sprite.MapRGB(5, 5, 5, 199));
  sprite.Unlock();
  Surface stencil;
  Surface::MakeStencil(stencil, sprite, 0x1234);
  EXPECT_EQ(Pixel(stencil, 0, 0), 0x1234u);
  EXPECT_EQ(Pixel(stencil, 1, 0), stencil.GetColorKey());
}

TEST(Surface, ASpriteInDisplayFormatStaysReadableAfterThePictureItWasDrawnOnIsGone) {
  // As the cache prepares a sprite: keyed, then converted to the display's format.
  TestScreen::Use(64, 48);
  Surface sprite(2, 1, 32, SDL_SRCALPHA);
  sprite.SetDefaultColorKey();
  sprite.Lock();
  sprite.SetPixel(0, 0, sprite.MapRGB(5, 5, 5, 255));
  sprite.Unlock();
  sprite.SetDisplayFormat();
  {
    Surface buffer(4, 4, 32, kNoFlags);
    // SDL notes in the source the picture it was last drawn on. That picture goes away at the
    // closing brace, and the stencil must still be able to read the sprite afterwards.
    buffer.Blit(sprite);
  }
  Surface stencil;
  Surface::MakeStencil(stencil, sprite, 0x1234);
  EXPECT_EQ(Pixel(stencil, 0, 0), 0x1234u);
  EXPECT_EQ(Pixel(stencil, 1, 0), stencil.GetColorKey());
}

TEST(Surface, TileReflectionTurnsTheFourWays) {
  const std::array<uint8_t, 6> bytes = {1, 2, 3, 4, 5, 6};  // 3 x 2
  const Surface tile(bytes.data(), 3, 2, 1, false);
  // Shape 1 swaps the rows, 2 mirrors each row and 3 does both; 6 turns the tile as 2 does.
  const std::vector<std::pair<uint8_t, std::array<uint8_t, 6>>> shapes = {
      {0, {1, 2, 3, 4, 5, 6}}, {1, {4, 5, 6, 1, 2, 3}}, {2, {3, 2, 1, 6, 5, 4}},
      {3, {6, 5, 4, 3, 2, 1}}, {6, {3, 2, 1, 6, 5, 4}},
  };
  for (const auto& [shape, expected] : shapes) {
    Surface turned;
    Surface::TILReflect(turned, tile, shape);
    ASSERT_EQ(turned.GetDepth(), 8) << int(shape);
    for (uint16_t i = 0; i < 6; ++i) EXPECT_EQ(Pixel(turned, i % 3, i / 3), expected[i]) << int(shape) << " " << i;
  }

  Surface kept = Filled(2, 2, 1, 1, 1);
  testing::internal::CaptureStderr();
  Surface::TILReflect(kept, Surface(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Surface::TILReflect: incorrect param\n");
  EXPECT_EQ(kept.GetWidth(), 2);
}

// SDL holds a row's length in 16 bits and a picture's in a signed int: past either the picture would
// wrap to a buffer shorter than itself.
TEST(Surface, APictureTooLargeForSDLIsRefusedAsOneSDLCouldNotMake) {
  Surface kept = Filled(2, 2, 1, 1, 1);
  struct Case {
    uint32_t w, h;
    uint8_t bytes_per_pixel;
  };
  const std::vector<uint8_t> row(65536 * 2, 7);
  // 16383 * 4 = 65532 bytes fit a 16-bit row length, but 65535 such rows exceed a signed int.
  // 65535 * 2 = 131070 is too long a row, and the last two have a side of 65536, one more than 16
  // bits hold.
  for (const Case c : {Case{16383, 65535, 4}, Case{65535, 1, 2}, Case{65536, 1, 1}, Case{1, 65536, 1}}) {
    testing::internal::CaptureStderr();
    // The largest case passes a size only, so no buffer of 4 gigabytes is needed; row is long
    // enough for the others.
    if (c.bytes_per_pixel == 4)
      EXPECT_THROW(kept.Set(uint16_t(c.w), uint16_t(c.h), 32, kNoFlags), Error::Exception) << c.w;
    else
      EXPECT_THROW(kept.Set(row.data(), c.w, c.h, c.bytes_per_pixel, false), Error::Exception) << c.w << "x" << c.h;
    EXPECT_NE(testing::internal::GetCapturedStderr().find("picture too large"), std::string::npos);
    // The old picture is gone after this refusal, unlike after those of the scaling and turning
    // functions above.
    EXPECT_EQ(kept.GetPixelFormat(), nullptr);
  }
  EXPECT_EQ(Surface(16383, 2, 32, kNoFlags).GetWidth(), 16383);
  EXPECT_EQ(Surface(row.data(), 16383, 2, 1, false).GetHeight(), 2);
}

TEST(Surface, RawPixelsWiderThanFourBytesGiveNoPicture) {
  const std::array<uint8_t, 10> bytes{};
  EXPECT_EQ(Surface(bytes.data(), 2, 1, 5, false).GetPixelFormat(), nullptr);
  const std::array<uint16_t, 2> wide = {0x0F00, 0x000F};
  // At two bytes a pixel the 16-bit masks apply: 0x0F00 is full blue, and its 15 widens to 255.
  Surface over(wide.data(), 2, 1, 2, false);
  EXPECT_EQ(PixelAt(over, 0, 0), (Rgb{0, 0, 255}));
  EXPECT_EQ(PixelAt(over, 1, 0), (Rgb{255, 0, 0}));
}

TEST(Surface, MemoryUsageCountsRowsAndPalette) {
  EXPECT_EQ(Surface().GetMemoryUsage(), 0u);
  EXPECT_EQ(Surface(3, 2, 32, kNoFlags).GetMemoryUsage(), 2u * 12 + 100);
  // 8 bits: rows padded to 4 bytes, plus the 256 palette entries.
  EXPECT_EQ(Surface(3, 2, 8, kNoFlags).GetMemoryUsage(), 2u * 4 + 100 + 4 * 256 + 8);
}

TEST(Surface, SavesAndLoadsBmpFiles) {
  TempProgramDir dir;
  const std::string file = (dir.Path() / "picture.bmp").string();
  EXPECT_FALSE(Surface().Save(file));
  Surface picture = Filled(3, 2, 40, 80, 120);
  EXPECT_FALSE(picture.Save(""));
  ASSERT_TRUE(picture.Save(file));
  EXPECT_EQ(dir.Read("picture.bmp").substr(0, 2), "BM");

  Surface loaded;
  ASSERT_TRUE(loaded.Load(file));
  EXPECT_EQ(loaded.GetWidth(), 3);
  EXPECT_EQ(PixelAt(loaded, 2, 1), (Rgb{40, 80, 120}));
  // A failed load leaves an empty surface, not the picture loaded before.
  EXPECT_FALSE(loaded.Load((dir.Path() / "missing.bmp").string()));
  EXPECT_EQ(loaded.GetPixelFormat(), nullptr);
}

TEST(Surface, DisplayFormatKeepsOpaquePixelsOpaque) {
  TestScreen::Use(640, 480);
  for (uint8_t depth : {16, 24}) {
    Surface s(2, 1, depth, SDL_SRCALPHA);
    s.Lock();
    s.SetPixel(0, 0, s.MapRGB(255, 255, 255, 255));
    s.SetPixel(1, 0, s.MapRGB(0, 0, 0, 64));
    s.Unlock();
    s.SetDisplayFormat();
    ASSERT_TRUE(s.isAlpha());
    uint8_t r = 0, g = 0, b = 0, opaque = 0, shadow = 0;
    s.GetRGB(Pixel(s, 0, 0), &r, &g, &b, &opaque);
    s.GetRGB(Pixel(s, 1, 0), &r, &g, &b, &shadow);
    // Shifting the few alpha bits back up would give 15 * 16 = 240 at 16 bits and 63 * 4 = 252 at
    // 24, so an opaque pixel would turn slightly transparent. 64 comes back exactly from both.
    EXPECT_EQ(opaque, 255) << "depth " << int(depth);
    EXPECT_EQ(shadow, 64) << "depth " << int(depth);
  }
}

TEST(Surface, DisplayFormatWithoutAVideoModeKeepsThePicture) {
  TestScreen::Close();
  Surface s = Filled(4, 3, 10, 200, 30);
  s.SetDisplayFormat();
  EXPECT_EQ(s.GetWidth(), 4);
  EXPECT_EQ(s.GetDepth(), 32);
  EXPECT_EQ(PixelAt(s, 1, 1), (Rgb{10, 200, 30}));
}
