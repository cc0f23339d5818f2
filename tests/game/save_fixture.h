#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "actors/heroes.h"
#include "config/settings.h"
#include "engine/network_packet.h"
#include "game/saved_game.h"
#include "rules/color.h"
#include "rules/monster.h"
#include "support/scenario_builder.h"
#include "world/file_info.h"
#include "world/world.h"
#include "world/world_test_support.h"

// A small running game: Blue (human) and Red (computer), a castle and a hero each, texts and events.
inline Scenario SaveTestMap() {
  Scenario map(36);
  map.Castle(Color::BLUE, {5, 5})
      .Castle(Color::RED, {25, 25}, 3)
      .Hero(Color::BLUE, 0, {8, 8})
      .Hero(Color::RED, 3, {20, 20})
      .Monster(Monster::OGRE, 10, {9, 5})
      .Water({30, 2})
      .Sign({3, 3}, "Beware")
      .Rumor("A dragon sleeps in the north")
      .Event({7, 7}, Color::BLUE | Color::RED, "You find a chest")
      .DatedEvent(Color::BLUE, 3, 7, "Harvest")
      .Riddle({12, 12}, {"Candle"}, "What burns?")
      .Ultimate({15, 15});
  map.Image().uniq = 5000;
  return map;
}

class SavedGameWorld {
 public:
  SavedGameWorld() : loaded_(SaveTestMap()) {
    Maps::FileInfo& info = Settings::Get().CurrentFileInfo();
    info.file = loaded_.File();
    info.size_w = info.size_h = 36;
    info.name = "Isle";
    info.description = "Two lords";
    info.kingdom_colors = Color::BLUE | Color::RED;
    info.races = {1, 0, 8, 0, 0, 0};
    info.unions = {Color::BLUE, Color::GREEN, Color::RED, Color::YELLOW, Color::ORANGE, Color::PURPLE};
    Settings::Get().SetGameType(1);
    // Between turns, as a load leaves it; an earlier test may have left a turn running.
    Settings::Get().SetTurnColor(0);
  }

 private:
  LoadedWorld loaded_;
};

inline std::vector<std::uint8_t> PacketBytes(const NetworkPacket& packet) {
  return std::vector<std::uint8_t>(packet.Data(), packet.Data() + packet.Size());
}

inline NetworkPacket Packet(const std::vector<std::uint8_t>& bytes) {
  NetworkPacket packet;
  for (const std::uint8_t byte : bytes) packet.PutU8(byte);
  return packet;
}

inline std::vector<std::uint8_t> SavedStream() {
  NetworkPacket packet;
  Game::IO::SaveBIN(packet);
  return PacketBytes(packet);
}

// The header's save time is the one field that changes between two saves.
constexpr std::size_t kTimeOffset = 7;
inline std::vector<std::uint8_t> WithoutTime(std::vector<std::uint8_t> bytes) {
  for (std::size_t i = kTimeOffset; i < kTimeOffset + 4 && i < bytes.size(); ++i) bytes[i] = 0;
  return bytes;
}
