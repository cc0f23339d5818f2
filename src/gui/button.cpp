/*
 * Keeps the look and state of two-sprite buttons and builds the standard answer row of a dialog
 * from them. A button stores its file and frame numbers and fetches the picture at each redraw. On
 * each pass FollowLeftPress matches the look to the mouse, and the click tests come after it.
 * DialogButtons pairs up to two buttons with the answers they stand for and turns clicks and hot
 * keys into one of those answers.
 */
#include "gui/button.h"

#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "game/hot_keys.h"
#include "gui/cursor.h"
#include "resources/agg.h"

namespace {
// clang-format off
// The sprites of SYSTEM (SYSTEME with the evil interface), released and pressed.
constexpr uint16_t kOkUp     = 1, kOkDown     = 2;
constexpr uint16_t kCancelUp = 3, kCancelDown = 4;
constexpr uint16_t kYesUp    = 5, kYesDown    = 6;
constexpr uint16_t kNoUp     = 7, kNoDown     = 8;
// clang-format on

enum class Place { kLeft, kCentre, kRight };

// The button stands on the bottom edge of the area. Centred in an area at x 100 and 200 wide, a
// sprite 96 wide lands at 100 + (200 - 96) / 2 = 152. One wider than the area sticks out on both
// sides: 96 in 90 starts 3 pixels to the left.
std::unique_ptr<SpriteButton> MakeButton(const Rect& area, ICN::icn_t icn, uint16_t up, uint16_t down, Place place) {
  const Sprite& sprite = AGG::GetICN(icn, up);
  const int y = area.y + area.h - sprite.GetHeight();
  int x = area.x;
  if (place == Place::kRight) x = area.x + area.w - sprite.GetWidth();
  if (place == Place::kCentre) x = area.x + (int(area.w) - int(sprite.GetWidth())) / 2;
  return std::make_unique<SpriteButton>(int16_t(x), int16_t(y), icn, up, down);
}

}  // namespace

void SpriteButton::Disable(bool disable) {
  // Press and Release do nothing on a disabled button, so the mark is cleared first and set to its
  // new value only after the look has changed.
  disabled_ = false;
  if (disable)
    Press();
  else
    Release();
  disabled_ = disable;
}

SpriteButton::SpriteButton(int16_t x, int16_t y, ICN::icn_t icn, uint16_t frame_up, uint16_t frame_down)
    : area_(x, y, 0, 0) {
  // Fills in the width and height, which start at 0.
  SetSprite(icn, frame_up, frame_down);
}

SpriteButton::SpriteButton(const Point& pos, ICN::icn_t icn, uint16_t frame_up, uint16_t frame_down)
    : SpriteButton(pos.x, pos.y, icn, frame_up, frame_down) {}

// Moves the area only; nothing is drawn or erased at the old or new place.
void SpriteButton::SetPos(int16_t x, int16_t y) {
  area_.x = x;
  area_.y = y;
}

void SpriteButton::SetSprite(ICN::icn_t icn, uint16_t frame_up, uint16_t frame_down) {
  icn_ = icn;
  frame_up_ = frame_up;
  frame_down_ = frame_down;
  // The released frame alone sets the clickable size, and the pressed frame is drawn from the same
  // corner.
  const Sprite& sprite = AGG::GetICN(icn, frame_up);
  area_.w = sprite.GetWidth();
  area_.h = sprite.GetHeight();
}

void SpriteButton::Press() {
  if (!disabled_) pressed_ = true;
}

void SpriteButton::Release() {
  if (!disabled_) pressed_ = false;
}

void SpriteButton::Redraw() const {
  Cursor& cursor = Cursor::Get();
  // An already hidden cursor must stay hidden, as screen loops read that as a request to redraw;
  // hence Show is called only after a Hide made here.
  const bool hide = cursor.isVisible() && cursor.GetRect().Intersects(area_);
  if (hide) cursor.Hide();
  Display::Get().Blit(AGG::GetICN(icn_, pressed_ ? frame_down_ : frame_up_), area_.x, area_.y);
  if (hide) cursor.Show();
}

