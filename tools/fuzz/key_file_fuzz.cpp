// The hot-key file tarvex.key.

#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "game/hot_keys.h"

// Each input is loaded over freshly set defaults, through a file in the scratch folder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Game::HotKeysDefaults();
  Game::HotKeysLoad(Fuzz::WriteInput(data, size, "tarvex.key"));
  return 0;
}
