/*
 * Creates, copies, loads, saves, draws on and recolours pictures held in SDL surfaces. A new
 * picture comes in through Set, Swap or Load, which release or hand over the old one, and the
 * ownership flag travels with the pointer. Drawing uses SDL calls or the raw ReadPixel and
 * WritePixel, and then MarkDirty reports the changed area when the target is the screen. Colours
 * are raw pixel values, valid only in the format they were mapped for. The static functions build
 * a new picture in dst from src, which must be a different object.
 */
#include "engine/surface.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <span>
#include <utility>
#include <vector>

#include "engine/display.h"
#include "engine/error.h"
#include "engine/file_write.h"
#include "engine/geometry.h"
#include "engine/local_event.h"
#include "engine/palette.h"
#include "engine/system.h"
#include "engine/tools.h"

namespace {
// Depth for pictures made without one; SetDefaultDepth ignores anything but 8, 16, 24 and 32.
uint8_t default_depth = 16;

struct Masks {
  uint32_t r, g, b, a;
};

// 16 bits hold 4 bits per channel and 24 bits 6 bits per channel.
Masks MasksForDepth(uint8_t depth, bool alpha) {
  switch (depth) {
    case 16:
      // Red lies in the lowest bits at each depth, so the 16-bit value 0x000F is full red and
      // 0x0F00 full blue.
      return {0x000F, 0x00F0, 0x0F00, alpha ? 0xF000u : 0};
    case 24:
      return {0x00003F, 0x000FC0, 0x03F000, alpha ? 0xFC0000u : 0};
    case 32:
      return {0x000000FF, 0x0000FF00, 0x00FF0000, alpha ? 0xFF000000u : 0};
    default:
      // An 8-bit picture takes its colours from a palette and has no channel masks.
      return {0, 0, 0, 0};
  }
}

uint8_t* PixelAddress(const SDL_Surface* s, uint16_t x, uint16_t y) {
  // Rows are pitch bytes apart, which can be more than the width times the pixel size because of
  // padding. Nothing is checked here: the caller keeps x and y inside the picture and holds the
  // lock where SDL asks for one.
  return static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
}

uint32_t ReadPixel(const SDL_Surface* s, uint16_t x, uint16_t y) {
  const uint8_t* p = PixelAddress(s, x, y);
  switch (s->format->BytesPerPixel) {
    case 1:
      return *p;
    case 2: {
      uint16_t v;
      // Copying the bytes asks nothing of the alignment of p, unlike reading through a cast
      // pointer.
      std::memcpy(&v, p, 2);
      return v;
    }
    case 3:
      // The lowest byte comes first, in the same order WritePixel stores them: 0x123456 lies in
      // memory as 56 34 12.
      return p[0] | (p[1] << 8) | (p[2] << 16);
    case 4: {
      uint32_t v;
      std::memcpy(&v, p, 4);
      return v;
    }
    default:
      return 0;
  }
}

void WritePixel(SDL_Surface* s, uint16_t x, uint16_t y, uint32_t color) {
  uint8_t* p = PixelAddress(s, x, y);
  switch (s->format->BytesPerPixel) {
    case 1:
      *p = static_cast<uint8_t>(color);
      break;
    case 2: {
      const uint16_t v = static_cast<uint16_t>(color);
      std::memcpy(p, &v, 2);
      break;
    }
    case 3:
      p[0] = static_cast<uint8_t>(color);
      p[1] = static_cast<uint8_t>(color >> 8);
      p[2] = static_cast<uint8_t>(color >> 16);
      break;
    case 4:
      std::memcpy(p, &color, 4);
      break;
    default:
      break;
  }
}

// Unsigned coordinates need no lower bound. DrawLine casts its int positions, so -1 arrives as
// 65535 and fails the comparison for ordinary pictures.
bool InSurface(const SDL_Surface* s, uint16_t x, uint16_t y) { return x < s->w && y < s->h; }

uint32_t DefaultKey(const SDL_PixelFormat* format) {
  // Magenta with alpha 0. The value depends on the format, so a key must be taken from the picture
  // it is compared with; with the 16-bit masks above it is 0x0F0F.
  return SDL_MapRGBA(const_cast<SDL_PixelFormat*>(format), 255, 0, 255, 0);
}

// A key-colour pixel counts as pixel value 0 in the average.
uint32_t AverageColor(const SDL_PixelFormat* format, uint32_t c1, uint32_t c2) {
  // Equal values return untouched, so two key pixels stay the key and the result stays transparent
  // there.
  if (c1 == c2) return c1;
  const uint32_t key = DefaultKey(format);
  if (c1 == key) c1 = 0;
  if (c2 == key) c2 = 0;
  auto* f = const_cast<SDL_PixelFormat*>(format);
  uint8_t r1, g1, b1, a1, r2, g2, b2, a2;
  SDL_GetRGBA(c1, f, &r1, &g1, &b1, &a1);
  SDL_GetRGBA(c2, f, &r2, &g2, &b2, &a2);
  // The sums are worked out as int, so 255 + 255 does not wrap before it is halved.
  return SDL_MapRGBA(f, static_cast<uint8_t>((r1 + r2) >> 1), static_cast<uint8_t>((g1 + g2) >> 1),
                     static_cast<uint8_t>((b1 + b2) >> 1), static_cast<uint8_t>((a1 + a2) >> 1));
}

SDL_Rect ToSDL(const Rect& r) { return SDL_Rect{r.x, r.y, r.w, r.h}; }

// SDL keeps a row's length in bytes in 16 bits and works out a picture's length as a signed int:
// a size past either wraps, and the buffer it allocates is smaller than the picture it describes.
bool FitsSDL(uint32_t w, uint32_t h, uint32_t bytes_per_pixel) {
  constexpr uint64_t kMostRowBytes = UINT16_MAX;
  constexpr uint64_t kMostBytes = INT32_MAX;
  // A row is rounded up to four bytes: 3 pixels of 3 bytes are 9 bytes and take 12. The 64-bit
  // arithmetic keeps the product from wrapping before it is tested.
  const uint64_t row = (uint64_t{w} * bytes_per_pixel + 3) & ~uint64_t{3};
  // At four bytes a pixel the widest picture is 16383 pixels, whose row is 65532 bytes; one pixel
  // more makes 65536 and is refused.
  return w <= UINT16_MAX && h <= UINT16_MAX && row <= kMostRowBytes && row * h <= kMostBytes;
}

// A picture too large for SDL is refused as one that SDL could not make.
void CheckFitsSDL(uint32_t w, uint32_t h, uint32_t bytes_per_pixel) {
  if (FitsSDL(w, h, bytes_per_pixel)) return;
  std::cerr << "w: " << w << ", h: " << h << std::endl;
  Error::Except("Surface: picture too large");
}

// A picture that SDL could not make is fatal.
SDL_Surface* Made(SDL_Surface* s, uint32_t w, uint32_t h) {
  if (s == nullptr) {
    std::cerr << "w: " << w << ", h: " << h << std::endl;
    Error::Except(SDL_GetError());
  }
  return s;
}

// SDL widens an alpha of fewer than 8 bits by shifting it, so the full 4-bit alpha becomes 240 and an
// opaque pixel lets 6% of the ground through; a pixel that was opaque in the source is made opaque again.
void KeepOpaqueAlpha(const SDL_PixelFormat* from, SDL_Surface* to) {
  const SDL_PixelFormat* format = to->format;
  // Nothing needs mending when the source has no alpha or all 8 bits of it, or when the target
  // cannot hold alpha.
  if (from->Amask == 0 || from->Aloss == 0 || format->Amask == 0) return;
  // The value that a full source alpha has after the shift, put at the target's alpha position.
  // For 4 bits Aloss is 4, so 0xFF becomes 0x0F and then 0xF0; with 8 bits of alpha at bit 24 in
  // the target, full is 0xF0000000.
  const uint32_t full = ((0xFFu >> from->Aloss) << from->Aloss >> format->Aloss) << format->Ashift;
  if (SDL_MUSTLOCK(to)) SDL_LockSurface(to);
  for (uint16_t y = 0; y < to->h; ++y)
    for (uint16_t x = 0; x < to->w; ++x) {
      const uint32_t pixel = ReadPixel(to, x, y);
      // Smaller source alphas give smaller values, so partly transparent pixels do not match and
      // keep their level.
      if ((pixel & format->Amask) == full) WritePixel(to, x, y, pixel | format->Amask);
    }
  if (SDL_MUSTLOCK(to)) SDL_UnlockSurface(to);
}
}  // namespace

