#pragma once

#include <cstdint>

#include "rules/spell_list.h"

class HeroBase;

namespace Game::IO {
struct Access;
}  // namespace Game::IO

// A castle's spell store, filled once for its race.
class MageGuild {
  friend struct Game::IO::Access;

 public:
  // Library: the castle's race may build a Library, which adds one spell per level.
  void Init(uint8_t race, bool library);

  // A random combat spell of the level that a guild of the race may hold.
  static Spell GetRaceSpell(uint8_t race, uint8_t level);
  // The same, but none the guild holds already.
  Spell GetUniqueRaceSpell(uint8_t race, uint8_t level) const;

  // The spells a guild built up to guild_level shows on one level.
  SpellList GetSpells(uint8_t guild_level, bool library, uint8_t level) const;
  // Teaches the hero every spell of the built levels that the hero's Wisdom allows.
  void EducateHero(HeroBase& hero, uint8_t guild_level, bool library) const;

 private:
  SpellList general_;
  SpellList library_;
};
