#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Rect;

// Screen and map positions. Arithmetic wraps at 16 bits; nothing clamps.
struct Point {
  int16_t x = 0;
  int16_t y = 0;

  constexpr Point() = default;
  constexpr Point(int16_t px, int16_t py) : x(px), y(py) {}

  constexpr bool operator==(const Point&) const = default;

  constexpr Point& operator+=(const Point& p) {
    x = static_cast<int16_t>(x + p.x);
    y = static_cast<int16_t>(y + p.y);
    return *this;
  }
  constexpr Point& operator-=(const Point& p) {
    x = static_cast<int16_t>(x - p.x);
    y = static_cast<int16_t>(y - p.y);
    return *this;
  }
  constexpr Point operator+(const Point& p) const { return Point(*this) += p; }
  constexpr Point operator-(const Point& p) const { return Point(*this) -= p; }
};

struct Size {
  uint16_t w = 0;
  uint16_t h = 0;

  constexpr Size() = default;
  constexpr Size(uint16_t sw, uint16_t sh) : w(sw), h(sh) {}

  constexpr bool operator==(const Size&) const = default;
  // Only 0 x 0 is empty: a 0 x 5 size is not.
  constexpr bool isEmpty() const { return w == 0 && h == 0; }
  // In pixels, without wrapping at 16 bits.
  constexpr uint32_t Area() const { return static_cast<uint32_t>(w) * h; }
  // "640x480", as the configuration file writes a video mode.
  std::string Text() const;
};

// The fields, widths and order of SDL_Rect: x, y, w, h.
struct Rect : Point, Size {
  constexpr Rect() = default;
  constexpr Rect(int16_t rx, int16_t ry, uint16_t rw, uint16_t rh) : Point(rx, ry), Size(rw, rh) {}
  constexpr Rect(const Point& p, uint16_t rw, uint16_t rh) : Point(p), Size(rw, rh) {}
  constexpr Rect(const Point& p, const Size& s) : Point(p), Size(s) {}
  Rect(const SDL_Rect& r);
  // The smallest rectangle that holds both.
  Rect(const Rect& a, const Rect& b);
  // The bounding rectangle of a non-empty list.
  explicit Rect(const std::vector<Rect>& rects);

  constexpr bool operator==(const Rect& r) const { return x == r.x && y == r.y && w == r.w && h == r.h; }

  // Left and top edges inside, right and bottom edges outside.
  constexpr bool Contains(const Point& p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  // Rectangles that only touch along an edge or at a corner count as intersecting.
  bool Intersects(const Rect& r) const;

  SDL_Rect ToSDLRect() const;
};

// For std::find_if with std::bind: the first area of a list that holds a point.
struct RectIncludePoint {
  constexpr bool operator()(const Rect& r, const Point& p) const { return r.Contains(p); }
};
