/*
 * Rolls a guild's spells by race, then answers which of them a built level offers and passes them
 * to a hero. Init fills general_ before library_, because the unique draws reject what general_
 * already holds.
 */
#include "rules/mage_guild.h"

#include "actors/hero_base.h"
#include "engine/rand.h"

namespace {
constexpr uint8_t kTopLevel = 5;
}

void MageGuild::Init(uint8_t race, bool library) {
  general_.clear();
  library_.clear();

  // The order of the draws below is part of the rules: it fixes which guild a random sequence gives.
  general_.Append(Rand::Get(1, 10) > 6 ? Spell::RandAdventure(5) : Spell::RandCombat(5));

  general_.Append(GetRaceSpell(race, 4));
  general_.Append(Spell::RandAdventure(4));

  general_.Append(GetRaceSpell(race, 3));
  general_.Append(Spell::RandAdventure(3));

  general_.Append(GetRaceSpell(race, 2));
  general_.Append(GetUniqueRaceSpell(race, 2));
  general_.Append(Spell::RandAdventure(2));

  general_.Append(GetRaceSpell(race, 1));
  general_.Append(GetUniqueRaceSpell(race, 1));
  general_.Append(Spell::RandAdventure(1));

  if (library)
    for (uint8_t level = 1; level <= kTopLevel; ++level) library_.Append(GetUniqueRaceSpell(race, level));
}

Spell MageGuild::GetRaceSpell(uint8_t race, uint8_t level) {
  Spell spell;
  do spell = Spell::RandCombat(level);
  while (!spell.isRaceCompatible(race));
  return spell;
}

Spell MageGuild::GetUniqueRaceSpell(uint8_t race, uint8_t level) const {
  Spell spell;
  // Redraws until general_ lacks the spell, so it ends only while the level still has a fitting
  // spell outside general_; library_ is not consulted.
  do spell = GetRaceSpell(race, level);
  while (general_.HasSpell(spell));
  return spell;
}

SpellList MageGuild::GetSpells(uint8_t guild_level, bool library, uint8_t level) const {
  // A level above the built one gives an empty list: a guild at level 2 asked for level 3 shows
  // nothing.
  if (guild_level < level) return SpellList();
  SpellList spells = general_.GetSpells(level);
  if (library) spells.Merge(library_.GetSpells(level));
  return spells;
}

void MageGuild::EducateHero(HeroBase& hero, uint8_t guild_level, bool library) const {
  if (!hero.HasSpellBook() || guild_level == 0) return;
  SpellList spells;
  for (uint8_t level = 1; level <= guild_level; ++level) spells.Merge(GetSpells(guild_level, library, level));
  hero.AddSpellsToBook(spells, false);
}
