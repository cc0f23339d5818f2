#include "engine/file_write.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "support/program_dir.h"
#include "support/swapped_name.h"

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

// In a child process: the same limit, with the signal it raises left to end the process in the write.
[[noreturn]] void KilledWhileWriting(const std::string& path) {
  const rlimit no_core{0, 0};
  ::setrlimit(RLIMIT_CORE, &no_core);
  const rlimit limit{16, 16};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  File::Write(path, std::string_view(std::string(4096, 'n')));
  std::_Exit(0);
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

TEST(FileWrite, OnlyTheTemporariesOfTheGamesOwnFilesAreTemporaries) {
  struct Case {
    std::string path;
    bool temporary;
  };
  // A saved game is any file whose name holds ".sav", as the list of saved games takes it. A save whose
  // name is so long that its temporary keeps only the start of it and its ending; of a name cut so that no
  // ending is left, nobody can tell it was a save's.
  const std::string cut = std::string(NAME_MAX - std::string_view(".sav.tmp4242-0").size(), 'n') + ".sav.tmp4242-0";
  const std::string cut_other = std::string(NAME_MAX - std::string_view(".tmp4242-0").size(), 'n') + ".tmp4242-0";
  // clang-format off
  const Case kCases[] = {
      {"/s/game.sav.tmp4242-0",                  true},
      {"/s/GAME.SAV.tmp4242-0",                  true},
      {"/s/game.sav.bak.tmp4242-0",              true},
      {"/s/Match.Sav.Old.tmp4242-3",             true},
      {"/s/game.sav.tmp.tmp1-12",                true},
      {"tarvex.bin.tmp1-12",                     true},
      {"/s/tarvex.hgs.tmp7-0",                   true},
      {"/s/screenshot_1700000000.bmp.tmp7-3",    true},
      {"/m/MIDI0002.XMI.tmp7-1",                 true},
      {"/s/" + cut,                              true},
      {"/s/" + cut_other,                        false},
      {"/s/notes.tmp99999-1",                    false},
      {"diary.tmp88888-0",                       false},
      {"tarvex.cfg.tmp99999-3",                  false},
      {"/s/screenshot_x.bmp.tmp7-3",             false},
      {"/s/old.tarvex.bin.tmp7-3",               false},
      {"/s/game.sav",                            false},
      {"/s/game.sav.tmp",                        false},
      {"/s/game.sav.tmp42",                      false},
      {"/s/game.sav.tmp42-",                     false},
      {"/s/game.sav.tmp-1",                      false},
      {"/s/game.tmp1-2.sav",                     false},
      {"/s/game.sav.tmp1-2.bak",                 false},
  };
  // clang-format on
  for (const Case& c : kCases) EXPECT_EQ(File::isTemporary(c.path), c.temporary) << c.path;
}

TEST(FileWrite, RemovesTheTemporariesOfKilledWritesOfTheSameKind) {
  TempProgramDir dir;
  const std::string ended = std::to_string(EndedProcess());
  const std::string own = std::to_string(::getpid());
  const std::string cut = std::string(NAME_MAX - (".sav.tmp" + ended + "-4").size(), 'n') + ".sav.tmp" + ended + "-4";
  // Left by killed saves, also by an earlier run that had this process's id, and one of a name cut to fit.
  for (const std::string& stale : {"game.sav.tmp" + ended + "-0", "old.sav.tmp" + own + "-99999", cut,
                                   "game.sav.bak.tmp" + ended + "-1", "GAME.SAV.OLD.tmp" + ended + "-2"})
    dir.Write(stale, "half");
  // The leftovers of another kind of file wait for a write of their own kind.
  const std::string scores = "tarvex.hgs.tmp" + ended + "-7";
  dir.Write(scores, "half");
  std::filesystem::create_directory(dir.Path() / ("folder.sav.tmp" + ended + "-1"));

  ASSERT_TRUE(File::Write((dir.Path() / "new.sav").string(), std::string_view("new")));
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"folder.sav.tmp" + ended + "-1", "new.sav", scores}));
  ASSERT_TRUE(File::Write((dir.Path() / "tarvex.hgs").string(), std::string_view("new")));
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"folder.sav.tmp" + ended + "-1", "new.sav", "tarvex.hgs"}));
}

