#pragma once

#include <cstdint>

namespace Race {
// One bit per race; KNIGHT to NECROMANCER are the playable ones, in the order of race-indexed tables.
enum race_t : std::uint8_t {
  NONE = 0,
  KNIGHT = 0x01,
  BARBARIAN = 0x02,
  SORCERESS = 0x04,
  WARLOCK = 0x08,
  WIZARD = 0x10,
  NECROMANCER = 0x20,
  MULTI = 0x40,
  RANDOM = 0x80,
  ALL = KNIGHT | BARBARIAN | SORCERESS | WARLOCK | WIZARD | NECROMANCER,
};

const char* String(std::uint32_t race);
// The value itself when it is one of the eight race bits, else NONE.
race_t GetFromValue(int value);
// A playable race with equal odds.
race_t Rand();
// The column of a playable race in race-indexed tables (Knight 0 to Necromancer 5); -1 for any other value.
int GetIndex(std::uint32_t race);
}  // namespace Race
