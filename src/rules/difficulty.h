/*
 * Names the five difficulty levels, whose consecutive values from 0 serve as table indexes.
 */
#pragma once

#include <cstdint>

namespace Difficulty {
enum difficulty_t : std::uint8_t {
  EASY = 0,
  NORMAL = 1,
  HARD = 2,
  EXPERT = 3,
  IMPOSSIBLE = 4,
};

const char* String(std::uint32_t difficulty);
}  // namespace Difficulty
