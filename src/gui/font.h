#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Surface;

// The sprite fonts: one glyph sprite per byte from 33 to 255; the bytes up to 32 (space, newline
// and the control bytes) draw nothing and advance by the space width.
namespace Font {
enum font_t : uint8_t { SMALL = 1, NORMAL = 2, YELLOW_NORMAL = 4, YELLOW_SMALL = 8 };

uint8_t GetAscent(font_t font);
uint8_t GetDescent(font_t font);
uint8_t GetLineHeight(font_t font);
uint8_t GetCharWidth(uint8_t ch, font_t font);

// Small screens draw every text in the small glyphs (yellow staying yellow), unless the unicode
// setting is on.
font_t ForScreen(font_t font);

// Both measures apply the small-screen rule, as a text object would.
// The width of count bytes from start (all to the end when count is 0 or too large); 16 bits, wraps.
uint16_t TextWidth(std::string_view text, font_t font, uint16_t start = 0, uint16_t count = 0);
// The longest start (FitHead) or end (FitTail) of text that is at most width pixels wide: what of a
// one-line text fits its field.
std::string_view FitHead(std::string_view text, font_t font, uint16_t width);
std::string_view FitTail(std::string_view text, font_t font, uint16_t width);
// 0 for an empty text; one line height when width is 0 or the text fits, else that of its wrapped lines.
uint16_t TextHeight(std::string_view text, font_t font, uint16_t width);

// The word wrap of one paragraph: every line is strictly narrower than width; only the one white
// space at a break is dropped, and a byte too wide for any line forms a line by itself.
std::vector<std::string_view> WrapParagraph(std::string_view paragraph, font_t font, uint16_t width);

// Draws one line with its top-left at (x, y); a max_width other than 0 stops before the first byte
// that starts at or past it. A glyph without pixels ends the line. The one routine that puts text on
// a surface.
void DrawText(const std::string& text, font_t font, int16_t x, int16_t y, uint16_t max_width, Surface& dst);
}  // namespace Font
