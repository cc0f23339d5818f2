#include "engine/zlib_tools.h"

#include <gtest/gtest.h>

TEST(ZLib, RoundTripOfTextAndBytes) {
  const std::string text = "The quick brown fox jumps over the lazy dog. The quick brown fox.";
  std::vector<uint8_t> packed, unpacked;
  ASSERT_TRUE(ZLib::Compress(packed, text));
  EXPECT_EQ(packed[0], 0x78);  // a zlib stream header
  ASSERT_TRUE(ZLib::UnCompress(unpacked, packed));
  EXPECT_EQ(std::string(unpacked.begin(), unpacked.end()), text);
}

TEST(ZLib, InflatesFarBeyondTwentyTimesTheInput) {
  const std::vector<uint8_t> zeros(1 << 20, 0);
  std::vector<uint8_t> packed, unpacked;
  ASSERT_TRUE(ZLib::Compress(packed, zeros));
  ASSERT_LT(packed.size() * 20, zeros.size());
  ASSERT_TRUE(ZLib::UnCompress(unpacked, packed.data(), packed.size()));
  EXPECT_EQ(unpacked, zeros);
}

TEST(ZLib, EmptySourceIsRefused) {
  std::vector<uint8_t> out = {1};
  EXPECT_FALSE(ZLib::Compress(out, std::string()));
  EXPECT_FALSE(ZLib::Compress(out, nullptr, 5));
  EXPECT_FALSE(ZLib::UnCompress(out, std::vector<uint8_t>()));
  EXPECT_EQ(out, std::vector<uint8_t>{1});
}

TEST(ZLib, CorruptAndTruncatedStreamsFail) {
  std::vector<uint8_t> packed, out;
  ASSERT_TRUE(ZLib::Compress(packed, std::string(1000, 'a') + "tail"));

  std::vector<uint8_t> corrupt = packed;
  corrupt[corrupt.size() / 2] ^= 0x55;
  corrupt[corrupt.size() - 1] ^= 0x55;
  EXPECT_FALSE(ZLib::UnCompress(out, corrupt));

  const std::vector<uint8_t> truncated(packed.begin(), packed.end() - 3);
  EXPECT_FALSE(ZLib::UnCompress(out, truncated));

  EXPECT_FALSE(ZLib::UnCompress(out, std::string("not a zlib stream")));
}

TEST(ZLib, DebugNamesTheDataError) {
  std::vector<uint8_t> out;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(ZLib::UnCompress(out, std::string("\x78\x9c garbage"), true));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ZLib::UnCompress: Z_DATA_ERROR\n");
}
