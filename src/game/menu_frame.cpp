/*
 * Draws the title picture with a column of buttons and turns input into a menu result. The
 * constructor paints everything once from the entries, and each call of QueueEventProcessing then
 * handles a single pass of events.
 */
#include "game/menu_frame.h"

#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "resources/agg.h"

namespace {
// Relative to the top left corner of the title picture, not of the screen.
constexpr Point kRedPanel(405, 5);
}  // namespace

Point Game::DrawTitleBackground() {
  Cursor& cursor = Cursor::Get();
  cursor.UsePointer();
  Display& display = Display::Get();
  const Sprite& back = AGG::GetICN(ICN::HEROES, 0);
  // Centres the picture: one 640 wide on a screen 800 wide starts at x = 80.
  const Point origin(std::int16_t((display.GetWidth() - back.GetWidth()) / 2),
                     std::int16_t((display.GetHeight() - back.GetHeight()) / 2));
  display.Blit(back, origin);
  return origin;
}

Game::MenuColumn::MenuColumn(std::vector<MenuEntry> entries) : entries_(std::move(entries)) {
  origin_ = DrawTitleBackground();
  Display::Get().Blit(AGG::GetICN(ICN::REDBACK, 0), origin_.x + kRedPanel.x, origin_.y + kRedPanel.y);
  buttons_.reserve(entries_.size());
  // Disabled entries get a button too, so that entries_ and buttons_ share their indices.
  for (const MenuEntry& entry : entries_) {
    SpriteButton& button =
        buttons_.emplace_back(std::int16_t(origin_.x + entry.offset.x), std::int16_t(origin_.y + entry.offset.y),
                              entry.icn, entry.released, entry.pressed);
    if (entry.disabled) {
      button.Disable();
    } else {
      button.Redraw();
    }
  }
  Cursor::Get().Show();
  Display::Get().Flip();
}

int Game::MenuColumn::QueueEventProcessing() {
  LocalEvent& le = LocalEvent::Get();
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (!entries_[i].disabled) FollowLeftPress(buttons_[i]);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const MenuEntry& entry = entries_[i];
    if (entry.disabled) continue;
    if (isHotKeyPressed(entry.hot_key) || le.MouseClickLeft(buttons_[i].GetArea())) return entry.result;
  }
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const MenuEntry& entry = entries_[i];
    if (!entry.disabled && entry.header != nullptr && le.MousePressRight(buttons_[i].GetArea())) {
      Dialog::TextMessage(_(entry.header), _(entry.help), Font::NORMAL, 0);
      break;
    }
  }
  // 0 means that nothing was chosen, so an entry with the result 0 could not be told apart from
  // it.
  return 0;
}
