/*
 * A modal window shows a ship, its price and the buttons OK and CANCEL, and returns the player's
 * answer. Everything is measured first because the frame's height is the sum of its parts; then
 * the parts are placed downwards from the frame's top and the buttons along its bottom edge. The
 * flag passed in governs the look of OK as well as its click and hot key.
 */
#include "dialogs/buy_boat.h"

#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "gui/answer.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/funds_panel.h"
#include "gui/text.h"
#include "gui/window.h"
#include "resources/agg.h"
#include "rules/funds.h"
#include "rules/payments.h"

namespace {

// clang-format off
constexpr std::uint16_t kPanelWidth   = 245;
constexpr int           kSpacing      = 10;
constexpr int           kSpacingSmall = 5;
constexpr int           kHeightTrim   = 20;
constexpr std::uint16_t kOkFrames[]     = {1, 2};
constexpr std::uint16_t kCancelFrames[] = {3, 4};
// clang-format on

}  // namespace

std::uint16_t Dialog::BuyBoat(bool enabled) {
  Cursor& cursor = Cursor::Get();
  Display& display = Display::Get();
  LocalEvent& le = LocalEvent::Get();
  cursor.Hide();

  // The price is only displayed: no funds are compared with it or spent here.
  const Funds cost = Payments::BuyBoat();
  FundsPanel panel(cost, kPanelWidth);
  const Sprite& picture = AGG::GetICN(ICN::BOATWIND, 0);
  const TextItem title(_("Build a new ship:"), Font::NORMAL);
  const TextItem caption(_("Resource cost:"), Font::NORMAL);
  const int e = Settings::Get().SmallScreen() ? kSpacingSmall : kSpacing;

  // Title and caption count as one line height each. With lines of 16, a picture of 80, a cost
  // panel of 60 and a spacing of 10, the height is 32 + 80 + 60 + 30 - 20 = 182.
  const MessageBoxFrame frame(
      static_cast<std::uint16_t>(2 * title.GetHeight() + picture.GetHeight() + panel.GetArea().h + 3 * e - kHeightTrim),
      true);
  const Rect& area = frame.GetArea();
  title.BlitCentred(area, area.y);
  const int picture_y = area.y + title.GetHeight() + e;
  display.Blit(picture, static_cast<std::int16_t>(area.x + (area.w - picture.GetWidth()) / 2),
               static_cast<std::int16_t>(picture_y));
  const int caption_y = picture_y + picture.GetHeight() + e;
  caption.BlitCentred(area, static_cast<std::int16_t>(caption_y));
  panel.SetPos(area.x, static_cast<std::int16_t>(caption_y + e));
  panel.Redraw();

  const ICN::icn_t icn = SystemButtonsFile();
  const Sprite& ok_sprite = AGG::GetICN(icn, kOkFrames[0]);
  const Sprite& cancel_sprite = AGG::GetICN(icn, kCancelFrames[0]);
  SpriteButton ok(area.x, static_cast<std::int16_t>(area.y + area.h - ok_sprite.GetHeight()), icn, kOkFrames[0],
                  kOkFrames[1]);
  SpriteButton cancel(static_cast<std::int16_t>(area.x + area.w - cancel_sprite.GetWidth()),
                      static_cast<std::int16_t>(area.y + area.h - cancel_sprite.GetHeight()), icn, kCancelFrames[0],
                      kCancelFrames[1]);
  // Disabled before the first redraw, so that it is drawn in that state.
  if (!enabled) ok.Disable();
  ok.Redraw();
  cancel.Redraw();
  cursor.Show();
  display.Flip();

  while (le.HandleEvents()) {
    // The input is tested against the button's area and a hot key, not through the button's own
    // state, so the flag has to be checked here again.
    if (enabled) FollowLeftPress(ok);
    FollowLeftPress(cancel);
    if (enabled && (Game::isHotKeyPressed(Game::EVENT_DEFAULT_READY) || le.MouseClickLeft(ok.GetArea())))
      return Answer::OK;
    // Needs no flag: the player can leave whatever the value of enabled.
    if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT) || le.MouseClickLeft(cancel.GetArea())) return Answer::CANCEL;
  }
  // Reached only when HandleEvents reports the end of events.
  return Answer::NONE;
}
