#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace SampleData {

// A picture of palette indexes with two special values: transparent and the
// translucent black of shadows. Drawing outside the picture is clipped.
class Canvas {
 public:
  using Pixel = uint16_t;
  static constexpr Pixel kClear = 0x100;
  static constexpr Pixel kShadow = 0x101;

  Canvas(int width, int height, Pixel fill = kClear);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Pixel At(int x, int y) const;
  void Set(int x, int y, Pixel pixel);

  void Fill(Pixel pixel) { FillRect(0, 0, width_, height_, pixel); }
  void FillRect(int x, int y, int w, int h, Pixel pixel);
  void Frame(int x, int y, int w, int h, Pixel pixel, int thickness = 1);
  // A raised (or sunken) box: light top and left edges, dark bottom and right.
  void Bevel(int x, int y, int w, int h, Pixel face, Pixel light, Pixel dark, bool sunken = false);
  void Line(int x1, int y1, int x2, int y2, Pixel pixel, int thickness = 1);
  void Disc(int cx, int cy, int radius, Pixel pixel);
  void Ellipse(int cx, int cy, int rx, int ry, Pixel pixel);
  void Triangle(int x1, int y1, int x2, int y2, int x3, int y3, Pixel pixel);
  // Diagonal stripes of a second colour every period pixels: texture for large areas.
  void Hatch(int x, int y, int w, int h, Pixel pixel, int period);
  // Shadow pixels below and right of every opaque pixel that has clear ones there.
  void DropShadow(int dx = 1, int dy = 1);
  // Copies the opaque pixels of src at (x, y).
  void Paste(const Canvas& src, int x, int y);
  Canvas MirrorX() const;

  // Text in the sample typeface, left edge at x, top of the line at y; pixel
  // height as the typeface is set. Returns the width drawn.
  int Text(int x, int y, std::string_view text, Pixel pixel, int size, bool bold = false);
  // Text centred in the box, shrunk to fit its width where it must.
  void TextCentred(int x, int y, int w, int h, std::string_view text, Pixel pixel, int size, bool bold = false);

 private:
  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace SampleData
