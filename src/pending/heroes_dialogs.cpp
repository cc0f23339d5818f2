#include <cstdio>

#include "dialogs/hero_dialogs.h"

Spell Dialog::HeroSpellBook(const HeroBase&, std::uint8_t, bool) {
  std::fprintf(stderr, "pending: Dialog::HeroSpellBook\n");
  return Spell(Spell::NONE);
}

void Dialog::HeroSpellBookEdit(const HeroBase&) { std::fprintf(stderr, "pending: Dialog::HeroSpellBookEdit\n"); }

// Without the dialog the first offer is taken, as a player who only presses Return would.
std::uint8_t Dialog::HeroLevelUp(const std::string&, const std::string&, const Skill::Secondary& first,
                                 const Skill::Secondary& second) {
  std::fprintf(stderr, "pending: Dialog::HeroLevelUp\n");
  if (first.isValid()) return first.GetSkill();
  return second.isValid() ? second.GetSkill() : 0;
}

void Dialog::HeroArtifactMessage(const std::string&, const std::string&, const Artifact&) {
  std::fprintf(stderr, "pending: Dialog::HeroArtifactMessage\n");
}

void Dialog::HeroTextMessage(const std::string&, const std::string&) {
  std::fprintf(stderr, "pending: Dialog::HeroTextMessage\n");
}

bool Dialog::HeroSpellBookOffer(const std::string&, bool) {
  std::fprintf(stderr, "pending: Dialog::HeroSpellBookOffer\n");
  return false;
}
