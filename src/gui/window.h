#pragma once

#include <cstdint>

#include "engine/background.h"
#include "engine/geometry.h"

class Surface;

// A window of any size drawn straight onto the display over the screen it saved; windows nest and
// are destroyed in reverse order. Destruction hides the mouse cursor (the caller shows it again)
// and puts the saved screen back.
class BorderedWindow : public Background {
 public:
  BorderedWindow();
  ~BorderedWindow();
  BorderedWindow(const BorderedWindow&) = delete;
  BorderedWindow& operator=(const BorderedWindow&) = delete;

  // Puts back what an earlier place covered, then saves the screen under the window: for the inner
  // size w x h plus the border, or with the size already set when w or h is 0. Draws nothing.
  void Place(int16_t x, int16_t y, uint16_t w, uint16_t h);
  void SetInnerSize(uint16_t w, uint16_t h);
  void SetBorderWidth(uint8_t border);

  void DrawStandardFrame();
  void DrawFrame(const Surface& sprite);

  const Rect& GetInnerArea() const { return inner_; }
  const Rect& GetOuterRect() const { return rect_; }
  // The player drags a panel by this strip.
  const Rect& GetTopStrip() const { return top_strip_; }
  bool isPlaced() const { return isValid(); }

 private:
  Rect inner_{-1, -1, 0, 0};
  Rect top_strip_{-1, -1, 0, 0};
  uint8_t border_ = 16;
};

// The 306-pixel box of the message dialogs, centred on the display, whose text area grows in steps
// of 10 pixels. Painted by the constructor; the destructor puts the screen back and flips.
class MessageBoxFrame : public Background {
 public:
  MessageBoxFrame(uint16_t height, bool with_buttons);
  ~MessageBoxFrame();
  MessageBoxFrame(const MessageBoxFrame&) = delete;
  MessageBoxFrame& operator=(const MessageBoxFrame&) = delete;

  // The 245-pixel text area, where dialogs draw their texts and put their buttons at the bottom.
  const Rect& GetArea() const { return area_; }
  static constexpr uint16_t kTextWidth = 245;
  // The gap between the items of a message: 10 pixels, 5 on small screens.
  static uint16_t Spacing();

  // A box of count middle strips of 10 pixels at (x, y).
  static void DrawBox(int16_t x, int16_t y, uint8_t count);

 private:
  Rect area_;
};

// Paints the sprite stretched over the rectangle: corners kept, edges and centre repeated from the
// sprite's thirds.
void DrawStretchedFrame(int16_t x, int16_t y, uint16_t w, uint16_t h, const Surface& sprite, Surface& dst);
void DrawStretchedFrame(const Rect& rect, const Surface& sprite);
// The standard dialog border around the rectangle; the inside is left alone.
void DrawStandardFrame(int16_t x, int16_t y, uint16_t w, uint16_t h, Surface& dst);
