/*
 * Walks a straight line in whole steps: the longer axis moves on every pass, the shorter one when
 * a running error drops below zero. Kept points are appended to the caller's list, which is not
 * cleared.
 */
#include "battle/line_points.h"

#include <algorithm>
#include <cstdlib>

void Battle2::GetLinePoints(const Point& from, const Point& to, std::uint16_t step, std::vector<Point>& points) {
  if (step == 0) step = 1;
  const int dx = std::abs(to.x - from.x);
  const int dy = std::abs(to.y - from.y);
  const int sx = to.x >= from.x ? 1 : -1;
  const int sy = to.y >= from.y ? 1 : -1;
  const bool along_x = dx >= dy;
  const int longer = along_x ? dx : dy;
  const int shorter = along_x ? dy : dx;
  int x = from.x;
  int y = from.y;
  int error = longer / 2;
  points.reserve(points.size() + longer / step + 1);
  for (int i = 0; i <= longer; ++i) {
    // Deliberately one pixel back once the long axis has reached the end: the last of n + 1 moves.
    if (along_x)
      x += x == to.x ? -sx : sx;
    else
      y += y == to.y ? -sy : sy;
    error -= shorter;
    if (error < 0) {
      if (along_x)
        y += sy;
      else
        x += sx;
      error += longer;
    }
    // From (0,0) to (4,2), step 1 gives (1,0), (2,1), (3,1), (4,2), (3,2).
    if (i % step == 0) points.emplace_back(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
  }
}
