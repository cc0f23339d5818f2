#pragma once

// One game of computer kingdoms, played without a screen day by day, the world checked after every turn. At the start
// of every week the game is saved, loaded and saved again, and that day is played both from the running game and
// from the save.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Soak {
// What picks a game: the scenario file under maps/, the seed of its random numbers, the difficulty and whether the
// options that change play are drawn from the seed (else all are off).
struct GameSetup {
  std::string scenario;
  unsigned seed = 0;
  std::uint8_t difficulty = 0;
  bool random_options = false;
};

struct GameReport {
  GameSetup setup;
  // The names of the options switched on.
  std::vector<std::string> options;
  int days = 0;
  // The colour that met a victory condition; 0 for none.
  std::uint8_t winner = 0;
  int turns_checked = 0;
  int saves_checked = 0;
  // Of the game's stream as it ended, without the save time; 0 when it did not get there.
  std::uint32_t checksum = 0;
  // Where the game failed and what was found; empty when every check passed.
  std::string failed_at;
  std::vector<std::string> findings;

  bool passed() const { return findings.empty(); }
};

// Plays a scenario of the program folder from its first day to its end or to max_days. Streams of a failed save
// round trip are written to scratch for a closer look.
GameReport PlayGame(const std::filesystem::path& program_dir, const GameSetup& setup, int max_days,
                    const std::filesystem::path& scratch);
}  // namespace Soak
