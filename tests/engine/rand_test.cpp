/*
 * Checks random numbers and weighted choice over many draws. The fixed seed makes a failing run
 * repeatable, and the trace prints it.
 */
#include "engine/rand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {
constexpr unsigned kSeed = 20261228;
}

TEST(Rand, GetStaysInItsClosedRange) {
  std::srand(kSeed);
  SCOPED_TRACE(testing::Message() << "seed " << kSeed);
  std::set<uint32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(Rand::Get(0), 0u);
    EXPECT_EQ(Rand::Get(3, 3), 3u);
    const uint32_t die = Rand::Get(1, 6);
    EXPECT_GE(die, 1u);
    EXPECT_LE(die, 6u);
    seen.insert(Rand::Get(5));
  }
  EXPECT_EQ(seen, (std::set<uint32_t>{0, 1, 2, 3, 4, 5}));
  // The full range has 2^32 values, a count that wraps to 0 in 32 bits and can't serve as a
  // divisor.
  EXPECT_LE(Rand::Get(0xFFFFFFFFu), 0xFFFFFFFFu);
}

TEST(RandQueue, WeightsBecomePercentagesAndTheFirstEntryTakesDrawZero) {
  std::srand(kSeed);
  SCOPED_TRACE(testing::Message() << "seed " << kSeed);
  int sevens = 0;
  constexpr int kRounds = 5000;
  for (int i = 0; i < kRounds; ++i) {
    // A fresh queue each round, because Get() turns the weights into percentages: 1 * 100 / 1001 =
    // 0 and 1000 * 100 / 1001 = 99.
    Rand::Queue queue(2);
    queue.Push(7, 1);
    queue.Push(8, 1000);
    const int32_t value = queue.Get();
    ASSERT_TRUE(value == 7 || value == 8);
    sevens += value == 7;
    EXPECT_EQ(queue[0].second, 0u);
    EXPECT_EQ(queue[1].second, 99u);
  }
  // Value 7 wins only the draw 0: one in a hundred.
  EXPECT_GT(sevens, kRounds / 300);
  // About 50 sevens are expected; the bounds 16 and 166 leave room for chance.
  EXPECT_LT(sevens, kRounds / 30);
}

TEST(RandQueue, ChoosesEveryWeightedValue) {
  std::srand(kSeed);
  std::set<int32_t> seen;
  for (int i = 0; i < 500; ++i) {
    Rand::Queue queue;
    queue.Push(0, 20);
    queue.Push(1, 70);
    queue.Push(2, 10);
    queue.Push(3, 0);
    // The entry with weight 0 isn't stored at all.
    EXPECT_EQ(queue.size(), 3u);
    seen.insert(queue.Get());
  }
  EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 2}));
}

TEST(RandQueue, EmptyQueueReportsAndGivesZero) {
  Rand::Queue queue;
  testing::internal::CaptureStderr();
  EXPECT_EQ(queue.Get(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Rand::Queue::Get: weight not found, return 0\n");
}
