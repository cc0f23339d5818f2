#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "canvas.h"
#include "icn_writer.h"

namespace SampleData {

struct Sprite {
  Canvas canvas;
  int16_t x = 0;
  int16_t y = 0;
};

struct SpriteFileSpec;
using Painter = Sprite (*)(const SpriteFileSpec& file, int frame);

// One sprite file of the sample art: its name without ".ICN", how many frames
// the game asks of it, the usual frame size, the painter of one frame, and
// captions (separated by '|') that its painter writes on the frames.
struct SpriteFileSpec {
  std::string_view name;
  uint16_t frames;
  uint16_t width;
  uint16_t height;
  Painter paint;
  std::string_view caption;
};

std::span<const SpriteFileSpec> SpriteFiles();
// The row of a file, or a plain token row for a file the table lacks.
SpriteFileSpec FindSpriteFile(std::string_view name);
IcnWriter PaintSpriteFile(const SpriteFileSpec& file);

// The n-th caption of a file, empty past the last.
std::string_view CaptionOf(const SpriteFileSpec& file, int n);
// A stable number from a name, for colours and shapes that differ by file.
uint32_t NameHash(std::string_view name, uint32_t salt = 0);

}  // namespace SampleData
