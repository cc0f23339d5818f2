/*
 * Treats every map direction as invalid: the check returns false and the neighbor index is -1,
 * which must not be used to index tiles.
 */
#include <cstdio>

#include "world/maps.h"

std::int32_t Maps::GetDirectionIndex(std::int32_t, std::uint16_t) {
  std::fprintf(stderr, "pending: Maps::GetDirectionIndex\n");
  return -1;
}

bool Maps::isValidDirection(std::int32_t, std::uint16_t) {
  std::fprintf(stderr, "pending: Maps::isValidDirection\n");
  return false;
}
