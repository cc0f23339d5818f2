/*
 * Turns canvases into run-length byte streams and gathers them into one sprite file. Each canvas
 * is encoded as it is added, so the writer keeps only bytes, sizes and offsets, and building the
 * file just lays these out. Within a stream the first byte of a code tells its kind, so the count
 * limits keep the kinds from running into each other.
 */
#include "icn_writer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace SampleData {

namespace {

constexpr uint8_t kEndOfRow = 0x00;
constexpr uint8_t kEndOfSprite = 0x80;
constexpr int kMaxLiteral = 0x7F;
constexpr uint8_t kSkipBase = 0x80;
constexpr int kMaxSkip = 0x3F;
constexpr uint8_t kShadowRun = 0xC0;
constexpr int kMaxShortShadow = 3;
constexpr uint8_t kLongColourRun = 0xC1;
constexpr uint8_t kShortRunBase = 0xC0;
constexpr int kMaxShortRun = 0x3F;
constexpr int kMaxCount = 0xFF;
// A colour run pays from three equal pixels on.
constexpr int kMinRun = 3;

int RunLength(const Canvas& c, int x, int y, int width) {
  const Canvas::Pixel p = c.At(x, y);
  int n = 1;
  while (x + n < width && c.At(x + n, y) == p) ++n;
  return n;
}

void PutRow(Bytes& out, const Canvas& c, int y) {
  // Clear pixels at the right end are dropped, so a wholly clear row is just the end-of-row byte.
  int width = c.Width();
  while (width > 0 && c.At(width - 1, y) == Canvas::kClear) --width;

  int x = 0;
  while (x < width) {
    const Canvas::Pixel p = c.At(x, y);
    int n = RunLength(c, x, y, width);
    if (p == Canvas::kClear) {
      x += n;
      while (n > 0) {
        const int step = std::min(n, kMaxSkip);
        // The step is 1 to 63, giving 0x81 to 0xBF, so a skip never reads as the end of the
        // sprite. A gap of 100 becomes 0xBF, 0xA5.
        out.push_back(kSkipBase + step);
        n -= step;
      }
    } else if (p == Canvas::kShadow) {
      x += n;
      while (n > 0) {
        if (n <= kMaxShortShadow) {
          out.insert(out.end(), {kShadowRun, static_cast<uint8_t>(n)});
          n = 0;
        } else {
          const int step = std::min(n, kMaxCount);
          // The zero marks the long form, with the count in a third byte: 300 pixels give C0 00
          // FF, then C0 00 2D.
          out.insert(out.end(), {kShadowRun, 0x00, static_cast<uint8_t>(step)});
          n -= step;
        }
      }
    } else if (n >= kMinRun) {
      x += n;
      while (n > 0) {
        // A remainder of one pixel is not a run: the next pass writes it as a literal.
        if (n == 1) {
          // The short form would turn a count of one into 0xC1, the mark of a long run. 256 equal
          // pixels hit this: 255 in a long run, one left.
          x -= 1;
          break;
        }
        if (n <= kMaxShortRun) {
          out.insert(out.end(), {static_cast<uint8_t>(kShortRunBase + n), static_cast<uint8_t>(p)});
          n = 0;
        } else {
          const int step = std::min(n, kMaxCount);
          out.insert(out.end(), {kLongColourRun, static_cast<uint8_t>(step), static_cast<uint8_t>(p)});
          n -= step;
        }
      }
    } else {
      // The first pixel always passes the test below, so the count is 1 to 127 and never looks
      // like an end of row or a skip.
      int end = x;
      while (end < width && end - x < kMaxLiteral) {
        const Canvas::Pixel q = c.At(end, y);
        if (q == Canvas::kClear || q == Canvas::kShadow || RunLength(c, end, y, width) >= kMinRun) break;
        ++end;
      }
      out.push_back(static_cast<uint8_t>(end - x));
      for (; x < end; ++x) out.push_back(static_cast<uint8_t>(c.At(x, y)));
    }
  }
  out.push_back(kEndOfRow);
}

}  // namespace

Bytes EncodeSpriteStream(const Canvas& canvas) {
  Bytes out;
  int rows = canvas.Height();
  // Rows left wholly transparent at the bottom need no bytes.
  auto row_clear = [&](int y) {
    for (int x = 0; x < canvas.Width(); ++x)
      if (canvas.At(x, y) != Canvas::kClear) return false;
    return true;
  };
  while (rows > 0 && row_clear(rows - 1)) --rows;
  for (int y = 0; y < rows; ++y) PutRow(out, canvas, y);
  // Written even when no row is left: a wholly clear canvas encodes to this single byte.
  out.push_back(kEndOfSprite);
  return out;
}

void IcnWriter::Add(const Canvas& canvas, int16_t x, int16_t y) {
  if (canvas.Width() <= 0 || canvas.Height() <= 0 || canvas.Width() > std::numeric_limits<uint16_t>::max() ||
      canvas.Height() > std::numeric_limits<uint16_t>::max())
    throw std::invalid_argument("sprite: bad size");
  sprites_.push_back({x, y, static_cast<uint16_t>(canvas.Width()), static_cast<uint16_t>(canvas.Height()),
                      EncodeSpriteStream(canvas)});
}

Bytes IcnWriter::Build() const {
  if (sprites_.size() > std::numeric_limits<uint16_t>::max()) throw std::length_error("sprite file: too many sprites");
  constexpr uint32_t kHeaderSize = 13;
  const uint32_t headers = kHeaderSize * static_cast<uint32_t>(sprites_.size());
  uint32_t total = headers;
  for (const Entry& e : sprites_) total += static_cast<uint32_t>(e.stream.size());

  Bytes out;
  out.reserve(6 + total);
  PutLE16(out, static_cast<uint16_t>(sprites_.size()));
  PutLE32(out, total);
  // Stream offsets count from the first header, not from the file's start: with two sprites the
  // first stream has offset 26 but lies at byte 32, after the six bytes of count and size.
  uint32_t offset = headers;
  for (const Entry& e : sprites_) {
    PutLE16(out, static_cast<uint16_t>(e.x));
    PutLE16(out, static_cast<uint16_t>(e.y));
    PutLE16(out, e.width);
    PutLE16(out, e.height);
    out.push_back(0);
    PutLE32(out, offset);
    offset += static_cast<uint32_t>(e.stream.size());
  }
  for (const Entry& e : sprites_) out.insert(out.end(), e.stream.begin(), e.stream.end());
  return out;
}

}  // namespace SampleData
