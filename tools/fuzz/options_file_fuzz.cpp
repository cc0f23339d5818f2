// The options file tarvex.bin, read from the program directory.

#include <cstddef>
#include <cstdint>

#include "config/settings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::WriteInput(data, size, "tarvex.bin");
  Settings settings;
  settings.SetLocalPrefix(Fuzz::ScratchDir().c_str());
  settings.LoadOptions();
  return 0;
}
