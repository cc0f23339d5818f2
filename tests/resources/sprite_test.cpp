/*
 * Feeds short hand-made byte streams to the sprite decoder and compares the painted pixels with
 * text. Decode prepares a one-row picture, draws the stream and hands it to Row, which prints
 * palette indexes. Tests that need a second row, an alpha channel or a truncated span build their
 * picture themselves. The last two cover halving and copying of a Sprite.
 */
#include "resources/sprite.h"

#include <gtest/gtest.h>

#include <string>

#include "support/archive_builder.h"

namespace {

// One row of a decoded picture: a palette index per pixel, '.' for transparent.
std::string Row(const Surface& surface, uint16_t y = 0) {
  std::string row;
  surface.Lock();
  for (uint16_t x = 0; x < surface.GetWidth(); ++x) {
    const uint32_t pixel = surface.GetPixel(x, y);
    // A pixel painted in the key colour also prints as a dot, so the streams use other indexes for
    // what should be visible.
    row += pixel == surface.GetColorKey() ? "." : std::to_string(pixel);
    if (x + 1 < surface.GetWidth()) row += ' ';
  }
  surface.Unlock();
  return row;
}

std::string Decode(uint16_t width, const Bytes& stream, bool reflect = false, uint16_t height = 1) {
  Surface picture;
  picture.Set(width, height, false);
  picture.SetDefaultColorKey();
  Sprite::DrawICN(picture, stream, reflect);
  return Row(picture);
}

class SpriteDecode : public ResourceTest {};

// Streams are read one command byte at a time: 0x02 copies two pixels, 0x85 skips five, 0xC5
// repeats a colour five times, and 0xC1 takes its count from the next byte. After 0xC0 the low two
// bits give the shadow length, so 0x05 means 1; when they are 0, as in 0x04, the following byte
// holds it. These pictures have no alpha, so shadows print as dots.
TEST_F(SpriteDecode, PaintsEveryOpcode) {
  struct Case {
    const char* what;
    uint16_t width;
    Bytes stream;
    // Null for the row that is too long to write out; it is compared after the loop.
    const char* row;
  };
  // clang-format off
  const Case cases[] = {
      {"literal pixels",          3, {0x02, 10, 11, 0x80},              "10 11 ."},
      {"skip",                    7, {0x85, 0x01, 9, 0x80},             ". . . . . 9 ."},
      {"colour run up to 0xFF",   6, {0xC5, 32, 0x80},                  "32 32 32 32 32 ."},
      {"long colour run",        66, {0xC1, 64, 32, 0x01, 7, 0x80},     nullptr},
      {"shadow run of 1",         3, {0xC0, 0x05, 0x01, 9, 0x80},       ". 9 ."},
      {"shadow run of the next",  11, {0xC0, 0x04, 0x09, 0x01, 9, 0x80}, ". . . . . . . . . 9 ."},
      {"empty shadow run",        2, {0xC0, 0x00, 0x00, 0x01, 9, 0x80}, "9 ."},
      {"end of sprite",           3, {0x01, 9, 0x80, 0x01, 8},          "9 . ."},
      {"run past the data",       4, {0x04, 1, 2},                      "1 2 . ."},
      {"run past the row",        2, {0x03, 1, 2, 3, 0x80},             "1 2"},
      {"count byte missing",      2, {0x01, 5, 0xC1, 4},                "5 ."},
  };
  // clang-format on
  for (const Case& c : cases) {
    if (c.row) {
      EXPECT_EQ(Decode(c.width, c.stream), c.row) << c.what;
    }
  }
  std::string long_run;
  for (int i = 0; i < 64; ++i) long_run += "32 ";
  // Refers to the long run by position, so a row inserted before it in the table must change this
  // index.
  EXPECT_EQ(Decode(66, cases[3].stream), long_run + "7 .");
}

TEST_F(SpriteDecode, ReflectPaintsEachRowFromItsRightEnd) {
  EXPECT_EQ(Decode(2, {0x02, 10, 11, 0x80}, true), "11 10");
  // Skips count from the right as well: 0x81 passes column 3, then the run of two fills columns 2
  // and 1.
  EXPECT_EQ(Decode(4, {0x81, 0xC2, 5, 0x80}, true), ". 5 5 .");
  // A run that passes column 0 wraps and its pixels are dropped.
  EXPECT_EQ(Decode(2, {0xC4, 6, 0x80}, true), "6 6");
}

TEST_F(SpriteDecode, EndOfRowReturnsToTheRowStart) {
  Surface picture;
  picture.Set(3, 2, false);
  picture.SetDefaultColorKey();
  // 0x00 ends the first row after one pixel. The skip of two then counts from column 0 of the next
  // row, putting 5 in column 2.
  Sprite::DrawICN(picture, Bytes{0x01, 4, 0x00, 0x82, 0x01, 5, 0x80}, false);
  EXPECT_EQ(Row(picture, 0), "4 . .");
  EXPECT_EQ(Row(picture, 1), ". . 5");
}

TEST_F(SpriteDecode, ShadowsAreBlackAtAlpha64OnlyWhereThePictureHasAlpha) {
  Surface::SetDefaultDepth(32);
  for (bool alpha : {true, false}) {
    Surface picture;
    picture.Set(2, 1, alpha);
    picture.SetDefaultColorKey();
    Sprite::DrawICN(picture, Bytes{0xC0, 0x01, 0x80}, false);
    picture.Lock();
    const uint32_t pixel = picture.GetPixel(0, 0);
    picture.Unlock();
    if (alpha) {
      // The starting values are the opposite of what is expected, so a GetRGB that wrote nothing
      // would fail.
      uint8_t r = 1, g = 1, b = 1, a = 0;
      picture.GetRGB(pixel, &r, &g, &b, &a);
      EXPECT_EQ(r + g + b, 0);
      EXPECT_EQ(a, 64);
    } else {
      EXPECT_EQ(pixel, picture.GetColorKey());
    }
  }
}

TEST_F(SpriteDecode, NeverReadsPastTheSpriteData) {
  const Bytes bytes{0x03, 1, 2, 77, 77, 77};
  Surface picture;
  picture.Set(4, 1, false);
  picture.SetDefaultColorKey();
  // The command asks for three pixels but the span holds two. The bytes behind it exist, so
  // reading too far would show up as 77 in the picture.
  Sprite::DrawICN(picture, std::span(bytes).first(3), false);
  EXPECT_EQ(Row(picture), "1 2 . .");
}

TEST_F(SpriteDecode, HalvingRoundsTheOffsetsTowardsZero) {
  Sprite sprite;
  sprite.Set(2, 2, false);
  sprite.SetOffset(-7, 5);
  sprite.ScaleMinifyByTwo();
  // -7 / 2 is -3 in integer division, where an arithmetic shift would give -4. The offsets are
  // halved even though the picture keeps its size.
  EXPECT_EQ(sprite.x, -3);
  EXPECT_EQ(sprite.y, 2);
  EXPECT_EQ(sprite.GetWidth(), 2);  // too small to scale
}

TEST_F(SpriteDecode, CopiesOwnTheirPictureAndOffsets) {
  Sprite original;
  original.Set(1, 1, false);
  original.SetDefaultColorKey();
  Sprite::DrawICN(original, Bytes{0x01, 9, 0x80}, false);
  original.SetOffset(3, 4);
  Sprite copy = original;
  // Replacing the original drops its picture, so the copy passes only if it does not depend on the
  // original object.
  original = Sprite();
  EXPECT_EQ(Row(copy), "9");
  EXPECT_EQ(copy.x, 3);
  EXPECT_EQ(copy.y, 4);
}

}  // namespace
