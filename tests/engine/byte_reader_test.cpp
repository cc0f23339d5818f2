/*
 * Reads numbers and byte runs from fixed arrays and checks both the values and the reader's state.
 * A read moves the position forward, while a read, skip or seek beyond the data makes the reader
 * invalid. Callers can therefore do a series of reads and ask isValid() once at the end.
 */
#include "engine/byte_reader.h"

#include <gtest/gtest.h>

#include <array>

TEST(ByteReader, ReadsBothByteOrders) {
  const std::array<uint8_t, 13> bytes = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0xFF};
  ByteReader in(bytes);
  // The first two bytes, 01 02, give 0x0201 in little-endian order; the next two, 03 04, give
  // 0x0304 in big-endian order.
  EXPECT_EQ(in.ReadLE16(), 0x0201);
  EXPECT_EQ(in.ReadBE16(), 0x0304);
  EXPECT_EQ(in.ReadLE32(), 0x08070605u);
  EXPECT_EQ(in.ReadBE32(), 0x090A0B0Cu);
  EXPECT_EQ(in.ReadU8(), 0xFF);
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_TRUE(in.isValid());
}

TEST(ByteReader, AReadPastTheEndFailsStickilyAndKeepsThePosition) {
  const std::array<uint8_t, 3> bytes = {1, 2, 3};
  ByteReader in(bytes);
  EXPECT_EQ(in.ReadU8(), 1);
  // Four bytes are wanted and two are left, so the result is 0 and the position stays at 1.
  EXPECT_EQ(in.ReadLE32(), 0u);
  EXPECT_FALSE(in.isValid());
  EXPECT_EQ(in.Position(), 1u);
  // Once failed, even a read that would fit answers 0: no field after a failure is trusted.
  EXPECT_EQ(in.ReadU8(), 0);
  EXPECT_FALSE(in.isValid());
}

TEST(ByteReader, ReadsExactlyToTheEnd) {
  const std::array<uint8_t, 4> bytes = {0xAA, 0xBB, 0xCC, 0xDD};
  for (size_t skip = 0; skip <= 4; ++skip) {
    ByteReader in(bytes);
    ASSERT_TRUE(in.Skip(skip));
    const size_t left = 4 - skip;
    // With skip at 4 this reads zero bytes at the very end, which still succeeds.
    EXPECT_EQ(in.ReadBytes(left).size(), left);
    EXPECT_TRUE(in.isValid()) << skip;
    EXPECT_TRUE(in.ReadBytes(1).empty());
    EXPECT_FALSE(in.isValid()) << skip;
  }
}

TEST(ByteReader, SkipSeekAndSlice) {
  const std::array<uint8_t, 6> bytes = {10, 11, 12, 13, 14, 15};
  ByteReader in(bytes);
  ASSERT_TRUE(in.Skip(2));
  const auto chunk = in.ReadBytes(3);
  ASSERT_EQ(chunk.size(), 3u);
  EXPECT_EQ(chunk[0], 12);
  EXPECT_EQ(in.Rest().size(), 1u);

  // The end itself is a valid position; 7, one beyond it, is refused below.
  ASSERT_TRUE(in.Seek(6));
  EXPECT_EQ(in.Remaining(), 0u);
  ASSERT_TRUE(in.Seek(1));
  EXPECT_EQ(in.ReadU8(), 11);

  // Slices count from the start of the data, not from the position, and a refused one leaves the
  // reader valid.
  const auto slice = in.Slice(4, 2);
  ASSERT_TRUE(slice.has_value());
  EXPECT_EQ((*slice)[1], 15);
  EXPECT_TRUE(in.Slice(6, 0).has_value());
  EXPECT_FALSE(in.Slice(5, 2).has_value());
  EXPECT_FALSE(in.Slice(7, 0).has_value());
  // Adding offset and length would wrap round to 1 here, so the bounds check must not rely on that
  // sum.
  EXPECT_FALSE(in.Slice(2, SIZE_MAX).has_value());
  EXPECT_TRUE(in.isValid());

  EXPECT_FALSE(in.Skip(SIZE_MAX));
  EXPECT_FALSE(in.isValid());
  ByteReader seek(bytes);
  EXPECT_FALSE(seek.Seek(7));
  EXPECT_FALSE(seek.isValid());
}

TEST(ByteReader, EmptyInput) {
  ByteReader in(std::span<const uint8_t>{});
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(in.ReadBE16(), 0);
  EXPECT_FALSE(in.isValid());
}
