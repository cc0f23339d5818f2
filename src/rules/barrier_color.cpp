/*
 * Translates the colour byte of a barrier or tent into a colour bit, and a colour bit into its
 * translated name. Both lookups scan the same eight-row table, so the bit, file byte and name of a
 * colour stay together in one row.
 */
#include "rules/barrier_color.h"

#include <array>

#include "engine/translation.h"

namespace {
struct BarrierRow {
  BarrierColor::color_t color;
  std::uint8_t mp2;  // the colour byte of the object in a scenario file
  const char* name;
};

// clang-format off
constexpr std::array<BarrierRow, 8> kBarriers{{
  // colour                  mp2  name
  {BarrierColor::AQUA,       0,   "Aqua"},
  {BarrierColor::BLUE,       8,   "Blue"},
  {BarrierColor::BROWN,      16,  "Brown"},
  {BarrierColor::GOLD,       24,  "Gold"},
  {BarrierColor::GREEN,      32,  "Green"},
  {BarrierColor::ORANGE,     40,  "Orange"},
  {BarrierColor::PURPLE,     48,  "Purple"},
  {BarrierColor::RED,        56,  "Red"},
}};
// clang-format on
}  // namespace

BarrierColor::color_t BarrierColor::GetFromMP2(std::uint8_t value) {
  for (const auto& row : kBarriers)
    if (row.mp2 == value) return row.color;
  // A byte between the listed multiples of 8, such as 12, matches no row.
  return NONE;
}

const char* BarrierColor::String(std::uint32_t color) {
  for (const auto& row : kBarriers)
    if (row.color == color) return _(row.name);
  return "None";
}
