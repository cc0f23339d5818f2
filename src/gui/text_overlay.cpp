/*
 * Saves the screen under a text, draws the text over it and restores it on Hide. The saved
 * rectangle also holds the overlay's position and size.
 */
#include "gui/text_overlay.h"

#include "engine/display.h"
#include "gui/cursor.h"

namespace {
constexpr uint16_t kExtraHeight = 5;
}

TextOverlay::TextOverlay() : back_(Rect(-1, -1, 0, 0)) {}

TextOverlay::TextOverlay(const std::string& text, Font::font_t font, int16_t x, int16_t y) : text_(text, font) {
  SaveAt(x, y);
}

TextOverlay::TextOverlay(const std::string& text, Font::font_t font, const Point& pos)
    : TextOverlay(text, font, pos.x, pos.y) {}

void TextOverlay::SaveAt(int16_t x, int16_t y) {
  back_.Save(Rect(x, y, text_.GetWidth(), uint16_t(text_.GetHeight() + kExtraHeight)));
}

void TextOverlay::Show() {
  text_.Blit(back_.GetRect().x, back_.GetRect().y);
  hidden_ = false;
}

void TextOverlay::Hide() {
  // Restoring while nothing is drawn would paint an old piece of screen over newer content.
  if (hidden_) return;
  back_.Restore();
  hidden_ = true;
}

void TextOverlay::Redraw() {
  Hide();
  Show();
}

void TextOverlay::SetPos(int16_t x, int16_t y) { SaveAt(x, y); }

void TextOverlay::SetText(const std::string& text) {
  // Hiding has to precede SaveAt, or the old text would be saved as background.
  Hide();
  text_.SetText(text);
  SaveAt(back_.GetRect().x, back_.GetRect().y);
}

void TextOverlay::SetFont(Font::font_t font) {
  Hide();
  text_.SetFont(font);
  SaveAt(back_.GetRect().x, back_.GetRect().y);
}

void CenteredTextOverlay::SetText(const std::string& text) {
  if (text == shown_) return;
  Cursor& cursor = Cursor::Get();
  cursor.Hide();
  TextOverlay::SetText(text);
  // GetWidth already belongs to the new text, which is hidden at this point, so the screen can be
  // saved again at the centred place.
  SetPos(int16_t(center_.x - GetWidth() / 2), int16_t(center_.y - GetHeight() / 2));
  Show();
  cursor.Show();
  Display::Get().Flip();
  shown_ = text;
}
