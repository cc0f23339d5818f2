/*
 * Pins down the packet as a byte queue: puts append at the end, gets consume from a read position,
 * and Size() counts the unread bytes while Length() also counts those already read. No types are
 * stored, so a reader must ask for values in the order in which they were put. A get, load, save
 * or assign that fails has to leave the old content in place. The last test provokes a real
 * allocation failure by lowering the address space limit of the process.
 */
#include "engine/network_packet.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <fstream>
#include <new>
#include <sstream>

#include "support/program_dir.h"

namespace {
// Copies the unread part, since Data() starts at the read position: bytes consumed by a get no
// longer show up.
std::vector<uint8_t> Bytes(const NetworkPacket& packet) {
  return std::vector<uint8_t>(packet.Data(), packet.Data() + packet.Size());
}
}  // namespace

TEST(NetworkPacket, PutsValuesBigEndian) {
  NetworkPacket packet;
  packet.PutU16(0x1234).PutU32(0x01020304).PutS16(-2).PutS8(-1).PutBool(true).PutString("ab").PutS32(-2);
  // Negative values appear in two's complement, so -2 is FF FE in 16 bits and FF FF FF FE in 32.
  // The string takes three bytes, as its closing zero is stored too.
  EXPECT_EQ(Bytes(packet), (std::vector<uint8_t>{0x12, 0x34, 0x01, 0x02, 0x03, 0x04, 0xFF, 0xFE, 0xFF, 0x01, 'a', 'b',
                                                 0x00, 0xFF, 0xFF, 0xFF, 0xFE}));
}

TEST(NetworkPacket, GetsBackWhatWasPut) {
  NetworkPacket packet;
  packet.PutU8(200).PutS8(-100).PutBool(true).PutU16(65000).PutS16(-30000).PutU32(4000000000u).PutS32(-2000000000);
  packet.PutString(std::string("text")).PutString("");

  uint8_t u8;
  int8_t s8;
  bool b;
  uint16_t u16;
  int16_t s16;
  uint32_t u32;
  int32_t s32;
  std::string text = "old", empty = "old";
  // && evaluates from left to right and stops at the first failure, so the gets run in the order
  // of the puts.
  ASSERT_TRUE(packet.GetU8(u8) && packet.GetS8(s8) && packet.GetBool(b) && packet.GetU16(u16) && packet.GetS16(s16) &&
              packet.GetU32(u32) && packet.GetS32(s32) && packet.GetString(text) && packet.GetString(empty));
  EXPECT_EQ(u8, 200);
  EXPECT_EQ(s8, -100);
  EXPECT_TRUE(b);
  EXPECT_EQ(u16, 65000);
  EXPECT_EQ(s16, -30000);
  EXPECT_EQ(u32, 4000000000u);
  EXPECT_EQ(s32, -2000000000);
  EXPECT_EQ(text, "text");
  EXPECT_EQ(empty, "");
  EXPECT_EQ(packet.Size(), 0u);
  EXPECT_FALSE(packet.GetU8(u8));

  // Reading doesn't discard bytes: Rewind() moves the read position back to the first one.
  packet.Rewind();
  EXPECT_TRUE(packet.GetU8(u8));
  EXPECT_EQ(u8, 200);
}

TEST(NetworkPacket, AShortGetChangesNothing) {
  NetworkPacket packet;
  packet.PutU8(7).PutU8(8).PutU8(9);
  uint32_t u32 = 42;
  // Three bytes can't fill a 32-bit value, so neither the variable nor the read position may
  // change; the next get still finds the 7.
  EXPECT_FALSE(packet.GetU32(u32));
  EXPECT_EQ(u32, 42u);
  uint8_t u8 = 0;
  ASSERT_TRUE(packet.GetU8(u8));
  EXPECT_EQ(u8, 7);
}

TEST(NetworkPacket, GetBytesFillsAsFarAsTheUnreadPartReaches) {
  NetworkPacket packet;
  packet.PutU8(7).PutU8(8).PutU8(9);
  std::array<uint8_t, 2> two{};
  EXPECT_EQ(packet.GetBytes(two), 2u);
  EXPECT_EQ(two, (std::array<uint8_t, 2>{7, 8}));
  std::array<uint8_t, 3> three{1, 2, 3};
  // Unlike the typed gets, GetBytes() takes what is left: one byte goes into the first element,
  // and the 2 and 3 behind it stay.
  EXPECT_EQ(packet.GetBytes(three), 1u);
  EXPECT_EQ(three, (std::array<uint8_t, 3>{9, 2, 3}));
  EXPECT_EQ(packet.Size(), 0u);
  EXPECT_EQ(packet.GetBytes(three), 0u);
}

