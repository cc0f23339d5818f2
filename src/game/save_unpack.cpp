/*
 * Restores a saved game from the stream that SaveBIN writes, and reads just its header for the
 * list of files. LoadBIN calls ReadBIN, which checks the first tag and the version, lets
 * ReadStream take the sections in their written order, and then checks the end tag. The reader
 * carries the version, and comparisons with it decide which fields an older stream holds. The data
 * goes straight into the shared world and Settings while it is read, so a refusal can come
 * halfway; LoadBIN then empties the world. Links between kingdoms, castles and heroes, the puzzle
 * picture and old coasts are completed last.
 */
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "actors/castle.h"
#include "actors/hero_table.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "engine/network_packet.h"
#include "engine/rand.h"
#include "engine/translation.h"
#include "game/puzzle_picture.h"
#include "game/saved_game.h"
#include "game/saved_game_header.h"
#include "game/saved_game_records.h"
#include "game/saved_game_tags.h"
#include "gui/message_dialog.h"
#include "rules/players.h"
#include "world/events.h"
#include "world/file_info.h"
#include "world/ground.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace Game::IO {
namespace {
// The first versions with the players block, the two week monsters and the next week.
constexpr std::uint16_t kPlayersVersion = 2487;
constexpr std::uint16_t kCurrentMonsterVersion = 2371;
constexpr std::uint16_t kNextWeekVersion = 2379;

// Both ends are included. A version above the current one is refused too, as its layout cannot be
// known here.
bool isAcceptedVersion(std::uint16_t version) { return kOldestVersion <= version && version <= kFormatVersion; }

void ShowVersionError(std::uint16_t version) {
  std::string text = "usupported save format: " + std::to_string(version) + "\n";
  text += "game version: " + std::to_string(kFormatVersion) + "\n";
  text += "last version: " + std::to_string(kOldestVersion);
  Dialog::TextMessage("Error", text, Font::NORMAL, Answer::OK);
}

void WarnOfLanguage(const std::string& language) {
  const Settings& conf = Settings::Get();
  // No warning for English, for the language in use, or when Unicode is on.
  if (language == "en" || language == conf.Language() || conf.Unicode()) return;
  const std::string text = std::string("This is an saved game is localized for lang = ") + language +
                           ", and most of the messages will be displayed incorrectly.\n \n" + "(tip: set unicode = on)";
  Dialog::TextMessage("Warning!", text, Font::NORMAL, Answer::OK);
}

// Sections 0xFF01..0xFF03 after the first tag and the version; both the load and the file list read them.
void ReadScenarioHeader(StreamReader& io, Maps::FileInfo& info, std::string& build, std::uint32_t& time,
                        std::string& language, std::string& file) {
  // The program's version numbers are read only to reach the fields behind them; nothing here uses
  // them.
  std::uint8_t major = 0;
  std::uint8_t minor = 0;
  std::uint16_t tag = 0;
  io(major, minor, build, time, language);
  io(tag);
  Records::MapInfo(io, info, file);
  io(tag);
  Records::ScenarioTexts(io, info);
  // The header's texts stay in every listed save's record: no longer than a scenario can give them.
  info.FitTextsToFields();
}

void UnpackSettings(StreamReader& io, Settings& conf) {
  // The variables start from the present settings where there is one to keep, and are handed over
  // together after the reading.
  std::uint8_t difficulty = conf.GameDifficulty();
  std::uint8_t current = static_cast<std::uint8_t>(conf.CurrentColor());
  std::uint8_t turn = 0;
  std::uint8_t type = conf.GameType();
  std::uint8_t ignored = 0;
  std::uint8_t preferred = conf.PreferredCountPlayers();
  std::uint16_t debug = conf.Debug();
  std::uint32_t game_options = 0;
  std::uint32_t world_options = conf.WorldOptions();
  std::uint32_t battle_options = conf.BattleOptions();
  io(difficulty, current, turn, type);
  // Older streams have one more byte between the type and the preferred count. It must be
  // consumed, or each later field would be read one byte early.
  if (io.Version() < kPlayersVersion) io(ignored);
  io(preferred, debug, game_options, world_options, battle_options);
  conf.SetGameDifficulty(difficulty);
  conf.SetCurrentColor(Color::GetFromValue(current));
  // The stored turn colour is read for its place in the stream but not applied; a loaded game
  // starts with none.
  conf.SetTurnColor(0);
  conf.SetGameType(type);
  conf.SetPreferredCountPlayers(preferred);
  conf.SetDebug(debug);
  // The running program keeps its own game options.
  conf.SetWorldOptions(world_options);
  conf.SetBattleOptions(battle_options);
}

void UnpackWorld(StreamReader& io, World& map) {
  // A reference into the world: the size takes effect as soon as it is read, and UnpackTiles
  // checks its count against it.
  Size& size = Access::WorldSize(map);
  std::int32_t ultimate = map.GetUltimateArtifactIndex();
  WeekInfo current = map.GetWeekType();
  WeekInfo next = map.GetNextWeekType();
  std::uint8_t win_hero = static_cast<std::uint8_t>(map.GetWinHeroId());
  std::uint8_t loss_hero = static_cast<std::uint8_t>(map.GetLossHeroId());
  std::uint8_t month = map.GetMonth();
  std::uint16_t week = map.GetWeek();
  std::uint16_t day = map.GetDay();
  io(size.w, size.h, ultimate, World::uniq0, current.type);
  if (io.Version() >= kCurrentMonsterVersion) io(current.monster);
  if (io.Version() >= kNextWeekVersion) io(next.type, next.monster);
  io(win_hero, loss_hero, month, week, day);
  // Fills in what the version lacks. Version 2375 has the current monster but no next week, so the
  // next type is drawn at random from ANT to CONDOR with monster 0; version 2370 has neither
  // monster, and both become 0.
  if (io.Version() < kNextWeekVersion) {
    if (io.Version() < kCurrentMonsterVersion) current.monster = 0;
    next.monster = 0;
    next.type = static_cast<std::uint8_t>(Rand::Get(WeekInfo::ANT, WeekInfo::CONDOR));
  }
  map.SetUltimateArtifactIndex(ultimate);
  map.SetConditionHeroes(Heroes::ClampId(win_hero), Heroes::ClampId(loss_hero));
  map.SetDate(day, week, month, current, next);
}

// Older streams have no players block: the players come from the scenario header.
void RebuildPlayers(Players& players, const Maps::FileInfo& info) {
  players.Init(info.kingdom_colors);
  for (const auto& player : players) {
    const std::uint8_t slot = Color::GetIndex(player->color);
    // The slot indexes the race and union arrays of the scenario, so a colour beyond them is
    // passed over.
    if (slot >= Records::kColorSlots) continue;
    player->race = info.races[slot];
    player->friends = info.unions[slot];
  }
}

bool UnpackTiles(StreamReader& io, World& map) {
  std::uint32_t count = 0;
  // When Count gives no list, the state of the reader decides: a failed stream is refused,
  // otherwise the load goes on. The heroes, castles and players below follow the same rule.
  if (!io.Count(count, Records::kTileList)) return io.Good();
  // The count must match the size read with the world: a 36 by 36 map needs 1296 tiles. The test
  // comes before the resize, so a damaged count allocates nothing, and the product is formed in 32
  // unsigned bits.
  if (count == 0 || count != std::uint32_t{map.w()} * map.h()) return false;
  if (map.w() > Records::kLargestMapWidth || map.h() > Records::kLargestMapWidth) return false;
  std::vector<Maps::Tiles>& tiles = map.GetAllTiles();
  tiles.resize(count);
  for (std::uint32_t index = 0; index < count; ++index) {
    // A tile takes its map index from its position in the list.
    Access::TileIndex(tiles[index]) = static_cast<std::int32_t>(index);
    Records::Tile(io, tiles[index]);
  }
  return io.Good();
}

bool UnpackHeroTable(StreamReader& io, World& map) {
  HeroTable& heroes = map.GetHeroTable();
  // Init comes first because the stream fills existing heroes by position and creates none. A
  // shorter list is accepted and leaves the remaining heroes as Init made them; a longer one has
  // no place to go and is refused.
  heroes.Init();
  std::uint32_t count = 0;
  if (!io.Count(count, Records::kHeroList)) return io.Good();
  if (count > heroes.size()) {
    std::cout << "heroes: "
              << "incorrect size: " << count << std::endl;
    return false;
  }
  for (std::uint32_t position = 0; position < count && !io.RunOut(); ++position) {
    Heroes& hero = *heroes.at(position);
    Records::HeroBaseFields(io, hero);
    Records::HeroFields(io, hero);
    if (!io.Good()) return false;
  }
  return true;
}

bool UnpackCastles(StreamReader& io, World& map) {
  CastleList& castles = map.GetCastles();
  castles.Clear();
  std::uint32_t count = 0;
  if (!io.Count(count, Records::kCastleList)) return io.Good();
  for (std::uint32_t i = 0; i < count && !io.RunOut(); ++i) {
    auto castle = std::make_unique<Castle>();
    Records::CastleFields(io, *castle);
    if (!io.Good()) return false;
    // Added only after its record was read without failure, so the list never holds a half-read
    // castle.
    castles.Add(std::move(castle));
  }
  return true;
}

bool UnpackKingdoms(StreamReader& io, World& map) {
  KingdomTable& kingdoms = map.GetKingdoms();
  kingdoms.Init();
  io.Fixed(KingdomTable::kSlots);
  if (!io.Good()) return false;
  // UnpackKingdom makes its own reader on the same packet and goes on where this one stopped; it
  // needs the version passed along for the same field choices.
  for (std::uint32_t slot = 0; slot < KingdomTable::kSlots; ++slot)
    if (!UnpackKingdom(io.Packet(), kingdoms.GetKingdom(static_cast<std::uint8_t>(1u << slot)), io.Version()))
      return false;
  return true;
}

// Keyed by map index; a repeated index keeps the entry read last. Only the low 16 bits of the count
// are entries.
template <typename Map, typename Each>
void UnpackIndexMap(StreamReader& io, Map& entries, ListBound bound, Each&& each) {
  std::uint32_t count = 0;
  io(count);
  if (io.RunOut()) return;
  // A stored count of 0x00010003 therefore means 3 entries.
  count &= 0xFFFF;
  // A count the bound does not allow marks the reader as failed; ReadStream notices at its final
  // check, as this function returns nothing.
  if (!io.Fits(count, bound)) {
    io.Fail();
    return;
  }
  // Cleared only now, so a count that cannot be used leaves the old entries alone.
  entries.clear();
  for (std::uint32_t i = 0; i < count && !io.RunOut(); ++i) {
    std::int32_t index = -1;
    io(index);
    each(entries[index]);
  }
}

// Land without an object next to water is coast; older streams lack the mark.
void FixCoast(World& map) {
  // Starts from each water tile and marks the land around it. Directions are single bits, so each
  // shift gives the next neighbour until CENTER is reached. Land already marked no longer has
  // OBJ_ZERO and is left as it is.
  for (Maps::Tiles& tile : map.GetAllTiles()) {
    if ((tile.GetGround() & Maps::Ground::WATER) == 0) continue;
    for (std::uint16_t direction = Heading::TOP_LEFT; direction < Heading::CENTER; direction <<= 1) {
      // Tiles on the border have neighbours off the map; these must be skipped before an index is
      // computed.
      if (!Maps::isValidDirection(tile.GetIndex(), direction)) continue;
      Maps::Tiles& near = map.GetTiles(Maps::GetDirectionIndex(tile.GetIndex(), direction));
      if ((near.GetGround() & Maps::Ground::WATER) == 0 && near.GetObject() == MP2::OBJ_ZERO)
        near.SetObject(MP2::OBJ_COAST);
    }
  }
}

// Everything after the first two fields; false as soon as the stream cannot be used.
bool ReadStream(StreamReader& io, Settings& conf) {
  std::string build = conf.BuildText();
  std::uint32_t time = 0;
  std::string language = conf.Language();
  std::string file;
  Maps::FileInfo& info = conf.CurrentFileInfo();
  ReadScenarioHeader(io, info, build, time, language, file);
  conf.SetBuildText(build);
  // Must come before SetLanguage, since it compares the stream's language with the one the program
  // is using.
  WarnOfLanguage(language);
  conf.SetLanguage(language);
  info.file = file;
  // Stops a stream that failed in its header before the game settings, the players and the world
  // are overwritten.
  if (!io.Good()) return false;

  std::uint16_t tag = 0;
  // Reading the tag moves past it; its value is not compared, as the fixed order of the sections
  // says what follows.
  io(tag);
  UnpackSettings(io, conf);
  if (io.Version() >= kPlayersVersion) {
    if (!UnpackPlayers(io.Packet(), conf.GetPlayers(), io.Version())) return false;
  } else {
    // Needs the scenario header, already read above, and must precede the kingdoms, which in these
    // versions set the control of the players.
    RebuildPlayers(conf.GetPlayers(), info);
  }

  io(tag);
  UnpackWorld(io, world);
  io(tag);
  if (!UnpackTiles(io, world)) return false;
  io(tag);
  if (!UnpackHeroTable(io, world)) return false;
  io(tag);
  if (!UnpackCastles(io, world)) return false;
  io(tag);
  if (!UnpackKingdoms(io, world)) return false;

  io(tag);
  UnpackIndexMap(io, world.GetSignTexts(), Records::kSignList, [&io](std::string& text) { io(text); });
  io(tag);
  UnpackIndexMap(io, world.GetCapturedObjects(), Records::kCaptureList, [&io](ObjectColor& capture) {
    std::uint8_t object = 0;
    std::uint8_t color = 0;
    io(object, color);
    capture.object = object;
    capture.color = Color::GetFromValue(color);
  });
  io(tag);
  io.List(world.GetRumors(), Records::kRumourList, [&io](std::string& rumor) { io(rumor); });
  io(tag);
  io.List(world.GetDatedEvents(), Records::kDatedEventList,
          [&io](DatedEvent& event) { Records::DatedEventFields(io, event); });
  io(tag);
  io.List(world.GetTileEvents(), Records::kTileEventList,
          [&io](TileEvent& event) { Records::TileEventFields(io, event); });
  io(tag);
  io.List(world.GetRiddles(), Records::kRiddleList, [&io](SphinxRiddle& riddle) { Records::RiddleFields(io, riddle); });
  // The maps and lists after the kingdoms report trouble only through the reader, so this one
  // check covers them all.
  return io.Good();
}
}  // namespace

