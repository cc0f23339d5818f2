/*
 * Packs data with ZLib::Compress and checks what UnCompress and UnCompressPrefix make of it,
 * whole, damaged or cut. UnCompress takes an upper limit for its output and fails on an incomplete
 * stream or one that exceeds the limit. UnCompressPrefix takes the number of bytes wanted and is
 * content with fewer.
 */
#include "engine/zlib_tools.h"

#include <gtest/gtest.h>

TEST(ZLib, RoundTripOfTextAndBytes) {
  const std::string text = "The quick brown fox jumps over the lazy dog. The quick brown fox.";
  std::vector<uint8_t> packed, unpacked;
  ASSERT_TRUE(ZLib::Compress(packed, text));
  EXPECT_EQ(packed[0], 0x78);  // a zlib stream header
  ASSERT_TRUE(ZLib::UnCompress(unpacked, packed, text.size()));
  EXPECT_EQ(std::string(unpacked.begin(), unpacked.end()), text);
}

TEST(ZLib, InflatesFarBeyondTwentyTimesTheInput) {
  const std::vector<uint8_t> zeros(1 << 20, 0);
  std::vector<uint8_t> packed, unpacked;
  ASSERT_TRUE(ZLib::Compress(packed, zeros));
  // Makes sure that the data really shrink to less than a twentieth, or the test would not show
  // what its name says.
  ASSERT_LT(packed.size() * 20, zeros.size());
  ASSERT_TRUE(ZLib::UnCompress(unpacked, packed.data(), packed.size(), zeros.size()));
  EXPECT_EQ(unpacked, zeros);
}

TEST(ZLib, EmptySourceIsRefused) {
  // The byte in here shows that a refused call leaves the output as it was.
  std::vector<uint8_t> out = {1};
  EXPECT_FALSE(ZLib::Compress(out, std::string()));
  EXPECT_FALSE(ZLib::Compress(out, nullptr, 5));
  EXPECT_FALSE(ZLib::UnCompress(out, std::vector<uint8_t>(), 100));
  EXPECT_EQ(out, std::vector<uint8_t>{1});
}

TEST(ZLib, CorruptAndTruncatedStreamsFail) {
  std::vector<uint8_t> packed, out;
  ASSERT_TRUE(ZLib::Compress(packed, std::string(1000, 'a') + "tail"));

  std::vector<uint8_t> corrupt = packed;
  corrupt[corrupt.size() / 2] ^= 0x55;
  // The last byte belongs to the checksum that ends a zlib stream, so the damage shows even if the
  // changed middle still decodes.
  corrupt[corrupt.size() - 1] ^= 0x55;
  EXPECT_FALSE(ZLib::UnCompress(out, corrupt, 2000));

  // All the compressed data are present, but three of the four checksum bytes are missing.
  const std::vector<uint8_t> truncated(packed.begin(), packed.end() - 3);
  EXPECT_FALSE(ZLib::UnCompress(out, truncated, 2000));

  EXPECT_FALSE(ZLib::UnCompress(out, std::string("not a zlib stream"), 2000));
}

TEST(ZLib, DebugNamesTheDataError) {
  std::vector<uint8_t> out;
  testing::internal::CaptureStderr();
  // The first two bytes are a valid header. The blank then opens a stored block whose length "ga"
  // does not match its complement "rb", which is a data error.
  EXPECT_FALSE(ZLib::UnCompress(out, std::string("\x78\x9c garbage"), 2000, true));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ZLib::UnCompress: Z_DATA_ERROR\n");
}

// A stream may inflate to exactly its limit; one byte more is refused before the rest of the stream is
// inflated, so memory stays near the limit whatever the stream claims.
TEST(ZLib, AStreamPastItsLimitIsRefusedWithoutInflatingTheRest) {
  const std::vector<uint8_t> zeros(std::size_t{64} << 20, 0);
  std::vector<uint8_t> packed, out;
  ASSERT_TRUE(ZLib::Compress(packed, zeros));
  constexpr std::size_t kLimit = std::size_t{1} << 20;
  EXPECT_FALSE(ZLib::UnCompress(out, packed, kLimit));
  // Checks the capacity, not the size, to see how much memory the refused call took; twice the
  // limit leaves room for the growth of the vector.
  EXPECT_LE(out.capacity(), 2 * kLimit);

  const std::vector<uint8_t> exact(kLimit, 7);
  ASSERT_TRUE(ZLib::Compress(packed, exact));
  EXPECT_TRUE(ZLib::UnCompress(out, packed, kLimit));
  EXPECT_EQ(out, exact);
  EXPECT_FALSE(ZLib::UnCompress(out, packed, kLimit - 1));
}

TEST(ZLib, APrefixInflatesOnlyTheBytesAskedEvenOfACutStream) {
  std::string text = "header";
  // The changing digits keep the text from packing into a few bytes, so half of the stream still
  // yields more than 1000.
  for (int i = 0; text.size() < 100000; ++i) text += std::to_string(i * 7919);
  std::vector<uint8_t> packed, out;
  ASSERT_TRUE(ZLib::Compress(packed, text));

  ASSERT_TRUE(ZLib::UnCompressPrefix(out, packed.data(), packed.size(), 6));
  EXPECT_EQ(std::string(out.begin(), out.end()), "header");
  ASSERT_TRUE(ZLib::UnCompressPrefix(out, packed.data(), packed.size() / 2, text.size()));
  ASSERT_GT(out.size(), 1000u);
  ASSERT_LT(out.size(), text.size());
  EXPECT_EQ(std::string(out.begin(), out.end()), text.substr(0, out.size()));
  // Asking for more than the stream holds is no error and gives the whole text.
  ASSERT_TRUE(ZLib::UnCompressPrefix(out, packed.data(), packed.size(), 2 * text.size()));
  EXPECT_EQ(std::string(out.begin(), out.end()), text);

  const std::string plain = "not a zlib stream";
  EXPECT_FALSE(ZLib::UnCompressPrefix(out, plain.data(), plain.size(), 6));
}
