/*
 * Shows one page of information in a small box, or three stacked pages when the box is tall
 * enough. state_ names the page; clicks, callers and found-resource notes change it, and Redraw
 * reads it. A note covers the current page, keeps that page in old_state_ and starts a timer. The
 * timer's callback leaves state_ alone: it stores the note's serial in expired_note_ and asks for
 * a redraw. GetState, SetState, NextState, SetResource and Redraw call ApplyExpiry before they use
 * the page, so a finished note is gone by then.
 */
#include "interface/status_window.h"

#include <cstdint>
#include <string>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/focus.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "gui/text.h"
#include "interface/adventure_calls.h"
#include "interface/map_screen.h"
#include "resources/agg.h"
#include "resources/icn.h"
#include "resources/sprite.h"
#include "rules/army.h"
#include "rules/color.h"
#include "rules/funds.h"
#include "world/world.h"

namespace Interface {
namespace {
constexpr std::int16_t kBottomMargin = 16;
constexpr int kPageGap = 5;
constexpr int kStrip = 16;
constexpr int kMiddle = 32;

// clang-format off
// The kingdom page: where the numbers are centred.
constexpr int kCastlesX = 26, kTownsX = 78, kGoldX = 122, kFirstRowY = 28;
constexpr int kWoodX = 15, kMercuryX = 37, kOreX = 60, kSulfurX = 84, kCrystalX = 108, kGemsX = 130, kSecondRowY = 58;
constexpr int kResSmallX = 6, kResSmallY = 3;
constexpr int kMonthY = 30, kDayY = 46;
// clang-format on

const Sprite& Background() {
  return AGG::GetICN(Settings::Get().ExtGameEvilInterface() ? ICN::STONBAKE : ICN::STONBACK, 0);
}

void Centred(const std::string& text, Font::font_t font, int cx, int y) {
  TextItem(text, font).BlitCentred(static_cast<std::int16_t>(cx), static_cast<std::int16_t>(y));
}

// The army of the focused hero or town; null when nothing has the focus.
Army* FocusedArmy() {
  // A hero takes precedence; the town is asked only when no hero has the focus.
  if (Heroes* hero = Game::Focus::Get().GetHeroes()) return &hero->GetArmy();
  if (Castle* castle = FocusedCastle()) return &castle->GetArmy();
  return nullptr;
}
}  // namespace

StatusWindow& StatusWindow::Get() {
  // The first call runs the constructor, which measures the background picture, so the art must be
  // loadable by then.
  static StatusWindow& window = *new StatusWindow;
  return window;
}

StatusWindow::StatusWindow()
    : PanelWindow(Rect(-1, -1, Background().GetWidth(), Background().GetHeight()), &Settings::SetPosStatus,
                  &Settings::ShowStatus) {}

void StatusWindow::SetPos(std::int16_t x, std::int16_t y) {
  // The size is read again on each call because the background depends on the interface setting.
  // It has to be set before PlaceWindow, which works with area_.
  const Sprite& back = Background();
  area_.w = back.GetWidth();
  area_.h = back.GetHeight();
  // Classic mode stretches the box: on a display 768 high with y = 392 it becomes 768 - 392 - 16 =
  // 360 high. The floor of 0 keeps a low position from wrapping round in the unsigned height.
  if (!Settings::Get().ExtGameHideInterface())
    area_.h = static_cast<std::uint16_t>(std::max(0, Display::Get().GetHeight() - y - kBottomMargin));
  PlaceWindow(x, y);
}

std::uint32_t StatusWindow::GetState() {
  ApplyExpiry();
  return state_;
}

void StatusWindow::SetState(std::uint32_t state) {
  ApplyExpiry();
  // A state refused during a note is dropped, not kept for later: the note still returns to
  // old_state_.
  if (state_ != STATUS_RESOURCE) state_ = state;
}

void StatusWindow::NextState() {
  ApplyExpiry();
  auto next = [](std::uint32_t state) -> std::uint32_t {
    switch (state) {
      case STATUS_DAY:
        return STATUS_FUNDS;
      case STATUS_FUNDS:
        // The army page is skipped when nothing has the focus, so clicks then alternate between
        // the date and the funds.
        return FocusedArmy() != nullptr ? STATUS_ARMY : STATUS_DAY;
      case STATUS_ARMY:
        return STATUS_DAY;
      case STATUS_RESOURCE:
        return STATUS_ARMY;
      default:
        // STATUS_NONE and STATUS_AITURN lead to themselves, so a click does not leave them.
        return state;
    }
  };
  state_ = next(state_);
  // A town with an empty garrison has no army page.
  if (state_ == STATUS_ARMY && Game::Focus::Get().GetHeroes() == nullptr) {
    const Castle* castle = FocusedCastle();
    if (castle != nullptr && const_cast<Castle*>(castle)->GetArmy().GetCount() == 0) state_ = next(state_);
  }
}

void StatusWindow::SetResource(std::uint16_t resource, std::uint16_t count) {
  ApplyExpiry();
  last_resource_ = resource;
  count_last_resource_ = count;
  // Only the first of several overlapping notes saves the page. During a note state_ can already
  // be STATUS_RESOURCE, and saving that would make the note return to itself.
  if (note_running_)
    timer_show_last_resource_.Remove();
  else
    old_state_ = state_;
  // Counted up before use, so the first serial is 1; 0 in expired_note_ means that no timer has
  // fired.
  ++note_;
  note_running_ = true;
  state_ = STATUS_RESOURCE;
  timer_show_last_resource_.Run(kResourceNoteMs, ResetResourceStatus,
                                reinterpret_cast<void*>(static_cast<std::uintptr_t>(note_)));
}

std::uint32_t StatusWindow::ResetResourceStatus(std::uint32_t, void* param) {
  // Stored before the redraw is requested, so that the redraw finds the expiry waiting.
  Get().expired_note_.store(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(param)));
  MapScreen::Get().SetRedraw(REDRAW_STATUS);
  // For an SDL timer callback, 0 means do not run again.
  return 0;
}

