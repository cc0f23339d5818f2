#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace SampleData {

// One rasterised character: coverage 0-255 per pixel, placed against the baseline.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;     // from the pen position to the first column
  int top = 0;      // from the baseline up to the first row
  int advance = 0;  // pen step in whole pixels
  std::vector<uint8_t> coverage;
  uint8_t At(int x, int y) const { return coverage[static_cast<size_t>(y) * width + x]; }
};

// The free typeface of the sample art, opened once through FreeType. Glyphs
// are kept per size, so the whole catalogue rasterises each one once. Safe to
// share between threads.
class Typeface {
 public:
  static Typeface& Get();
  ~Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  const GlyphBitmap& Glyph(unsigned char ch, int pixel_size, bool bold);
  int TextWidth(const std::string& text, int pixel_size, bool bold);
  // Pixels from the top of a line to its baseline at this size.
  int Ascender(int pixel_size, bool bold);

 private:
  Typeface();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace SampleData
