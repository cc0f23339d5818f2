#pragma once

#include <algorithm>

#include "canvas.h"

namespace SampleData {

// A drawing laid out on a square grid of `grid` units that covers `size` pixels of a canvas from (x, y): one design
// painted at every size a picture is asked for. Lengths never shrink below a pixel.
class Sketch {
 public:
  Sketch(Canvas& canvas, int x, int y, int size, int grid) : c_(canvas), x_(x), y_(y), size_(size), grid_(grid) {}

  int X(int v) const { return x_ + Scale(v); }
  int Y(int v) const { return y_ + Scale(v); }
  int Len(int v) const { return std::max(1, Scale(v)); }

  void Rect(int x, int y, int w, int h, Canvas::Pixel p) {
    c_.FillRect(X(x), Y(y), std::max(1, X(x + w) - X(x)), std::max(1, Y(y + h) - Y(y)), p);
  }
  void Disc(int cx, int cy, int r, Canvas::Pixel p) { c_.Disc(X(cx), Y(cy), Len(r), p); }
  void Ellipse(int cx, int cy, int rx, int ry, Canvas::Pixel p) { c_.Ellipse(X(cx), Y(cy), Len(rx), Len(ry), p); }
  void Line(int x1, int y1, int x2, int y2, Canvas::Pixel p, int thickness = 1) {
    c_.Line(X(x1), Y(y1), X(x2), Y(y2), p, Len(thickness));
  }
  void Triangle(int x1, int y1, int x2, int y2, int x3, int y3, Canvas::Pixel p) {
    c_.Triangle(X(x1), Y(y1), X(x2), Y(y2), X(x3), Y(y3), p);
  }

 private:
  // Rounded to the nearest pixel, negative units too.
  int Scale(int v) const { return (2 * v * size_ + (v < 0 ? -grid_ : grid_)) / (2 * grid_); }

  Canvas& c_;
  int x_, y_, size_, grid_;
};

}  // namespace SampleData