void StatusWindow::ApplyExpiry() {
  // Reading and clearing in one atomic step loses no serial that the timer thread stores in
  // between.
  const std::uint32_t expired = expired_note_.exchange(0);
  if (expired == 0) return;
  // If note 1's timer fires after note 2 has begun, 1 does not match note_ and note 2 stays up.
  if (expired == note_) EndNote();
}

void StatusWindow::EndNote() {
  timer_show_last_resource_.Remove();
  note_running_ = false;
  // A click may have turned the page during the note; that choice is kept and old_state_ is not
  // restored.
  if (state_ == STATUS_RESOURCE) state_ = old_state_;
}

void StatusWindow::ResetTimer() {
  ApplyExpiry();
  if (note_running_) EndNote();
}

void StatusWindow::Reset() {
  count_last_resource_ = 0;
  state_ = STATUS_DAY;
  old_state_ = STATUS_NONE;
  last_resource_ = 0;
  // Comes after state_ is set to the date: EndNote then finds no STATUS_RESOURCE and does not put
  // back old_state_, which is STATUS_NONE by now.
  ResetTimer();
}

// Paints and flips at once instead of waiting for the next pass to honour the redraw request. The
// cursor is hidden while the screen under it changes.
void StatusWindow::RedrawTurnProgress(std::uint8_t progress) {
  turn_progress_ = progress;
  MapScreen& screen = MapScreen::Get();
  screen.SetRedraw(REDRAW_STATUS);
  Cursor& cursor = Cursor::Get();
  cursor.Hide();
  screen.Redraw();
  cursor.Show();
  Display::Get().Flip();
}

// Room for three backgrounds, with a gap to spare after each: a background 70 high would need 3 *
// 70 + 3 * 5 = 225.
bool StatusWindow::isTall() const { return area_.h >= 3 * Background().GetHeight() + 3 * kPageGap; }

void StatusWindow::Redraw() {
  if (isHidden()) return;
  // Must come before anything is drawn, or a finished note would be painted once more. While the
  // window is hidden the expiry simply waits in expired_note_.
  ApplyExpiry();
  DrawBackground();
  if (state_ != STATUS_NONE) {
    const int S = Background().GetHeight();
    if (!isTall()) {
      switch (state_) {
        case STATUS_DAY:
          DrawDay(0);
          break;
        case STATUS_FUNDS:
          DrawKingdom(0);
          break;
        case STATUS_ARMY:
          DrawArmy(0);
          break;
        case STATUS_RESOURCE:
          DrawResource(0);
          break;
        case STATUS_AITURN:
          DrawAITurn();
          break;
        default:
          break;
      }
    } else {
      // With room for three pages, the date and the kingdom stay in place and state_ decides only
      // the third: the note while it lasts, otherwise the army.
      DrawDay(0);
      DrawKingdom(S + kPageGap);
      if (state_ == STATUS_RESOURCE)
        DrawResource(2 * S + 2 * kPageGap);
      else
        DrawArmy(2 * S + 2 * kPageGap);
    }
  }
  DrawFrame();
}

