#include "support/drawn_pictures.h"

#include <SDL.h>

#include <algorithm>

namespace {
std::vector<Rect>& Record() {
  static std::vector<Rect> pictures;
  return pictures;
}

// The part of the source that a blit takes: the rectangle asked for, cut to the source picture.
Rect Taken(const SDL_Surface* src, const SDL_Rect* from, int16_t x, int16_t y) {
  int left = 0, top = 0, right = src->w, bottom = src->h;
  if (from) {
    left = std::max<int>(from->x, 0);
    top = std::max<int>(from->y, 0);
    right = std::min<int>(from->x + from->w, src->w);
    bottom = std::min<int>(from->y + from->h, src->h);
  }
  const int dx = from ? left - from->x : 0, dy = from ? top - from->y : 0;
  return Rect(int16_t(x + dx), int16_t(y + dy), uint16_t(std::max(right - left, 0)),
              uint16_t(std::max(bottom - top, 0)));
}
}  // namespace

// The wrapped blit lands here; the real one stays reachable. Weak, so that a program linked without the wrap
// still links.
extern "C" {
int __real_SDL_UpperBlit(SDL_Surface* src, SDL_Rect* from, SDL_Surface* dst, SDL_Rect* to) __attribute__((weak));

int __wrap_SDL_UpperBlit(SDL_Surface* src, SDL_Rect* from, SDL_Surface* dst, SDL_Rect* to) {
  if (src && dst && dst == SDL_GetVideoSurface()) {
    const Rect taken = Taken(src, from, to ? to->x : 0, to ? to->y : 0);
    if (taken.w && taken.h) Record().push_back(taken);
  }
  return __real_SDL_UpperBlit(src, from, dst, to);
}
}

namespace DrawnPictures {
bool isRecording() { return &__real_SDL_UpperBlit != nullptr; }

void Clear() { Record().clear(); }

const std::vector<Rect>& All() { return Record(); }

std::vector<Rect> PastTheDisplay() {
  std::vector<Rect> past;
  const SDL_Surface* display = SDL_GetVideoSurface();
  if (!display) return past;
  for (const Rect& r : Record())
    if (r.x < 0 || r.y < 0 || r.x + r.w > display->w || r.y + r.h > display->h) past.push_back(r);
  return past;
}
}  // namespace DrawnPictures