// Names that only look like the writer's: the player's own, and the temporaries of files the game never writes.
TEST(FileWrite, APlayersFilesOfTheTemporariesShapeSurviveEveryWrite) {
  TempProgramDir dir;
  const std::string ended = std::to_string(EndedProcess());
  std::vector<std::string> kept = {"notes.tmp" + ended + "-1",
                                   "diary.tmp" + ended + "-0",
                                   "tarvex.cfg.tmp" + ended + "-3",
                                   "game.tmp" + ended + "-2.sav",
                                   "game.sav.tmp" + ended + "-2.bak",
                                   "game.sav.tmp",
                                   "notes.tmp" + ended,
                                   "screenshot_a.bmp.tmp" + ended + "-0",
                                   "screenshot_1.BMP.tmp" + ended + "-5",
                                   "MIDI0002.xmi.tmp" + ended + "-1"};
  // As long as a name may be: what stands before the mark is no saved game's.
  const std::string notes = ".txt.tmp" + ended + "-1";
  kept.push_back(std::string(NAME_MAX - notes.size(), 'n') + notes);
  for (const std::string& name : kept) dir.Write(name, "mine");
  std::vector<std::string> expected = kept;
  for (const char* written :
       {"game.sav", "tarvex.bin", "tarvex.hgs", "tarvex.cfg", "screenshot_17.bmp", "MIDI0002.XMI", "notes", "diary"}) {
    ASSERT_TRUE(File::Write((dir.Path() / written).string(), std::string_view("new"))) << written;
    expected.push_back(written);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(dir), expected);
  for (const std::string& name : kept) EXPECT_EQ(dir.Read(name), "mine") << name;
}

// A writer in another PID namespace has an id that means nothing here; its lock on the temporary is what
// shows that it still writes. Another open of the file stands in for it.
TEST(FileWrite, ATemporaryThatAWriterHoldsLockedSurvives) {
  TempProgramDir dir;
  const std::string live = dir.Write("game.sav.tmp" + std::to_string(EndedProcess()) + "-0", "half").string();
  const int writer = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
  ASSERT_TRUE(File::Write((dir.Path() / "game.sav").string(), std::string_view("new")));
  EXPECT_EQ(dir.Read(std::filesystem::path(live).filename().string()), "half");
  ::close(writer);
  ASSERT_TRUE(File::Write((dir.Path() / "game.sav").string(), std::string_view("newer")));
  EXPECT_EQ(Names(dir), std::vector<std::string>{"game.sav"});
}

// A save whose name leaves no room for the mark: its temporary is cut, and the next save still takes it.
TEST(FileWrite, TheTemporaryOfAKilledWriteOfALongSaveIsRemoved) {
  for (const char* ending : {".sav", ".sav.bak", ".SAV.old.1"}) {
    SCOPED_TRACE(ending);
    TempProgramDir dir;
    const std::string save = (dir.Path() / (std::string(NAME_MAX - std::strlen(ending), 'n') + ending)).string();
    EXPECT_EXIT(KilledWhileWriting(save), testing::KilledBySignal(SIGXFSZ), "");
    const std::vector<std::string> left = Names(dir);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(File::isTemporary(left[0])) << left[0];
    ASSERT_TRUE(File::Write((dir.Path() / "other.sav").string(), std::string_view("new")));
    EXPECT_EQ(Names(dir), std::vector<std::string>{"other.sav"});
  }
}

// Another program that can write the folder puts a link where the temporary was, to a file of its own or a
// player's: what the rename would move over the old file is no longer what was written.
TEST(FileWrite, AWriteWhoseTemporaryIsReplacedFails) {
  struct Case {
    SwappedName::At at;
    SwappedName::Link link;
    bool old_kept;  // once the rename has run, the old file is gone whatever is checked
  };
  // clang-format off
  const Case kCases[] = {
      {SwappedName::At::kSync,    SwappedName::Link::kSymbolic,  true},
      {SwappedName::At::kSync,    SwappedName::Link::kHard,      true},
      {SwappedName::At::kRename,  SwappedName::Link::kSymbolic,  false},
      {SwappedName::At::kRename,  SwappedName::Link::kHard,      false},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "at " << int(c.at) << ", link " << int(c.link));
    TempProgramDir dir;
    const std::string save = dir.Write("game.sav", "old").string();
    const std::filesystem::path theirs = dir.Write("theirs", "not the game's");
    {
      const SwappedName swap(dir.Path(), theirs, c.at, c.link);
      EXPECT_FALSE(File::Write(save, std::string_view("new")));
      ASSERT_TRUE(File::isTemporary(swap.Swapped().string())) << swap.Swapped();
    }
    EXPECT_EQ(dir.Read("theirs"), "not the game's");
    if (c.old_kept) {
      EXPECT_EQ(dir.Read("game.sav"), "old");
    }
  }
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
