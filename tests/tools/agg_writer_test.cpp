/*
 * Checks the archive writer from both ends: one test compares its output byte by byte, the other
 * writes it to disk and reads the chunks back with the game's AGG::File.
 */
#include "sample_data/agg_writer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "resources/agg_file.h"
#include "support/program_dir.h"

using SampleData::AggWriter;
using SampleData::Bytes;

TEST(AggWriter, WritesCountDirectoryChunksAndNamesInNameOrder) {
  AggWriter agg;
  // Added out of name order, so that the expected bytes show the sorting.
  agg.Add("B.ICN", {1, 2, 3});
  agg.Add("A.TIL", {9});
  const Bytes out = agg.Build();

  // clang-format off
  const Bytes head = {
      0x02, 0x00,
      0x29, 0x57, 0xDE, 0xAB,  0x1A, 0x00, 0x00, 0x00,  0x01, 0x00, 0x00, 0x00,  // A.TIL: crc, offset 26, size 1
      0x1D, 0x80, 0xBC, 0x55,  0x1B, 0x00, 0x00, 0x00,  0x03, 0x00, 0x00, 0x00,  // B.ICN: crc, offset 27, size 3
      0x09, 0x01, 0x02, 0x03,
  };
  // clang-format on
  ASSERT_EQ(out.size(), head.size() + 2 * AggWriter::kNameField);
  // Data starts after the count and two entries of 12 bytes, 2 + 2 * 12 = 26; the single byte of
  // A.TIL puts B.ICN at 27.
  EXPECT_EQ(Bytes(out.begin(), out.begin() + head.size()), head);
  const std::string names(out.begin() + head.size(), out.end());
  // Each name is padded with zeros to 15 bytes. Without the length of 30 the string would end at
  // the first zero.
  EXPECT_EQ(names, std::string("A.TIL\0\0\0\0\0\0\0\0\0\0B.ICN\0\0\0\0\0\0\0\0\0\0", 30));
}

TEST(AggWriter, GameReaderFindsEveryChunkIncludingFullLengthNames) {
  AggWriter agg;
  // Fifteen characters fill the name field and leave no zero to end the name.
  agg.Add("FIFTEEN_CHARS.X", {7, 7});
  agg.Add("SHORT.82M", {1});
  agg.Add("SHORT.82M", {4, 5});  // the later chunk replaces the first
  EXPECT_EQ(agg.Count(), 2u);
  EXPECT_THROW(agg.Add("SIXTEEN_CHARS.XY", {1}), std::invalid_argument);

  TempProgramDir dir;
  const Bytes bytes = agg.Build();
  const auto path = dir.Write("data/test.agg", std::string(bytes.begin(), bytes.end()));
  AGG::File file;
  ASSERT_TRUE(file.Open(path.string()));
  EXPECT_EQ(file.CountItems(), 2);
  std::vector<uint8_t> chunk;
  ASSERT_TRUE(file.Read("FIFTEEN_CHARS.X", chunk));
  EXPECT_EQ(chunk, (std::vector<uint8_t>{7, 7}));
  ASSERT_TRUE(file.Read("SHORT.82M", chunk));
  EXPECT_EQ(chunk, (std::vector<uint8_t>{4, 5}));
}
