#include <cstdio>

#include "actors/hero_base.h"
#include "rules/mage_guild.h"

// The commander's spell book is not there yet: the guild finds what it would teach and hands nothing over.
void MageGuild::EducateHero(HeroBase& hero, uint8_t guild_level, bool library) const {
  if (!hero.HasArtifact(Artifact::MAGIC_BOOK) || guild_level == 0) return;
  SpellList spells;
  for (uint8_t level = 1; level <= guild_level; ++level) spells.Merge(GetSpells(level, library, level));
  std::fprintf(stderr, "pending: HeroBase::AddSpellsToBook\n");
}
