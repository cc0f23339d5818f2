#pragma once

#include <cstdint>
#include <string>

#include "engine/background.h"
#include "engine/geometry.h"
#include "gui/text.h"

// A text drawn over a saved piece of the screen, so that hiding it puts the screen back. The saved
// area is the text's width by its height + 5. Destruction does not restore the screen.
class TextOverlay {
 public:
  TextOverlay();
  // Saves the screen under the text; nothing is drawn.
  TextOverlay(const std::string& text, Font::font_t font, int16_t x, int16_t y);
  TextOverlay(const std::string& text, Font::font_t font, const Point& pos);

  void Show();
  void Hide();
  void Redraw();
  // Saves the screen at the new place; the caller hides the overlay first.
  void SetPos(int16_t x, int16_t y);
  // Both hide the overlay and save the screen at the same place for the new size; nothing is drawn.
  void SetText(const std::string& text);
  void SetFont(Font::font_t font);

  const Rect& GetRect() const { return back_.GetRect(); }
  uint16_t GetWidth() const { return back_.GetRect().w; }
  uint16_t GetHeight() const { return back_.GetRect().h; }
  bool isHidden() const { return hidden_; }
  bool isShown() const { return !hidden_; }

 private:
  void SaveAt(int16_t x, int16_t y);

  TextItem text_;
  Background back_;
  bool hidden_ = true;
};

// A status line kept centred on a point, drawn again only when its wording changes.
class CenteredTextOverlay : public TextOverlay {
 public:
  CenteredTextOverlay() = default;

  void SetCenter(int16_t x, int16_t y) { center_ = Point(x, y); }
  void SetCenter(const Point& center) { center_ = center; }
  void SetText(const std::string& text);
  const std::string& GetText() const { return shown_; }

 private:
  Point center_;
  std::string shown_;
};
