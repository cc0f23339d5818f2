/*
 * Collects tiles as one run of palette bytes and puts the six-byte header before them in Build.
 */
#include "til_writer.h"

#include <limits>
#include <stdexcept>

namespace SampleData {

void TilWriter::Add(const Canvas& tile) {
  if (tile.Width() != width_ || tile.Height() != height_) throw std::invalid_argument("tile: wrong size");
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Canvas::Pixel p = tile.At(x, y);
      // A value above 0xFF is no palette index; a plain cast would keep its low byte as a stray
      // colour.
      pixels_.push_back(p > 0xFF ? 0 : static_cast<uint8_t>(p));
    }
  ++count_;
}

Bytes TilWriter::Build() const {
  // The header's count has 16 bits: 65536 would be written as 0.
  if (count_ > std::numeric_limits<uint16_t>::max()) throw std::length_error("tile set: too many tiles");
  Bytes out;
  PutLE16(out, static_cast<uint16_t>(count_));
  PutLE16(out, static_cast<uint16_t>(width_));
  PutLE16(out, static_cast<uint16_t>(height_));
  out.insert(out.end(), pixels_.begin(), pixels_.end());
  return out;
}

}  // namespace SampleData
