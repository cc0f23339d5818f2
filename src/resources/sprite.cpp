/*
 * Decodes ICN pixel streams into surfaces and applies later steps, such as an outline, fading or
 * halving, to decoded sprites. DrawICN reads run codes one by one and keeps a write position that
 * moves on even where nothing is painted.
 */
#include "resources/sprite.h"

#include "engine/byte_reader.h"
#include "gui/wait_cursor.h"

namespace {

constexpr uint8_t kEndOfRow = 0x00;
constexpr uint8_t kEndOfSprite = 0x80;
constexpr uint8_t kShadowRun = 0xC0;
constexpr uint8_t kColorRun = 0xC1;
constexpr uint8_t kShadowAlpha = 64;
constexpr uint16_t kOutlineColor = 239;

}  // namespace

void ICN::Header::Load(ByteReader& reader) {
  x = int16_t(reader.ReadLE16());
  y = int16_t(reader.ReadLE16());
  width = reader.ReadLE16();
  height = reader.ReadLE16();
  type = reader.ReadU8();
  offset = reader.ReadLE32();
}

void Sprite::DrawICN(Surface& dst, std::span<const uint8_t> data, bool reflect) {
  if (data.empty()) return;
  const uint16_t row_start = reflect ? uint16_t(dst.GetWidth() - 1) : 0;
  // Becomes 65535 when mirrored, so adding it wraps in 16 bits and moves x back by one: 9, 8, 7.
  const uint16_t step = reflect ? uint16_t(-1) : 1;
  const bool shadows = dst.isAlpha();
  const uint32_t shadow = shadows ? dst.MapRGB(0, 0, 0, kShadowAlpha) : 0;
  uint16_t x = row_start, y = 0;

  auto run = [&](uint32_t count, bool draw, uint32_t color) {
    for (; count; --count, x += step)
      if (draw) dst.SetPixel(x, y, color);
  };

  dst.Lock();
  size_t pos = 0;
  const size_t size = data.size();
  while (pos < size) {
    const uint8_t op = data[pos++];
    if (op == kEndOfRow) {
      ++y;
      x = row_start;
    } else if (op < kEndOfSprite) {
      // A code of 1 to 127 is followed by that many palette indexes; a stream that ends early
      // paints what is there and stops.
      const size_t end = pos + op;
      for (; pos < end && pos < size; x += step) dst.SetPixel(x, y, dst.GetColor(data[pos++]));
      if (pos < end) break;
    } else if (op == kEndOfSprite) {
      break;
    } else if (op < kShadowRun) {
      // The count is the distance from 0x80: 0x85 skips 5 pixels.
      run(op - kEndOfSprite, false, 0);
    } else if (op == kShadowRun) {
      if (pos >= size) break;
      // The low two bits give 1 to 3 pixels; 0 means that the next byte holds the count.
      uint32_t count = data[pos++] & 0x03;
      if (count == 0) {
        if (pos >= size) break;
        count = data[pos++];
      }
      // Without alpha no shadow is painted, but x still advances, so later pixels stay in place.
      run(count, shadows, shadow);
    } else if (op == kColorRun) {
      if (pos + 2 > size) break;
      const uint32_t count = data[pos];
      const uint32_t color = dst.GetColor(data[pos + 1]);
      pos += 2;
      run(count, true, color);
    } else {
      if (pos >= size) break;
      run(op - kShadowRun, true, dst.GetColor(data[pos++]));
    }
  }
  dst.Unlock();
}

void Sprite::ApplyICNEffects(ICN::icn_t icn, uint16_t /*index*/) {
  if (icn != ICN::AELEM || GetWidth() < 4 || GetHeight() < 4) return;
  Surface contour;
  Surface::MakeContour(contour, *this, GetColor(kOutlineColor));
  Blit(contour, -1, -1);
}

void Sprite::BlitAlpha(Surface& dst, uint8_t alpha, int16_t dx, int16_t dy) const {
  // The alpha is set on a copy, so the sprite itself keeps its own.
  Surface copy(GetWidth(), GetHeight(), false);
  copy.SetDefaultColorKey();
  copy.Blit(*this);
  copy.SetAlpha(alpha);
  dst.Blit(copy, dx, dy);
}

void Sprite::ScaleMinifyByTwo() {
  if (GetWidth() >= 4 && GetHeight() >= 4) {
    const WaitCursor wait;
    Surface half;
    Surface::ScaleMinifyByTwo(half, *this, wait.isVisible());
    Swap(half);
  }
  x /= 2;  // rounds towards zero: -7 gives -3
  y /= 2;
}

uint32_t Sprite::GetMemoryUsage() const { return Surface::GetMemoryUsage() + sizeof(x) + sizeof(y); }
