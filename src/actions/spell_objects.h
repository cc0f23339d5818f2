#pragma once

#include <cstdint>

#include "rules/spell.h"

class HeroBase;
class Heroes;
namespace Maps {
class Tiles;
}

// The rules of the Shrines, the Pyramid, the Artesian Spring and the Magic Well without their sounds and dialogs.

// The spell of a Shrine or Pyramid tile: its first quantity byte.
Spell ObjectSpell(const Maps::Tiles& tile);
// A shrine teaches spells of its circle, 1 to 3; a level-3 spell asks for Wisdom at any level.
bool isShrineCircle(std::uint8_t level);
bool HasShrineWisdom(const Heroes& hero, const Spell& spell);
// Only Expert Wisdom deciphers the Pyramid's glyph.
bool HasPyramidWisdom(const Heroes& hero);

// Twice the maximum, kept to 16 bits.
std::uint16_t SpringSpellPoints(const HeroBase& hero);
// The spring's mark: this tile only with the option of separate squares, else both tiles of the spring.
void MarkArtesianSpring(Heroes& hero, std::int32_t dst);
