#pragma once

#include <array>
#include <cstdint>

struct SDL_Palette;

// The built-in 255-colour palette of 8-bit pictures, and its colours as pixel
// values of the default depth. The values are kept for each depth, so that a
// change of the default depth never leaves stale colours behind.
class Palette {
 public:
  static Palette& Get();

  static constexpr uint32_t Size() { return 255; }
  // 0 for an index of 255 or more.
  uint32_t GetColor(uint32_t index) const;
  // SDL gets 256 entries, the last black, so that any byte is a valid pixel.
  SDL_Palette* SDLPalette();

 private:
  Palette();
  const std::array<uint32_t, 255>& PixelsAtDefaultDepth() const;

  // One table for each of the depths 8, 16, 24 and 32, filled on first use.
  mutable std::array<std::array<uint32_t, 255>, 4> pixels_{};
  mutable std::array<bool, 4> mapped_{};
};
