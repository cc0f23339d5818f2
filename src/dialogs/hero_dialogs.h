#pragma once

#include <cstdint>
#include <string>

#include "rules/artifact.h"
#include "rules/skill.h"
#include "rules/spell.h"

class HeroBase;

// The dialogs that a hero's rules open: entry points the dialog screens provide.
namespace Dialog {
// The spell book over the commander's spells; filter is HeroBase::spell_filter_t. The chosen spell, or none.
Spell HeroSpellBook(const HeroBase& hero, std::uint8_t filter, bool can_select);
// The spell book in its editing form.
void HeroSpellBookEdit(const HeroBase& hero);
// The level-up choice between two secondary skills: the skill id chosen, 0 when none.
std::uint8_t HeroLevelUp(const std::string& name, const std::string& primary, const Skill::Secondary& first,
                         const Skill::Secondary& second);
// A message with an artifact's picture and the button OK.
void HeroArtifactMessage(const std::string& header, const std::string& text, const Artifact& artifact);
// A plain message with the button OK.
void HeroTextMessage(const std::string& header, const std::string& text);
// The spell book offer with the book's picture: with can_buy the buttons YES and NO and the answer YES, else OK and
// false.
bool HeroSpellBookOffer(const std::string& text, bool can_buy);
}  // namespace Dialog
