/*
 * Keeps spells in a plain vector and adds the rules for filling it: artifacts and bags end in
 * Append, which drops NONE and repeats, while Merge takes the other list whole and removes repeats
 * afterwards.
 */
#include "rules/spell_list.h"

#include <algorithm>

#include "config/settings.h"
#include "rules/artifact.h"

namespace {
// Counts NONE too, since STONE is the highest id. A list filled through Append holds at most STONE
// distinct spells, so the reserved room is enough.
constexpr size_t kCapacity = Spell::STONE + 1;
}

SpellList::SpellList() { reserve(kCapacity); }

void SpellList::Append(const Spell& spell) {
  if (spell.isValid() && !HasSpell(spell)) push_back(spell);
}

bool SpellList::HasSpell(const Spell& spell) const { return std::find(begin(), end(), spell) != end(); }

void SpellList::Merge(const SpellList& other) {
  insert(end(), other.begin(), other.end());
  // unique drops only equal neighbours, so the sort has to come first.
  std::sort(begin(), end());
  erase(std::unique(begin(), end()), end());
}

SpellList SpellList::GetSpells(uint8_t level) const {
  SpellList result;
  std::copy_if(begin(), end(), std::back_inserter(result), [=](const Spell& spell) { return spell.isLevel(level); });
  return result;
}

void SpellList::AppendFromArtifact(const Artifact& artifact) {
  switch (artifact.GetID()) {
    case Artifact::SPELL_SCROLL:
      Append(artifact.GetSpell());
      break;
    case Artifact::BATTLE_GARB_OF_ANDURAN:
      Append(Spell::TOWN_PORTAL);
      break;
    case Artifact::CRYSTAL_BALL:
      if (Settings::Get().ExtWorldCrystalBallAddsSpells()) {
        Append(Spell::IDENTIFY_HERO);
        Append(Spell::VISIONS);
      }
      break;
    default:
      break;
  }
}

void SpellList::AppendFromBag(const ArtifactBag& bag) {
  for (const Artifact& artifact : bag) AppendFromArtifact(artifact);
}

std::string SpellList::String() const {
  std::string text;
  for (const Spell& spell : *this) text.append(spell.GetName()).append(", ");
  return text;
}
