/*
 * Opens no spell book: choosing gives Spell::NONE at once, and editing returns with the hero
 * unchanged.
 */
#include <cstdio>

#include "dialogs/hero_dialogs.h"
#include "gui/answer.h"

Spell Dialog::HeroSpellBook(const HeroBase&, std::uint8_t, bool) {
  std::fprintf(stderr, "pending: Dialog::HeroSpellBook\n");
  return Spell(Spell::NONE);
}

void Dialog::HeroSpellBookEdit(const HeroBase&) { std::fprintf(stderr, "pending: Dialog::HeroSpellBookEdit\n"); }
