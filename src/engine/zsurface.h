#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/surface.h"

// A picture over pixels inflated from a zlib stream; they live as long as it.
class ZSurface : public Surface {
 public:
  // False when the stream does not inflate to at least h rows of row_length
  // bytes, each row holding w pixels of the given depth.
  bool Load(uint16_t w, uint16_t h, uint8_t depth, uint16_t row_length, uint32_t rmask, uint32_t gmask, uint32_t bmask,
            uint32_t amask, const void* data, size_t size);

 private:
  std::vector<uint8_t> pixels_;
};
