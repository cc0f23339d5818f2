#include "font_sprites.h"

#include <algorithm>
#include <string_view>

#include "palette_index.h"
#include "small_glyphs.h"
#include "typeface.h"

namespace SampleData {

namespace {

constexpr unsigned char kFirstGlyph = 0x20;
constexpr unsigned char kDelete = 0x7F;
// Coverage below this stays transparent; above it the grey ramp runs from the
// darkest font grey to white.
constexpr int kCoverageFloor = 80;
// A comma's tail comes out of the typeface as one faint pixel: kept at a lower floor, it shows the comma apart
// from the full stop.
constexpr int kTailFloor = 30;
constexpr Canvas::Pixel kFontWhite = 10;
constexpr Canvas::Pixel kFontDarkest = 20;
// The normal font is the sample typeface, bold, at this pixel size; the small one is drawn by hand.
constexpr int kNormalPixelSize = 14;

bool HasDescender(unsigned char ch) {
  return std::string_view("gjpqy").find(static_cast<char>(ch)) != std::string_view::npos;
}

// Capitals whose tail dips below the line: the game stands them on the line like any capital, so the whole
// glyph is squeezed into the rows above it.
bool HasTailOnTheLine(unsigned char ch) { return ch == 'J' || ch == 'Q'; }

bool HasThinTail(unsigned char ch) { return ch == ',' || ch == ';'; }

Canvas Box(const FontMetrics& m) {
  Canvas c(m.box_width, m.box_height);
  c.Frame(0, 0, m.box_width - 1, m.box_height, kFontWhite);
  return c;
}

}  // namespace

FontMetrics MetricsOf(FontKind kind) {
  // clang-format off
  return kind == FontKind::kNormal ? FontMetrics{13, 3, 6, 11}
                                   : FontMetrics{8,  2, 4, 5};
  // clang-format on
}

Canvas PaintGlyph(FontKind kind, unsigned char ch) {
  const FontMetrics m = MetricsOf(kind);
  if (ch <= kFirstGlyph || ch >= kDelete) return Box(m);
  const GlyphBitmap g = kind == FontKind::kNormal ? Typeface::Get().Glyph(ch, kNormalPixelSize, true) : SmallGlyph(ch);
  if (g.width == 0 || g.height == 0) return Box(m);

  // Rows are counted upwards from the baseline: the glyph's pixels span
  // [glyph_bottom, g.top) above it, negative below.
  const int glyph_top = g.top;
  const int glyph_bottom = g.top - g.height;
  int shift = 0;
  int top = glyph_top;
  int bottom = 0;
  // Where the game places each glyph: the sprite's top or bottom edge is fixed
  // to the line for these kinds.
  if (ch == '"' || ch == '\'') {
    top = m.ascent;
    bottom = glyph_bottom;
  } else if (ch == '-') {
    top = m.ascent - m.ascent / 2;
    bottom = glyph_bottom;
  } else if (ch == '_') {
    top = 0;
    bottom = glyph_bottom;
  } else if (HasDescender(ch)) {
    bottom = -m.descent;
  } else if (glyph_bottom < 0 && !HasTailOnTheLine(ch)) {
    // Commas, brackets and the like would reach below the line: lift them.
    shift = -glyph_bottom;
    top = glyph_top + shift;
  }
  // A descender longer than the font's descent is cut at the sprite's foot.

  const int width = std::max({g.advance, g.left + g.width, 1});
  const int height = std::max(top - bottom, 1);
  Canvas c(width, height);
  const int floor = HasThinTail(ch) ? kTailFloor : kCoverageFloor;
  auto put = [&](int x, int row, int cov) {
    if (cov < floor) return;
    const int shade = (255 - cov) * (kFontDarkest - kFontWhite) / (255 - floor);
    c.Set(std::max(g.left, 0) + x, row, static_cast<Canvas::Pixel>(kFontWhite + shade));
  };
  if (HasTailOnTheLine(ch) && glyph_bottom < 0) {
    // Each sprite row takes the darkest of the glyph rows that fall into it.
    for (int row = 0; row < height; ++row)
      for (int gx = 0; gx < g.width; ++gx) {
        int cov = 0;
        for (int gy = row * g.height / height;
             gy < std::max((row + 1) * g.height / height, row * g.height / height + 1); ++gy)
          cov = std::max(cov, int{g.At(gx, gy)});
        put(gx, row, cov);
      }
  } else {
    for (int gy = 0; gy < g.height; ++gy)
      for (int gx = 0; gx < g.width; ++gx) put(gx, top - (glyph_top + shift - gy), g.At(gx, gy));
  }
  c.DropShadow();
  return c;
}

IcnWriter BuildFont(FontKind kind) {
  IcnWriter icn;
  for (int i = 0; i < kFontGlyphs; ++i) icn.Add(PaintGlyph(kind, static_cast<unsigned char>(kFirstGlyph + i)));
  return icn;
}

}  // namespace SampleData
