/*
 * Builds track titles and music file names from one table that is indexed by track number.
 */
#include "resources/mus.h"

#include <array>

namespace MUS {
namespace {

// clang-format off
constexpr std::array<const char*, kCount> kTitles = {
    "", "",
    "Battle (1)", "Battle (2)", "Battle (3)",
    "Barbarian Castle", "Sorceress Castle", "Warlock Castle", "Wizard Castle", "Necromancer Castle", "Knight Castle",
    "Lava Theme", "Wasteland Theme", "Desert Theme", "Snow Theme", "Swamp Theme", "Ocean Theme", "Dirt Theme",
    "Grass Theme",
    "Lost Game", "Week (1)", "Week (2) Month (1)", "Month (2)", "Map Puzzle", "Roland's Campaign",
    "25", "26", "27", "28", "29", "30", "31", "32", "33", "34", "35", "36", "37", "38", "39", "40", "41",
    "Main Menu", "Scenario Victory",
    "???",
};
// clang-format on

}  // namespace

// The track is not checked; any mus_t enumerator fits, because kTitles has kCount entries in the
// enum's order.
const char* GetTitle(mus_t track) { return kTitles[track]; }

std::string GetString(mus_t track, bool short_name) {
  // Pads to two digits: NECROMANCER, 9, gives "09 Necromancer Castle.ogg" and KNIGHT, 10, gives
  // "10 Knight Castle.ogg".
  std::string name = track < 10 ? '0' + std::to_string(int(track)) : std::to_string(int(track));
  if (!short_name) name.append(" ").append(kTitles[track]);
  return name + ".ogg";
}

}  // namespace MUS
