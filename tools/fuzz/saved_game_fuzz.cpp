// A saved game past its compression: the stream the reader takes apart; an accepted game goes on in the
// game's own day loop, from the turn it was saved in, as a loaded game does.

#include <cstddef>
#include <cstdint>

#include "config/game_type.h"
#include "config/settings.h"
#include "engine/network_packet.h"
#include "fuzz_support.h"
#include "game/saved_game.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::OpenSampleGame();
  NetworkPacket packet;
  for (std::size_t i = 0; i < size; ++i) packet.PutU8(data[i]);
  if (Game::IO::LoadBIN(packet)) {
    Settings& conf = Settings::Get();
    conf.SetGameType(conf.GameType() | Game::TYPE_LOADFILE);
    Fuzz::PlayDays(Fuzz::kDaysPlayed);
  }
  world.Clear();
  return 0;
}
