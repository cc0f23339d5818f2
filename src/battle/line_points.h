#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace Battle2 {
// The pixels of the straight line from `from` to `to`, every step-th one, the start left out; for missiles and
// for the shooters' view past walls and high objects.
void GetLinePoints(const Point& from, const Point& to, std::uint16_t step, std::vector<Point>& points);
}  // namespace Battle2
