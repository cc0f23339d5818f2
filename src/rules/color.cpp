/*
 * Converts player colour bits to and from indexes and names, and splits a mask into its single
 * colours. The position in kColors is the index, so a name is found by going from bit to index to
 * kNames, and scans of a mask yield colours in that same order.
 */
#include "rules/color.h"

#include <array>
#include <bit>

#include "engine/translation.h"

namespace {
// clang-format off
constexpr std::array<Color::color_t, 6> kColors{
  Color::BLUE, Color::GREEN, Color::RED, Color::YELLOW, Color::ORANGE, Color::PURPLE,
};
// Parallel to kColors: entry i names colour i, so both arrays must be reordered together.
constexpr std::array<const char*, 6> kNames{
  "Blue",      "Green",      "Red",      "Yellow",      "Orange",      "Purple",
};
// clang-format on
}  // namespace

const char* Color::String(std::uint32_t color) {
  const std::uint8_t index = GetIndex(color);
  // The neutral index 6 equals the array size, so it fails this test and never reaches kNames.
  return index < kColors.size() ? _(kNames[index]) : "None";
}

std::uint8_t Color::GetIndex(std::uint32_t color) {
  for (std::size_t i = 0; i < kColors.size(); ++i)
    if (kColors[i] == color) return static_cast<std::uint8_t>(i);
  return kNeutralIndex;
}

Color::color_t Color::GetFromIndex(std::uint32_t index) { return index < kColors.size() ? kColors[index] : NONE; }

Color::color_t Color::GetFromValue(int value) {
  for (color_t color : kColors)
    if (color == value) return color;
  return NONE;
}

Color::color_t Color::GetFirst(std::uint32_t mask) {
  for (color_t color : kColors)
    if (mask & color) return color;
  return NONE;
}

std::uint8_t Color::Count(std::uint32_t mask) { return static_cast<std::uint8_t>(std::popcount(mask & 0xFFu)); }

Colors::Colors(std::uint32_t mask) {
  reserve(kColors.size());
  for (Color::color_t color : kColors)
    if (mask & color) push_back(color);
}

std::string Colors::String() const {
  std::string text;
  for (Color::color_t color : *this) {
    text += Color::String(color);
    text += ", ";
  }
  return text;
}