void SpriteButton::ShowPressed() {
  // Leaving early when the look already fits lets this be called on every pass without drawing or
  // flipping again.
  if (disabled_ || pressed_) return;
  Press();
  Redraw();
  Display::Get().Flip();
}

void SpriteButton::ShowReleased() {
  if (disabled_ || !pressed_) return;
  Release();
  Redraw();
  Display::Get().Flip();
}

void FollowLeftPress(SpriteButton& button) {
  if (LocalEvent::Get().MousePressLeft(button.GetArea()))
    button.ShowPressed();
  else
    button.ShowReleased();
}

// The setting is read at each call, but a button keeps the file it was built with until SetSprite
// changes it.
ICN::icn_t SystemButtonsFile() { return Settings::Get().ExtGameEvilInterface() ? ICN::SYSTEME : ICN::SYSTEM; }

bool ExitChosen(SpriteButton& exit) {
  FollowLeftPress(exit);
  return LocalEvent::Get().MouseClickLeft(exit.GetArea()) || Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT) ||
         Game::isHotKeyPressed(Game::EVENT_DEFAULT_READY);
}

// The place in the row fixes the answer: the first button yields result1_, the second result2_.
// For 5, which is YES | NO, these are 1 and 4.
DialogButtons::DialogButtons(const Rect& area, uint16_t buttons) : buttons_(buttons) {
  const ICN::icn_t icn = SystemButtonsFile();
  switch (buttons) {
    case Answer::OK:
      first_ = MakeButton(area, icn, kOkUp, kOkDown, Place::kCentre);
      result1_ = Answer::OK;
      break;
    case Answer::YES | Answer::NO:
      first_ = MakeButton(area, icn, kYesUp, kYesDown, Place::kLeft);
      second_ = MakeButton(area, icn, kNoUp, kNoDown, Place::kRight);
      result1_ = Answer::YES;
      result2_ = Answer::NO;
      break;
    case Answer::CANCEL:
      // A lone CANCEL is the second button, so First() is null and DisableFirst has no effect on
      // it.
      second_ = MakeButton(area, icn, kCancelUp, kCancelDown, Place::kCentre);
      result2_ = Answer::CANCEL;
      break;
    case Answer::OK | Answer::CANCEL:
      first_ = MakeButton(area, icn, kOkUp, kOkDown, Place::kLeft);
      second_ = MakeButton(area, icn, kCancelUp, kCancelDown, Place::kRight);
      result1_ = Answer::OK;
      result2_ = Answer::CANCEL;
      break;
    default:
      break;
  }
}

void DialogButtons::Redraw() const {
  if (first_) first_->Redraw();
  if (second_) second_->Redraw();
}

void DialogButtons::DisableFirst(bool disable) {
  if (first_) first_->Disable(disable);
}

void DialogButtons::DisableSecond(bool disable) {
  if (second_) second_->Disable(disable);
}

uint16_t DialogButtons::QueueEventProcessing() {
  LocalEvent& le = LocalEvent::Get();
  // An absent or disabled button takes no part in the look or the clicks below.
  const bool first = first_ && !first_->isDisabled();
  const bool second = second_ && !second_->isDisabled();
  // Both looks are brought up to date before a click can return, so the clicked button is not left
  // drawn pressed.
  if (first) FollowLeftPress(*first_);
  if (second) FollowLeftPress(*second_);

  if (first && le.MouseClickLeft(first_->GetArea())) return result1_;
  if (second && le.MouseClickLeft(second_->GetArea())) return result2_;

  // With a single button the set equals its answer, so either key returns it. Without buttons the
  // set passed in comes back, which is 0 for an empty one.
  if (!first_ || !second_) {
    if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT) || Game::isHotKeyPressed(Game::EVENT_DEFAULT_READY))
      return buttons_;
  } else if (buttons_ == (Answer::YES | Answer::NO) || buttons_ == (Answer::OK | Answer::CANCEL)) {
    if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_READY)) return result1_;
    if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT)) return result2_;
  }
  // The left and right keys choose by position. For a lone CANCEL, right answers 8 while left
  // gives 0, the result of the absent button.
  if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_LEFT)) return result1_;
  if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_RIGHT)) return result2_;
  return Answer::NONE;
}
