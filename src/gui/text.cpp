/*
 * Measures, wraps and draws strings in sprite fonts. TextAscii passes a string and its font to the
 * Font functions, TextItem adds a stored size, and TextBlock cuts a text into TextItems that it
 * stacks downwards when drawn. Fonts go through ForScreen before they are stored or measured, so
 * sizes match what is drawn.
 */
#include "gui/text.h"

#include <algorithm>

#include "engine/display.h"

TextInterface::TextInterface(Font::font_t font) : font_(Font::ForScreen(font)) {}

TextAscii::TextAscii(const std::string& text, Font::font_t font) : TextInterface(font), text_(text) {}

void TextAscii::Blit(int16_t x, int16_t y, uint16_t max_width, Surface& dst) const {
  if (text_.empty()) return;
  Font::DrawText(text_, font_, x, y, max_width, dst);
}

TextItem::TextItem(const std::string& text, Font::font_t font) : text_(text, font) { Measure(); }

// The stored size is what centring and alignment use, so a setter that skipped this would misplace
// the text.
void TextItem::Measure() {
  width_ = text_.GetWidth();
  height_ = text_.GetHeight();
}

void TextItem::Set(const std::string& text, Font::font_t font) {
  text_.SetText(text);
  text_.SetFont(font);
  Measure();
}

void TextItem::SetText(const std::string& text) {
  text_.SetText(text);
  Measure();
}

void TextItem::SetFont(Font::font_t font) {
  text_.SetFont(font);
  Measure();
}

void TextItem::Clear() {
  text_.Clear();
  // Zeroed without measuring, so a cleared item has no height whatever its font.
  width_ = 0;
  height_ = 0;
}

void TextItem::Blit(int16_t x, int16_t y) const { text_.Blit(x, y, 0, Display::Get()); }

void TextItem::Blit(int16_t x, int16_t y, Surface& dst) const { text_.Blit(x, y, 0, dst); }

void TextItem::Blit(int16_t x, int16_t y, uint16_t max_width, Surface& dst) const { text_.Blit(x, y, max_width, dst); }

// With its middle on 100, a text 31 wide starts at 100 - 15 = 85.
void TextItem::BlitCentred(int16_t centre_x, int16_t y) const { Blit(int16_t(centre_x - width_ / 2), y); }

void TextItem::BlitCentred(const Rect& area, int16_t y) const { Blit(int16_t(area.x + (area.w - width_) / 2), y); }

TextBlock::TextBlock(const std::string& text, Font::font_t font, uint16_t width) { Set(text, font, width); }

TextBlock::TextBlock(const std::string& text, Font::font_t font, const Rect& rect) {
  Set(text, font, rect.w);
  Blit(rect.x, rect.y);
}

void TextBlock::Set(const std::string& text, Font::font_t font, uint16_t width) {
  lines_.clear();
  // An empty text drops the lines but keeps the area's width and height.
  if (text.empty()) return;
  size_t start = 0;
  // Empty paragraphs add nothing, so "a\n\nb" makes two lines with no blank between them. After
  // the last paragraph, start is size + 1 and the loop ends.
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    AppendParagraph(text.substr(start, end - start), font, width);
    start = end + 1;
  }
}

void TextBlock::AppendParagraph(const std::string& paragraph, Font::font_t font, uint16_t width) {
  if (paragraph.empty()) return;
  // Applied before measuring, so that the line height and the wrapping belong to the font the
  // lines are drawn in.
  font = Font::ForScreen(font);
  area_.w = width;
  const uint16_t line_height = Font::GetLineHeight(font);
  for (const std::string_view line : Font::WrapParagraph(paragraph, font, width)) {
    area_.h = uint16_t(area_.h + line_height);
    lines_.emplace_back(std::string(line), font);
  }
}

void TextBlock::Blit(int16_t x, int16_t y) { Blit(x, y, Display::Get()); }

void TextBlock::Blit(int16_t x, int16_t y, Surface& dst) {
  area_.x = x;
  area_.y = y;
  int line_y = y;
  for (const TextItem& line : lines_) {
    int line_x = x;
    // The offset is signed: a line wider than the block starts left of x unless it is
    // left-aligned.
    if (align_ == ALIGN_RIGHT)
      line_x = x + area_.w - line.GetWidth();
    else if (align_ != ALIGN_LEFT)
      line_x = x + (int(area_.w) - int(line.GetWidth())) / 2;
    line.Blit(int16_t(line_x), int16_t(line_y), dst);
    line_y += line.GetHeight();
  }
}
