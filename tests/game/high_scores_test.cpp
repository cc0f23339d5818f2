#include "game/high_scores.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "dialogs/dialog_fixture.h"
#include "engine/zlib_tools.h"
#include "support/program_dir.h"
#include "support/special_files.h"

namespace {
using Bytes = std::vector<std::uint8_t>;

// One entry as the file holds it: "Ann" won "Duel" at time 0x01020304 in 7 days with 150.
// clang-format off
const Bytes kOneEntry = {
    0xF1, 0xF2, 0x00, 0x01,
    'A', 'n', 'n', 0x00,
    'D', 'u', 'e', 'l', 0x00,
    0x01, 0x02, 0x03, 0x04,
    0x00, 0x07,
    0x00, 0x96,
};
// clang-format on

std::string Compressed(const Bytes& bytes) {
  Bytes packed;
  ZLib::Compress(packed, bytes);
  return std::string(packed.begin(), packed.end());
}

Bytes Uncompressed(const std::string& file) {
  Bytes bytes;
  ZLib::UnCompress(bytes, Bytes(file.begin(), file.end()), 1 << 20);
  return bytes;
}

HighScoreTable TenWinners() {
  HighScoreTable table;
  for (std::uint16_t i = 0; i < 10; ++i)
    table.Register("Winner " + std::to_string(i), "Land", 10, std::uint16_t(100 + i));
  return table;
}

// In a child process: a file size limit makes the write fail, as a full disk would.
[[noreturn]] void SaveUnderSizeLimit(const HighScoreTable& table, const std::string& path) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{16, 16};
  setrlimit(RLIMIT_FSIZE, &limit);
  std::_Exit(table.Save(path.c_str()) ? 1 : 0);
}
}  // namespace

TEST(HighScores, TheFileIsTheCompressedTableWithItsFieldsInOrder) {
  TempProgramDir dir;
  const std::string path = dir.Write("in.hgs", Compressed(kOneEntry)).string();
  HighScoreTable table;
  ASSERT_TRUE(table.Load(path.c_str()));
  ASSERT_EQ(table.Entries().size(), 1u);
  const hgs_t& entry = table.Entries()[0];
  EXPECT_EQ(entry.player, "Ann");
  EXPECT_EQ(entry.land, "Duel");
  EXPECT_EQ(entry.time, 0x01020304u);
  EXPECT_EQ(entry.days, 7);
  EXPECT_EQ(entry.rating, 150);

  // Saving creates the save folder and writes the same bytes back.
  const std::string out = (dir.Path() / "files" / "save" / "tarvex.hgs").string();
  ASSERT_TRUE(table.Save(out.c_str()));
  EXPECT_EQ(Uncompressed(dir.Read("files/save/tarvex.hgs")), kOneEntry);
}

TEST(HighScores, AForeignFileLoadsNothingAndAnEmptyTableLoads) {
  TempProgramDir dir;
  HighScoreTable table = TenWinners();
  Bytes wrong = kOneEntry;
  wrong[1] = 0xF3;
  EXPECT_FALSE(table.Load(dir.Write("wrong.hgs", Compressed(wrong)).c_str()));
  EXPECT_EQ(table.Entries().size(), 10u);
  EXPECT_FALSE(table.Load((dir.Path() / "missing.hgs").c_str()));
  EXPECT_TRUE(table.Load(dir.Write("empty.hgs", Compressed({0xF1, 0xF2, 0x00, 0x00})).c_str()));
  EXPECT_TRUE(table.Entries().empty());
  // An uncompressed table is read as it stands.
  const std::string raw(kOneEntry.begin(), kOneEntry.end());
  EXPECT_TRUE(table.Load(dir.Write("raw.hgs", raw).c_str()));
  EXPECT_EQ(table.Entries().size(), 1u);
}

// A pipe or a device in the table's place is not a table: the load ends at once, loads nothing and never
// waits for a writer or reads without end.
TEST(HighScores, APipeOrADeviceAsTheFileLoadsNothingAtOnce) {
  TempProgramDir dir;
  const auto pipe = SpecialFile::Pipe(dir.Path() / "files" / "save" / "tarvex.hgs");
  HighScoreTable table;
  bool loaded = true;
  EXPECT_TRUE(SpecialFile::EndsWithin([&] { loaded = table.Load(pipe.c_str()); }, pipe));
  EXPECT_FALSE(loaded);
  const auto zeros = SpecialFile::Zeros(pipe);
  EXPECT_TRUE(SpecialFile::EndsWithin([&] { loaded = table.Load(zeros.c_str()); }));
  EXPECT_FALSE(loaded);
}

