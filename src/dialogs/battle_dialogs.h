#pragma once

#include <cstdint>
#include <string>

class Artifact;
class Monster;
class Spell;

// The messages a battle shows its human winner afterwards.
namespace Dialog {
// The artifact's picture in its frame, with OK.
void BattleArtifactMessage(const std::string& header, const std::string& text, const Artifact& artifact);
// The spell's picture and name, with OK.
void BattleSpellMessage(const std::string& header, const std::string& text, const Spell& spell);
// The creature's small sprite with the count beneath, with OK.
void BattleCreaturesMessage(const std::string& header, const std::string& text, const Monster& monster,
                            std::uint32_t count);
}  // namespace Dialog
