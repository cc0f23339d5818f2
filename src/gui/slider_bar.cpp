/*
 * Turns an index into a pixel offset of the thumb and draws it there. The step comes from the
 * track and the thumb, so both must be set before SetRange; a later change of either does not
 * recompute it.
 */
#include "gui/slider_bar.h"

#include <cstdint>

#include "gui/cursor.h"

SliderBar::SliderBar() = default;

SliderBar::SliderBar(const Surface& thumb, const Rect& track, bool vertical) : vertical_(vertical) {
  SetSprite(thumb);
  SetArea(track);
}

void SliderBar::SetSprite(const Surface& thumb) {
  if (isVisible()) Hide();
  thumb_ = thumb;
  SpriteCursor::SetSprite(thumb_);
}

void SliderBar::SetArea(const Rect& track) {
  area_ = track;
  Move(track.x, track.y);
}

void SliderBar::SetRange(uint16_t min, uint16_t max) {
  min_ = min;
  max_ = max;
  // With 150 free pixels and a range of 0 to 40 the step is 150 * 100 / 40 = 375, which puts index
  // 10 at 3750 / 100 = 37 pixels.
  if (max != 0) step_ = max > min ? uint16_t(FreeLength() * kStepPerPixel / (max - min)) : 0;
  MoveTo(min);
}

int SliderBar::FreeLength() const {
  const int track = vertical_ ? area_.h : area_.w;
  const int thumb = vertical_ ? GetHeight() : GetWidth();
  return track > thumb ? track - thumb : 0;  // a thumb that fills its track cannot move
}

Point SliderBar::ThumbPos(uint16_t index) const {
  int offset = int(index) * step_ / kStepPerPixel;
  // More indexes than hundredths of a pixel leave no step: spread the range over the track directly.
  if (step_ == 0 && max_ > min_) offset = int(int64_t(index) * FreeLength() / (max_ - min_));
  if (vertical_) return Point(area_.x, int16_t(area_.y + offset));
  return Point(int16_t(area_.x + offset), area_.y);
}

void SliderBar::MoveTo(uint16_t index) {
  // Index 0 passes even when it is current, so a new range from 0 still places the thumb.
  if (index < min_ || (index != 0 && (index == current_ || index > max_))) return;
  current_ = index;
  Point pos = ThumbPos(index);
  // An empty range rests a vertical thumb mid-track and a horizontal one at the right end.
  if (max_ == 0) {
    if (vertical_)
      pos.y = int16_t(area_.y + (int(area_.h) - int(GetHeight())) / 2);
    else
      pos.x = int16_t(area_.x + area_.w - GetWidth());
  }
  Cursor& cursor = Cursor::Get();
  if (cursor.isVisible()) cursor.Hide();
  if (isVisible())
    Move(pos);
  else
    Save(pos);
}

void SliderBar::StepBack() {
  if (current_ == 0) return;
  --current_;
  Move(ThumbPos(current_));
}

void SliderBar::StepForward() {
  if (current_ == max_) return;
  ++current_;
  Move(ThumbPos(current_));
}
