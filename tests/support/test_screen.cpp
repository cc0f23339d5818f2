#include "support/test_screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/display.h"
#include "engine/surface.h"

namespace TestScreen {
namespace {
// Closes the display after the test that opened it, its fixture gone: the next test starts
// without a window and with a black screen, as a test run on its own does.
class CloseAfterEachTest : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    if (SDL_WasInit(SDL_INIT_VIDEO)) Close();
  }
};

void CloseAfterThisTest() {
  [[maybe_unused]] static const bool watching = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new CloseAfterEachTest);
    return true;
  }();
}
}  // namespace

Display& Use(uint16_t w, uint16_t h) {
  CloseAfterThisTest();
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    ADD_FAILURE() << "SDL video: " << SDL_GetError();
  SDL_Surface* screen = SDL_GetVideoSurface();
  if (screen == nullptr || screen->w != w || screen->h != h || screen->format->BitsPerPixel != 32)
    if (SDL_SetVideoMode(w, h, 32, SDL_SWSURFACE) == nullptr) ADD_FAILURE() << "video mode: " << SDL_GetError();
  Display& display = Display::Get();
  display.ReadVideoSurface();
  return display;
}

void Close() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // SDL freed its video surface: the display lets go of it too.
  Display::Get().ReadVideoSurface();
}

std::string Save(const std::string& name) {
  const char* dir = std::getenv("TARVEX_TEST_SCREENS");
  std::error_code error;
  const std::filesystem::path folder =
      dir && *dir ? std::filesystem::path(dir)
                  : std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "screens";
  std::filesystem::create_directories(folder, error);
  const std::string path = (folder / (name + ".bmp")).string();
  return Display::Get().Save(path) ? path : std::string();
}

Rgb PixelAt(const Surface& surface, uint16_t x, uint16_t y) {
  surface.Lock();
  const uint32_t pixel = surface.GetPixel(x, y);
  surface.Unlock();
  Rgb rgb;
  surface.GetRGB(pixel, &rgb.r, &rgb.g, &rgb.b);
  return rgb;
}
}  // namespace TestScreen
