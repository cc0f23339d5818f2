#pragma once

#include "icn_writer.h"

namespace SampleData {

// The two sprite fonts: one glyph per byte from 32 on (sprite = byte - 32),
// painted in the grey ramp 10 to 20 that the game's yellow copies recolour.
// Sprite 0 and sprite 95 are hollow boxes, shown for bytes without a glyph.
enum class FontKind { kNormal, kSmall };

struct FontMetrics {
  int ascent;
  int descent;
  // The hollow box, standing on the line.
  int box_width;
  int box_height;
};

constexpr int kFontGlyphs = 96;

FontMetrics MetricsOf(FontKind kind);
Canvas PaintGlyph(FontKind kind, unsigned char ch);
IcnWriter BuildFont(FontKind kind);

}  // namespace SampleData
