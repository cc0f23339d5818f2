#pragma once

#include <cstdint>
#include <string>

class Display;
class Surface;

// The display for tests: SDL's video on the dummy driver (unless another is
// set), started by the first Use of a test and closed when that test ends.
namespace TestScreen {
// A w x h software screen at 32 bits; the display takes it as its own.
Display& Use(uint16_t w, uint16_t h);
// SDL's video shut down and the display without a surface, as before any test used them: the
// model then draws nothing, as it does in a program with no window.
void Close();

// Writes the display as a BMP picture for a person to look at:
// $TARVEX_TEST_SCREENS/<name>.bmp, or screens/<name>.bmp beside the test
// program. Returns the path written, or an empty text when nothing was.
std::string Save(const std::string& name);

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};
// The colour of one pixel of a surface (the surface is locked around the read).
Rgb PixelAt(const Surface& surface, uint16_t x, uint16_t y);
}  // namespace TestScreen
