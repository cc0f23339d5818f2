/*
 * Converts race bits to names, table columns and back to checked values, and draws a random
 * playable race.
 */
#include "rules/race.h"

#include <array>
#include <bit>

#include "engine/rand.h"
#include "engine/translation.h"

namespace {
struct RaceRow {
  Race::race_t race;
  const char* name;
};

// clang-format off
constexpr std::array<RaceRow, 7> kRaces{{
  {Race::KNIGHT,       "Knight"},
  {Race::BARBARIAN,    "Barbarian"},
  {Race::SORCERESS,    "Sorceress"},
  {Race::WARLOCK,      "Warlock"},
  {Race::WIZARD,       "Wizard"},
  {Race::NECROMANCER,  "Necromancer"},
  {Race::MULTI,        "Multi"},
}};
// clang-format on
}  // namespace

const char* Race::String(std::uint32_t race) {
  for (const auto& row : kRaces)
    if (row.race == race) return _(row.name);
  // These two names bypass translation. NONE and combined masks have no row and read "Neutral".
  return race == RANDOM ? "Random" : "Neutral";
}

Race::race_t Race::GetFromValue(int value) {
  // The counter is an int so that 0x80 shifted left becomes 256 and ends the loop; in a byte it
  // would wrap to 0.
  for (int bit = KNIGHT; bit <= RANDOM; bit <<= 1)
    if (value == bit) return static_cast<race_t>(bit);
  return NONE;
}

int Race::GetIndex(std::uint32_t race) {
  if (race == NONE || (race & ALL) != race || !std::has_single_bit(race)) return -1;
  // The bit position is the column: WARLOCK, 0x08, gives 3.
  return std::countr_zero(race);
}

Race::race_t Race::Rand() {
  switch (::Rand::Get(1, 6)) {
    case 1:
      return KNIGHT;
    case 2:
      return BARBARIAN;
    case 3:
      return SORCERESS;
    case 4:
      return WARLOCK;
    case 5:
      return WIZARD;
    default:
      return NECROMANCER;
  }
}