TEST(NetworkPacket, GetStringNeedsItsZeroByte) {
  NetworkPacket packet;
  packet.PutU8('a').PutU8('b');
  std::string text = "old";
  // With no zero byte in the unread part there is no complete string, so both bytes remain unread
  // and the old text stays.
  EXPECT_FALSE(packet.GetString(text));
  EXPECT_EQ(text, "old");
  EXPECT_EQ(packet.Size(), 2u);

  NetworkPacket empty;
  EXPECT_FALSE(empty.GetString(text));
  NetworkPacket zero;
  zero.PutU8(0);
  EXPECT_TRUE(zero.GetString(text));
  EXPECT_EQ(text, "");
}

TEST(NetworkPacket, GrowsByDoublingOrByALargePut) {
  NetworkPacket packet;
  EXPECT_EQ(packet.Capacity(), 16u);
  for (int i = 0; i < 15; ++i) packet.PutU8(static_cast<uint8_t>(i));
  // 15 + 2 = 17 bytes exceed the 16, so the capacity doubles to 32. The bytes put before must
  // survive the move, which the get below checks for the first one.
  packet.PutU16(0xABCD);
  EXPECT_EQ(packet.Capacity(), 32u);
  EXPECT_EQ(packet.Length(), 17u);
  uint8_t first = 0;
  ASSERT_TRUE(packet.GetU8(first));
  EXPECT_EQ(first, 0);

  NetworkPacket big;
  big.PutString(std::string(39, 'x'));
  // 39 characters and the zero byte make 40. Doubling to 32 wouldn't hold them, so the capacity
  // grows by the size of the put: 16 + 40 = 56.
  EXPECT_EQ(big.Capacity(), 56u);
  std::string text;
  ASSERT_TRUE(big.GetString(text));
  EXPECT_EQ(text, std::string(39, 'x'));
}

TEST(NetworkPacket, ResetAndReserve) {
  NetworkPacket packet(3);
  for (int i = 0; i < 40; ++i) packet.PutU8(1);
  // 40 single bytes take two doublings, from 16 to 32 to 64. Reset() gives that room up again and
  // clears the type.
  EXPECT_EQ(packet.Capacity(), 64u);
  packet.Reset();
  EXPECT_EQ(packet.Capacity(), 16u);
  EXPECT_EQ(packet.GetType(), 0);
  EXPECT_EQ(packet.Length(), 0u);

  packet.SetType(9);
  packet.PutU8(1);
  // Reserve() drops the content and keeps the type, so it belongs before the first put.
  packet.Reserve(1000);
  EXPECT_EQ(packet.Capacity(), 1000u);
  EXPECT_EQ(packet.Length(), 0u);
  EXPECT_EQ(packet.GetType(), 9);
}

TEST(NetworkPacket, CopyKeepsTypePositionsAndBytes) {
  NetworkPacket packet(5);
  packet.PutU8(1).PutU8(2).PutU8(3);
  uint8_t skipped;
  packet.GetU8(skipped);
  NetworkPacket copy(packet);
  // Resetting the original shows that the copy has its own bytes. It also took over the read
  // position, so the skipped 1 stays skipped.
  packet.Reset();
  EXPECT_EQ(copy.GetType(), 5);
  EXPECT_EQ(Bytes(copy), (std::vector<uint8_t>{2, 3}));
}

TEST(NetworkPacket, DumpDescribesTheUnreadPart) {
  std::ostringstream empty;
  NetworkPacket(5).Dump(empty);
  // With no unread bytes the line ends right after the colon, without a space. The type is printed
  // without padding, the bytes with two digits.
  EXPECT_EQ(empty.str(), "network packet: type: 0x5, size: 0, data:\n");

  NetworkPacket packet(0x1F);
  packet.PutU8(0xAB).PutU8(0x0C).PutU8(0x01);
  uint8_t skipped;
  packet.GetU8(skipped);
  std::ostringstream out;
  packet.Dump(out);
  EXPECT_EQ(out.str(), "network packet: type: 0x1f, size: 2, data: 0x0c 0x01\n");
}

