/*
 * Plays real shell commands through Music and judges by the files they write whether a player was
 * started, repeated, replaced or stopped. A player is a shell that leads its own process group; it
 * writes its id with echo $$, and the test later looks for survivors of that group. As the player
 * works beside the test, results are polled with WaitFor(), while short sleeps give unwanted
 * output time to appear. The last test reads process states from stat files.
 */
#include "engine/music.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "scratch/scratch_folder.h"

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The player runs on its own thread in real time, so the tests wait on the real clock.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 5000ms) {
  // The steady clock isn't moved by changes of the system time. The limit matters just for a
  // failing test, as a condition that holds ends the wait at once.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// A file that doesn't exist yet reads as empty text, so a test can poll before the player has
// created it.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Counts line ends, not started lines: once a process id counts as one line, it is complete and
// can be parsed.
size_t Lines(const fs::path& path) {
  const std::string text = ReadText(path);
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Signal 0 sends nothing and just checks that the target exists; a negative id means the whole
// group. An error other than ESRCH, such as a missing permission, still means that the group is
// there.
bool GroupExists(pid_t group) { return ::kill(-group, 0) == 0 || errno != ESRCH; }

class MusicTest : public testing::Test {
 protected:
  // Runs before the members are destroyed, so the player is stopped before its scratch folder goes
  // away.
  void TearDown() override { Music::Reset(); }
  std::string Path(const char* name) const { return Music::QuoteForShell((scratch_.Path() / name).string()); }

  const Scratch::Folder scratch_{"tarvex-music-"};
};
}  // namespace

TEST_F(MusicTest, TrackChangeEndsThePlayerAndItsProcessGroup) {
  EXPECT_FALSE(Music::isPlaying());
  Music::Reset();
  // The shell writes its process id, which is also its group, then becomes a long player.
  const std::string first = "echo $$ > " + Path("first") + "; exec sleep 30";
  Music::Play(first.c_str(), false);
  EXPECT_TRUE(Music::isPlaying());
  ASSERT_TRUE(WaitFor([&] { return Lines(scratch_.Path() / "first") == 1; }));
  const pid_t group = std::stoi(ReadText(scratch_.Path() / "first"));
  EXPECT_EQ(::getpgid(group), group);
  EXPECT_TRUE(GroupExists(group));

  const auto started = std::chrono::steady_clock::now();
  const std::string second = "echo second > " + Path("second");
  Music::Play(second.c_str(), false);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
  // Checked without waiting: by the time Play() returns, the old group must be gone, long before
  // its 30 seconds are over.
  EXPECT_FALSE(GroupExists(group));
  EXPECT_TRUE(WaitFor([&] { return ReadText(scratch_.Path() / "second") == "second\n"; }));

  Music::Reset();
  EXPECT_FALSE(Music::isPlaying());
}

TEST_F(MusicTest, ResetStopsAPlayerThatIgnoresThePoliteSignal) {
  // The trap is set before the id is written, so a complete file proves that it is active. Child
  // processes inherit an ignored signal, so the sleeps survive it too.
  const std::string stubborn = "trap '' TERM; echo $$ > " + Path("pid") + "; while :; do sleep 1; done";
  Music::Play(stubborn.c_str(), true);
  ASSERT_TRUE(WaitFor([&] { return Lines(scratch_.Path() / "pid") == 1; }));
  const pid_t group = std::stoi(ReadText(scratch_.Path() / "pid"));
  Music::Reset();
  EXPECT_FALSE(Music::isPlaying());
  EXPECT_TRUE(WaitFor([&] { return !GroupExists(group); }));
}

TEST_F(MusicTest, FinishedSingleRunStillCountsAsPlaying) {
  const std::string a = "echo a >> " + Path("a");
  Music::Play(a.c_str(), false);
  ASSERT_TRUE(WaitFor([&] { return Lines(scratch_.Path() / "a") == 1; }));
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(Music::isPlaying());
  Music::Play(a.c_str(), false);
  std::this_thread::sleep_for(100ms);
  // The same command again is no new track: it isn't run a second time, although its process has
  // ended.
  EXPECT_EQ(Lines(scratch_.Path() / "a"), 1u);

  const std::string b = "echo b >> " + Path("b");
  Music::Play(b.c_str(), false);
  EXPECT_TRUE(WaitFor([&] { return Lines(scratch_.Path() / "b") == 1; }));
}

TEST_F(MusicTest, LoopRepeatsUntilReset) {
  const std::string a = "echo a >> " + Path("loop");
  Music::Play(a.c_str(), true);
  ASSERT_TRUE(WaitFor([&] { return Lines(scratch_.Path() / "loop") >= 3; }));
  // The same command without the loop leaves the running one as it is.
  Music::Play(a.c_str(), false);
  const size_t seen = Lines(scratch_.Path() / "loop");
  EXPECT_TRUE(WaitFor([&] { return Lines(scratch_.Path() / "loop") > seen; }));

  Music::Reset();
  // Counted right after Reset(), so a run started later would show as an extra line.
  const size_t stopped = Lines(scratch_.Path() / "loop");
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(Lines(scratch_.Path() / "loop"), stopped);
}

TEST_F(MusicTest, QuotedPathReachesThePlayerAsOneWord) {
  // A single quote can't stand inside single quotes, so it becomes '\'': close, an escaped quote,
  // open again.
  EXPECT_EQ(Music::QuoteForShell("it's"), "'it'\\''s'");
  const std::string name = "a b'c\"$(touch pwned)`x`;&|*";
  const std::string command = "printf %s " + Music::QuoteForShell(name) + " > " + Path("out");
  Music::Play(command.c_str(), false);
  ASSERT_TRUE(WaitFor([&] { return ReadText(scratch_.Path() / "out") == name; }));
  // An unquoted $(touch pwned) would have created this file in the working directory.
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST(MusicThread, RefusesANullRecord) { EXPECT_EQ(callbackPlayMusic(nullptr), -1); }

TEST_F(MusicTest, ResetStopsWhatTheShellLeavesBehind) {
  // The shell dies of the polite signal at once; the player it waits for obeys it too, or ignores it.
  const struct {
    const char* player;
    bool within_grace;
  } cases[] = {
      {"sh -c 'sleep 30'", true},
      {"sh -c \"trap '' TERM; sleep 30\"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.player);
    // Otherwise the file of the case before would satisfy the wait with an old process id.
    fs::remove(scratch_.Path() / "pid");
    // The final true keeps the shell from replacing itself with the player, so it stays the parent
    // that waits.
    const std::string command = "echo $$ > " + Path("pid") + "; " + c.player + "; true";
    Music::Play(command.c_str(), false);
    ASSERT_TRUE(WaitFor([&] { return Lines(scratch_.Path() / "pid") == 1; }));
    const pid_t group = std::stoi(ReadText(scratch_.Path() / "pid"));
    // Gives the inner shell time to set its trap; a signal sent earlier would end it at once and
    // spoil the second case.
    std::this_thread::sleep_for(100ms);
    const auto started = std::chrono::steady_clock::now();
    Music::Reset();
    // A player that obeys the signal ends well below 900 ms; one that ignores it uses up the grace
    // period first.
    EXPECT_EQ(std::chrono::steady_clock::now() - started < 900ms, c.within_grace);
    EXPECT_TRUE(WaitFor([&] { return !GroupExists(group); }));
  }
}

TEST(ProcessState, IsReadFromTheStatFileAndIsNothingWhenTheReadFails) {
  const std::optional<Music::ProcessState> self = Music::ReadProcessState("/proc/self/stat");
  ASSERT_TRUE(self.has_value());
  // A process that reads its own state is running at that moment, hence R.
  EXPECT_EQ(self->state, 'R');
  EXPECT_EQ(self->group, long(::getpgrp()));
  EXPECT_FALSE(Music::ReadProcessState((fs::temp_directory_path() / "tarvex-no-such-process/stat").string()));
  // A directory opens but cannot be read, as the file of a process that ended after the open: no throw.
  EXPECT_FALSE(Music::ReadProcessState(fs::temp_directory_path().string()));
}
