// The screen that the drawing benchmarks draw on: SDL's video on the dummy driver and the archive of the
// data directory named by TARVEX_BENCH_DATA (write one with `tarvex-sample-data DIR`).
#pragma once

#include <cstdint>

namespace BenchScreen {
// False when TARVEX_BENCH_DATA names no readable data directory or the video mode cannot be set.
bool Prepare(std::uint16_t w, std::uint16_t h);

// Runs the game with or without its screen for as long as it lives, and puts the setting back however the
// benchmark ends: the benchmarks share one process, in any order.
class GuiScope {
 public:
  explicit GuiScope(bool on_screen);
  ~GuiScope();
  GuiScope(const GuiScope&) = delete;
  GuiScope& operator=(const GuiScope&) = delete;

 private:
  bool no_gui_before_;
};
}  // namespace BenchScreen
