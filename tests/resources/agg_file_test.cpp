/*
 * Writes archives byte by byte or through ArchiveBuilder and checks how AGG::File opens them and
 * reads chunks by name. Open takes in the directory and refuses one that cannot fit the file; Read
 * then judges each record on its own, so one bad record does not cost the others. A failed Read
 * answers false and leaves the output as it was.
 */
#include "resources/agg_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/archive_builder.h"
#include "support/program_dir.h"
#include "support/special_files.h"

namespace {

std::string WriteArchive(const TempProgramDir& dir, const std::string& bytes) {
  return dir.Write("data/ostrand.agg", bytes).string();
}

// The output starts as 0xEE and the answer of Read is dropped, so a failed read shows up as that
// one byte and not as an empty chunk.
Bytes ReadChunk(AGG::File& file, const std::string& name) {
  Bytes out{0xEE};
  file.Read(name, out);
  return out;
}

// The offset counts from the start of the file: 2 bytes of count and one record of 12 put the
// chunk at 14. The names come last, after all the data. The strings are given their lengths
// because they contain zero bytes.
TEST(AggFile, ReadsTheDirectoryAsLaidOutInTheFile) {
  // count 1; crc, offset 14, size 2; the chunk "hi"; the name padded to 15 bytes.
  const std::string bytes = std::string("\x01\x00", 2) +
                            std::string("\x78\x56\x34\x12\x0E\x00\x00\x00\x02\x00\x00\x00", 12) + "hi" +
                            std::string("A.ICN\0\0\0\0\0\0\0\0\0\0", 15);
  TempProgramDir dir;
  AGG::File file;
  ASSERT_TRUE(file.Open(WriteArchive(dir, bytes)));
  EXPECT_TRUE(file.isGood());
  EXPECT_EQ(file.CountItems(), 1);
  EXPECT_EQ(ReadChunk(file, "A.ICN"), (Bytes{'h', 'i'}));
}

TEST(AggFile, FindsChunksByTheirExactName) {
  TempProgramDir dir;
  AGG::File file;
  ASSERT_TRUE(file.Open(WriteArchive(dir, ArchiveBuilder()
                                              .Add("ADVMCO.ICN", {1, 2, 3})
                                              .Add("ABCDEFGHIJKLMNO", {4})  // 15 characters: no NUL
                                              .Add("EMPTY.82M", {})
                                              .Text())));
  EXPECT_EQ(ReadChunk(file, "ADVMCO.ICN"), (Bytes{1, 2, 3}));
  EXPECT_EQ(ReadChunk(file, "ABCDEFGHIJKLMNO"), (Bytes{4}));
  // Unknown, wrongly cased or empty chunks answer false and leave the output alone.
  Bytes out{0xEE};
  EXPECT_FALSE(file.Read("advmco.icn", out));
  EXPECT_FALSE(file.Read("MISSING.ICN", out));
  EXPECT_FALSE(file.Read("EMPTY.82M", out));
  EXPECT_EQ(out, Bytes{0xEE});
}

TEST(AggFile, ANameListedTwiceKeepsItsLaterEntry) {
  TempProgramDir dir;
  AGG::File file;
  ASSERT_TRUE(file.Open(WriteArchive(dir, ArchiveBuilder().Add("A.TIL", {1}).Add("A.TIL", {2, 2}).Text())));
  // The size is the later entry's too: two bytes, not one.
  EXPECT_EQ(ReadChunk(file, "A.TIL"), (Bytes{2, 2}));
}

TEST(AggFile, AnArchiveOfNoEntriesOpensButIsNotGood) {
  TempProgramDir dir;
  AGG::File file;
  // Two zero bytes are a whole archive with a count of 0, so Open succeeds and only isGood tells
  // that there is nothing in it.
  EXPECT_TRUE(file.Open(WriteArchive(dir, std::string(2, '\0'))));
  EXPECT_FALSE(file.isGood());
  EXPECT_FALSE(file.Open((dir.Path() / "missing.agg").string()));
}

TEST(AggFile, APipeOrADeviceIsNoArchiveAndIsRefusedAtOnce) {
  TempProgramDir dir;
  for (const bool pipe : {true, false}) {
    const auto path = pipe ? SpecialFile::Pipe(dir.Path() / "data" / "ostrand.agg")
                           : SpecialFile::Zeros(dir.Path() / "data" / "ostrand.agg");
    AGG::File file;
    // Starts as true, so that only an answer from Open can make the check below pass.
    bool opened = true;
    // Opening a pipe for reading normally waits for a writer, so Open is called through EndsWithin
    // and not directly.
    EXPECT_TRUE(SpecialFile::EndsWithin([&] { opened = file.Open(path.string()); }, pipe ? path : "")) << pipe;
    EXPECT_FALSE(opened) << pipe;
    EXPECT_FALSE(file.isGood()) << pipe;
  }
}

TEST(AggFile, RefusesADirectoryThatDoesNotFitTheFile) {
  TempProgramDir dir;
  AGG::File file;
  // 1000 entries claimed in a file of a few bytes.
  EXPECT_FALSE(file.Open(WriteArchive(dir, std::string("\xE8\x03", 2) + std::string(40, 'x'))));
  EXPECT_FALSE(file.isGood());
}

TEST(AggFile, ARecordOutsideTheFileAnswersFalseAndTheArchiveStaysUsable) {
  TempProgramDir dir;
  AGG::File file;
  ASSERT_TRUE(file.Open(WriteArchive(dir, ArchiveBuilder()
                                              .Add("GOOD.ICN", {7, 8})
                                              .AddRecord("HUGE.ICN", 0, 0xFFFFFFFF)
                                              .AddRecord("PAST.ICN", 0xFFFFFFF0, 16)
                                              .Text())));
  Bytes out{0xEE};
  // HUGE.ICN is too long from any offset. For PAST.ICN, 0xFFFFFFF0 + 16 is exactly 2^32, which
  // wraps to 0 in 32 bits, so a sum of that width would seem to lie inside the file.
  EXPECT_FALSE(file.Read("HUGE.ICN", out));
  EXPECT_FALSE(file.Read("PAST.ICN", out));
  EXPECT_EQ(out, Bytes{0xEE});
  EXPECT_TRUE(file.isGood());
  EXPECT_EQ(ReadChunk(file, "GOOD.ICN"), (Bytes{7, 8}));
}

TEST(AggFile, AShortReadAnswersFalseAndTheArchiveStaysUsable) {
  TempProgramDir dir;
  AGG::File file;
  const std::string path = WriteArchive(dir, ArchiveBuilder().Add("A", {1, 2}).Add("B", {3, 4, 5, 6}).Text());
  ASSERT_TRUE(file.Open(path));
  // Leaves the count, two records, both bytes of A and one of B's four. The names at the end are
  // gone as well, so A can be found below only because Open has already read them.
  std::filesystem::resize_file(path, 2 + 2 * 12 + 2 + 1);  // the file loses the end of B after opening
  Bytes out{0xEE};
  EXPECT_FALSE(file.Read("B", out));
  EXPECT_EQ(out, Bytes{0xEE});
  EXPECT_TRUE(file.isGood());
  EXPECT_EQ(ReadChunk(file, "A"), (Bytes{1, 2}));
}

TEST(AggFile, KeepsTheLastChunkInMemory) {
  TempProgramDir dir;
  AGG::File file;
  ASSERT_TRUE(file.Open(WriteArchive(dir, ArchiveBuilder().Add("A", {1}).Add("B", {2}).Text())));
  EXPECT_EQ(ReadChunk(file, "A"), Bytes{1});
  EXPECT_EQ(ReadChunk(file, "A"), Bytes{1});
  EXPECT_EQ(ReadChunk(file, "B"), Bytes{2});
  EXPECT_EQ(ReadChunk(file, "A"), Bytes{1});
  // Four requests, three reads: the second A comes from memory, B takes its place, and the last A
  // has to be read again.
  EXPECT_EQ(file.ChunkReads(), 3u);
}

TEST(AggFile, RecordInfoIsDecimal) { EXPECT_EQ((AGG::FAT{1, 20, 300}.Info()), "crc: 1, offset: 20, size: 300"); }

}  // namespace
