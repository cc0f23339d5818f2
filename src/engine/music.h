#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Music is played by an external command on one background thread. The command runs in a shell
// of its own process group, so that stopping the music ends the player and everything it started.
namespace Music {
struct info_t {
  std::string command;
  bool loop = false;
};

// Runs the command once, or again and again; the same command while one runs changes nothing.
void Play(const char* command, bool loop);
// True from a start until Reset or the next command, also after a single run has ended.
bool isPlaying();
// Stops the player and waits for its thread.
void Reset();
// The external player keeps its own volume.
int Volume(int16_t volume);

// A process's state letter and process group, from its /proc/<pid>/stat file; nothing when the file
// cannot be read, as when the process ended between the open and the read.
struct ProcessState {
  char state = 0;
  long group = 0;
};
std::optional<ProcessState> ReadProcessState(const std::string& stat_path);

// The text as one word for the shell: in single quotes, each quote inside written as '\''.
std::string QuoteForShell(std::string_view text);
}  // namespace Music

// The music thread's body: record points at the Music::info_t it plays.
int callbackPlayMusic(void* record);
