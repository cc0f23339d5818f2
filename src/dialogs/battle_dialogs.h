#pragma once

#include <cstdint>
#include <string>

class Artifact;
class Monster;
class Spell;
struct Point;

// The messages a battle shows its human winner afterwards.
namespace Dialog {
// The artifact's picture in its frame, with OK.
void BattleArtifactMessage(const std::string& header, const std::string& text, const Artifact& artifact);
// The spell's picture and name, with OK.
void BattleSpellMessage(const std::string& header, const std::string& text, const Spell& spell);
// The creature's small sprite with the count beneath, with OK.
void BattleCreaturesMessage(const std::string& header, const std::string& text, const Monster& monster,
                            std::uint32_t count);

// The tap mode's choice of the side to attack from: a shaded square around the target cell, whose corner is given,
// with a sword on each side of the board directions given. The Cursor theme of the sword tapped, the information
// look (WAR_INFO) for a tap elsewhere.
std::uint16_t ChooseAttackDirection(const Point& cell, std::uint16_t directions);
}  // namespace Dialog
