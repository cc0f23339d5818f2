#pragma once

// Sprites and the pixel stream of ICN sprite files. A sprite file (little-endian):
//   0            2   sprite count
//   2            4   total size of the sprite data area
//   6 + 13 i     13  header of sprite i
//   6 + offset       pixel stream of sprite i, up to the next sprite's offset (or the total size)

#include <cstdint>
#include <span>

#include "engine/surface.h"
#include "resources/icn.h"

class ByteReader;

namespace ICN {

// The largest width and height of a sprite or tile that the game takes from a file. The largest
// pictures of real files are the 640 x 480 full-screen backgrounds, and the game draws every sprite
// at its own size, so only a damaged file holds a larger one. The bound keeps one sprite, with the
// copy of the screen that a cursor saves under it, near 140 MB rather than gigabytes.
inline constexpr uint16_t kMaxSide = 4096;

struct Header {
  static constexpr uint32_t kSize = 13;

  int16_t x = 0;
  int16_t y = 0;
  uint16_t width = 0;
  uint16_t height = 0;
  uint8_t type = 0;     // read and not used
  uint32_t offset = 0;  // of the pixel stream, counted from the first header

  void Load(ByteReader& reader);
};

}  // namespace ICN

// A picture with the offset at which it is drawn from the position of the thing it shows. A plain
// value: copies own their pixels and hold nothing of the cache, so a widget may keep its own.
class Sprite : public Surface {
 public:
  Sprite() = default;

  void SetOffset(int16_t ox, int16_t oy) {
    x = ox;
    y = oy;
  }

  // Paints a pixel stream into dst, which is already made at the sprite's size and transparent;
  // reflect paints every row from its right end. Never reads past data, never writes outside dst.
  static void DrawICN(Surface& dst, std::span<const uint8_t> data, bool reflect);
  // The per-file finish right after decoding: the air elemental gets its outline.
  void ApplyICNEffects(ICN::icn_t icn, uint16_t index);
  // Draws at (dx, dy), the offsets not applied, at the uniform transparency alpha.
  void BlitAlpha(Surface& dst, uint8_t alpha, int16_t dx, int16_t dy) const;
  // Halves the picture for small screens (not below 4 x 4) and always halves the offsets.
  void ScaleMinifyByTwo();
  uint32_t GetMemoryUsage() const;
  // False until a loader has given the sprite its picture.
  bool isValid() const { return surface_ != nullptr; }

  int16_t x = 0;
  int16_t y = 0;
};
