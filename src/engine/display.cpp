/*
 * Puts the program's one screen behind SDL's video surface and sends changed areas to the monitor.
 * A software screen is divided into a grid of blocks with a dirty bit apiece: AddUpdateRect marks
 * blocks, and Flip merges them into rectangles for SDL_UpdateRects and clears the marks. A
 * hardware screen bypasses the grid and is flipped whole. SetVideoMode and ReadVideoSurface fit
 * the grid to the surface, so areas can be marked only after one of them. Fade and Rise share
 * Animate, which draws and flips a series of frames.
 */
#include "engine/display.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <utility>

#include "engine/error.h"
#include "engine/geometry.h"

// 800 x 600 starts with 16-pixel blocks, but 600 is no multiple of 16, so it gets 8-pixel blocks:
// 100 columns, 75 rows and 7500 bits in 938 bytes. Marks from the former mode are dropped, as
// their block numbers belong to another grid.
void UpdateRects::SetVideoMode(uint16_t w, uint16_t h) {
  shift_ = w < 640 ? 2 : (w == 640 ? 3 : 4);
  while (((w % (1u << shift_)) != 0 || (h % (1u << shift_)) != 0) && shift_ > 1) --shift_;
  block_ = static_cast<uint8_t>(1u << shift_);
  width_ = w;
  height_ = h;
  columns_ = static_cast<uint16_t>((w + block_ - 1) >> shift_);
  rows_ = static_cast<uint16_t>((h + block_ - 1) >> shift_);
  bits_.assign((static_cast<size_t>(columns_) * rows_ + 7) / 8, 0);
  rects_.clear();
  rects_.reserve(bits_.size() / 4);
}

void UpdateRects::PushRect(int16_t x, int16_t y, uint16_t w, uint16_t h) {
  if (w == 0 || h == 0) return;
  // Widened to int, since x + w can pass the 16-bit range.
  int left = x;
  int top = y;
  int right = left + w;
  int bottom = top + h;
  if (right <= 0 || bottom <= 0 || left >= width_ || top >= height_) return;
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min<int>(right, width_);
  bottom = std::min<int>(bottom, height_);

  // right and bottom lie one past the area, hence the - 1: with 8-pixel blocks an area ending at
  // 16 stops at column 1, not 2.
  const int last_column = (right - 1) >> shift_;
  const int last_row = (bottom - 1) >> shift_;
  for (int row = top >> shift_; row <= last_row; ++row)
    for (int column = left >> shift_; column <= last_column; ++column)
      SetBit(static_cast<uint32_t>(row * columns_ + column), true);
}

bool UpdateRects::GetBit(uint32_t block) const {
  return block / 8 < bits_.size() && (bits_[block / 8] >> (block % 8)) & 1;
}

void UpdateRects::SetBit(uint32_t block, bool value) {
  if (block / 8 >= bits_.size()) return;
  const auto mask = static_cast<uint8_t>(1u << (block % 8));
  if (value)
    bits_[block / 8] |= mask;
  else
    bits_[block / 8] &= static_cast<uint8_t>(~mask);
}

void UpdateRects::PushBlockRun(uint32_t first, uint32_t count) {
  const int x = block_ * static_cast<int>(first % columns_);
  const int y = block_ * static_cast<int>(first / columns_);
  // At 641 pixels wide with 2-pixel blocks, column 320 starts at 640 and is cut to 1 pixel,
  // because SDL_UpdateRects does no clipping of its own.
  const int w = std::min<int>(block_ * static_cast<int>(count), width_ - x);
  const int h = std::min<int>(block_, height_ - y);
  rects_.push_back(
      SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)});
}

bool UpdateRects::BuildRects() {
  rects_.clear();
  const uint32_t blocks = static_cast<uint32_t>(columns_) * rows_;
  uint32_t first = 0;
  uint32_t count = 0;
  for (uint32_t n = 0; n < blocks; ++n) {
    if (!GetBit(n)) {
      if (count) PushBlockRun(first, count);
      count = 0;
    } else if (count && n / columns_ == first / columns_) {
      ++count;
    } else {
      // Starts a new run, also at a row change: with 80 columns, marked blocks 79 and 80 give two
      // rectangles.
      if (count) PushBlockRun(first, count);
      first = n;
      count = 1;
    }
  }
  // A run that reaches the last block has no later block to end it.
  if (count) PushBlockRun(first, count);
  return !rects_.empty();
}

void UpdateRects::Clear() {
  std::fill(bits_.begin(), bits_.end(), 0);
  rects_.clear();
}

Display& Display::Get() {
  static Display display;
  return display;
}

void Display::SetVideoMode(uint16_t w, uint16_t h, uint32_t flags) {
  // After SDL has shut its video down and up again, the old surface is gone.
  const bool current = surface_ != nullptr && surface_ == SDL_GetVideoSurface();
  if (current && surface_->w == w && surface_->h == h) return;
  if (current && (surface_->flags & SDL_FULLSCREEN)) flags |= SDL_FULLSCREEN;

  SDL_Surface* screen = SDL_SetVideoMode(w, h, 0, flags);
  // Except throws, so the members below change only for a mode SDL granted.
  if (screen == nullptr) Error::Except(SDL_GetError());
  surface_ = screen;
  owned_ = false;
  display_surface_ = screen;
  // The grid follows the size SDL gave, which need not be the size asked for.
  update_rects_.SetVideoMode(static_cast<uint16_t>(screen->w), static_cast<uint16_t>(screen->h));
}

