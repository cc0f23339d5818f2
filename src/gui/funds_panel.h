#pragma once

#include <cstdint>

#include "engine/geometry.h"

class Funds;
class Surface;

// The non-zero counters of a Funds as resource pictures with their counts, three to a row. The
// Funds is not owned; the caller keeps it alive while the panel is drawn.
class FundsPanel {
 public:
  // 45 pixels high for fewer than 4 non-zero counters, 90 for fewer than 7, else 135.
  FundsPanel(const Funds& funds, uint16_t width);

  const Rect& GetArea() const { return area_; }
  void SetPos(int16_t x, int16_t y);
  // On the display: wood, ore and mercury in the first row, sulfur, crystal and gems after them,
  // gold last, centred across the panel when it starts a row.
  void Redraw() const;

  // One picture centred in its column with its bottom on the row's base line, the count 2 pixels
  // below that line.
  static void RedrawResourceSprite(const Surface& sprite, const Point& origin, uint8_t column, uint16_t column_width,
                                   uint16_t row_offset, int32_t count);

 private:
  Rect area_;
  const Funds* funds_;
};
