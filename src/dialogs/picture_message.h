#pragma once

#include <cstdint>
#include <string>

class Artifact;
class Spell;
class Surface;

// The message dialogs with a picture under the header and the text. Buttons and answers are
// Answer::answer_t bits; each dialog leaves the cursor hidden.
namespace Dialog {
// Any picture; buttons as for TextMessage, 0 for the popup that stays while the right mouse button
// is held. 0 when the events end.
std::uint16_t SpriteMessage(const std::string& header, const std::string& text, const Surface& picture,
                            std::uint16_t buttons);
// The artifact's picture in its frame with the header and the text; buttons as for SpriteMessage.
std::uint16_t ArtifactMessage(const std::string& header, const std::string& text, const Artifact& artifact,
                              std::uint16_t buttons);
// The spell's picture and name; without OK it is a popup that stays while the right mouse button is
// held.
void SpellMessage(const std::string& header, const std::string& text, const Spell& spell, bool with_ok);
// The spell's description with its count filled in, under the spell's name.
void SpellInfo(const Spell& spell, bool with_ok);
// The description with "%{count}" replaced by the spell's value as the player reads it.
std::string SpellDescription(const Spell& spell);
}  // namespace Dialog
