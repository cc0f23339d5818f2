#include <string>
#include <vector>

#include "actors/hero_base.h"
#include "actors/heroes.h"
#include "config/settings.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "gui/answer.h"
#include "gui/font.h"
#include "gui/message_dialog.h"
#include "rules/players.h"
#include "rules/skill.h"
#include "rules/spell_list.h"

namespace {
// The giver's spells that the taker knows neither from his book nor from an artifact, as far as the scholar's
// Eagle Eye may pass them on, in the giver's book order.
SpellList SpellsToPass(const HeroBase& giver, const HeroBase& taker, const HeroBase& scholar) {
  SpellList spells;
  for (const Spell& spell : giver.GetSpellBook())
    if (!taker.HasSpell(spell, false) && scholar.CanTeachSpell(spell)) spells.push_back(spell);
  return spells;
}

// Puts the spells into the book as the receiver's Wisdom allows: the names of those that went in.
std::vector<std::string> Receive(HeroBase& receiver, const SpellList& spells) {
  std::vector<std::string> names;
  for (const Spell& spell : spells) {
    receiver.AddSpellToBook(spell);
    if (receiver.GetSpellBook().HasSpell(spell)) names.emplace_back(spell.GetName());
  }
  return names;
}

// "A", "A and B", "A, B and C".
std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? _(" and ") : ", ";
    text += names[i];
  }
  return text;
}

std::string ScholarText(const HeroBase& scholar, const HeroBase& learner, uint8_t level, const std::string& learnt,
                        const std::string& taught) {
  std::string text;
  if (!learnt.empty() && !taught.empty())
    text =
        _("%{teacher}, whose %{level} %{scholar} knows many magical secrets, learns %{spells1} from %{learner}, and "
          "teaches %{spells2} to %{learner}.");
  else if (!learnt.empty())
    text = _("%{teacher}, whose %{level} %{scholar} knows many magical secrets, learns %{spells1} from %{learner}.");
  else
    text = _("%{teacher}, whose %{level} %{scholar} knows many magical secrets, teaches %{spells2} to %{learner}.");
  String::Replace(text, "%{teacher}", scholar.GetName());
  String::Replace(text, "%{learner}", learner.GetName());
  String::Replace(text, "%{level}", Skill::Level::String(level));
  String::Replace(text, "%{scholar}", Skill::Secondary::String(Skill::Secondary::EAGLE_EYE));
  String::Replace(text, "%{spells1}", learnt);
  String::Replace(text, "%{spells2}", taught);
  return text;
}
}  // namespace

void Heroes::ScholarAction(HeroBase& first, HeroBase& second) {
  if (!first.HasSpellBook() || !second.HasSpellBook() || !Settings::Get().ExtWorldEagleEyeAsScholar()) return;
  const uint8_t a = first.GetSecondarySkillLevel(Skill::Secondary::EAGLE_EYE);
  const uint8_t b = second.GetSecondarySkillLevel(Skill::Secondary::EAGLE_EYE);
  // Equal levels make the hero who moved the scholar.
  HeroBase* scholar = nullptr;
  HeroBase* learner = nullptr;
  if (a != 0 && a >= b) {
    scholar = &first;
    learner = &second;
  } else if (b != 0) {
    scholar = &second;
    learner = &first;
  } else {
    return;
  }
  const uint8_t level = scholar->GetSecondarySkillLevel(Skill::Secondary::EAGLE_EYE);

  // Both lists are made before either book changes.
  const SpellList learn = SpellsToPass(*learner, *scholar, *scholar);
  const SpellList teach = SpellsToPass(*scholar, *learner, *scholar);
  // Only spells that are in the receiving book afterwards are named: Wisdom may refuse some.
  const std::string learnt = JoinNames(Receive(*scholar, learn));
  const std::string taught = JoinNames(Receive(*learner, teach));

  const bool human = ((scholar->GetControl() | learner->GetControl()) & Game::CONTROL_HUMAN) != 0;
  if (!human || (learnt.empty() && taught.empty())) return;
  Dialog::TextMessage(_("Scholar Ability"), ScholarText(*scholar, *learner, level, learnt, taught), Font::NORMAL,
                      Answer::OK);
}
