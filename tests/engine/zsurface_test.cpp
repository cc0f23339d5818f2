/*
 * Loads compressed raw pixels into a ZSurface and checks size, colours and ownership. Compressed
 * packs the small 16-bit picture kPixels, Load inflates it with the given row length and colour
 * masks, and Pixel reads single pixels back. The refusals cover damaged data and sizes that do not
 * agree with the data.
 */
#include "engine/zsurface.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/zlib_tools.h"

namespace {
// 3 x 2 pixels of 16 bits, red in the low nibble, one spare pixel per row.
constexpr std::array<uint16_t, 8> kPixels = {0x000F, 0x00F0, 0x0F00, 0xDEAD, 0x0FFF, 0x0000, 0x0888, 0xBEEF};
// In bytes: three pixels and a spare one, 4 * 2 = 8.
constexpr uint16_t kRowLength = 8;

std::vector<uint8_t> Compressed(const void* data, size_t size) {
  std::vector<uint8_t> out;
  EXPECT_TRUE(ZLib::Compress(out, data, size));
  return out;
}

uint32_t Pixel(const Surface& s, uint16_t x, uint16_t y) {
  // SDL wants a surface locked while its pixels are accessed directly.
  s.Lock();
  const uint32_t pixel = s.GetPixel(x, y);
  s.Unlock();
  return pixel;
}
}  // namespace

TEST(ZSurface, InflatesPixelsIntoAPictureOfItsOwn) {
  const std::vector<uint8_t> packed = Compressed(kPixels.data(), sizeof kPixels);
  ZSurface picture;
  ASSERT_TRUE(picture.Load(3, 2, 16, kRowLength, 0x000F, 0x00F0, 0x0F00, 0, packed.data(), packed.size()));
  EXPECT_EQ(picture.GetWidth(), 3);
  EXPECT_EQ(picture.GetHeight(), 2);
  EXPECT_EQ(picture.GetDepth(), 16);
  EXPECT_EQ(Pixel(picture, 0, 0), 0x000Fu);
  EXPECT_EQ(Pixel(picture, 2, 0), 0x0F00u);
  // The second row starts at index 4; if the spare pixel were not skipped, 0xDEAD would appear
  // here.
  EXPECT_EQ(Pixel(picture, 0, 1), 0x0FFFu);
  uint8_t r = 0, g = 0, b = 0;
  picture.GetRGB(Pixel(picture, 1, 0), &r, &g, &b);
  // A full 4-bit channel is widened to 255, not left at 15.
  EXPECT_EQ(g, 255);
  EXPECT_EQ(r, 0);

  // A copy keeps its pixels when the original goes.
  Surface copy;
  {
    ZSurface scoped;
    ASSERT_TRUE(scoped.Load(3, 2, 16, kRowLength, 0x000F, 0x00F0, 0x0F00, 0, packed.data(), packed.size()));
    copy = scoped;
  }
  EXPECT_EQ(Pixel(copy, 2, 1), 0x0888u);
}

TEST(ZSurface, RefusesCorruptOrShortData) {
  const std::vector<uint8_t> packed = Compressed(kPixels.data(), sizeof kPixels);
  std::vector<uint8_t> corrupt = packed;
  corrupt[corrupt.size() / 2] ^= 0xFF;
  corrupt.back() ^= 0xFF;

  ZSurface picture;
  EXPECT_FALSE(picture.Load(3, 2, 16, kRowLength, 0x000F, 0x00F0, 0x0F00, 0, corrupt.data(), corrupt.size()));
  EXPECT_FALSE(picture.Load(3, 2, 16, kRowLength, 0x000F, 0x00F0, 0x0F00, 0, nullptr, 0));
  // Rows that the data do not hold, and a row length too short for its pixels.
  EXPECT_FALSE(picture.Load(3, 3, 16, kRowLength, 0x000F, 0x00F0, 0x0F00, 0, packed.data(), packed.size()));
  // Five pixels need 10 bytes, but a row has 8.
  EXPECT_FALSE(picture.Load(5, 2, 16, kRowLength, 0x000F, 0x00F0, 0x0F00, 0, packed.data(), packed.size()));
  // After nothing but failed loads the picture has no surface.
  EXPECT_EQ(picture.GetPixelFormat(), nullptr);
}
