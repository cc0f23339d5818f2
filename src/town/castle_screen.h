#pragma once

#include <cstdint>
#include <string>

class Castle;
class TroopStrip;
struct CastleHeroPair;

// The texts of the full castle screen, shared with the compact screens.
namespace CastleDialog {
// "Month: m, Week: w, Day: d" of the world's calendar.
std::string DateText();
// The building's description for the castle's race with its "%{count}" filled in: the wells' growth, the gold
// that the Castle, the Statue and the special building bring.
std::string BuildingDescription(const Castle& castle, std::uint32_t building);
// The creature a dwelling offers now: the race's monster of the dwelling's highest step built.
std::uint8_t DwellingMonster(const Castle& castle, std::uint32_t dwelling);
// The guardian exchange: the guest takes the garrison into its army and steps up to stand guard, or the guardian
// steps down to be the guest. `heroes` then holds the new pair. False, with nothing changed, when the garrison
// does not fit into the guest's army.
bool ExchangeGuardian(Castle& castle, CastleHeroPair& heroes);
// The upper strip shows the guardian's army, its last troop kept, else the garrison; the lower one the guest's army,
// its last troop kept, or nothing.
void BindStrips(Castle& castle, const CastleHeroPair& heroes, TroopStrip& upper, TroopStrip& lower);
}  // namespace CastleDialog
