/*
 * Checks the sprite encoder and the ICN writer against bytes written out by hand and against the
 * game's own decoder. The encoder tests turn small canvases into streams, compare the opcodes,
 * then decode a larger canvas plain and mirrored and compare it pixel by pixel. The writer test
 * fixes a whole two-sprite file and reads its second header back through ICN::Header.
 */
#include "sample_data/icn_writer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/byte_reader.h"
#include "resources/sprite.h"

using SampleData::Bytes;
using SampleData::Canvas;
using SampleData::EncodeSpriteStream;
using SampleData::IcnWriter;

namespace {

constexpr Canvas::Pixel C = Canvas::kClear;
constexpr Canvas::Pixel S = Canvas::kShadow;

Canvas Row(const std::vector<Canvas::Pixel>& pixels) {
  Canvas c(static_cast<int>(pixels.size()), 1);
  for (size_t x = 0; x < pixels.size(); ++x) c.Set(static_cast<int>(x), 0, pixels[x]);
  return c;
}

std::vector<Canvas::Pixel> Repeat(Canvas::Pixel p, int n) { return std::vector<Canvas::Pixel>(n, p); }

std::vector<Canvas::Pixel> Join(std::vector<Canvas::Pixel> a, const std::vector<Canvas::Pixel>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Decodes with the game's decoder onto a picture with alpha, where shadows show.
Surface Decode(const Bytes& stream, int w, int h, bool reflect) {
  Surface dst(static_cast<uint16_t>(w), static_cast<uint16_t>(h), 32, SDL_SRCALPHA);
  // Expected takes this key for clear pixels, so it has to be set before the comparison.
  dst.SetDefaultColorKey();
  Sprite::DrawICN(dst, stream, reflect);
  return dst;
}

// The surface value that a canvas pixel should decode to: clear gives the colour key, shadow gives
// black at alpha 64, and the rest are looked up as palette indexes.
uint32_t Expected(const Surface& dst, Canvas::Pixel p) {
  if (p == C) return dst.GetColorKey();
  if (p == S) return dst.MapRGB(0, 0, 0, 64);
  return dst.GetColor(p);
}

void ExpectSame(const Canvas& c, const Surface& dst, bool reflect) {
  // A failed EXPECT_EQ lets the loop go on, so the Unlock at the end is still reached.
  dst.Lock();
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      // Mirrored, the canvas's column 0 lands in the last one: 71 when the width is 72.
      const int dx = reflect ? c.Width() - 1 - x : x;
      EXPECT_EQ(dst.GetPixel(static_cast<uint16_t>(dx), static_cast<uint16_t>(y)), Expected(dst, c.At(x, y)))
          << "at " << x << ", " << y << (reflect ? " mirrored" : "");
    }
  dst.Unlock();
}

}  // namespace

TEST(IcnEncoder, WritesEachOpcodeAsTheFormatDefinesIt) {
  // Each stream closes with 0x00 for the row's end and 0x80 for the sprite's. A skip byte is 0x80
  // plus at most 63, so 70 clear pixels become 0xBF (63) and 0x87 (7). A long run holds at most
  // 255, so 300 pixels become 0xC1 0xFF and then the short run 0xED, which is 0xC0 + 45.
  const struct {
    const char* what;
    std::vector<Canvas::Pixel> row;
    Bytes stream;
  } kCases[] = {
      {"literals", {10, 11}, {0x02, 0x0A, 0x0B, 0x00, 0x80}},
      {"skip, then a pixel", Join(Repeat(C, 5), {10}), {0x85, 0x01, 0x0A, 0x00, 0x80}},
      {"a long skip in two", Join(Repeat(C, 70), {10}), {0xBF, 0x87, 0x01, 0x0A, 0x00, 0x80}},
      {"clear row end needs no bytes", {10, C, C}, {0x01, 0x0A, 0x00, 0x80}},
      {"short shadow", {S, S}, {0xC0, 0x02, 0x00, 0x80}},
      {"long shadow", Repeat(S, 9), {0xC0, 0x00, 0x09, 0x00, 0x80}},
      {"short colour run", Repeat(32, 5), {0xC5, 0x20, 0x00, 0x80}},
      {"long colour run", Repeat(32, 64), {0xC1, 0x40, 0x20, 0x00, 0x80}},
      {"a run past 255 continues short", Repeat(32, 300), {0xC1, 0xFF, 0x20, 0xED, 0x20, 0x00, 0x80}},
      {"a run past 255 by one ends in a literal", Repeat(32, 256), {0xC1, 0xFF, 0x20, 0x01, 0x20, 0x00, 0x80}},
  };
  for (const auto& c : kCases) EXPECT_EQ(EncodeSpriteStream(Row(c.row)), c.stream) << c.what;
}

TEST(IcnEncoder, GameDecoderGivesBackEveryPixelBothWays) {
  // One row per opcode, and a clear last row that the stream leaves out.
  const std::vector<std::vector<Canvas::Pixel>> rows = {
      {10, 11, 12, C, C, 13},         Join(Repeat(C, 3), Repeat(40, 7)), Join({S, S, S}, Join(Repeat(S, 4), {200})),
      Join(Repeat(90, 70), {91, 92}), Join(Repeat(C, 66), {S}),          Repeat(C, 72),
  };
  // 72 is the longest row, 70 + 2 pixels; shorter rows leave the pixels to their right as the
  // canvas starts out.
  Canvas canvas(72, static_cast<int>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x) canvas.Set(static_cast<int>(x), static_cast<int>(y), rows[y][x]);

  const Bytes stream = EncodeSpriteStream(canvas);
  for (bool reflect : {false, true})
    ExpectSame(canvas, Decode(stream, canvas.Width(), canvas.Height(), reflect), reflect);
}

TEST(IcnWriter, HeadersCountOffsetsFromTheFirstHeaderAndTheLastRunsToTheTotal) {
  IcnWriter icn;
  icn.Add(Row({10, 11}), -3, 4);
  icn.Add(Row(Repeat(32, 5)), 0, 0);
  // Two headers of 13 bytes put the first stream at 26 (0x1A); its 5 bytes put the second at 31
  // (0x1F), and the last 4 bring the total to 35 (0x23). The x offset of -3 is stored in two's
  // complement, low byte first.
  const Bytes out = icn.Build();

  // clang-format off
  const Bytes expected = {
      0x02, 0x00,  0x23, 0x00, 0x00, 0x00,  // 2 sprites; 26 bytes of headers, streams of 5 and 4
      0xFD, 0xFF,  0x04, 0x00,  0x02, 0x00,  0x01, 0x00,  0x00,  0x1A, 0x00, 0x00, 0x00,
      0x00, 0x00,  0x00, 0x00,  0x05, 0x00,  0x01, 0x00,  0x00,  0x1F, 0x00, 0x00, 0x00,
      0x02, 0x0A, 0x0B, 0x00, 0x80,
      0xC5, 0x20, 0x00, 0x80,
  };
  // clang-format on
  EXPECT_EQ(out, expected);

  ByteReader reader(out);
  // The 6 bytes are the sprite count and the total size; one header further on lies the second.
  reader.Seek(6 + ICN::Header::kSize);
  ICN::Header second;
  second.Load(reader);
  EXPECT_EQ(second.width, 5);
  // Counted from the first header, so in the file this stream begins at byte 6 + 31 = 37.
  EXPECT_EQ(second.offset, 31u);
}
