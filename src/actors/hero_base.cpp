#include "actors/hero_base.h"

#include "rules/spell.h"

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