TEST(NetworkPacket, SaveWritesTheUnreadRestAndLoadTakesTheWholeFile) {
  TempProgramDir dir;
  NetworkPacket packet;
  packet.PutU16(0x0102).PutU8(3);
  uint8_t skipped;
  packet.GetU8(skipped);
  ASSERT_TRUE(packet.Save((dir.Path() / "packet.bin").string()));
  EXPECT_EQ(dir.Read("packet.bin"), std::string("\x02\x03", 2));

  NetworkPacket loaded(7);
  // The second argument is an upper limit, not a required size: a file of two bytes loads under a
  // limit of 100. The type isn't in the file, so the packet keeps its own 7.
  ASSERT_TRUE(loaded.Load((dir.Path() / "packet.bin").string(), 100));
  EXPECT_EQ(loaded.GetType(), 7);
  EXPECT_EQ(Bytes(loaded), (std::vector<uint8_t>{2, 3}));
  loaded.PutU8(4);
  EXPECT_EQ(Bytes(loaded), (std::vector<uint8_t>{2, 3, 4}));

  // A reader that wants only a file's first bytes reads no more of it.
  NetworkPacket head;
  ASSERT_TRUE(head.Load((dir.Path() / "packet.bin").string(), 1));
  EXPECT_EQ(Bytes(head), std::vector<uint8_t>{2});
}

TEST(NetworkPacket, AssignedBytesAreReadAndGrownLikeLoadedOnes) {
  NetworkPacket packet(9);
  packet.Assign({0x12, 0x34, 'a', 0});
  EXPECT_EQ(packet.GetType(), 9);
  uint16_t value = 0;
  std::string text;
  ASSERT_TRUE(packet.GetU16(value));
  ASSERT_TRUE(packet.GetString(text));
  EXPECT_EQ(value, 0x1234);
  EXPECT_EQ(text, "a");
  // The four assigned bytes are all read, but they still count in Length(), so the new value makes
  // it 8.
  packet.PutU32(0x01020304);
  EXPECT_EQ(Bytes(packet), (std::vector<uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(packet.Length(), 8u);
}

TEST(NetworkPacket, LoadOfAMissingFileAndSaveIntoAMissingDirectoryChangeNothing) {
  TempProgramDir dir;
  NetworkPacket packet;
  packet.PutU8(1);
  EXPECT_FALSE(packet.Load((dir.Path() / "missing").string(), 100));
  EXPECT_EQ(Bytes(packet), std::vector<uint8_t>{1});
  EXPECT_FALSE(packet.Save((dir.Path() / "no/such/dir/file").string()));
}

// Out of memory while the bytes are fitted, the packet keeps its old content and claims no room it lacks.
TEST(NetworkPacket, AnAssignThatRunsOutOfMemoryChangesNothing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#else
  // 64 MiB, allocated before the limit is lowered, so that the failure happens inside Assign().
  constexpr std::size_t kBytes = std::size_t{64} << 20;
  std::vector<uint8_t> bytes(kBytes);
  NetworkPacket packet;
  packet.PutU8(7);
  std::size_t pages = 0;
  // The first field of statm is the virtual size of the process in pages, the quantity that
  // RLIMIT_AS restricts.
  std::ifstream("/proc/self/statm") >> pages;
  ASSERT_GT(pages, 0u);
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_AS, &old), 0);
  const long page = ::sysconf(_SC_PAGESIZE);
  ASSERT_GT(page, 0);
  // Leaves 16 MiB above the present use: enough for small allocations, too little for a second
  // block of 64 MiB. The hard limit stays as it was, so the soft one can be raised again.
  const rlimit tight{pages * static_cast<std::size_t>(page) + kBytes / 4, old.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_AS, &tight), 0);
  bool refused = false;
  try {
    packet.Assign(std::move(bytes));
  } catch (const std::bad_alloc&) {
    refused = true;
  }
  ::setrlimit(RLIMIT_AS, &old);
  // The old limit is back before the first check, because a failed ASSERT leaves the function and
  // later tests would run short of memory.
  ASSERT_TRUE(refused);
  EXPECT_EQ(packet.Capacity(), 16u);
  EXPECT_EQ(Bytes(packet), std::vector<uint8_t>{7});
  packet.PutU32(0x01020304);
  EXPECT_EQ(packet.Length(), 5u);
#endif
}
