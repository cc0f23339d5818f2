/*
 * Checks the speed changes for slowed and hasted units and the names and descriptions for speed,
 * luck, morale and difficulty, including values just outside the ranges, which must give 0 or
 * Unknown.
 */
#include <gtest/gtest.h>

#include "rules/difficulty.h"
#include "rules/luck.h"
#include "rules/morale.h"
#include "rules/speed.h"

TEST(Speed, SlowedAndHastedOverTheWholeRange) {
  // speed:                      0  1  2  3  4  5  6  7  8  9  10
  const std::uint8_t slowed[] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 0};
  // Slowed is half the speed rounded up, so 5 gives 3. Hasted adds 2 and stops at 9, so 7, 8 and 9
  // all give 9. Standing still, 0, is kept at 0 by both, and 10 is outside the range.
  const std::uint8_t hasted[] = {0, 3, 4, 5, 6, 7, 8, 9, 9, 9, 0};
  for (std::uint32_t speed = 0; speed <= 10; ++speed) {
    SCOPED_TRACE(speed);
    EXPECT_EQ(Speed::GetSlowed(speed), slowed[speed]);
    EXPECT_EQ(Speed::GetHasted(speed), hasted[speed]);
  }
  EXPECT_EQ(Speed::GetHasted(255), 0);
}

TEST(Speed, NamesDropTheirContext) {
  EXPECT_STREQ(Speed::String(Speed::STANDING), "Standing");
  EXPECT_STREQ(Speed::String(Speed::VERY_SLOW), "Very Slow");
  EXPECT_STREQ(Speed::String(Speed::INSTANT), "Instant");
  EXPECT_STREQ(Speed::String(10), "Unknown");
}

TEST(LuckAndMorale, NamesAndDescriptionsOverTheRange) {
  EXPECT_STREQ(Luck::String(Luck::CURSED), "Cursed");
  EXPECT_STREQ(Luck::String(Luck::IRISH), "Irish");
  EXPECT_STREQ(Luck::String(4), "Unknown");
  EXPECT_STREQ(Morale::String(Morale::TREASON), "Treason");
  EXPECT_STREQ(Morale::String(Morale::BLOOD), "Blood!");
  EXPECT_STREQ(Morale::String(-4), "Unknown");

  // 0 has a text of its own, and the two ends of the range, 3 and -3, show the good and the bad
  // one; 4 is just past it.
  EXPECT_STREQ(Luck::Description(0),
               "Neutral luck means your armies will never get lucky or unlucky attacks on the enemy.");
  EXPECT_STREQ(Luck::Description(3),
               "Good luck sometimes lets your armies get lucky attacks (double strength) in combat.");
  EXPECT_STREQ(Luck::Description(-3),
               "Bad luck sometimes falls on your armies in combat, causing their attacks to only do half damage.");
  EXPECT_STREQ(Luck::Description(4), "Unknown");
  EXPECT_STREQ(Morale::Description(1), "Good morale may give your armies extra attacks in combat.");
  EXPECT_STREQ(Morale::Description(-1), "Bad morale may cause your armies to freeze in combat.");
  EXPECT_STREQ(Morale::Description(-4), "Unknown");
}

TEST(Difficulty, NamesDropTheirContext) {
  EXPECT_STREQ(Difficulty::String(Difficulty::EASY), "Easy");
  EXPECT_STREQ(Difficulty::String(Difficulty::IMPOSSIBLE), "Impossible");
  EXPECT_STREQ(Difficulty::String(5), "Unknown");
}
