/*
 * Keeps the battle's messages in a scrolling list and shows a small popup with the damage an
 * attack would do. Place lays out the list's window, buttons and track, and the background is not
 * painted before that. The popup works in two halves: SetInfo records the cell and both troops
 * once a delay has run out, and Draw works out text and place anew on each call. Reset clears the
 * popup and starts that delay again.
 */
#include <algorithm>

#include "battle/board.h"
#include "battle/screen/battle_screen.h"
#include "battle/stats.h"
#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/delays.h"
#include "gui/cursor.h"
#include "resources/agg.h"

namespace {
// clang-format off
enum droplisl_sprite_t : std::uint16_t {
  DROPLISL_UP = 6, DROPLISL_DOWN = 8, DROPLISL_TRACK_TOP = 10, DROPLISL_TRACK = 11, DROPLISL_TRACK_BOTTOM = 12,
  DROPLISL_THUMB = 13,
};
// clang-format on
constexpr std::uint16_t kLogWidth = 610;
constexpr std::uint16_t kLogHeight = 90;
constexpr std::uint16_t kScrollWidth = 20;
// The thumb's track: from the right edge, its width, and its gap to each button.
constexpr std::int16_t kThumbRight = 15;
constexpr std::uint16_t kThumbWidth = 12;
constexpr std::int16_t kThumbGap = 3;
// The rows leave room for the scroll bar.
constexpr std::uint16_t kItemsRightMargin = 10;
}  // namespace

Battle2::StatusListBox::StatusListBox() { SetContent(messages_); }

void Battle2::StatusListBox::Place(std::int16_t x, std::int16_t y) {
  window_.Place(x, y, kLogWidth, kLogHeight);
  const Rect& inner = window_.GetInnerArea();
  origin_ = Point(inner.x, inner.y);
  SetRowsPerPage(kRowsPerPage);
  SetHotKeys(true);
  const std::int16_t buttons_x = static_cast<std::int16_t>(inner.x + inner.w - kScrollWidth);
  SetPageUpButton(ICN::DROPLISL, DROPLISL_UP, DROPLISL_UP + 1, Point(buttons_x, inner.y));
  SetPageDownButton(ICN::DROPLISL, DROPLISL_DOWN, DROPLISL_DOWN + 1,
                    Point(buttons_x, static_cast<std::int16_t>(inner.y + inner.h - kScrollWidth)));
  // The track is measured from the two buttons, so they must be set first. With the upper button
  // at y 100 and 20 tall and the lower one at 170, it starts at 123 and is 170 - 100 - 20 - 6 = 44
  // tall. Buttons too close together give 0 instead of a negative height.
  const Rect& up = page_up_.GetArea();
  const Rect& down = page_down_.GetArea();
  SetSplitter(AGG::GetICN(ICN::DROPLISL, DROPLISL_THUMB),
              Rect(static_cast<std::int16_t>(inner.x + inner.w - kThumbRight),
                   static_cast<std::int16_t>(up.y + up.h + kThumbGap), kThumbWidth,
                   static_cast<std::uint16_t>(std::max(0, down.y - up.y - up.h - 2 * kThumbGap))));
  SetItemArea(Rect(inner.x, inner.y, static_cast<std::uint16_t>(inner.w - kItemsRightMargin), inner.h));
  SetContent(messages_);
}

// The newest message becomes the current row, and the list scrolls when that row lies outside the
// page. top_ is set directly here, so the thumb has to be moved to match.
void Battle2::StatusListBox::AddMessage(const std::string& text) {
  messages_.push_back(text);
  SetContent(messages_);
  current_ = messages_.size() - 1;
  if (!isVisible(*current_)) top_ = *current_ + kRowsPerPage > messages_.size() ? LastTop() : *current_;
  splitter_.MoveTo(static_cast<std::uint16_t>(top_));
}

void Battle2::StatusListBox::RedrawItem(const std::string& item, std::int16_t x, std::int16_t y, bool) {
  TextItem(item, Font::NORMAL).Blit(x, y);
}

void Battle2::StatusListBox::RedrawBackground(const Point&) {
  if (!window_.isPlaced()) return;
  window_.DrawFrame(AGG::GetICN(ICN::TEXTBAK2, 0));
  const Rect& up = page_up_.GetArea();
  const Rect& down = page_down_.GetArea();
  const Sprite& track = AGG::GetICN(ICN::DROPLISL, DROPLISL_TRACK);
  // Whole tiles fill the span and the bottom cap, aligned to the lower button, closes the rest: a
  // span of 50 with tiles 16 tall takes three and leaves 2 rows. A track sprite of height 0 is
  // skipped, as it would divide by zero.
  const int span = down.y - up.y - up.h;
  if (track.GetHeight())
    for (int i = 0; i < span / track.GetHeight(); ++i)
      Display::Get().Blit(track, up.x, static_cast<std::int16_t>(up.y + up.h + i * track.GetHeight()));
  Display::Get().Blit(AGG::GetICN(ICN::DROPLISL, DROPLISL_TRACK_TOP), up.x, static_cast<std::int16_t>(up.y + up.h));
  const Sprite& bottom = AGG::GetICN(ICN::DROPLISL, DROPLISL_TRACK_BOTTOM);
  Display::Get().Blit(bottom, up.x, static_cast<std::int16_t>(down.y - bottom.GetHeight()));
}

