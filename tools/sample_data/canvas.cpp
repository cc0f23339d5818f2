/*
 * Draws shapes, text and shadows into a pixel array stored row by row. Filled shapes end up as
 * rectangles or horizontal runs in FillRect, which clips to the canvas, and single pixels go
 * through Set, which ignores positions outside, so a shape may lie partly off the canvas. New
 * pixels replace old ones without blending. Text takes its glyphs and measures from the shared
 * Typeface.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "typeface.h"

namespace SampleData {

namespace {

// Coverage at which a glyph pixel is painted at all.
constexpr int kInkThreshold = 96;

}  // namespace

// A width or height below 1 is raised to 1, so a new canvas holds at least one pixel.
Canvas::Canvas(int width, int height, Pixel fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), pixels_(static_cast<size_t>(width_) * height_, fill) {}

Canvas::Pixel Canvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kClear;
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Canvas::Set(int x, int y, Pixel pixel) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = pixel;
}

void Canvas::FillRect(int x, int y, int w, int h, Pixel pixel) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  // The far edge comes from the unclipped x: a rectangle at x = -3 with width 5 keeps columns 0
  // and 1.
  const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
  for (int yy = y0; yy < y1; ++yy) std::fill_n(pixels_.begin() + yy * width_ + x0, std::max(x1 - x0, 0), pixel);
}

void Canvas::Frame(int x, int y, int w, int h, Pixel pixel, int thickness) {
  FillRect(x, y, w, thickness, pixel);
  FillRect(x, y + h - thickness, w, thickness, pixel);
  FillRect(x, y, thickness, h, pixel);
  FillRect(x + w - thickness, y, thickness, h, pixel);
}

void Canvas::Bevel(int x, int y, int w, int h, Pixel face, Pixel light, Pixel dark, bool sunken) {
  FillRect(x, y, w, h, face);
  const Pixel top = sunken ? dark : light;
  const Pixel bottom = sunken ? light : dark;
  FillRect(x, y, w, 2, top);
  FillRect(x, y, 2, h, top);
  // Drawn after the top and left edges, so the top right and bottom left corners take this colour.
  FillRect(x, y + h - 2, w, 2, bottom);
  FillRect(x + w - 2, y, 2, h, bottom);
}

void Canvas::Line(int x1, int y1, int x2, int y2, Pixel pixel, int thickness) {
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  const int half = thickness / 2;
  for (;;) {
    FillRect(x1 - half, y1 - half, thickness, thickness, pixel);
    if (x1 == x2 && y1 == y2) break;
    // Both tests use this one value, so a step can move along both axes. From (0,0) to (2,1) err
    // starts at 1: the first step goes to (1,1), the second only along x to (2,1).
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

void Canvas::Disc(int cx, int cy, int radius, Pixel pixel) { Ellipse(cx, cy, radius, radius, pixel); }

void Canvas::Ellipse(int cx, int cy, int rx, int ry, Pixel pixel) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = -ry; y <= ry; ++y) {
    // With both radii 5, row 3 gives t = 0.64 and a half width of 4, so 9 pixels.
    const double t = 1.0 - static_cast<double>(y * y) / (static_cast<double>(ry) * ry);
    const int half = static_cast<int>(std::lround(rx * std::sqrt(std::max(t, 0.0))));
    FillRect(cx - half, cy + y, 2 * half + 1, 1, pixel);
  }
}

void Canvas::Triangle(int x1, int y1, int x2, int y2, int x3, int y3, Pixel pixel) {
  const int min_y = std::min({y1, y2, y3}), max_y = std::max({y1, y2, y3});
  const int xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
  for (int y = min_y; y <= max_y; ++y) {
    // For corners (0,0), (4,0) and (0,4), row 2 meets the edges at x = 2 and x = 0 and fills
    // columns 0 to 2.
    double lo = 1e9, hi = -1e9;
    for (int i = 0; i < 3; ++i) {
      const int j = (i + 1) % 3;
      const int ya = ys[i], yb = ys[j];
      if (ya == yb) {
        // A flat edge would divide by zero below, so it adds both its ends on its own row instead.
        if (y == ya) {
          lo = std::min({lo, static_cast<double>(xs[i]), static_cast<double>(xs[j])});
          hi = std::max({hi, static_cast<double>(xs[i]), static_cast<double>(xs[j])});
        }
        continue;
      }
      if (y < std::min(ya, yb) || y > std::max(ya, yb)) continue;
      const double x = xs[i] + static_cast<double>(y - ya) * (xs[j] - xs[i]) / (yb - ya);
      lo = std::min(lo, x);
      hi = std::max(hi, x);
    }
    if (lo <= hi) {
      const int a = static_cast<int>(std::lround(lo)), b = static_cast<int>(std::lround(hi));
      FillRect(a, y, b - a + 1, 1, pixel);
    }
  }
}

void Canvas::Hatch(int x, int y, int w, int h, Pixel pixel, int period) {
  if (period <= 0) return;
  for (int yy = std::max(y, 0); yy < std::min(y + h, height_); ++yy)
    for (int xx = std::max(x, 0); xx < std::min(x + w, width_); ++xx)
      if ((xx + yy) % period == 0) Set(xx, yy, pixel);
}

void Canvas::DropShadow(int dx, int dy) {
  const std::vector<Pixel> before = pixels_;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const int sx = x - dx, sy = y - dy;
      if (before[static_cast<size_t>(y) * width_ + x] != kClear) continue;
      if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
      const Pixel src = before[static_cast<size_t>(sy) * width_ + sx];
      // Existing shadow casts none of its own, so a second call does not lengthen it.
      if (src != kClear && src != kShadow) Set(x, y, kShadow);
    }
}

void Canvas::Paste(const Canvas& src, int x, int y) {
  for (int yy = 0; yy < src.height_; ++yy)
    for (int xx = 0; xx < src.width_; ++xx) {
      const Pixel p = src.At(xx, yy);
      if (p != kClear) Set(x + xx, y + yy, p);
    }
}

Canvas Canvas::MirrorX() const {
  Canvas out(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.Set(width_ - 1 - x, y, At(x, y));
  return out;
}

int Canvas::Text(int x, int y, std::string_view text, Pixel pixel, int size, bool bold) {
  Typeface& face = Typeface::Get();
  const int baseline = y + face.Ascender(size, bold);
  int pen = x;
  // Read as unsigned, bytes above 127 stay positive; each byte is one glyph.
  for (unsigned char ch : text) {
    const GlyphBitmap& g = face.Glyph(ch, size, bold);
    for (int gy = 0; gy < g.height; ++gy)
      for (int gx = 0; gx < g.width; ++gx)
        if (g.At(gx, gy) >= kInkThreshold) Set(pen + g.left + gx, baseline - g.top + gy, pixel);
    pen += g.advance;
  }
  return pen - x;
}

void Canvas::TextCentred(int x, int y, int w, int h, std::string_view text, Pixel pixel, int size, bool bold) {
  Typeface& face = Typeface::Get();
  const std::string s(text);
  while (size > 7 && face.TextWidth(s, size, bold) > w) --size;
  // Measured again at the final size. At size 7 the text may still be wider than w, and then it
  // sticks out on both sides.
  const int tw = face.TextWidth(s, size, bold);
  // The visible height of capitals is about 0.73 of the pixel size.
  const int cap = size * 73 / 100;
  // Centres the capitals rather than the whole line: at size 20 cap is 14, so with h = 30 and an
  // ascender of 18 the line starts at y + 4 and the capitals at about y + 8.
  const int top = y + (h - cap) / 2 - (face.Ascender(size, bold) - cap);
  Text(x + (w - tw) / 2, top, s, pixel, size, bold);
}

}  // namespace SampleData
