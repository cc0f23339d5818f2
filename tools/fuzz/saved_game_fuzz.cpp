// A saved game past its compression: the stream the reader takes apart; an accepted game is drawn and played.

#include <cstddef>
#include <cstdint>

#include "engine/network_packet.h"
#include "fuzz_support.h"
#include "game/saved_game.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::OpenSampleGame();
  NetworkPacket packet;
  for (std::size_t i = 0; i < size; ++i) packet.PutU8(data[i]);
  if (Game::IO::LoadBIN(packet)) Fuzz::DrawAndPlayADay();
  world.Clear();
  return 0;
}
