// The high-score table file; an accepted table is drawn.

#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "game/high_scores.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::OpenSampleGame();
  HighScoreTable table;
  if (table.Load(Fuzz::WriteInput(data, size, "fuzz.hgs").c_str())) table.Redraw(0, 0);
  return 0;
}
