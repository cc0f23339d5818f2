#include "engine/system.h"

#include <gtest/gtest.h>

#include "support/program_dir.h"

TEST(System, DirnameAndBasename) {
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
  const std::string path = dir.Write("f.bin", std::string("\x00\x01\xFF", 3)).string();
  std::vector<uint8_t> data = {9};
  ASSERT_TRUE(System::LoadFile(data, path));
  EXPECT_EQ(data, (std::vector<uint8_t>{0x00, 0x01, 0xFF}));
  ASSERT_TRUE(System::LoadFile(data, path, 2));
  EXPECT_EQ(data, (std::vector<uint8_t>{0x00, 0x01}));
  ASSERT_TRUE(System::LoadFile(data, path));

  EXPECT_FALSE(System::LoadFile(data, (dir.Path() / "missing").string()));
  EXPECT_EQ(data.size(), 3u);
  EXPECT_TRUE(System::IsFile(path));
  EXPECT_FALSE(System::IsFile((dir.Path() / "missing").string()));
  EXPECT_FALSE(System::IsFile(dir.Path().string()));

  EXPECT_FALSE(System::LoadFile(data, dir.Path().string()));
  // A file that reports no size is still read to its end.
  ASSERT_TRUE(System::LoadFile(data, "/proc/self/statm"));
  EXPECT_FALSE(data.empty());
  // A file without end gives only as much as is asked for.
  ASSERT_TRUE(System::LoadFile(data, "/dev/zero", 5000));
  EXPECT_EQ(data, std::vector<uint8_t>(5000, 0));
  ASSERT_TRUE(System::LoadFile(data, path, 2));
  EXPECT_EQ(data, (std::vector<uint8_t>{0x00, 0x01}));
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
  EXPECT_EQ(System::GetEnvironment("TARVEX_TEST_VARIABLE_UNSET"), nullptr);
}

TEST(System, MemoryUsageAndTimeAreReported) {
  EXPECT_GT(System::GetMemoryUsage(), 0u);
  const std::string time = System::GetTime();
  EXPECT_FALSE(time.empty());
  EXPECT_LE(time.size(), 11u);
}
