#pragma once

#include "typeface.h"

namespace SampleData {

// The small font's glyphs, drawn by hand to the pixel: capitals and digits five rows high, lower case four,
// descenders two below the line, so that two lines seven rows apart keep to rows of their own. Every pixel is
// inked fully or not at all. Bytes outside '!' to '~' have no glyph (an empty bitmap).
GlyphBitmap SmallGlyph(unsigned char ch);

}  // namespace SampleData