Surface::Surface() = default;

Surface::Surface(uint16_t w, uint16_t h, bool alpha) { Set(w, h, alpha); }

Surface::Surface(uint16_t w, uint16_t h, uint8_t depth, uint32_t flags) { Set(w, h, depth, flags); }

Surface::Surface(const void* pixels, uint32_t w, uint32_t h, uint8_t bytes_per_pixel, bool alpha) {
  Set(pixels, w, h, bytes_per_pixel, alpha);
}

Surface::Surface(SDL_Surface* surface) { Set(surface); }

Surface::Surface(const Surface& other) { Set(other); }

Surface::Surface(Surface&& other) noexcept { Swap(other); }

Surface& Surface::operator=(const Surface& other) {
  // Set frees the old picture before it copies, so assigning an object to itself would lose the
  // picture.
  if (this != &other) Set(other);
  return *this;
}

Surface& Surface::operator=(Surface&& other) noexcept {
  if (this != &other) {
    // Freed first, so that the swap leaves other empty instead of holding this object's old
    // picture.
    FreeSurface();
    Swap(other);
  }
  return *this;
}

Surface::~Surface() { FreeSurface(); }

SDL_Surface* Surface::CreateSurface(uint16_t w, uint16_t h, uint8_t depth, uint32_t flags) {
  // Bits are rounded up to whole bytes, and the size is tested before SDL allocates anything.
  CheckFitsSDL(w, h, (depth + 7u) / 8);
  const Masks m = MasksForDepth(depth, (flags & SDL_SRCALPHA) != 0);
  return Made(SDL_CreateRGBSurface(flags, w, h, depth, m.r, m.g, m.b, m.a), w, h);
}

