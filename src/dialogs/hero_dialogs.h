#pragma once

#include <cstdint>
#include <string>

#include "rules/artifact.h"
#include "rules/skill.h"
#include "rules/spell.h"

class HeroBase;
class Surface;

// The dialogs that a hero's rules open: entry points the dialog screens provide. Buttons and answers are
// Answer::answer_t bits.
namespace Dialog {
// The header and wrapped text with the artifact's picture in its frame below them.
std::uint16_t ArtifactMessage(const std::string& header, const std::string& text, const Artifact& artifact,
                              std::uint16_t buttons);
// The header and wrapped text with a picture below them.
std::uint16_t SpriteMessage(const std::string& header, const std::string& text, const Surface& picture,
                            std::uint16_t buttons);
// The level-up announcement with its secondary-skill offers, either of which may be none: the skill id to learn,
// 0 when none.
std::uint8_t LevelUpSelectSkill(const std::string& name, const std::string& primary, const Skill::Secondary& first,
                                const Skill::Secondary& second);
}  // namespace Dialog