void StatusWindow::DrawBackground() {
  Display& display = Display::Get();
  const Sprite& back = Background();
  const int S = back.GetHeight();
  const int Bw = back.GetWidth();
  const int H = display.GetHeight();
  // Hide-interface mode, or a box no taller than the picture, takes the picture whole; below this
  // the box is pieced together from its rows.
  if (Settings::Get().ExtGameHideInterface() || area_.y >= H - S - kBottomMargin) {
    display.Blit(back, area_.x, area_.y);
    return;
  }
  auto rows = [&](int from, int to, int dy) {
    display.Blit(
        back,
        Rect(0, static_cast<std::int16_t>(from), static_cast<std::uint16_t>(Bw), static_cast<std::uint16_t>(to - from)),
        area_.x, static_cast<std::int16_t>(dy));
  };
  rows(0, kStrip, area_.y);
  const int middles = (area_.h - 2 * kStrip) / kMiddle;
  for (int i = 0; i < middles; ++i) rows(kStrip, kStrip + kMiddle, area_.y + kStrip + kMiddle * i);
  // Both cases end 16 pixels above the display's bottom. At a height of 96, two middles reach row
  // 80 and a 16-row end fits exactly. At 100 they also reach row 80, so a 48-row end starting at
  // row 52 overlaps them and covers the odd 4 rows.
  if (area_.h % kMiddle == 0)
    rows(S - kStrip, S, H - 2 * kStrip);
  else
    rows(S - kStrip - kMiddle, S, H - 2 * kMiddle);
}

void StatusWindow::DrawDay(int offset) {
  const Settings& conf = Settings::Get();
  // The remainder 0 stands for the fourth week: week 4 takes sprite 3 and reads 4, week 5 takes
  // sprite 0 and reads 1. The day below works alike, so day 14 reads 7.
  const int week = world.GetWeek() % 4;
  const Sprite& sun = AGG::GetICN(conf.ExtGameEvilInterface() ? ICN::SUNMOONE : ICN::SUNMOON,
                                  static_cast<std::uint16_t>(week == 0 ? 3 : week - 1));
  Display::Get().Blit(sun, area_.x, static_cast<std::int16_t>(area_.y + offset + 1));

  std::string text = _("Month: %{month} Week: %{week}");
  String::Replace(text, "%{month}", world.GetMonth());
  String::Replace(text, "%{week}", week == 0 ? 4 : week);
  Centred(text, Font::SMALL, area_.x + area_.w / 2, area_.y + offset + kMonthY);
  text = _("Day: %{day}");
  const int day = world.GetDay() % 7;
  String::Replace(text, "%{day}", day == 0 ? 7 : day);
  Centred(text, Font::NORMAL, area_.x + area_.w / 2, area_.y + offset + kDayY);
}

void StatusWindow::DrawKingdom(int offset) {
  const Kingdom& kingdom = world.GetCurrentKingdom();
  const Funds& funds = kingdom.GetFunds();
  Display::Get().Blit(AGG::GetICN(ICN::RESSMALL, 0), static_cast<std::int16_t>(area_.x + kResSmallX),
                      static_cast<std::int16_t>(area_.y + offset + kResSmallY));
  const int x = area_.x;
  const int y1 = area_.y + offset + kFirstRowY;
  const int y2 = area_.y + offset + kSecondRowY;
  // clang-format off
  const struct { int value; int x; int y; } numbers[] = {
      {kingdom.CountCastles(), kCastlesX, y1}, {kingdom.CountTowns(), kTownsX, y1}, {funds.gold, kGoldX, y1},
      {funds.wood, kWoodX, y2}, {funds.mercury, kMercuryX, y2}, {funds.ore, kOreX, y2},
      {funds.sulfur, kSulfurX, y2}, {funds.crystal, kCrystalX, y2}, {funds.gems, kGemsX, y2},
  };
  // clang-format on
  for (const auto& n : numbers) Centred(std::to_string(n.value), Font::SMALL, x + n.x, n.y);
}

