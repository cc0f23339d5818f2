/*
 * Writes the running game into a packet as one stream of tagged sections. SaveBIN sets their
 * order, from the header through settings, world, tiles, heroes, castles and kingdoms to the lists
 * of signs, events and riddles, and closes with an end tag. The stream holds no table of
 * positions, so the loader depends on this exact order and on the width of each field. The layouts
 * of the larger records come from the Records functions, which the loader uses as well. The small
 * Pack functions each put a single object into a packet through a writer of their own.
 */
#include <algorithm>
#include <ctime>
#include <utility>

#include "actors/castle.h"
#include "actors/hero_table.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "engine/network_packet.h"
#include "engine/system.h"
#include "game/saved_game.h"
#include "game/saved_game_records.h"
#include "game/saved_game_tags.h"
#include "rules/players.h"
#include "world/events.h"
#include "world/file_info.h"
#include "world/tiles.h"
#include "world/world.h"

namespace Game::IO {
namespace {
// Room for a whole stream before anything is written; wider maps get more.
constexpr std::uint16_t kSmallMapWidth = 72;
constexpr std::uint32_t kSmallMapReserve = 204800;
constexpr std::uint32_t kLargeMapReserve = 614400;

// UnpackSettings reads these fields in the same order; the casts fix the colours at one byte each,
// so changing one changes the format.
void PackSettings(StreamWriter& io, const Settings& conf) {
  io(std::uint8_t{conf.GameDifficulty()}, static_cast<std::uint8_t>(conf.CurrentColor()),
     static_cast<std::uint8_t>(conf.TurnColor()), conf.GameType(), conf.PreferredCountPlayers(), conf.Debug(),
     conf.GameOptions(), conf.WorldOptions(), conf.BattleOptions());
}

void PackWorld(StreamWriter& io, const World& map) {
  // Both weeks are stored as a type and a monster, because the coming week is already settled when
  // the game is saved.
  const WeekInfo& current = map.GetWeekType();
  const WeekInfo& next = map.GetNextWeekType();
  io(map.w(), map.h(), map.GetUltimateArtifactIndex(), World::uniq0, current.type, current.monster, next.type,
     next.monster, static_cast<std::uint8_t>(map.GetWinHeroId()), static_cast<std::uint8_t>(map.GetLossHeroId()),
     map.GetMonth(), map.GetWeek(), map.GetDay());
}
}  // namespace

void PackTilesAddons(NetworkPacket& packet, const std::vector<Maps::TilesAddon>& addons) {
  StreamWriter io(packet);
  Records::TilesAddons(io, addons);
}

void PackTile(NetworkPacket& packet, const Maps::Tiles& tile) {
  StreamWriter io(packet);
  Records::Tile(io, tile);
}

void PackHeroBase(NetworkPacket& packet, const HeroBase& commander) {
  StreamWriter io(packet);
  Records::HeroBaseFields(io, commander);
}

void PackHeroes(NetworkPacket& packet, const Heroes& hero) {
  StreamWriter io(packet);
  // The base fields must come first, since UnpackHeroes reads the two groups in this order.
  Records::HeroBaseFields(io, hero);
  Records::HeroFields(io, hero);
}

void PackCastle(NetworkPacket& packet, const Castle& castle) {
  StreamWriter io(packet);
  Records::CastleFields(io, castle);
}

void PackKingdom(NetworkPacket& packet, const Kingdom& kingdom) {
  StreamWriter io(packet);
  // The colour precedes the other fields because UnpackKingdom needs it before it reads them.
  io(kingdom.GetColor());
  Records::KingdomFields(io, kingdom);
}

// Writes the set of colours, their number, and one record for each colour. The number counts
// colours, not players found, so a colour without a player still needs its place.
void PackPlayers(NetworkPacket& packet, const Players& players) {
  const std::uint8_t colors = players.GetColors(255, false);
  packet.PutU8(colors);
  const Colors each(colors);
  packet.PutU32(static_cast<std::uint32_t>(each.size()));
  for (const Color::color_t color : each) {
    const auto found = std::find_if(players.begin(), players.end(),
                                    [color](const auto& player) { return player && player->color == color; });
    const Player* player = found != players.end() ? found->get() : nullptr;
    if (player == nullptr) {
      // A single zero byte stands for the missing player, and UnpackPlayers goes on to the next
      // record when it meets one.
      packet.PutU8(0);
      continue;
    }
    packet.PutU8(player->color);
    packet.PutU32(player->id);
    packet.PutU8(player->control);
    packet.PutU8(player->race);
    packet.PutU8(player->friends);
    packet.PutString(player->name);
  }
}

bool SaveBIN(NetworkPacket& packet) {
  const Settings& conf = Settings::Get();
  const Maps::FileInfo& info = conf.CurrentFileInfo();
  // Chosen by width: a map 72 wide reserves 204800 bytes, one 73 wide 614400.
  packet.Reserve(world.w() > kSmallMapWidth ? kLargeMapReserve : kSmallMapReserve);
  StreamWriter io(packet);

  // The tag and the version lead the stream because the loader checks both before it interprets
  // anything else.
  io(kTagHeader, kFormatVersion, conf.MajorVersion(), conf.MinorVersion(), conf.BuildText(),
     static_cast<std::uint32_t>(std::time(nullptr)), conf.Language());

  // Only the name without its directories is stored, so the save does not depend on where the map
  // lay.
  std::string file = System::GetBasename(info.file);
  io(kTagMapInfo);
  Records::MapInfo(io, info, file);
  io(kTagScenarioTexts);
  Records::ScenarioTexts(io, info);

  io(kTagSettings);
  PackSettings(io, conf);
  // Written past io, straight into the same packet. The order of the calls alone places the block
  // after the settings.
  PackPlayers(packet, conf.GetPlayers());

  io(kTagWorld);
  PackWorld(io, world);

  io(kTagTiles);
  io.List(world.GetAllTiles(), Records::kTileList, [&io](const Maps::Tiles& tile) { Records::Tile(io, tile); });

  const HeroTable& heroes = world.GetHeroTable();
  io(kTagHeroes);
  io.List(heroes, Records::kHeroList, [&io](const auto& hero) {
    Records::HeroBaseFields(io, std::as_const(*hero));
    Records::HeroFields(io, std::as_const(*hero));
  });

  io(kTagCastles);
  io.List(world.GetCastles(), Records::kCastleList,
          [&io](const auto& castle) { Records::CastleFields(io, std::as_const(*castle)); });

  KingdomTable& kingdoms = world.GetKingdoms();
  io(kTagKingdoms);
  io.Fixed(KingdomTable::kSlots);
  // Every slot is written, playing or not, as the loader expects exactly kSlots kingdoms. The slot
  // gives the colour bit: slot 0 is 0x01, slot 2 is 0x04.
  for (std::uint32_t slot = 0; slot < KingdomTable::kSlots; ++slot)
    PackKingdom(packet, std::as_const(kingdoms.GetKingdom(static_cast<std::uint8_t>(1u << slot))));

  io(kTagSigns);
  io.List(world.GetSignTexts(), Records::kSignList, [&io](const auto& sign) { io(sign.first, sign.second); });
  io(kTagCapturedObjects);
  io.List(world.GetCapturedObjects(), Records::kCaptureList, [&io](const auto& capture) {
    io(capture.first, static_cast<std::uint8_t>(capture.second.object),
       static_cast<std::uint8_t>(capture.second.color));
  });
  io(kTagRumors);
  io.List(world.GetRumors(), Records::kRumourList, [&io](const std::string& rumor) { io(rumor); });
  io(kTagDatedEvents);
  io.List(world.GetDatedEvents(), Records::kDatedEventList,
          [&io](const DatedEvent& event) { Records::DatedEventFields(io, event); });
  io(kTagTileEvents);
  io.List(world.GetTileEvents(), Records::kTileEventList,
          [&io](const TileEvent& event) { Records::TileEventFields(io, event); });
  io(kTagRiddles);
  io.List(world.GetRiddles(), Records::kRiddleList,
          [&io](const SphinxRiddle& riddle) { Records::RiddleFields(io, riddle); });

  // The loader refuses a stream without this tag after the last list, which catches one that was
  // cut short.
  io(kTagEnd);
  return true;
}
}  // namespace Game::IO