void Surface::Set(uint16_t w, uint16_t h, bool alpha) {
  // With 8 bits a pixel there is no room for alpha, so a request for it is dropped at that depth.
  Set(w, h, default_depth, alpha && default_depth > 8 ? SDL_SRCALPHA : SDL_SWSURFACE);
}

void Surface::Set(uint16_t w, uint16_t h, uint8_t depth, uint32_t flags) {
  FreeSurface();
  surface_ = CreateSurface(w, h, depth, flags);
  LoadPalette();
}

// One byte a pixel is copied into a picture of its own. For two to four bytes the SDL surface
// points into the caller's buffer, which must stay alive and unchanged in place for as long as
// this object holds that surface; a copy of the object has its own pixels.
void Surface::Set(const void* pixels, uint32_t w, uint32_t h, uint8_t bytes_per_pixel, bool alpha) {
  FreeSurface();
  if (bytes_per_pixel <= 4) CheckFitsSDL(w, h, bytes_per_pixel);
  if (bytes_per_pixel == 1) {
    Set(static_cast<uint16_t>(w), static_cast<uint16_t>(h), 8, SDL_SWSURFACE);
    // Without pixels the 8-bit picture stays as SDL created it.
    if (pixels == nullptr) return;
    Lock();
    const auto* src = static_cast<const uint8_t*>(pixels);
    // The source rows are packed while SDL pads its own, so they are copied one at a time: a width
    // of 5 has a pitch of 8.
    for (uint32_t y = 0; y < h; ++y)
      std::memcpy(static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch, src + y * w, w);
    Unlock();
    return;
  }

  Masks m{0, 0, 0, 0};
  switch (bytes_per_pixel) {
    case 2:
      m = MasksForDepth(16, alpha);
      break;
    case 3:
      // Three bytes without alpha hold 8 bits per channel, so the 6-bit layout of MasksForDepth
      // serves only the case with alpha.
      m = alpha ? MasksForDepth(24, true) : Masks{0xFF, 0xFF00, 0xFF0000, 0};
      break;
    case 4:
      m = MasksForDepth(32, alpha);
      break;
    default:
      // No SDL pixel format is wider than 4 bytes: a picture of such pixels
      // would be read past its buffer.
      return;
  }
  Set(Made(SDL_CreateRGBSurfaceFrom(const_cast<void*>(pixels), static_cast<int>(w), static_cast<int>(h),
                                    8 * bytes_per_pixel, static_cast<int>(w * bytes_per_pixel), m.r, m.g, m.b, m.a),
           w, h));
}

// Takes over the surface: FreeSurface resets the ownership flag to true, so this object frees it
// later unless it is the display's. Do not pass the surface already held here, since it is freed
// first.
void Surface::Set(SDL_Surface* surface) {
  FreeSurface();
  surface_ = surface;
  LoadPalette();
}

void Surface::Set(const Surface& other) {
  FreeSurface();
  if (other.surface_ == nullptr) return;
  // The copy has its own pixels in the same format and with the same flags. When SDL fails, the
  // error is printed and this object stays empty.
  surface_ = SDL_ConvertSurface(other.surface_, other.surface_->format, other.surface_->flags);
  if (surface_ == nullptr) std::cerr << "Surface: copy constructor, error: " << SDL_GetError() << std::endl;
}

void Surface::FreeSurface() {
  // The video surface belongs to SDL and is left alone, as is a surface marked as not owned.
  if (surface_ != nullptr && owned_ && !isDisplay()) SDL_FreeSurface(surface_);
  surface_ = nullptr;
  // Back to the default, so that the next surface put in here gets freed.
  owned_ = true;
}

