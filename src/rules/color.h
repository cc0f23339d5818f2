#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Color {
// One bit per player colour; a set of colours is their OR.
enum color_t : std::uint8_t {
  NONE = 0,
  BLUE = 0x01,
  GREEN = 0x02,
  RED = 0x04,
  YELLOW = 0x08,
  ORANGE = 0x10,
  PURPLE = 0x20,
  ALL = BLUE | GREEN | RED | YELLOW | ORANGE | PURPLE,
};

// Slot of the neutral kingdom, and of anything that is not exactly one colour.
inline constexpr std::uint8_t kNeutralIndex = 6;

const char* String(std::uint32_t color);
// BLUE 0 ... PURPLE 5; anything else 6.
std::uint8_t GetIndex(std::uint32_t color);
color_t GetFromIndex(std::uint32_t index);
// The value itself when it is exactly one colour, else NONE: for bytes read from files.
color_t GetFromValue(int value);
// The lowest colour present in the mask, NONE when none is.
color_t GetFirst(std::uint32_t mask);
std::uint8_t Count(std::uint32_t mask);
}  // namespace Color

// The colours of a mask in the order BLUE ... PURPLE; other bits are ignored.
class Colors : public std::vector<Color::color_t> {
 public:
  explicit Colors(std::uint32_t mask = Color::ALL);

  // Every name followed by ", ".
  std::string String() const;
};
