#include "engine/file_write.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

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
