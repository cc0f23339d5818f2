#pragma once

#include <cstdint>
#include <memory>

#include "engine/geometry.h"
#include "gui/answer.h"
#include "resources/icn.h"

// A button of two sprites of one file, released and pressed. It reads no input itself: each pass,
// the screen shows it pressed while the left button is held with its press on it, released
// otherwise, and acts on a left click whose press and release both lie on it.
class SpriteButton {
 public:
  SpriteButton() = default;
  // The size is the released sprite's.
  SpriteButton(int16_t x, int16_t y, ICN::icn_t icn, uint16_t frame_up, uint16_t frame_down);
  SpriteButton(const Point& pos, ICN::icn_t icn, uint16_t frame_up, uint16_t frame_down);

  void SetPos(int16_t x, int16_t y);
  void SetPos(const Point& pos) { SetPos(pos.x, pos.y); }
  void SetSprite(ICN::icn_t icn, uint16_t frame_up, uint16_t frame_down);

  // The marks only; a disabled button keeps its mark.
  void Press();
  void Release();
  // Draws on the display, the mouse cursor hidden meanwhile where it overlaps; no flip.
  void Redraw() const;
  // Change the look and flip, only when enabled and the look changes.
  void ShowPressed();
  void ShowReleased();

  // Changes the disabled mark alone; a disabled button ignores Press, Release and the looks.
  void SetDisabled(bool disabled) { disabled_ = disabled; }
  // A refused button: disabled and marked pressed; else enabled and marked released. The marks only.
  void Disable(bool disable = true);

  const Rect& GetArea() const { return area_; }
  bool isPressed() const { return pressed_; }
  bool isDisabled() const { return disabled_; }

 private:
  Rect area_{-1, -1, 0, 0};
  ICN::icn_t icn_ = ICN::UNKNOWN;
  uint16_t frame_up_ = 0;
  uint16_t frame_down_ = 0;
  bool pressed_ = false;
  bool disabled_ = false;
};

// The dialogs' buttons, in the evil or the good interface as the player chose.
ICN::icn_t SystemButtonsFile();

// The per-pass look of a screen's button: pressed while the left button is held with its press on
// it, released otherwise.
void FollowLeftPress(SpriteButton& button);
// The per-pass look of a screen's one exit button; true on a click on it or on "default exit" or "default ready".
bool ExitChosen(SpriteButton& exit);

// The standard button row at the bottom of a dialog area: OK, YES and NO, CANCEL, or OK and CANCEL.
class DialogButtons {
 public:
  // Any set but 2, 5, 8 and 10 gets no button.
  DialogButtons(const Rect& area, uint16_t buttons);

  void Redraw() const;
  // Sets both the pressed and the disabled mark: a disabled button is drawn pressed and ignored by
  // the mouse.
  void DisableFirst(bool disable);
  void DisableSecond(bool disable);

  // One pass of input: the answer of a click or a hot key, 0 for none yet. Hot keys answer also for
  // a disabled button: dialogs that offer one rely on it.
  uint16_t QueueEventProcessing();

  const SpriteButton* First() const { return first_.get(); }
  const SpriteButton* Second() const { return second_.get(); }

 private:
  std::unique_ptr<SpriteButton> first_;
  std::unique_ptr<SpriteButton> second_;
  uint16_t result1_ = Answer::NONE;  // the answer of an absent button is none
  uint16_t result2_ = Answer::NONE;
  uint16_t buttons_ = 0;
};
