#pragma once

#include <cstdint>
#include <vector>

#include "agg_writer.h"
#include "canvas.h"

namespace SampleData {

// The run-length pixel stream of one sprite: skips for transparent pixels,
// shadow runs, colour runs, literals, 0x00 at the end of every row and 0x80
// at the end of the sprite.
Bytes EncodeSpriteStream(const Canvas& canvas);

// A sprite file: the count, the size of the data area, a 13-byte header per
// sprite (offsets, size, type, start of its stream) and the streams.
class IcnWriter {
 public:
  void Add(const Canvas& canvas, int16_t x = 0, int16_t y = 0);
  size_t Count() const { return sprites_.size(); }
  Bytes Build() const;

 private:
  struct Entry {
    int16_t x;
    int16_t y;
    uint16_t width;
    uint16_t height;
    Bytes stream;
  };
  std::vector<Entry> sprites_;
};

}  // namespace SampleData