int Display::GetMaxMode(Size& size, bool rotate) {
  const ScreenSizes screen = GetScreenSizes(0);
  if (screen.any_size) return -1;
  if (screen.modes.empty()) {
    std::cerr << "Display::GetMaxMode: no modes available" << std::endl;
    return 0;
  }
  size = LargestOnScreen(screen);
  if (rotate && size.h > size.w) std::swap(size.w, size.h);
  return 1;
}

ScreenSizes Display::GetScreenSizes(uint32_t flags) {
  ScreenSizes screen;
  SDL_Rect** modes = SDL_ListModes(nullptr, flags | SDL_ANYFORMAT);
  // SDL answers -1 for any size and null for no mode at all; otherwise a null pointer ends the
  // list.
  if (modes == reinterpret_cast<SDL_Rect**>(-1)) {
    screen.any_size = true;
    // Before the first mode is set SDL reports the desktop here.
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (info && info->current_w > 0 && info->current_h > 0)
      screen.desktop = Size(static_cast<uint16_t>(std::min(info->current_w, 0xFFFF)),
                            static_cast<uint16_t>(std::min(info->current_h, 0xFFFF)));
  } else if (modes) {
    for (int i = 0; modes[i]; ++i) screen.modes.emplace_back(modes[i]->w, modes[i]->h);
  }
  return screen;
}

bool FitsScreen(const Size& mode, const ScreenSizes& screen) {
  // Both sides must fit the same mode: 1000 x 700 fits neither 1024 x 600 nor 800 x 768.
  const auto holds = [&](const Size& offered) { return mode.w <= offered.w && mode.h <= offered.h; };
  if (screen.any_size) return screen.desktop.isEmpty() || holds(screen.desktop);
  return screen.modes.empty() || std::ranges::any_of(screen.modes, holds);
}

Size LargestOnScreen(const ScreenSizes& screen) {
  if (screen.any_size || screen.modes.empty()) return screen.desktop;
  // max_element keeps the first of equals.
  return *std::ranges::max_element(screen.modes, {}, &Size::Area);
}

void Display::SetCaption(const std::string& caption) { SDL_WM_SetCaption(caption.c_str(), nullptr); }

void Display::SetIcon(const Surface& icon) {
  if (icon.surface_) SDL_WM_SetIcon(icon.surface_, nullptr);
}

void Display::HideCursor() { SDL_ShowCursor(SDL_DISABLE); }

void Display::ShowCursor() { SDL_ShowCursor(SDL_ENABLE); }

void Display::ToggleFullScreen() {
  if (surface_) SDL_WM_ToggleFullScreen(surface_);
}

void Display::ReadVideoSurface() {
  SDL_Surface* screen = SDL_GetVideoSurface();
  // Worked out before surface_ is replaced, or the new screen would be compared with itself.
  const bool resized = screen && (!surface_ || surface_->w != screen->w || surface_->h != screen->h);
  surface_ = screen;
  owned_ = false;
  display_surface_ = screen;
  if (resized) update_rects_.SetVideoMode(static_cast<uint16_t>(screen->w), static_cast<uint16_t>(screen->h));
}

bool Display::isHardware() const { return surface_ && (surface_->flags & SDL_HWSURFACE); }

void Display::AddUpdateRect(int16_t x, int16_t y, uint16_t w, uint16_t h) {
  if (surface_ && !isHardware()) update_rects_.PushRect(x, y, w, h);
}

void Display::Flip() {
  if (surface_ == nullptr) return;
  if (isHardware()) {
    SDL_Flip(surface_);
    return;
  }
  if (update_rects_.BuildRects()) {
    SDL_UpdateRects(surface_, static_cast<int>(update_rects_.Size()), update_rects_.Data());
    update_rects_.Clear();
  }
}

// Going from 255 to 0 takes 26 frames: 245, 235 and so on down to 5, then 0, as the last step
// shrinks to the distance left.
void Display::Animate(uint8_t from, uint8_t to) {
  // In the display's format but without an alpha channel: SDL applies the
  // per-surface alpha only to pictures that carry no alpha of their own.
  Surface copy(SDL_DisplayFormat(surface_));
  if (copy.surface_ == nullptr) return;
  const uint32_t black = copy.MapRGB(0, 0, 0);
  int level = from;
  while (level != to) {
    // Each frame starts from black, or the copy would blend over the frame before it.
    Fill(black);
    const int distance = to - level;
    level += std::clamp(distance, -10, 10);
    copy.SetAlpha(static_cast<uint8_t>(level));
    Blit(copy);
    Flip();
    SDL_Delay(10);
  }
}

// Hands a higher target to Rise, as Rise hands a lower one to Fade; equal levels return first, so
// the two cannot call each other endlessly. False means that nothing was animated.
bool Display::Fade(uint8_t alpha) {
  if (surface_ == nullptr) return false;
  const uint8_t current = GetAlpha();
  if (alpha == current) return false;
  if (alpha > current) return Rise(alpha);
  if (GetWidth() != 640 || GetHeight() != 480) return false;
  Animate(current, alpha);
  return true;
}

bool Display::Rise(uint8_t alpha) {
  if (surface_ == nullptr) return false;
  const uint8_t current = GetAlpha();
  if (alpha == current) return false;
  if (alpha < current) return Fade(alpha);
  if (GetWidth() != 640 || GetHeight() != 480) return false;
  Animate(current, alpha);
  return true;
}
