#include "engine/file_write.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "support/program_dir.h"

namespace {
// Every name in the directory, so that a test sees a temporary left behind.
std::vector<std::string> Names(const TempProgramDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// In a child process: a file size limit makes the write itself fail, as a full disk would.
// Exits with 0 when the write answered false.
[[noreturn]] void WriteUnderSizeLimit(const std::string& path) {
  ::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{16, 16};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  const bool written = File::Write(path, std::string_view(std::string(4096, 'n')));
  std::_Exit(written ? 1 : 0);
}

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) std::_Exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}
}  // namespace

TEST(FileWrite, CreatesAndReplacesAFile) {
  TempProgramDir dir;
  const std::string path = (dir.Path() / "scores").string();
  ASSERT_TRUE(File::Write(path, std::string_view("first")));
  EXPECT_EQ(dir.Read("scores"), "first");
  const std::vector<uint8_t> bytes = {0, 1, 2};
  ASSERT_TRUE(File::Write(path, bytes));
  EXPECT_EQ(dir.Read("scores"), std::string("\0\1\2", 3));
  ASSERT_TRUE(File::Write(path, std::string_view()));
  EXPECT_EQ(dir.Read("scores"), "");
  EXPECT_EQ(Names(dir), std::vector<std::string>{"scores"});
}

TEST(FileWrite, FailsWhenTheParentIsAFile) {
  TempProgramDir dir;
  const std::string parent = dir.Write("plain", "keep").string();
  EXPECT_FALSE(File::Write(parent + "/child", std::string_view("x")));
  EXPECT_EQ(dir.Read("plain"), "keep");
  EXPECT_EQ(Names(dir), std::vector<std::string>{"plain"});
}

TEST(FileWrite, FailedRenameLeavesTheTargetAndNoTemporary) {
  TempProgramDir dir;
  std::filesystem::create_directories(dir.Path() / "target/inside");
  EXPECT_FALSE(File::Write((dir.Path() / "target").string(), std::string_view("x")));
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "target/inside"));
  EXPECT_EQ(Names(dir), std::vector<std::string>{"target"});
}

TEST(FileWrite, FailedWriteKeepsTheOldFile) {
  TempProgramDir dir;
  const std::string path = dir.Write("save", "old contents").string();
  EXPECT_EXIT(WriteUnderSizeLimit(path), testing::ExitedWithCode(0), "");
  EXPECT_EQ(dir.Read("save"), "old contents");
  EXPECT_EQ(Names(dir), std::vector<std::string>{"save"});
}

TEST(FileWrite, EmptyPathFails) { EXPECT_FALSE(File::Write("", std::string_view("x"))); }

TEST(FileWrite, OnlyTheWritersOwnNamesAreTemporaries) {
  struct Case {
    const char* path;
    bool temporary;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {"/s/game.sav.tmp4242-0",  true},
      {"game.sav.tmp.tmp1-12",   true},
      {"/s/game.sav",            false},
      {"/s/game.sav.tmp",        false},
      {"/s/game.sav.tmp42",      false},
      {"/s/game.sav.tmp42-",     false},
      {"/s/game.sav.tmp-1",      false},
      {"/s/game.tmp1-2.sav",     false},
      {"/s/game.sav.tmp1-2.bak", false},
  };
  // clang-format on
  for (const Case& c : kCases) EXPECT_EQ(File::isTemporary(c.path), c.temporary) << c.path;
}

TEST(FileWrite, RemovesTheTemporariesOfKilledWritesAndNothingElse) {
  TempProgramDir dir;
  const std::string ended = std::to_string(EndedProcess());
  const std::string own = std::to_string(::getpid());
  const std::string running = std::to_string(::getppid());
  // Left by killed writes, of any target in the directory, also by an earlier run that had this process's id.
  for (const std::string& stale :
       {"game.sav.tmp" + ended + "-0", "tarvex.bin.tmp" + ended + "-7", "old.sav.tmp" + own + "-99999"})
    dir.Write(stale, "half");
  // The player's own files, and a write that may still be going on in another process.
  const std::vector<std::string> kept = {"game.tmp" + ended + "-2.sav", "game.sav.tmp" + ended + "-2.bak",
                                         "game.sav.tmp", "notes.tmp" + ended, "game.sav.tmp" + running + "-0"};
  for (const std::string& name : kept) dir.Write(name, "mine");
  std::filesystem::create_directory(dir.Path() / ("folder.tmp" + ended + "-1"));

  ASSERT_TRUE(File::Write((dir.Path() / "scores").string(), std::string_view("new")));
  std::vector<std::string> expected = kept;
  expected.push_back("folder.tmp" + ended + "-1");
  expected.push_back("scores");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(dir), expected);
  for (const std::string& name : kept) EXPECT_EQ(dir.Read(name), "mine") << name;
}

TEST(FileWrite, ANameAsLongAsTheFileSystemAllowsIsWritten) {
  TempProgramDir dir;
  for (const size_t length : {243u, 251u, 255u}) {
    SCOPED_TRACE(length);
    const std::string name(length, 'n');
    ASSERT_TRUE(File::Write((dir.Path() / name).string(), std::string_view("long")));
    EXPECT_EQ(dir.Read(name), "long");
    EXPECT_EQ(Names(dir), std::vector<std::string>{name});
    std::filesystem::remove(dir.Path() / name);
  }
  EXPECT_FALSE(File::Write((dir.Path() / std::string(256, 'n')).string(), std::string_view("x")));
  EXPECT_TRUE(Names(dir).empty());
}