// ---- damage popup ----

Battle2::DamagePopup::DamagePopup() {
  SetBorderWidth(5);
  SetInnerSize(20, 20);
}

// The delay restarts even when no popup is up, so each call puts off the next popup by the full
// delay.
void Battle2::DamagePopup::Reset() {
  if (active_) {
    Cursor::Get().Hide();
    Restore();
    cell_ = nullptr;
    attacker_ = nullptr;
    target_ = nullptr;
    active_ = false;
  }
  Game::DelayRestart(Game::BATTLE_POPUP_DELAY);
}

void Battle2::DamagePopup::SetInfo(const Cell* cell, const Stats* attacker, const Stats* target) {
  if (!Settings::Get().ExtGameBattleShowDamage() || !Game::DelayExpired(Game::BATTLE_POPUP_DELAY)) return;
  // A null argument counts as unchanged, so a call that knows just some of the three leaves a
  // complete popup as it is. Otherwise all three are stored as given, nulls included, and Draw
  // paints nothing while one is null.
  if (cell_ && attacker_ && target_ && (!cell || cell == cell_) && (!attacker || attacker == attacker_) &&
      (!target || target == target_))
    return;
  active_ = true;
  cell_ = cell;
  attacker_ = attacker;
  target_ = target;
  if (cell) Place(static_cast<std::int16_t>(cell->GetPos().x + cell->GetPos().w), cell->GetPos().y, 0, 0);
}

std::pair<std::string, std::string> Battle2::DamagePopup::Describe(const Stats& attacker, const Stats& target) {
  const std::uint32_t low = attacker.GetMinDamage(target);
  const std::uint32_t high = attacker.GetMaxDamage(target);
  auto line = [](const char* single, const char* range, std::uint32_t min, std::uint32_t max) {
    std::string text = min == max ? _(single) : _(range);
    String::Replace(text, "%{min}", std::to_string(min));
    String::Replace(text, "%{max}", std::to_string(max));
    return text;
  };
  // Deaths are capped at the troop's size: if 15 to 20 could die in a troop of 12, both ends
  // become 12 and the single form "Perish: 12" is used.
  const std::uint32_t killed_low = std::min(target.CountKilledBy(low), target.GetCount());
  const std::uint32_t killed_high = std::min(target.CountKilledBy(high), target.GetCount());
  return {line("Damage: %{max}", "Damage: %{min} - %{max}", low, high),
          line("Perish: %{max}", "Perish: %{min} - %{max}", killed_low, killed_high)};
}

void Battle2::DamagePopup::Draw(std::int16_t right_limit) {
  if (!active_ || !cell_ || !attacker_ || !target_) return;
  Cursor::Get().Hide();
  const auto [first, second] = Describe(*attacker_, *target_);
  const TextItem upper(first, Font::SMALL);
  const TextItem lower(second, Font::SMALL);
  const std::uint16_t w = static_cast<std::uint16_t>(std::max(upper.GetWidth(), lower.GetWidth()) + 5);
  const std::uint16_t h = static_cast<std::uint16_t>(upper.GetHeight() + lower.GetHeight());
  if (GetInnerArea().w != w || GetInnerArea().h != h) {
    SetInnerSize(w, h);
    Place(GetOuterRect().x, GetOuterRect().y, 0, 0);
  }
  const Rect& outer = GetOuterRect();
  // A popup that would cross the limit moves to its left and one cell height up: with a limit of
  // 600 and a popup 70 wide at x 560, the right edge is 630, so x becomes 600 - 70 - 5 = 525.
  if (right_limit < outer.x + outer.w) {
    const std::int16_t x = static_cast<std::int16_t>(right_limit - outer.w - 5);
    const std::int16_t y = static_cast<std::int16_t>(cell_->GetPos().y - cell_->GetPos().h);
    if (outer.x != x || outer.y != y) Place(x, y, 0, 0);
  }
  DrawFrame(AGG::GetICN(ICN::CELLWIN, 1));
  const Rect& inner = GetInnerArea();
  upper.Blit(inner.x, inner.y);
  lower.Blit(inner.x, static_cast<std::int16_t>(inner.y + inner.h / 2));
}
