/*
 * Measures, cuts, wraps and draws strings byte by byte, keeping no state. Measuring and drawing
 * share one advance per byte: a fixed width up to byte 32, the glyph sprite's width above it.
 * TextWidth, TextHeight and the two Fit functions map the font through ForScreen themselves;
 * WrapParagraph and DrawText take it as given, so their caller must pass one already mapped.
 */
#include "gui/font.h"

#include "config/settings.h"
#include "engine/surface.h"
#include "resources/agg.h"

namespace Font {
namespace {
constexpr uint8_t kLastBlank = 32;

bool isSmall(font_t font) { return font == SMALL || font == YELLOW_SMALL; }

// The bytes that std::isspace takes for white space in the C locale.
bool isWhiteSpace(uint8_t ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

const Sprite& Glyph(uint8_t ch, font_t font) { return AGG::GetGlyph(ch, font); }

// Where a glyph's top lies below the line's top, less the 2 pixels above every glyph.
int8_t GlyphOffset(uint8_t ch, font_t font, uint16_t glyph_height) {
  const int ascent = GetAscent(font);
  const int descent = GetDescent(font);
  switch (ch) {
    case '"':
    case '\'':
      return 0;
    case '-':
      return int8_t(ascent / 2);
    case '_':
      return int8_t(ascent);
    case 'g':
    case 'j':
    case 'p':
    case 'q':
    case 'y':
      return int8_t(ascent + descent - glyph_height);
    default:
      // The glyph's bottom stands on the base line: 10 high in NORMAL gives 13 - 10 = 3. A glyph
      // taller than the ascent gets a negative offset and rises.
      return int8_t(ascent - glyph_height);
  }
}
}  // namespace

uint8_t GetAscent(font_t font) { return isSmall(font) ? 8 : 13; }

uint8_t GetDescent(font_t font) { return isSmall(font) ? 2 : 3; }

uint8_t GetLineHeight(font_t font) { return uint8_t(GetAscent(font) + GetDescent(font) + 1); }

uint8_t GetCharWidth(uint8_t ch, font_t font) {
  // Must come before the glyph lookup, since bytes up to 32 have no sprite.
  if (ch <= kLastBlank) return isSmall(font) ? 4 : 6;
  return uint8_t(Glyph(ch, font).GetWidth());
}

// Mapping twice changes nothing more, so TextHeight can hand its mapped font to TextWidth.
font_t ForScreen(font_t font) {
  const Settings& conf = Settings::Get();
  if (!conf.SmallScreen() || conf.Unicode()) return font;
  return font == YELLOW_NORMAL || font == YELLOW_SMALL ? YELLOW_SMALL : SMALL;
}

uint16_t TextWidth(std::string_view text, font_t font, uint16_t start, uint16_t count) {
  if (text.empty()) return 0;
  font = ForScreen(font);
  // A start past the end measures the last byte: 7 in "abc" becomes 2.
  if (start >= text.size()) start = uint16_t(text.size() - 1);
  const size_t end = count == 0 || start + size_t(count) > text.size() ? text.size() : start + size_t(count);
  uint16_t width = 0;
  for (size_t i = start; i < end; ++i) width = uint16_t(width + GetCharWidth(uint8_t(text[i]), font));
  return width;
}

std::string_view FitHead(std::string_view text, font_t font, uint16_t width) {
  font = ForScreen(font);
  uint32_t run = 0;
  size_t count = 0;
  for (; count < text.size(); ++count) {
    run += GetCharWidth(uint8_t(text[count]), font);
    if (run > width) break;
  }
  return text.substr(0, count);
}

std::string_view FitTail(std::string_view text, font_t font, uint16_t width) {
  font = ForScreen(font);
  uint32_t run = 0;
  size_t start = text.size();
  for (; start > 0; --start) {
    run += GetCharWidth(uint8_t(text[start - 1]), font);
    if (run > width) break;
  }
  return text.substr(start);
}

uint16_t TextHeight(std::string_view text, font_t font, uint16_t width) {
  if (text.empty()) return 0;
  font = ForScreen(font);
  const uint16_t line = GetLineHeight(font);
  // A text exactly as wide as the field counts as one line here, though WrapParagraph keeps its
  // lines strictly narrower.
  if (width == 0 || width >= TextWidth(text, font)) return line;
  return uint16_t(line * WrapParagraph(text, font, width).size());
}

std::vector<std::string_view> WrapParagraph(std::string_view paragraph, font_t font, uint16_t width) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  size_t blank = std::string_view::npos;  // the last white space of the line being measured
  uint32_t run = 0;
  for (size_t i = 0; i < paragraph.size();) {
    const uint8_t ch = uint8_t(paragraph[i]);
    // Noted before the width test, so a space that itself overflows can still be the break and the
    // word before it stays whole.
    if (isWhiteSpace(ch)) blank = i;
    const uint8_t w = GetCharWidth(ch, font);
    if (run + w < width) {
      run += w;
      ++i;
      continue;
    }
    if (blank != std::string_view::npos) {
      lines.push_back(paragraph.substr(start, blank - start));
      start = blank + 1;
    } else if (i == start) {
      // Taking the byte anyway moves start on; otherwise the loop would never end.
      lines.push_back(paragraph.substr(start, 1));
      start = i + 1;
    } else {
      lines.push_back(paragraph.substr(start, i - start));
      start = i;
    }
    // Measuring restarts after the break, which may lie before i: with width 20, letters 5 and
    // spaces 4 wide, "ab cd" overflows at 'd', yields "ab" and goes back to 'c'.
    i = start;
    blank = std::string_view::npos;
    run = 0;
  }
  if (start < paragraph.size()) lines.push_back(paragraph.substr(start));
  return lines;
}

void DrawText(const std::string& text, font_t font, int16_t x, int16_t y, uint16_t max_width, Surface& dst) {
  int pen = x;
  for (const char c : text) {
    // Tests where a glyph starts, not where it ends: with max_width 10 and glyphs 6 wide, the
    // second starts at 6 and reaches 12.
    if (max_width != 0 && pen - x >= max_width) return;
    const uint8_t ch = uint8_t(c);
    if (ch <= kLastBlank) {
      pen += GetCharWidth(ch, font);
      continue;
    }
    const Sprite& glyph = Glyph(ch, font);
    if (!glyph.isValid() || glyph.GetWidth() == 0 || glyph.GetHeight() == 0) return;
    dst.Blit(glyph, int16_t(pen), int16_t(y + 2 + GlyphOffset(ch, font, glyph.GetHeight())));
    pen += glyph.GetWidth();
  }
}
}  // namespace Font
