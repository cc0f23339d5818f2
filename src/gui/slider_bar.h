#pragma once

#include <cstdint>

#include "engine/geometry.h"
#include "engine/sprite_cursor.h"
#include "engine/surface.h"

// The thumb of a scroll bar or a quantity slider: a sprite on a track standing for an index from
// min to max. It only draws and places the thumb; its owner turns the mouse into indexes.
class SliderBar : public SpriteCursor {
 public:
  // The step's unit: hundredths of a pixel.
  static constexpr int kStepPerPixel = 100;

  SliderBar();
  // The thumb shown at the track's corner; range, index and step 0.
  SliderBar(const Surface& thumb, const Rect& track, bool vertical);
  SliderBar(const SliderBar&) = delete;
  SliderBar& operator=(const SliderBar&) = delete;

  // A copy of its own: the cache may free the sprite files while the thumb lives.
  void SetSprite(const Surface& thumb);
  // 1 moves the thumb along the track's height, anything else along its width.
  void SetVertical(int vertical) { vertical_ = vertical == 1; }
  // Moves the thumb, shown, to the track's corner.
  void SetArea(const Rect& track);
  // Stores the track only.
  void SetArea(int16_t x, int16_t y, uint16_t w, uint16_t h) { area_ = Rect(x, y, w, h); }
  // Ends with the thumb at min.
  void SetRange(uint16_t min, uint16_t max);
  // Ignored below min, and for an index other than 0 that is the current one or above max. Hides
  // the mouse cursor when it is shown, so that the owner's loop redraws.
  void MoveTo(uint16_t index);
  // One index down or up; the thumb ends shown and the mouse cursor is left alone.
  void StepBack();
  void StepForward();

  const Rect& GetArea() const { return area_; }
  // Hundredths of a pixel per index; 0 when the thumb cannot move.
  uint16_t GetStep() const { return step_; }
  uint16_t GetMin() const { return min_; }
  uint16_t GetMax() const { return max_; }
  uint16_t GetCurrent() const { return current_; }
  bool isVertical() const { return vertical_; }

 private:
  Point ThumbPos(uint16_t index) const;
  // The track's length less the thumb's, along the slider's direction.
  int FreeLength() const;

  Surface thumb_;
  Rect area_{-1, -1, 0, 0};
  uint16_t step_ = 0;
  uint16_t min_ = 0;
  uint16_t max_ = 0;
  uint16_t current_ = 0;
  bool vertical_ = false;
};