void Surface::Swap(Surface& other) noexcept {
  std::swap(surface_, other.surface_);
  // The flag must follow its pointer, or a surface would be freed twice or not at all.
  std::swap(owned_, other.owned_);
}

void Surface::SetDefaultDepth(uint8_t depth) {
  if (depth == 8 || depth == 16 || depth == 24 || depth == 32) default_depth = depth;
}

uint8_t Surface::GetDefaultDepth() { return default_depth; }

uint16_t Surface::GetWidth() const { return surface_ ? static_cast<uint16_t>(surface_->w) : 0; }

uint16_t Surface::GetHeight() const { return surface_ ? static_cast<uint16_t>(surface_->h) : 0; }

uint8_t Surface::GetDepth() const { return surface_ ? surface_->format->BitsPerPixel : 0; }

bool Surface::isAlpha() const { return surface_ && (surface_->flags & SDL_SRCALPHA); }

uint8_t Surface::GetAlpha() const { return surface_ ? surface_->format->alpha : 0; }

const SDL_PixelFormat* Surface::GetPixelFormat() const { return surface_ ? surface_->format : nullptr; }

bool Surface::isDisplay() const { return surface_ != nullptr && surface_ == display_surface_; }

uint32_t Surface::GetMemoryUsage() const {
  if (surface_ == nullptr) return 0;
  // An estimate: the padded rows plus a fixed allowance. A 10 by 10 picture of 32 bits counts 10 *
  // 40 + 100 = 500 bytes, and a palette of 256 colours adds 1032.
  uint32_t bytes = surface_->h * surface_->pitch + 100;
  if (const SDL_Palette* palette = surface_->format->palette) bytes += 4 * palette->ncolors + 8;
  return bytes;
}

uint32_t Surface::GetColorKey() const { return surface_ ? DefaultKey(surface_->format) : 0; }

uint32_t Surface::GetColor(uint16_t index) const {
  if (surface_ == nullptr) return 0;
  // An 8-bit pixel is itself the palette index.
  if (surface_->format->BitsPerPixel == 8) return index;
  if (index >= Palette::Size()) return 0;
  // The palette's value at the default depth serves wherever it means the same colour here; a picture whose
  // channels lie elsewhere gets the colour mapped into its own format instead of swapped channels.
  const uint32_t pixel = Palette::Get().GetColor(index);
  const SDL_PixelFormat* format = surface_->format;
  const SDL_Color& c = Palette::Get().SDLPalette()->colors[index];
  const uint32_t mapped = SDL_MapRGBA(surface_->format, c.r, c.g, c.b, 255);
  const uint32_t channels = format->Rmask | format->Gmask | format->Bmask;
  // Alpha bits are left out of the comparison, so a value that differs only there still counts as
  // the same colour.
  return (pixel & channels) == (mapped & channels) ? pixel : mapped;
}

uint32_t Surface::MapRGB(uint8_t r, uint8_t g, uint8_t b, uint8_t a) const {
  if (surface_ == nullptr) return 0;
  // Without SDL_SRCALPHA the given alpha is ignored, and SDL_MapRGB sets full alpha if the format
  // has bits for it.
  return isAlpha() ? SDL_MapRGBA(surface_->format, r, g, b, a) : SDL_MapRGB(surface_->format, r, g, b);
}

// With no surface nothing is written, and a is written only for a picture with alpha. Callers
// therefore give their variables a value beforehand.
void Surface::GetRGB(uint32_t pixel, uint8_t* r, uint8_t* g, uint8_t* b, uint8_t* a) const {
  if (surface_ == nullptr) return;
  if (a && isAlpha())
    SDL_GetRGBA(pixel, surface_->format, r, g, b, a);
  else
    SDL_GetRGB(pixel, surface_->format, r, g, b);
}

uint32_t Surface::GetPixel(uint16_t x, uint16_t y) const {
  // Outside the picture the answer is 0, which cannot be told from a real pixel of value 0.
  if (surface_ == nullptr || !InSurface(surface_, x, y)) return 0;
  return ReadPixel(surface_, x, y);
}

void Surface::MarkDirty(int16_t x, int16_t y, uint16_t w, uint16_t h) const {
  if (isDisplay()) Display::Get().AddUpdateRect(x, y, w, h);
}

void Surface::Blit(const Surface& src, const Rect& src_rect, int16_t dx, int16_t dy) {
  if (surface_ == nullptr || src.surface_ == nullptr) return;
  SDL_Rect from = ToSDL(src_rect);
  SDL_Rect to{dx, dy, 0, 0};
  // SDL clips both areas and leaves in `to` what was drawn.
  SDL_UpperBlit(src.surface_, &from, surface_, &to);
  MarkDirty(to.x, to.y, to.w, to.h);
}

