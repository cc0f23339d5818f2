#pragma once

#include <cstdint>
#include <filesystem>

// The game's process-wide state kept apart between tests. While one lives, pictures are made at 32 bits and
// the test starts from the default settings, with no input queued and no text recorded; at its end no focus
// points into the world, the world is empty, the cursor hidden, the settings and the input back to their
// defaults and the picture depth as it was.
class CleanGameState {
 public:
  CleanGameState();
  ~CleanGameState();
  CleanGameState(const CleanGameState&) = delete;
  CleanGameState& operator=(const CleanGameState&) = delete;

 private:
  std::uint8_t previous_depth_;
};

// The default settings over a program directory and its archives read into a fresh cache, as the program
// opens them; false when no archive could be read.
bool OpenProgramDir(const std::filesystem::path& dir);
