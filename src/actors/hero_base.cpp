#include "actors/hero_base.h"

#include "rules/race.h"
#include "rules/spell.h"

HeroBase::HeroBase(std::uint8_t type, std::uint8_t race) {
  if (race & Race::ALL) LoadDefaults(type, race);
}

void HeroBase::LoadDefaults(std::uint8_t type, std::uint8_t race) {
  Skill::Primary::LoadDefaults(type, race, *this);
  if (type == TYPE_CAPTAIN) {
    GiveSpellBook();
    return;
  }
  const Spell spell(Skill::GetInitialSpell(race));
  if (spell.isValid()) {
    GiveSpellBook();
    AddSpellToBook(spell, true);
  }
}

bool HeroBase::CanLearnSpell(const Spell& spell) const {
  const std::uint8_t wisdom = GetSecondarySkillLevel(Skill::Secondary::WISDOM);
  switch (spell.Level()) {
    case 1:
    case 2:
      return true;
    case 3:
      return wisdom >= Skill::Level::BASIC;
    case 4:
      return wisdom >= Skill::Level::ADVANCED;
    case 5:
      return wisdom >= Skill::Level::EXPERT;
    default:
      return false;
  }
}

bool HeroBase::CanTeachSpell(const Spell& spell) const {
  const std::uint8_t eagle_eye = GetSecondarySkillLevel(Skill::Secondary::EAGLE_EYE);
  switch (spell.Level()) {
    case 1:
    case 2:
      return eagle_eye >= Skill::Level::BASIC;
    case 3:
      return eagle_eye >= Skill::Level::ADVANCED;
    case 4:
      return eagle_eye >= Skill::Level::EXPERT;
    default:
      return false;
  }
}

void HeroBase::AddSpellToBook(const Spell& spell, bool without_wisdom) {
  if (without_wisdom || CanLearnSpell(spell)) spell_book_.Append(spell);
}

void HeroBase::AddSpellsToBook(const SpellList& spells, bool without_wisdom) {
  for (const Spell& spell : spells) AddSpellToBook(spell, without_wisdom);
}

bool HeroBase::HasSpellBook() const { return HasArtifact(Artifact(Artifact::MAGIC_BOOK)); }

bool HeroBase::GiveSpellBook() {
  return !HasSpellBook() && bag_artifacts_.PushArtifact(Artifact(Artifact::MAGIC_BOOK));
}

bool HeroBase::HasSpell(const Spell& spell, bool book_only) const {
  if (!HasSpellBook()) return false;
  if (spell_book_.HasSpell(spell)) return true;
  return !book_only && bag_artifacts_.ContainSpell(spell);
}

bool HeroBase::HasSpellPoints(const Spell& spell) const { return spell_points_ >= spell.SpellPoint(this); }
