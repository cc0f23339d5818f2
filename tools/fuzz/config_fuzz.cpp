// The configuration file tarvex.cfg.

#include <cstddef>
#include <cstdint>

#include "config/settings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built anew for each input, so no member keeps what an earlier file set.
  Settings settings;
  settings.Read(Fuzz::WriteInput(data, size, "tarvex.cfg"));
  return 0;
}
