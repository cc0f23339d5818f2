#pragma once

#include <string>

class Spell;

// The message dialogs with a spell's picture; the artifact and free-picture ones are declared with
// the hero dialogs. Each leaves the cursor hidden.
namespace Dialog {
// The header and text with the spell's picture and name below; without OK it is a popup that stays
// while the right mouse button is held.
void SpellMessage(const std::string& header, const std::string& text, const Spell& spell, bool with_ok);
// The spell's description with its count filled in, under the spell's name.
void SpellInfo(const Spell& spell, bool with_ok);
// The description with "%{count}" replaced by the spell's value as the player reads it.
std::string SpellDescription(const Spell& spell);
}  // namespace Dialog