void Surface::Blit(const Surface& src, const Rect& src_rect, const Point& dst) { Blit(src, src_rect, dst.x, dst.y); }

void Surface::Blit(const Surface& src, int16_t dx, int16_t dy) {
  if (surface_ == nullptr || src.surface_ == nullptr) return;
  SDL_Rect to{dx, dy, 0, 0};
  SDL_UpperBlit(src.surface_, nullptr, surface_, &to);
  MarkDirty(to.x, to.y, to.w, to.h);
}

void Surface::Blit(const Surface& src, const Point& dst) { Blit(src, dst.x, dst.y); }

void Surface::Blit(const Surface& src) { Blit(src, 0, 0); }

void Surface::Fill(uint32_t color) {
  if (surface_ == nullptr) return;
  SDL_FillRect(surface_, nullptr, color);
  MarkDirty(0, 0, GetWidth(), GetHeight());
}

void Surface::FillRect(uint32_t color, const Rect& rect) {
  if (surface_ == nullptr) return;
  SDL_Rect area = ToSDL(rect);
  // SDL clips the area to the surface, negative positions included.
  SDL_FillRect(surface_, &area, color);
  // SDL has put the clipped area back into the rectangle, so only what was really filled is
  // reported.
  MarkDirty(area.x, area.y, area.w, area.h);
}

void Surface::SetPixel(uint16_t x, uint16_t y, uint32_t color) {
  if (surface_ == nullptr || !InSurface(surface_, x, y)) return;
  WritePixel(surface_, x, y, color);
  MarkDirty(static_cast<int16_t>(x), static_cast<int16_t>(y), 1, 1);
}

// Steps one pixel at a time along the longer axis while e counts down by the shorter distance;
// when it drops below 0 the other axis moves too. Both end points are drawn. From (0,0) to (4,2),
// e starts at 2 and the pixels are (0,0), (1,0), (2,1), (3,1) and (4,2).
void Surface::DrawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t color) {
  if (surface_ == nullptr) return;
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int step_x = x2 > x1 ? 1 : -1;
  const int step_y = y2 > y1 ? 1 : -1;
  int x = x1;
  int y = y1;
  Lock();
  if (dx > dy) {
    int e = dx / 2;
    for (int i = 0; i <= dx; ++i) {
      // Points outside the picture are skipped by SetPixel, so a line may start or end beyond the
      // edge.
      SetPixel(static_cast<uint16_t>(x), static_cast<uint16_t>(y), color);
      x += step_x;
      e -= dy;
      if (e < 0) {
        y += step_y;
        e += dx;
      }
    }
  } else {
    // Equal distances come here as well. For a single point both are 0, and the loop runs once.
    int e = dy / 2;
    for (int i = 0; i <= dy; ++i) {
      SetPixel(static_cast<uint16_t>(x), static_cast<uint16_t>(y), color);
      y += step_y;
      e -= dx;
      if (e < 0) {
        x += step_x;
        e += dy;
      }
    }
  }
  Unlock();
}

void Surface::DrawLine(const Point& from, const Point& to, uint32_t color) {
  DrawLine(from.x, from.y, to.x, to.y, color);
}

void Surface::SetColorKey(uint32_t color) {
  // Blits leave out pixels of exactly this value, which must be in this picture's format. The
  // second flag lets SDL run-length encode the picture, one reason why pixel access has to go
  // through Lock.
  if (surface_) SDL_SetColorKey(surface_, SDL_SRCCOLORKEY | SDL_RLEACCEL, color);
}

void Surface::SetColorKey(uint8_t r, uint8_t g, uint8_t b) { SetColorKey(MapRGB(r, g, b, 0)); }

void Surface::SetDefaultColorKey() {
  if (surface_ == nullptr) return;
  const uint32_t key = GetColorKey();
  // The fill wipes the whole picture and makes it fully transparent, so this belongs on a new
  // picture, before drawing.
  Fill(key);
  SetColorKey(key);
}

void Surface::SetAlpha(uint8_t level) {
  // One level for the whole picture, as opposed to alpha stored in each pixel.
  if (surface_) SDL_SetAlpha(surface_, SDL_SRCALPHA, level);
}

void Surface::ResetAlpha() {
  // Clears SDL_SRCALPHA, after which isAlpha is false and MapRGB ignores its alpha argument.
  if (surface_) SDL_SetAlpha(surface_, 0, 255);
}