// A file that inflates to far more than any table (here a table followed by a mebibyte of zeros) is not
// one of ours: it is refused without being inflated whole, and the table on screen stays empty.
TEST(HighScores, ACompressionBombIsRefused) {
  TempProgramDir dir;
  Bytes bomb = kOneEntry;
  bomb.resize(bomb.size() + (std::size_t{1} << 20), 0);
  HighScoreTable table;
  EXPECT_FALSE(table.Load(dir.Write("bomb.hgs", Compressed(bomb)).c_str()));
  EXPECT_TRUE(table.Entries().empty());
}

// An entry takes ten bytes at least, so a count of 65535 over one entry's bytes makes one entry, not
// 65535 empty ones.
TEST(HighScores, ACountBeyondTheBytesMakesOnlyTheEntriesTheyHold) {
  TempProgramDir dir;
  Bytes many = kOneEntry;
  many[2] = many[3] = 0xFF;
  HighScoreTable table;
  ASSERT_TRUE(table.Load(dir.Write("many.hgs", Compressed(many)).c_str()));
  ASSERT_EQ(table.Entries().size(), 1u);
  EXPECT_EQ(table.Entries()[0].player, "Ann");
  EXPECT_EQ(table.Entries()[0].rating, 150);
}

TEST(HighScores, OnlyTheBestTenStayAndAGameIsEnteredOnce) {
  HighScoreTable table = TenWinners();
  table.Register("Late", "Land", 10, 50);
  ASSERT_EQ(table.Entries().size(), 10u);
  EXPECT_EQ(table.Entries().front().rating, 109);
  EXPECT_EQ(table.Entries().back().rating, 100);

  table.Register("Best", "Land", 3, 500);
  table.Register("Best", "Land", 3, 600);  // the same game: not entered again
  EXPECT_EQ(table.Entries().front().player, "Best");
  EXPECT_EQ(table.Entries().front().rating, 500);
  EXPECT_EQ(table.Entries()[1].rating, 109);
  table.Register("Best", "Land", 4, 400);  // another day count is another game
  EXPECT_EQ(table.Entries()[1].player, "Best");
  EXPECT_EQ(table.Entries().size(), 10u);
}

TEST(HighScores, AFailedSaveKeepsTheOldTable) {
  TempProgramDir dir;
  const std::string old = Compressed(kOneEntry);
  const std::string path = dir.Write("files/save/tarvex.hgs", old).string();
  const HighScoreTable table = TenWinners();
  EXPECT_EXIT(SaveUnderSizeLimit(table, path), testing::ExitedWithCode(0), "");
  EXPECT_EQ(dir.Read("files/save/tarvex.hgs"), old);

  // A save folder that cannot be made is a failure too.
  const std::string blocked = dir.Write("plain", "x").string() + "/save/tarvex.hgs";
  EXPECT_FALSE(table.Save(blocked.c_str()));
}

// A table that no load would take again (a typed name of 70,000 letters) is not written over one that loads.
TEST(HighScores, ATableTooLargeToLoadAgainIsNotSaved) {
  TempProgramDir dir;
  const std::string old = Compressed(kOneEntry);
  const std::string path = dir.Write("files/save/tarvex.hgs", old).string();
  HighScoreTable table;
  ASSERT_TRUE(table.Load(path.c_str()));
  table.Register(std::string(70000, 'w'), "Land", 10, 100);
  EXPECT_FALSE(table.Save(path.c_str()));
  EXPECT_EQ(dir.Read("files/save/tarvex.hgs"), old);
}

class HighScoresScreen : public DialogTest {};

TEST_F(HighScoresScreen, ALongNameStopsShortOfTheNextColumn) {
  if (!DrawnText::isRecording()) GTEST_SKIP() << "texts are not recorded in this build";
  for (const bool small : {false, true}) {
    SCOPED_TRACE(small);
    if (small) {
      Configure("videomode = 320x240\n");
      Screen(320, 240);
    }
    DrawnText::Clear();
    HighScoreTable table;
    table.Register(std::string(300, 'w'), std::string(300, 'l'), 10, 100);
    table.Redraw(0, 0);
    const std::vector<DrawnText::Text>& all = DrawnText::All();
    ASSERT_GE(all.size(), 3u);
    // The name, the land, the days, each right of the one before.
    for (int i = 0; i < 2; ++i) EXPECT_LT(all[i].x + Font::TextWidth(all[i].text, all[i].font), all[i + 1].x) << i;
  }
}
