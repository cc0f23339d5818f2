/*
 * Computes bounding rectangles and overlap for 16-bit rectangles, working in int so that sums of
 * position and size do not wrap before they are narrowed back.
 */
#include "engine/geometry.h"

#include <SDL.h>

#include <algorithm>

namespace {
// Whether point v lies in the half-open range [from, to).
bool InRange(int v, int from, int to) { return v >= from && v < to; }

// Tests whether either range's start or end lies in the other. An end equal to the other's start
// counts: 0 + 10 against 10 + 5 is true through ar = 10 in [10, 15).
bool Overlap(int a, int aw, int b, int bw) {
  const int ar = a + aw;
  const int br = b + bw;
  return InRange(b, a, ar) || InRange(br, a, ar) || InRange(a, b, br) || InRange(ar, b, br);
}
}  // namespace

std::string Size::Text() const { return std::to_string(w) + "x" + std::to_string(h); }

Rect::Rect(const SDL_Rect& r) : Point(r.x, r.y), Size(r.w, r.h) {}

Rect::Rect(const Rect& a, const Rect& b) {
  x = std::min(a.x, b.x);
  y = std::min(a.y, b.y);
  w = static_cast<uint16_t>(std::max(a.x + a.w, b.x + b.w) - x);
  h = static_cast<uint16_t>(std::max(a.y + a.h, b.y + b.h) - y);
}

Rect::Rect(const std::vector<Rect>& rects) {
  // The bounds start inside out, so that ordinary coordinates replace them at the first rectangle.
  int min_x = 32766;
  int min_y = 32766;
  int max_r = -32766;
  int max_b = -32766;
  for (const Rect& r : rects) {
    min_x = std::min<int>(min_x, r.x);
    min_y = std::min<int>(min_y, r.y);
    max_r = std::max(max_r, r.x + r.w);
    max_b = std::max(max_b, r.y + r.h);
  }
  x = static_cast<int16_t>(min_x);
  y = static_cast<int16_t>(min_y);
  w = static_cast<uint16_t>(max_r - min_x);
  h = static_cast<uint16_t>(max_b - min_y);
}

bool Rect::Intersects(const Rect& r) const { return Overlap(x, w, r.x, r.w) && Overlap(y, h, r.y, r.h); }

SDL_Rect Rect::ToSDLRect() const {
  SDL_Rect r;
  r.x = x;
  r.y = y;
  r.w = w;
  r.h = h;
  return r;
}