void Surface::Lock() const {
  // Only surfaces that SDL cannot expose directly need this. SDL counts nested locks, so each Lock
  // needs its Unlock.
  if (surface_ && SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
}

void Surface::Unlock() const {
  if (surface_ && SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
}

void Surface::ChangeColor(uint32_t from, uint32_t to) {
  if (surface_ == nullptr || from == to) return;
  Lock();
  for (uint16_t y = 0; y < surface_->h; ++y)
    for (uint16_t x = 0; x < surface_->w; ++x)
      if (ReadPixel(surface_, x, y) == from) WritePixel(surface_, x, y, to);
  Unlock();
  MarkDirty(0, 0, GetWidth(), GetHeight());
}

void Surface::ChangeColorIndex(uint32_t from, uint32_t to) {
  if (surface_ == nullptr) return;
  // In an 8-bit picture the indexes are the pixel values; at other depths they are first turned
  // into colours of this format.
  if (GetDepth() == 8)
    ChangeColor(from, to);
  else
    ChangeColor(GetColor(static_cast<uint16_t>(from)), GetColor(static_cast<uint16_t>(to)));
}

void Surface::GrayScale() {
  if (surface_ == nullptr) return;
  const uint32_t key = GetColorKey();
  Lock();
  for (uint16_t y = 0; y < surface_->h; ++y)
    for (uint16_t x = 0; x < surface_->w; ++x) {
      const uint32_t pixel = ReadPixel(surface_, x, y);
      // Key pixels are left alone, since magenta would turn into grey 105 and show up when the
      // picture is blitted.
      if (pixel == key) continue;
      uint8_t r = 0, g = 0, b = 0, a = 0;
      GetRGB(pixel, &r, &g, &b, &a);
      // The weights add up to 1, so the result fits in a byte. The fraction is cut off: pure red
      // of 200 is 59.8 and gives 59.
      const auto v = static_cast<uint8_t>(0.299 * r + 0.587 * g + 0.114 * b);
      WritePixel(surface_, x, y, MapRGB(v, v, v, a));
    }
  Unlock();
  MarkDirty(0, 0, GetWidth(), GetHeight());
}

void Surface::Sepia() {
  if (surface_ == nullptr) return;
  // The red and green weights add up to more than 1, so bright pixels must be capped: white gives
  // about 421 for red, which would not fit in a byte.
  auto channel = [](float v) { return static_cast<uint8_t>(std::min(v, 255.0f)); };
  Lock();
  for (uint16_t y = 0; y < surface_->h; ++y)
    for (uint16_t x = 0; x < surface_->w; ++x) {
      uint8_t r = 0, g = 0, b = 0;
      GetRGB(ReadPixel(surface_, x, y), &r, &g, &b);
      const float fr = r, fg = g, fb = b;
      WritePixel(
          surface_, x, y,
          MapRGB(channel(0.693f * fr + 0.769f * fg + 0.189f * fb), channel(0.449f * fr + 0.686f * fg + 0.168f * fb),
                 channel(0.272f * fr + 0.534f * fg + 0.131f * fb), 0));
    }
  Unlock();
  MarkDirty(0, 0, GetWidth(), GetHeight());
}

void Surface::SetDisplayFormat() {
  // The display's own surface already has the format and must not be replaced by a copy.
  if (surface_ == nullptr || isDisplay()) return;
  // Without a video mode there is no display format to convert to.
  if (SDL_GetVideoSurface() == nullptr) return;
  // If the conversion fails, the picture stays in its old format.
  if (SDL_Surface* converted = SDL_DisplayFormatAlpha(surface_)) {
    // This has to come before Set, which frees the surface whose format is read here.
    KeepOpaqueAlpha(surface_->format, converted);
    // No run-length encoding for per-pixel alpha: SDL encodes it for the last picture the
    // sprite was drawn on and reads that picture again on unlocking, when it may be freed.
    if ((converted->flags & SDL_SRCALPHA) != 0) SDL_SetAlpha(converted, SDL_SRCALPHA, converted->format->alpha);
    Set(converted);
  }
}

bool Surface::Save(const char* file) const {
  if (surface_ == nullptr || file == nullptr || *file == '\0') return false;
  // Made in memory and written as every file of the game is, so that no link or pipe under the name is
  // opened. The room holds the largest picture SDL writes: the largest headers, a whole palette and rows
  // of four bytes a pixel, each padded to four bytes.
  constexpr size_t kFileHeader = 14;
  constexpr size_t kLargestInfoHeader = 124;
  constexpr size_t kPalette = 256 * 4;
  const size_t row = (static_cast<size_t>(surface_->w) * 4 + 3) / 4 * 4;
  // Larger than the file will be; only the part up to the length in the header is written out.
  std::vector<uint8_t> bytes(kFileHeader + kLargestInfoHeader + kPalette + row * static_cast<size_t>(surface_->h));
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  if (out == nullptr) return false;
  // The 0 tells SDL to leave the stream open, and it is closed on the next line whether encoding
  // worked or not.
  const bool encoded = SDL_SaveBMP_RW(surface_, out, 0) == 0;
  SDL_RWclose(out);
  // The file's length, as its own header gives it.
  const uint32_t length = encoded ? Tools::ReadLE32(bytes.data() + 2) : 0;
  // A failed encoding has length 0 and ends here. The upper bound keeps first() within the buffer.
  if (length < kFileHeader || length > bytes.size()) return false;
  return File::Write(file, std::span<const uint8_t>(bytes).first(length));
}

bool Surface::Save(const std::string& file) const { return Save(file.c_str()); }

bool Surface::Load(const char* file) {
  // The old picture goes before anything is read, so after a failed load this object is empty.
  FreeSurface();
  if (file == nullptr) return false;
  // Four bytes a pixel, 4096 a side, and room for the headers and a palette.
  constexpr size_t kMaxBitmapFile = size_t{4096} * 4096 * 4 + 4096;
  std::vector<uint8_t> bytes;
  if (!System::LoadFile(bytes, file, kMaxBitmapFile) || bytes.empty()) return false;
  // The 1 lets SDL close the stream itself. The pixels are decoded into the new surface, so the
  // file's bytes can go afterwards. An 8-bit picture keeps the palette of its file, as LoadPalette
  // is not called.
  if (SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())))
    surface_ = SDL_LoadBMP_RW(in, 1);
  return surface_ != nullptr;
}

