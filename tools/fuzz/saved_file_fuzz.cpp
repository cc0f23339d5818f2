// A saved-game file as it lies in the save folder, compressed or not: the header that the save list shows,
// then the whole game as a load reads it.

#include <cstddef>
#include <cstdint>

#include "engine/network_packet.h"
#include "fuzz_support.h"
#include "game/saved_game.h"
#include "game/saved_game_header.h"
#include "world/file_info.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::OpenSampleGame();
  const std::string path = Fuzz::WriteInput(data, size, "fuzz.sav");
  Maps::FileInfo info;
  Game::IO::ReadHeader(path, info);
  NetworkPacket packet;
  if (Game::IO::LoadFile(packet, path)) Game::IO::LoadBIN(packet);
  world.Clear();
  return 0;
}
