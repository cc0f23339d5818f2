#include <cstdio>

#include "game/player_row_offset.h"

// Already the whole rule, so that the set-up rows lay out as they will.
std::uint16_t Game::PlayerRowOffset(std::uint8_t index, std::uint16_t width, std::uint8_t count) {
  std::fprintf(stderr, "pending: Game::PlayerRowOffset\n");
  if (count == 0) return 0;
  const int n = count;
  return std::uint16_t(6 * index * width / n + width * (6 - n) / (2 * n));
}