bool Surface::Load(const std::string& file) { return Load(file.c_str()); }

void Surface::LoadPalette() {
  if (surface_ == nullptr || surface_->format->BitsPerPixel != 8 || surface_->format->palette == nullptr) return;
  // The colours are copied through SDL rather than by swapping SDL's own
  // array, which SDL (or a compatibility layer under it) owns and frees.
  const SDL_Palette* colors = Palette::Get().SDLPalette();
  SDL_SetColors(surface_, colors->colors, 0, colors->ncolors);
}

// Each pixel of dst is the average of a block of two by two in src. An odd last column or row is
// dropped: 7 by 5 becomes 3 by 2.
void Surface::ScaleMinifyByTwo(Surface& dst, const Surface& src, bool event) {
  if (src.surface_ == nullptr) {
    std::cerr << "Surface::ScaleMinifyByTwo: invalid surface" << std::endl;
    return;
  }
  const uint16_t w = src.GetWidth() / 2;
  const uint16_t h = src.GetHeight() / 2;
  // A source under 4 pixels on either side is refused, and dst keeps its picture.
  if (w < 2 || h < 2) {
    std::cerr << "Surface::ScaleMinifyByTwo: small size" << std::endl;
    return;
  }
  // The pixels are averaged in the source's format, so the half takes its channel layout (without alpha).
  const SDL_PixelFormat* format = src.surface_->format;
  dst.Set(Made(
      SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, format->BitsPerPixel, format->Rmask, format->Gmask, format->Bmask, 0),
      w, h));
  dst.SetDefaultColorKey();
  dst.Lock();
  src.Lock();
  for (uint16_t y = 0; y < h; ++y)
    for (uint16_t x = 0; x < w; ++x) {
      const auto sx = static_cast<uint16_t>(2 * x);
      const auto sy = static_cast<uint16_t>(2 * y);
      // The block is averaged in two steps, first each row and then the two results: 100 and 50
      // over 20 and 10 give 75 and 15, then 45. A block made only of key pixels stays the key.
      const uint32_t top = AverageColor(format, src.GetPixel(sx, sy), src.GetPixel(sx + 1, sy));
      const uint32_t bottom = AverageColor(format, src.GetPixel(sx, sy + 1), src.GetPixel(sx + 1, sy + 1));
      dst.SetPixel(x, y, AverageColor(format, top, bottom));
      // Run after each pixel when asked for, so that events do not wait until a large picture is
      // done.
      if (event) LocalEvent::Get().HandleEvents(false);
    }
  src.Unlock();
  dst.Unlock();
}

// Paints every visible pixel of src in one colour and leaves the rest as key. The new picture has
// the default depth, so color must be a value in that format, not in the source's.
void Surface::MakeStencil(Surface& dst, const Surface& src, uint32_t color) {
  if (src.surface_ == nullptr) return;
  dst.Set(src.GetWidth(), src.GetHeight(), false);
  dst.SetDefaultColorKey();
  // The key of src in its own format; the one dst was filled with may have another value.
  const uint32_t key = src.GetColorKey();
  const bool alpha = src.isAlpha();
  dst.Lock();
  src.Lock();
  for (uint16_t y = 0; y < src.GetHeight(); ++y)
    for (uint16_t x = 0; x < src.GetWidth(); ++x) {
      const uint32_t pixel = src.GetPixel(x, y);
      if (pixel == key) continue;
      if (alpha) {
        uint8_t r, g, b, a = 0;
        src.GetRGB(pixel, &r, &g, &b, &a);
        // Pixels of low alpha, such as shadows and soft edges, count as transparent.
        if (a < 200) continue;
      }
      dst.SetPixel(x, y, color);
    }
  src.Unlock();
  dst.Unlock();
}