void StatusWindow::DrawArmy(int offset) {
  const Army* army = FocusedArmy();
  if (army == nullptr) return;
  const int count = army->GetCount();
  const auto x = area_.x;
  const int y = area_.y + offset;
  auto line = [&](int dx, int dy, int width, int first, int cells) {
    army->DrawMons32Line(static_cast<std::int16_t>(x + dx), static_cast<std::int16_t>(y + dy),
                         static_cast<std::uint16_t>(width), static_cast<std::uint8_t>(first),
                         static_cast<std::uint8_t>(cells), false);
  };
  // Up to three troops share one line, four stand two and two, five stand three and two. The
  // fourth argument of line is the index of its first troop, the fifth how many it draws.
  if (count < 4) {
    line(0, 20, 144, 0, count);
  } else if (count == 4) {
    line(0, 15, 110, 0, 2);
    line(20, 30, 120, 2, 2);
  } else {
    line(0, 15, 140, 0, 3);
    line(10, 30, 120, 3, 2);
  }
}

void StatusWindow::DrawResource(int offset) {
  Display& display = Display::Get();
  std::string text = _("You find a small\nquantity of %{resource}.");
  String::Replace(text, "%{resource}", Resource::String(last_resource_));
  TextBlock block(text, Font::SMALL, area_.w);
  block.Blit(area_.x, static_cast<std::int16_t>(area_.y + offset + 4));
  // Taken before block.Set changes the block, because the picture hangs under the sentence alone.
  const int block_height = block.GetArea().h;
  const Sprite& sprite = AGG::GetICN(ICN::RESOURCE, Resource::GetIndexSprite(last_resource_));
  display.Blit(sprite, static_cast<std::int16_t>(area_.x + (area_.w - sprite.GetWidth()) / 2),
               static_cast<std::int16_t>(area_.y + offset + block_height + 6));
  // The block's height grows by the count's line: the count goes below that sum.
  block.Set(std::to_string(count_last_resource_), Font::SMALL, area_.w);
  Centred(std::to_string(count_last_resource_), Font::SMALL, area_.x + area_.w / 2,
          area_.y + offset + block.GetArea().h + sprite.GetHeight() - 8);
}

void StatusWindow::DrawAITurn() {
  Display& display = Display::Get();
  const Sprite& glass = AGG::GetICN(ICN::HOURGLAS, 0);
  const auto cx = static_cast<std::int16_t>(area_.x + (area_.w - glass.GetWidth()) / 2);
  const auto cy = static_cast<std::int16_t>(area_.y + (area_.h - glass.GetHeight()) / 2);
  display.Blit(glass, cx, cy);
  const std::uint32_t color = Settings::Get().TurnColor();
  int crest = -1;
  for (int i = 0; i < 6; ++i)
    if (color == (1u << i)) crest = i;
  // Without a single player's colour the empty glass stands alone, with no crest and no sand.
  if (crest < 0) return;
  display.Blit(AGG::GetICN(ICN::BRCREST, static_cast<std::uint16_t>(crest)), static_cast<std::int16_t>(cx + 2),
               static_cast<std::int16_t>(cy + 2));
  // Frame 0 is the glass itself, so the sand cycles through frames 1 to 10: a progress of 13 shows
  // frame 13 % 10 + 1 = 4.
  const Sprite& sand = AGG::GetICN(ICN::HOURGLAS, static_cast<std::uint16_t>(turn_progress_ % 10 + 1));
  display.Blit(sand, static_cast<std::int16_t>(cx + glass.GetWidth() - sand.GetWidth() - sand.x - 1),
               static_cast<std::int16_t>(cy + sand.y + 2));
}

void StatusWindow::QueueEventProcessing() {
  LocalEvent& le = LocalEvent::Get();
  if (const std::optional<Point> drop = Drag()) {
    SetPos(drop->x, drop->y);
    MapScreen::Get().SetRedraw(REDRAW_GAMEAREA);
  } else if (!isHidden() && le.MouseClickLeft(area_)) {
    Cursor& cursor = Cursor::Get();
    cursor.Hide();
    NextState();
    Redraw();
    cursor.Show();
    Display::Get().Flip();
  }
  // Tested apart from the branches above, so the help can also open in a pass that handled a drag
  // or a click.
  if (!isHidden() && le.MousePressRight(area_))
    Dialog::TextMessage(_("Status Window"),
                        _("This window provides information on the status of your hero or kingdom, and shows the "
                          "date. Left click here to cycle throungh these windows."),
                        Font::NORMAL, 0);
}
}  // namespace Interface
