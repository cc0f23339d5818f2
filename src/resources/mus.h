#pragma once

// Music tracks, numbered as the external music files and the CD number them; the archive holds no chunk for a track.

#include <cstdint>
#include <string>

namespace MUS {

// clang-format off
enum mus_t {
  TRACK00, TRACK01,  // never played
  BATTLE1, BATTLE2, BATTLE3,
  BARBARIAN, SORCERESS, WARLOCK, WIZARD, NECROMANCER, KNIGHT,
  LAVA, WASTELAND, DESERT, SNOW, SWAMP, OCEAN, DIRT, GRASS,
  LOSTGAME, WEEK1, WEEK2_MONTH1, MONTH2, PUZZLE, ROLAND,
  TRACK25, TRACK26, TRACK27, TRACK28, TRACK29, TRACK30, TRACK31, TRACK32, TRACK33,
  TRACK34, TRACK35, TRACK36, TRACK37, TRACK38, TRACK39, TRACK40, TRACK41,
  MAINMENU, VICTORY,
  UNKNOWN,  // 44: no music
};
// clang-format on

inline constexpr int kCount = UNKNOWN + 1;

// The title of a track: "Battle (1)"; "" for tracks 0 and 1, "???" for UNKNOWN.
const char* GetTitle(mus_t track);
// The file name of the track's external music file: "02 Battle (1).ogg", or "02.ogg" with short_name.
std::string GetString(mus_t track, bool short_name);

// Ground arguments are the one-bit ground values, race arguments the one-bit race values; others give UNKNOWN.
mus_t GetFromGround(int ground);
mus_t GetFromRace(int race);
mus_t GetBattleRandom();
// The track of a visit to a map-object kind; UNKNOWN unless music comes from external files or CD.
mus_t GetFromMapObject(uint8_t object);

}  // namespace MUS