void Surface::MakeContour(Surface& dst, const Surface& src, uint32_t color) {
  if (src.surface_ == nullptr) return;
  // Two more each way, because right and bottom marks land one pixel beyond the source's area.
  dst.Set(static_cast<uint16_t>(src.GetWidth() + 2), static_cast<uint16_t>(src.GetHeight() + 2), false);
  dst.SetDefaultColorKey();
  Surface stencil;
  const uint32_t fill = src.MapRGB(0, 255, 255, 0);
  MakeStencil(stencil, src, fill);
  // Taken from the stencil, which has the default depth; the key of src could be another number.
  const uint32_t key = stencil.GetColorKey();
  const uint16_t w = stencil.GetWidth();
  const uint16_t h = stencil.GetHeight();
  auto is_key = [&](int x, int y) {
    return stencil.GetPixel(static_cast<uint16_t>(x), static_cast<uint16_t>(y)) == key;
  };
  dst.Lock();
  stencil.Lock();
  for (uint16_t y = 0; y < h; ++y)
    for (uint16_t x = 0; x < w; ++x) {
      // The stencil holds only its colour and the key; its colour may lose
      // bits when the source is deeper than the stencil.
      if (stencil.GetPixel(x, y) == key) continue;
      // Edge pixels lack a neighbour on one side and are marked without a test. On the left and
      // top the mark covers the pixel itself, on the right and bottom it falls just outside: with
      // a width of 10, x = 9 marks column 10.
      if (x == 0) {
        dst.SetPixel(x, y, color);
      } else if (x == w - 1) {
        dst.SetPixel(x + 1, y, color);
      } else if (y == 0) {
        dst.SetPixel(x, y, color);
      } else if (y == h - 1) {
        dst.SetPixel(x, h, color);
      } else {
        // Only pixels off the border get here, so all four neighbours exist. Diagonal ones are not
        // looked at.
        if (is_key(x - 1, y)) dst.SetPixel(x - 1, y, color);
        if (is_key(x + 1, y)) dst.SetPixel(x + 1, y, color);
        if (is_key(x, y - 1)) dst.SetPixel(x, y - 1, color);
        if (is_key(x, y + 1)) dst.SetPixel(x, y + 1, color);
      }
    }
  stencil.Unlock();
  dst.Unlock();
}

void Surface::TILReflect(Surface& dst, const Surface& src, uint8_t shape) {
  if (src.surface_ == nullptr) {
    std::cerr << "Surface::TILReflect: incorrect param" << std::endl;
    return;
  }
  const uint16_t w = src.GetWidth();
  const uint16_t h = src.GetHeight();
  // The same depth as the source, so pixels can be copied as raw bytes without mapping their
  // colours.
  dst.Set(w, h, src.GetDepth(), SDL_SWSURFACE);
  const int bpp = src.surface_->format->BytesPerPixel;
  dst.Lock();
  src.Lock();
  for (uint16_t y = 0; y < h; ++y) {
    const uint8_t* from = PixelAddress(src.surface_, 0, y);
    // 0 copies, 1 turns upside down, 2 mirrors left to right and 3 does both. Larger values wrap
    // around: 6 acts as 2.
    switch (shape % 4) {
      case 0:
        std::memcpy(PixelAddress(dst.surface_, 0, y), from, static_cast<size_t>(w) * bpp);
        break;
      case 1:
        std::memcpy(PixelAddress(dst.surface_, 0, static_cast<uint16_t>(h - 1 - y)), from,
                    static_cast<size_t>(w) * bpp);
        break;
      case 2:
        // The order of pixels is reversed but not the bytes within one, hence a copy per pixel:
        // with a width of 4, x = 0 lands at 3.
        for (uint16_t x = 0; x < w; ++x)
          std::memcpy(PixelAddress(dst.surface_, static_cast<uint16_t>(w - 1 - x), y), from + x * bpp, bpp);
        break;
      default:
        for (uint16_t x = 0; x < w; ++x)
          std::memcpy(PixelAddress(dst.surface_, static_cast<uint16_t>(w - 1 - x), static_cast<uint16_t>(h - 1 - y)),
                      from + x * bpp, bpp);
        break;
    }
  }
  src.Unlock();
  dst.Unlock();
}
