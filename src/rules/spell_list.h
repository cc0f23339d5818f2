#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/spell.h"

class Artifact;
class ArtifactBag;

// Spells in the order they were put in: a spell book, a guild shelf, a working list.
class SpellList : public std::vector<Spell> {
 public:
  SpellList();

  // Skips NONE and spells already present.
  void Append(const Spell& spell);
  bool HasSpell(const Spell& spell) const;
  // Adds the other list, then sorts by id without duplicates.
  void Merge(const SpellList& other);
  // The entries of one level, in this list's order.
  SpellList GetSpells(uint8_t level) const;
  void AppendFromArtifact(const Artifact& artifact);
  void AppendFromBag(const ArtifactBag& bag);
  std::string String() const;
};