void UnpackTilesAddons(NetworkPacket& packet, std::vector<Maps::TilesAddon>& addons) {
  // No version is passed in, so the addons are read in the current format.
  StreamReader io(packet, kFormatVersion);
  Records::TilesAddons(io, addons);
}

void UnpackTile(NetworkPacket& packet, Maps::Tiles& tile, std::uint16_t version) {
  StreamReader io(packet, version);
  Records::Tile(io, tile);
}

bool UnpackHeroBase(NetworkPacket& packet, HeroBase& commander) {
  StreamReader io(packet, kFormatVersion);
  Records::HeroBaseFields(io, commander);
  return io.Good();
}

bool UnpackHeroes(NetworkPacket& packet, Heroes& hero, std::uint16_t version) {
  StreamReader io(packet, version);
  // The base fields come first, as PackHeroes writes them.
  Records::HeroBaseFields(io, hero);
  Records::HeroFields(io, hero);
  return io.Good();
}

bool UnpackCastle(NetworkPacket& packet, Castle& castle, std::uint16_t version) {
  StreamReader io(packet, version);
  Records::CastleFields(io, castle);
  return io.Good();
}

bool UnpackKingdom(NetworkPacket& packet, Kingdom& kingdom, std::uint16_t version) {
  StreamReader io(packet, version);
  std::uint8_t color = kingdom.GetColor();
  io(color);
  kingdom.SetColorValue(color);
  // Older streams keep the player's control between the colour and the kingdom's fields. The byte
  // is consumed even when no player has that colour, so that the fields behind it stay in place.
  if (version < kPlayersVersion) {
    std::uint8_t control = 0;
    if (packet.GetU8(control)) {
      Player* player = Players::Get(Color::GetFromValue(color));
      if (player != nullptr) player->SetControl(control);
    }
  }
  Records::KingdomFields(io, kingdom);
  return io.Good();
}

