#pragma once

#include <SDL_video.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/surface.h"

// What SDL tells of the screen before the first mode is set.
struct ScreenSizes {
  // SDL's modes; empty when it allows any size or offers none.
  std::vector<Size> modes;
  bool any_size = false;
  // Where any size is allowed, the desktop's; 0 x 0 when SDL does not say.
  Size desktop;
};

// Whether that size fits the screen as it stands: a mode at least as wide and as high, or the desktop where
// any size is taken. A screen that tells nothing of its size takes any.
bool FitsScreen(const Size& mode, const ScreenSizes& screen);
// The largest the screen offers: its largest mode (the first of equals), or the desktop where any size is
// taken; 0 x 0 when it tells no size.
Size LargestOnScreen(const ScreenSizes& screen);

// The dirty blocks of a software screen, merged at each flip into one-block-high
// runs. Blocks are 4, 8 or 16 pixels by screen width, halved (down to 2) until
// they divide the screen; the grid rounds up, so an odd-sized screen still has
// a block for its last column and row.
class UpdateRects {
 public:
  void SetVideoMode(uint16_t w, uint16_t h);
  // Clipped to the screen; areas wholly outside it are ignored.
  void PushRect(int16_t x, int16_t y, uint16_t w, uint16_t h);
  bool GetBit(uint32_t block) const;
  void SetBit(uint32_t block, bool value);
  bool BuildRects();
  void Clear();
  size_t Size() const { return rects_.size(); }
  SDL_Rect* Data() { return rects_.empty() ? nullptr : rects_.data(); }

 private:
  void PushBlockRun(uint32_t first, uint32_t count);

  std::vector<SDL_Rect> rects_;
  std::vector<uint8_t> bits_;
  uint16_t width_ = 0;
  uint16_t height_ = 0;
  uint16_t columns_ = 0;
  uint16_t rows_ = 0;
  uint8_t shift_ = 0;
  uint8_t block_ = 1;
};

// The screen: SDL's video surface, which SDL owns and frees.
class Display : public Surface {
 public:
  static Display& Get();

  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Nothing when the screen already has this size, whatever the flags; a
  // change of size keeps full screen. A refused mode is fatal.
  void SetVideoMode(uint16_t w, uint16_t h, uint32_t flags);
  // 1 with the largest mode, -1 when any size will do (size unchanged), 0 when
  // there is none. With rotate, a portrait mode is turned to landscape.
  static int GetMaxMode(Size& size, bool rotate);
  // For a window opened with these flags.
  static ScreenSizes GetScreenSizes(uint32_t flags);
  static void SetCaption(const std::string& caption);
  static void SetIcon(const Surface& icon);
  static void HideCursor();
  static void ShowCursor();
  void ToggleFullScreen();
  // Takes the video surface that SDL holds now.
  void ReadVideoSurface();

  void AddUpdateRect(int16_t x, int16_t y, uint16_t w, uint16_t h);
  // Only what was drawn since the last flip reaches the monitor.
  void Flip();
  // Fade to black (or rise back) in steps of 10 every 10 ms; only at 640 x 480.
  bool Fade(uint8_t alpha);
  bool Rise(uint8_t alpha);

 private:
  Display() = default;
  ~Display() = default;

  bool isHardware() const;
  // Blends a copy of the screen over black from one level to the other.
  void Animate(uint8_t from, uint8_t to);

  UpdateRects update_rects_;
};
