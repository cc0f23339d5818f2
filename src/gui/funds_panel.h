#pragma once

#include <cstdint>

#include "engine/geometry.h"

class Funds;

// The non-zero counters of a Funds as resource pictures with their counts, three to a row. The
// Funds is not owned; the caller keeps it alive while the panel is drawn.
class FundsPanel {
 public:
  // 45 pixels high for fewer than 4 non-zero counters, 90 for fewer than 7, else 135.
  FundsPanel(const Funds& funds, uint16_t width);

  const Rect& GetArea() const { return area_; }
  void SetPos(int16_t x, int16_t y);
  void Redraw() const;

 private:
  Rect area_;
  const Funds* funds_;
};
