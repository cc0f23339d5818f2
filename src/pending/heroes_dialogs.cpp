#include <cstdio>

#include "dialogs/hero_dialogs.h"
#include "gui/answer.h"

// Without the dialogs every message is closed at once with its first button, as a player who only presses Return.
std::uint16_t Dialog::ArtifactMessage(const std::string&, const std::string&, const Artifact&, std::uint16_t buttons) {
  std::fprintf(stderr, "pending: Dialog::ArtifactMessage\n");
  return buttons & Answer::YES ? Answer::YES : buttons & Answer::OK ? Answer::OK : Answer::NONE;
}

std::uint16_t Dialog::SpriteMessage(const std::string&, const std::string&, const Surface&, std::uint16_t buttons) {
  std::fprintf(stderr, "pending: Dialog::SpriteMessage\n");
  return buttons & Answer::YES ? Answer::YES : buttons & Answer::OK ? Answer::OK : Answer::NONE;
}

Spell Dialog::HeroSpellBook(const HeroBase&, std::uint8_t, bool) {
  std::fprintf(stderr, "pending: Dialog::HeroSpellBook\n");
  return Spell(Spell::NONE);
}

void Dialog::HeroSpellBookEdit(const HeroBase&) { std::fprintf(stderr, "pending: Dialog::HeroSpellBookEdit\n"); }

std::uint8_t Dialog::HeroLevelUp(const std::string&, const std::string&, const Skill::Secondary& first,
                                 const Skill::Secondary& second) {
  std::fprintf(stderr, "pending: Dialog::HeroLevelUp\n");
  if (first.isValid()) return first.GetSkill();
  return second.isValid() ? second.GetSkill() : 0;
}
