#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "rules/spell.h"
#include "rules/spell_list.h"

class HeroBase;

// The commander's spells two pages at a time, with bookmarks for adventure and combat spells, the
// spell points left and a close bookmark.
namespace SpellBook {
enum filter_t : std::uint8_t {
  ADVENTURE = 1,
  COMBAT = 2,
  ALL = 3,
};

// The book with the spells of the commander's artifacts (when given), less what the filter leaves
// out and, on a boat, the two town spells.
SpellList FilterSpells(const SpellList& book, std::uint8_t filter, const HeroBase* commander);
// The chosen spell, or none; without can_select the book is only shown.
Spell Open(const SpellList& book, const HeroBase& commander, std::uint8_t filter, bool can_select);
// Adds the spells the player picks from the select list to the book.
void Edit(SpellList& book, const HeroBase& commander);

void Redraw(const SpellList& spells, std::vector<Rect>& coords, std::size_t first, const Point& pos,
            std::uint16_t points, std::uint8_t filter, const HeroBase& commander);
void RedrawPage(const SpellList& spells, std::vector<Rect>& coords, std::size_t first, std::int16_t x, std::int16_t y,
                const HeroBase& commander);
// The points as a column of digits; only the last three are shown.
void RedrawSpellPoints(const Rect& bookmark, std::uint16_t points);
}  // namespace SpellBook

namespace SpellBook {
// A spell the filter removes.
bool SpellFiltered(const Spell& spell, std::uint8_t filter);
}  // namespace SpellBook

// Combat spells first, then by translated name.
bool SpellBookSortingSpell(const Spell& a, const Spell& b);
