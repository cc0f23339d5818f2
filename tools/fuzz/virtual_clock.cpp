// The fuzz programs link SDL_GetTicks and SDL_Delay through here (-Wl,--wrap=SDL_GetTicks,--wrap=SDL_Delay):
// time passes only when the game sleeps, and at once, so that the paced walks and pauses of a day the
// computer plays in view cost no waiting. It never goes back, also from one input to the next.

#include <SDL.h>

namespace {
Uint32& Now() {
  static Uint32 now = 0;
  return now;
}
}  // namespace

extern "C" Uint32 __wrap_SDL_GetTicks() { return Now(); }

extern "C" void __wrap_SDL_Delay(Uint32 ms) { Now() += ms; }
