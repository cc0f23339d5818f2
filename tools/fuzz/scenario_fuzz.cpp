// A scenario file: its header for the chooser, then the whole map; an accepted map is played in the game's
// own day loop.

#include <cstddef>
#include <cstdint>

#include "config/game_type.h"
#include "config/settings.h"
#include "engine/error.h"
#include "fuzz_support.h"
#include "rules/players.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::OpenSampleGame();
  const std::string path = Fuzz::WriteInput(data, size, "fuzz.mp2");
  Settings& conf = Settings::Get();
  conf.SetGameType(Game::TYPE_STANDARD);
  if (!conf.LoadFileMaps(path)) return 0;
  conf.GetPlayers().Init(conf.CurrentFileInfo());
  conf.GetPlayers().SetStartGame();
  try {
    world.LoadScenario(path);
  } catch (const Error::Exception&) {
    world.Clear();
    return 0;
  }
  Fuzz::PlayDays(Fuzz::kDaysPlayed);
  world.Clear();
  return 0;
}
