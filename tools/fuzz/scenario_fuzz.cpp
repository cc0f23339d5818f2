// A scenario file: its header for the chooser, then the whole map; an accepted map is drawn and played.

#include <cstddef>
#include <cstdint>

#include "config/settings.h"
#include "engine/error.h"
#include "fuzz_support.h"
#include "rules/players.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::OpenSampleGame();
  const std::string path = Fuzz::WriteInput(data, size, "fuzz.mp2");
  Settings& conf = Settings::Get();
  if (!conf.LoadFileMaps(path)) return 0;
  conf.GetPlayers().Init(conf.CurrentFileInfo());
  conf.GetPlayers().SetStartGame();
  try {
    world.LoadScenario(path);
  } catch (const Error::Exception&) {
    world.Clear();
    return 0;
  }
  Fuzz::DrawAndPlayADay();
  world.Clear();
  return 0;
}
