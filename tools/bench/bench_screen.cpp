#include "bench_screen.h"

#include <SDL.h>

#include <cstdlib>

#include "config/settings.h"
#include "engine/display.h"
#include "engine/surface.h"
#include "resources/agg.h"
#include "resources/til.h"

namespace BenchScreen {
bool Prepare(std::uint16_t w, std::uint16_t h) {
  static bool archive = false;
  const char* dir = std::getenv("TARVEX_BENCH_DATA");
  if (dir == nullptr || *dir == 0) return false;
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_Surface* screen = SDL_GetVideoSurface();
  if (screen == nullptr || screen->w != w || screen->h != h)
    if (SDL_SetVideoMode(w, h, 32, SDL_SWSURFACE) == nullptr) return false;
  Display::Get().ReadVideoSurface();
  // The sprite benchmarks decode at 8 bits; what is drawn here is decoded in the screen's depth.
  Surface::SetDefaultDepth(32);
  if (!archive) {
    Settings::Get().SetLocalPrefix(dir);
    if (!AGG::Cache::Get().ReadDataDir()) return false;
    // A map built before the archive was open left the ground set empty; read it now.
    AGG::FreeTIL(TIL::GROUND32);
    AGG::LoadTIL(TIL::GROUND32);
    archive = true;
  }
  return true;
}

GuiScope::GuiScope(bool on_screen) : no_gui_before_(Settings::Get().NoGUI()) { Settings::Get().SetNoGUI(!on_screen); }

GuiScope::~GuiScope() { Settings::Get().SetNoGUI(no_gui_before_); }
}  // namespace BenchScreen