bool UnpackPlayers(NetworkPacket& packet, Players& players, std::uint16_t version) {
  StreamReader io(packet, version);
  std::uint8_t colors = 0;
  // A packet that ends here is not refused at once; in a full load ReadBIN refuses it, because no
  // end tag can follow.
  if (!packet.GetU8(colors)) return true;
  // The players are created from the set of colours first; the records below only fill in players
  // that exist.
  players.Init(colors);
  std::uint32_t count = 0;
  if (!io.Count(count, Records::kPlayerList)) return io.Good();
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint8_t color = 0;
    if (!packet.GetU8(color)) return true;
    // A zero is the whole record of a colour without a player, so no fields follow it.
    if (color == 0) continue;
    const auto found = std::find_if(players.begin(), players.end(),
                                    [color](const auto& player) { return player && player->color == color; });
    // A colour that names no player of the set refuses the stream.
    if (found == players.end()) return false;
    Player& player = **found;
    io(player.id, player.control, player.race, player.friends, player.name);
  }
  return io.Good();
}

namespace {
bool ReadBIN(NetworkPacket& packet) {
  // The present game is gone from here on, even if the very first tag turns out wrong.
  world.Clear();
  std::uint16_t tag = 0;
  if (!packet.GetU16(tag) || tag != kTagHeader) return false;
  std::uint16_t version = 0;
  // A stream that ends at its first tag is no saved game at all: no message for it.
  if (!packet.GetU16(version)) return false;
  if (!isAcceptedVersion(version)) {
    ShowVersionError(version);
    return false;
  }

  StreamReader io(packet, version);
  if (!ReadStream(io, Settings::Get())) return false;
  std::uint16_t end = 0;
  // The tag is found only if the sections before it consumed exactly the bytes that were written
  // for them.
  if (!packet.GetU16(end) || end != kTagEnd) return false;

  KingdomTable& kingdoms = world.GetKingdoms();
  // Kingdoms are linked to castles and heroes once all three tables are complete.
  kingdoms.AssignCastles(world.GetCastles());
  kingdoms.AssignHeroes(world.GetHeroTable());
  // Drawn from the loaded map around the ultimate artifact, so it has to wait for the tiles.
  Game::DrawPuzzlePicture(world.GetUltimateArtifactIndex(), world.GetPuzzleSurface());
  if (version < kFormatVersion) FixCoast(world);
  return true;
}
}  // namespace

bool LoadBIN(NetworkPacket& packet) {
  if (ReadBIN(packet)) return true;
  // Nothing of a refused stream stays, and no map size without its tiles.
  world.Clear();
  Access::WorldSize(world) = Size();
  return false;
}

bool ReadHeader(const std::string& path, Maps::FileInfo& info) {
  NetworkPacket packet;
  if (!LoadFileHead(packet, path)) return false;
  // The record keeps the path of the save itself; the map name stored in the header lands in a
  // local string and is dropped.
  info.file = path;
  std::uint16_t tag = 0;
  if (!packet.GetU16(tag) || tag != kTagHeader) return false;
  std::uint16_t version = 0;
  packet.GetU16(version);
  StreamReader io(packet, version);
  std::string build;
  std::string language;
  std::string file;
  // The time of saving goes directly into the record, while build and language are read only to
  // get past them. Neither the world nor the settings change, so a list can call this during a
  // game.
  ReadScenarioHeader(io, info, build, info.localtime, language, file);
  return true;
}
}  // namespace Game::IO
