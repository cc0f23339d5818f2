#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "gui/font.h"

class Surface;

// A text in a sprite font. Every font stored here has been through the small-screen rule.
class TextInterface {
 public:
  explicit TextInterface(Font::font_t font);
  virtual ~TextInterface() = default;

  virtual void SetText(const std::string& text) = 0;
  virtual void SetFont(Font::font_t font) = 0;
  virtual void Clear() = 0;
  virtual uint16_t GetWidth() const = 0;
  virtual uint16_t GetHeight() const = 0;
  virtual size_t Size() const = 0;
  virtual void Blit(int16_t x, int16_t y, uint16_t max_width, Surface& dst) const = 0;

  Font::font_t GetFont() const { return font_; }

 protected:
  TextInterface(const TextInterface&) = default;
  TextInterface& operator=(const TextInterface&) = default;

  Font::font_t font_;
};

// A string of 8-bit bytes drawn in a sprite font.
class TextAscii final : public TextInterface {
 public:
  TextAscii(const std::string& text, Font::font_t font);

  void SetText(const std::string& text) override { text_ = text; }
  void SetFont(Font::font_t font) override { font_ = Font::ForScreen(font); }
  void Clear() override { text_.clear(); }
  uint16_t GetWidth() const override { return GetWidth(0, uint16_t(text_.size())); }
  uint16_t GetHeight() const override { return GetHeight(0); }
  size_t Size() const override { return text_.size(); }
  void Blit(int16_t x, int16_t y, uint16_t max_width, Surface& dst) const override;

  uint16_t GetWidth(uint16_t start, uint16_t count) const { return Font::TextWidth(text_, font_, start, count); }
  // Wrapped at width as a text block would wrap it; 0 for no wrap.
  uint16_t GetHeight(uint16_t width) const { return Font::TextHeight(text_, font_, width); }
  const std::string& GetText() const { return text_; }

 private:
  std::string text_;
};

// A one-line label whose size is measured once, by each setter.
class TextItem {
 public:
  TextItem() : TextItem(std::string(), Font::NORMAL) {}
  TextItem(const std::string& text, Font::font_t font);

  void Set(const std::string& text, Font::font_t font);
  void SetText(const std::string& text);
  void SetFont(Font::font_t font);
  void Clear();
  size_t Size() const { return text_.Size(); }

  // On the display unless a target is given; no width limit unless given.
  void Blit(int16_t x, int16_t y) const;
  void Blit(int16_t x, int16_t y, Surface& dst) const;
  void Blit(const Point& pos) const { Blit(pos.x, pos.y); }
  void Blit(const Point& pos, Surface& dst) const { Blit(pos.x, pos.y, dst); }
  void Blit(int16_t x, int16_t y, uint16_t max_width, Surface& dst) const;
  // On the display with its middle on centre_x, or in the middle of the area's width (an odd pixel left over
  // goes to the right of a text narrower than the area).
  void BlitCentred(int16_t centre_x, int16_t y) const;
  void BlitCentred(const Rect& area, int16_t y) const;

  uint16_t GetWidth() const { return width_; }
  uint16_t GetHeight() const { return height_; }
  const std::string& GetText() const { return text_.GetText(); }
  Font::font_t GetFont() const { return text_.GetFont(); }

 private:
  void Measure();

  TextAscii text_;
  uint16_t width_ = 0;
  uint16_t height_ = 0;
};

// Word-wrapped lines, aligned in the block's width.
class TextBlock {
 public:
  enum align_t : uint8_t { ALIGN_LEFT = 1, ALIGN_CENTER = 2, ALIGN_RIGHT = 3 };

  TextBlock() = default;
  TextBlock(const std::string& text, Font::font_t font, uint16_t width);
  // Laid out in the rectangle's width and drawn at its corner on the display at once.
  TextBlock(const std::string& text, Font::font_t font, const Rect& rect);

  // The height is deliberately not reset: each call adds its lines' heights to what earlier calls
  // left, and the status window places a count under a text by that sum.
  void Set(const std::string& text, Font::font_t font, uint16_t width);
  // Any value but left and right draws centred.
  void SetAlign(uint8_t align) { align_ = align; }

  // On the display unless a target is given; the position is kept in the area.
  void Blit(int16_t x, int16_t y);
  void Blit(int16_t x, int16_t y, Surface& dst);
  void Blit(const Point& pos) { Blit(pos.x, pos.y); }
  void Blit(const Point& pos, Surface& dst) { Blit(pos.x, pos.y, dst); }

  // x and y of the last draw, the wrap width and the block height.
  const Rect& GetArea() const { return area_; }
  const std::vector<TextItem>& GetLines() const { return lines_; }

 private:
  void AppendParagraph(const std::string& paragraph, Font::font_t font, uint16_t width);

  Rect area_{-1, -1, 0, 0};
  std::vector<TextItem> lines_;
  uint8_t align_ = ALIGN_CENTER;
};
