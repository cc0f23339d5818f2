#pragma once

#include <cstdint>

namespace Speed {
enum speed_t : std::uint8_t {
  STANDING = 0,
  CRAWLING = 1,
  VERY_SLOW = 2,
  SLOW = 3,
  AVERAGE = 4,
  FAST = 5,
  VERY_FAST = 6,
  ULTRA_FAST = 7,
  BLAZING = 8,
  INSTANT = 9,
};

const char* String(std::uint32_t speed);
// Under Slow when the spell gives no value of its own: half, rounded up; 0 outside 1..9.
std::uint8_t GetSlowed(std::uint32_t speed);
// Under Haste when the spell gives no value of its own: two more, at most INSTANT; 0 outside 1..9.
std::uint8_t GetHasted(std::uint32_t speed);
}  // namespace Speed
