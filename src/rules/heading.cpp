#include "rules/heading.h"

#include <array>

#include "world/maps.h"

namespace {
struct HeadingRow {
  Heading::heading_t direction;
  const char* name;
  Heading::heading_t reflected;
  std::uint16_t clockwise;  // the directions a figure facing this one turns to clockwise
};

using namespace Heading;

// clang-format off
constexpr std::array<HeadingRow, 9> kHeadings{{
  // direction     name            reflected      clockwise
  {TOP_LEFT,       "top left",     BOTTOM_RIGHT,  TOP | TOP_RIGHT | RIGHT | BOTTOM_RIGHT},
  {TOP,            "top",          BOTTOM,        TOP_RIGHT | RIGHT | BOTTOM_RIGHT | BOTTOM},
  {TOP_RIGHT,      "top right",    BOTTOM_LEFT,   RIGHT | BOTTOM_RIGHT | BOTTOM | BOTTOM_LEFT},
  {RIGHT,          "right",        LEFT,          BOTTOM_RIGHT | BOTTOM | BOTTOM_LEFT | LEFT},
  {BOTTOM_RIGHT,   "bottom right", TOP_LEFT,      BOTTOM | BOTTOM_LEFT | LEFT | TOP_LEFT},
  // Deliberately only three: a half turn from the bottom goes counter-clockwise.
  {BOTTOM,         "bottom",       TOP,           BOTTOM_LEFT | LEFT | TOP_LEFT},
  {BOTTOM_LEFT,    "bottom left",  TOP_RIGHT,     LEFT | TOP_LEFT | TOP | TOP_RIGHT},
  {LEFT,           "left",         RIGHT,         TOP_LEFT | TOP | TOP_RIGHT | RIGHT},
  {CENTER,         "center",       CENTER,        0},
}};

// The neighbours in the order in which a neighbour is looked for.
constexpr std::array<heading_t, 8> kClockwiseFromTop{
  TOP, TOP_RIGHT, RIGHT, BOTTOM_RIGHT, BOTTOM, BOTTOM_LEFT, LEFT, TOP_LEFT,
};
// clang-format on

const HeadingRow* Find(std::uint32_t direction) {
  for (const auto& row : kHeadings)
    if (row.direction == direction) return &row;
  return nullptr;
}
}  // namespace

const char* Heading::String(std::uint32_t direction) {
  const HeadingRow* row = Find(direction);
  return row ? row->name : "unknown";
}

Heading::heading_t Heading::Reflect(std::uint32_t direction) {
  const HeadingRow* row = Find(direction);
  return row ? row->reflected : NONE;
}

Heading::heading_t Heading::GetFromIndexes(std::int32_t from, std::int32_t to) {
  if (from == to) return CENTER;
  // A neighbour off the map would wrap into the next row or leave the map; such a tile is not adjacent.
  for (heading_t direction : kClockwiseFromTop)
    if (Maps::isValidDirection(from, direction) && Maps::GetDirectionIndex(from, direction) == to) return direction;
  return NONE;
}

bool Heading::TurnsClockwise(std::uint32_t from, std::uint32_t to) {
  const HeadingRow* row = Find(from);
  return row && (row->clockwise & to) != 0 && (to & (to - 1)) == 0;
}
