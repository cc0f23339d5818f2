#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Castle;
class HeroBase;
class Heroes;
class Kingdom;
class NetworkPacket;
class Players;
namespace Maps {
class Tiles;
struct TilesAddon;
}  // namespace Maps

namespace Game {
enum class SaveOutcome { SAVED, DECLINED, FAILED };
// Writes the running game to path, unless the player declines to overwrite a file there; a write that
// fails leaves an older file at path whole.
SaveOutcome SaveTo(const std::string& path);
// True when SaveTo saved.
bool Save(const std::string& path);
// Replaces the running game by the saved one; false when the file is not a loadable saved game.
bool Load(const std::string& path);
// A path that names the automatic save: any that contains "autosave.sav".
bool isAutosavePath(const std::string& path);
// <prefix>/files/save/autosave.sav.
std::string AutosavePath();
}  // namespace Game

namespace Game::IO {
// The format written; every version from kOldestVersion on is read.
constexpr std::uint16_t kFormatVersion = 2487;
constexpr std::uint16_t kOldestVersion = 2268;

// The full path of the last game saved by hand or loaded; the new-game menu empties it.
extern std::string last_name;

// The byte stream of a saved-game file: inflated, or the raw bytes of a file that is not zlib data.
// False only for an empty path.
bool LoadFile(NetworkPacket& packet, const std::string& path);
// The same for the header sections only, which the list of saved games reads for every file: no more of
// the file is read or inflated than they can take.
bool LoadFileHead(NetworkPacket& packet, const std::string& path);

// The whole game as one tagged stream.
bool SaveBIN(NetworkPacket& packet);
// Clears the world and reads a stream of any accepted version into the settings, the players and
// the world; true when it ends with the end tag and every count fits. A refused stream leaves the world
// empty, without a map size.
bool LoadBIN(NetworkPacket& packet);

// The record serialisers. A reader leaves a field as it was when the stream runs out; those that
// answer are false when the record holds what the game cannot use (a count beyond the stream, a
// count the format fixes otherwise, a colour of no player, a piece or a map index out of range).
void PackHeroBase(NetworkPacket& packet, const HeroBase& commander);
bool UnpackHeroBase(NetworkPacket& packet, HeroBase& commander);
void PackHeroes(NetworkPacket& packet, const Heroes& hero);
bool UnpackHeroes(NetworkPacket& packet, Heroes& hero, std::uint16_t version);
void PackCastle(NetworkPacket& packet, const Castle& castle);
bool UnpackCastle(NetworkPacket& packet, Castle& castle, std::uint16_t version);
void PackKingdom(NetworkPacket& packet, const Kingdom& kingdom);
bool UnpackKingdom(NetworkPacket& packet, Kingdom& kingdom, std::uint16_t version);
void PackTile(NetworkPacket& packet, const Maps::Tiles& tile);
void UnpackTile(NetworkPacket& packet, Maps::Tiles& tile, std::uint16_t version);
void PackTilesAddons(NetworkPacket& packet, const std::vector<Maps::TilesAddon>& addons);
void UnpackTilesAddons(NetworkPacket& packet, std::vector<Maps::TilesAddon>& addons);
void PackPlayers(NetworkPacket& packet, const Players& players);
bool UnpackPlayers(NetworkPacket& packet, Players& players, std::uint16_t version);
}  // namespace Game::IO
