/*
 * Checks the path, file, environment and process helpers, above all how files are read: whole or
 * up to a limit, with the caller's data untouched on failure and without waiting for bytes. Pipes,
 * devices, kernel files and stalled files are therefore tried beside plain ones. Tests that write
 * files make their own temporary folder, so they do not depend on each other.
 */
#include "engine/system.h"

#include <gtest/gtest.h>

#include <array>

#include "support/program_dir.h"
#include "support/special_files.h"
#include "support/stalled_file.h"

TEST(System, DirnameAndBasename) {
  // A trailing slash is ignored, a bare name lies in ".", and an empty path gives two empty texts.
  const struct {
    const char* path;
    const char* dirname;
    const char* basename;
  } cases[] = {
      {"a/b/c", "a/b", "c"},  {"a/b/", "a", "b"}, {"file", ".", "file"},
      {"/file", "/", "file"}, {"/", "/", "/"},    {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(System::GetDirname(c.path), c.dirname) << c.path;
    EXPECT_EQ(System::GetBasename(c.path), c.basename) << c.path;
  }
}

TEST(System, LoadFileReadsEverythingAndLeavesDataOnFailure) {
  TempProgramDir dir;
  // The length is given because the text starts with a zero byte, which would otherwise end it.
  const std::string path = dir.Write("f.bin", std::string("\x00\x01\xFF", 3)).string();
  std::vector<uint8_t> data = {9};
  ASSERT_TRUE(System::LoadFile(data, path, 100));
  EXPECT_EQ(data, (std::vector<uint8_t>{0x00, 0x01, 0xFF}));
  // The limit cuts the file short and still counts as success, so the result alone does not show
  // that more was left.
  ASSERT_TRUE(System::LoadFile(data, path, 2));
  EXPECT_EQ(data, (std::vector<uint8_t>{0x00, 0x01}));
  ASSERT_TRUE(System::LoadFile(data, path, 100));

  EXPECT_FALSE(System::LoadFile(data, (dir.Path() / "missing").string(), 100));
  EXPECT_EQ(data.size(), 3u);
  EXPECT_TRUE(System::IsFile(path));
  EXPECT_FALSE(System::IsFile((dir.Path() / "missing").string()));
  EXPECT_FALSE(System::IsFile(dir.Path().string()));

  EXPECT_FALSE(System::LoadFile(data, dir.Path().string(), 100));
  // A file that reports no size is still read to its end.
  ASSERT_TRUE(System::LoadFile(data, "/proc/self/statm", 4096, System::Origin::kKernel));
  EXPECT_FALSE(data.empty());
  ASSERT_TRUE(System::LoadFile(data, path, 2));
  EXPECT_EQ(data, (std::vector<uint8_t>{0x00, 0x01}));
}

// A saved game may be tens of megabytes: reading it must not hold twice that while it is read.
TEST(System, LoadFileHoldsLittleMoreThanTheFile) {
  TempProgramDir dir;
  const std::string path = dir.Write("big.bin", std::string(100'000, 'x')).string();
  std::vector<uint8_t> data;
  ASSERT_TRUE(System::LoadFile(data, path, 1 << 20));
  EXPECT_EQ(data.size(), 100'000u);
  // The file's size plus one byte is allowed; a buffer grown by doubling would go well beyond
  // that.
  EXPECT_LE(data.capacity(), 100'001u);
}

TEST(System, APipeOrADeviceIsRefusedAtOnceAndLeavesDataAlone) {
  TempProgramDir dir;
  const auto pipe = SpecialFile::Pipe(dir.Path() / "pipe");
  const auto zeros = SpecialFile::Zeros(dir.Path() / "zeros");
  for (const auto& file : {pipe, zeros, std::filesystem::path("/dev/null")}) {
    std::vector<uint8_t> data = {7};
    bool is_file = true, loaded = true;
    // Opening a pipe that has no writer can block for good, and a device of zeros never ends,
    // hence the time limit around both calls.
    EXPECT_TRUE(SpecialFile::EndsWithin(
        [&] {
          is_file = System::IsFile(file.string());
          loaded = System::LoadFile(data, file.string(), size_t{1} << 30);
        },
        file == pipe ? pipe : std::filesystem::path()))
        << file;
    EXPECT_FALSE(is_file) << file;
    EXPECT_FALSE(loaded) << file;
    EXPECT_EQ(data, std::vector<uint8_t>{7}) << file;
  }
}

// A read of the kernel's log waits for its next line: every file of the kernel's own file systems is refused
// as a game file, while the kernel's reports on processes stay readable.
TEST(System, AKernelFileUnderAGameNameIsRefused) {
  TempProgramDir dir;
  std::vector<std::filesystem::path> targets = {"/proc/self/status", "/proc/version"};
  if (std::filesystem::exists("/sys/kernel/uevent_seqnum")) targets.emplace_back("/sys/kernel/uevent_seqnum");
  for (const auto& target : targets) {
    const auto file = SpecialFile::Kernel(dir.Path() / "files" / "save" / "x.sav", target);
    std::vector<uint8_t> data = {7};
    EXPECT_FALSE(System::IsFile(file.string())) << target;
    EXPECT_FALSE(System::LoadFile(data, file.string(), 4096)) << target;
    EXPECT_FALSE(System::PlainFile(file.string()).isOpen()) << target;
    EXPECT_EQ(data, std::vector<uint8_t>{7}) << target;
    // The same path is readable once the caller says it expects a kernel file: the refusal depends
    // on the origin asked for, not on the file alone.
    EXPECT_TRUE(System::LoadFile(data, file.string(), 4096, System::Origin::kKernel)) << target;
    EXPECT_FALSE(data.empty()) << target;
  }
}

// A file whose bytes are not there yet, as a kernel file or a stalled share answers, is refused without
// waiting, and so is one that ends before the size it had when opened.
TEST(System, AReadThatWouldWaitOrEndsEarlyIsRefused) {
  TempProgramDir dir;
  const std::filesystem::path file = dir.Write("files/save/x.sav", std::string(100, 'x'));
  for (const auto answer : {StalledFile::Answer::kNotYet, StalledFile::Answer::kEndsEarly}) {
    // Lasts for one pass of the loop. After it the same file loads in full, so the refusals came
    // from the answers, not from the file.
    const StalledFile stalled(file, answer);
    std::vector<uint8_t> data = {7};
    EXPECT_FALSE(System::LoadFile(data, file.string(), 4096));
    EXPECT_EQ(data, std::vector<uint8_t>{7});
    std::array<uint8_t, 10> bytes{};
    EXPECT_FALSE(System::PlainFile(file.string()).ReadAt(0, bytes));
    // A refusal is not enough: a read that waited first would be counted here.
    EXPECT_EQ(stalled.WaitingReads(), 0);
  }
  std::vector<uint8_t> data;
  EXPECT_TRUE(System::LoadFile(data, file.string(), 4096));
  EXPECT_EQ(data.size(), 100u);
}

TEST(System, SaveFileReplacesAndRefusesEmptyDataWithoutTouchingTheOldFile) {
  TempProgramDir dir;
  const std::string path = dir.Write("save.bin", "old").string();
  EXPECT_TRUE(System::SaveFile({'n', 'e', 'w'}, path));
  EXPECT_EQ(dir.Read("save.bin"), "new");
  EXPECT_FALSE(System::SaveFile({}, path));
  EXPECT_EQ(dir.Read("save.bin"), "new");
}

TEST(System, EnvironmentRoundTrip) {
  ASSERT_EQ(System::SetEnvironment("TARVEX_TEST_VARIABLE", "v1"), 0);
  EXPECT_STREQ(System::GetEnvironment("TARVEX_TEST_VARIABLE"), "v1");
  // An unset variable gives a null pointer, not an empty text, so a caller has to check before
  // using it.
  EXPECT_EQ(System::GetEnvironment("TARVEX_TEST_VARIABLE_UNSET"), nullptr);
}

TEST(System, MemoryUsageAndTimeAreReported) {
  EXPECT_GT(System::GetMemoryUsage(), 0u);
  const std::string time = System::GetTime();
  EXPECT_FALSE(time.empty());
  // Only the length can be checked, as the text depends on the clock.
  EXPECT_LE(time.size(), 11u);
}
