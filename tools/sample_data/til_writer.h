#pragma once

#include <cstdint>

#include "agg_writer.h"
#include "canvas.h"

namespace SampleData {

// A tile set: count, width and height (little-endian 16-bit), then one palette
// index per pixel, tile after tile, row after row. Tiles are opaque.
class TilWriter {
 public:
  TilWriter(int width, int height) : width_(width), height_(height) {}
  // The canvas must have the set's size; transparent pixels become black.
  void Add(const Canvas& tile);
  size_t Count() const { return count_; }
  Bytes Build() const;

 private:
  int width_;
  int height_;
  size_t count_ = 0;
  Bytes pixels_;
};

}  // namespace SampleData
