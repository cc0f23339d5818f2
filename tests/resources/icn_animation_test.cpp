/*
 * Pins the frame arithmetic and the layering rules of map and battle sprites with fixed inputs and
 * results. The functions take the tick as a plain number, so no clock is involved. The expansion
 * switch in Settings is the one piece of shared state.
 */
#include <gtest/gtest.h>

#include "config/settings.h"
#include "resources/icn.h"

namespace {

// Several rows sit on either side of an edge: CMBTFLE1 gives 43 at tick 42 and falls back to 1 at
// tick 43, and OBJNWATR animates from start 118 but answers 0 from 119. OBJNMUL2 shows that
// quantity matters, since the same start and tick give 197 or 192.
TEST(IcnAnimation, FramesFollowTheTick) {
  struct Case {
    ICN::icn_t icn;
    uint16_t start;
    uint32_t ticket, quantity;
    uint16_t frame;
  };
  // clang-format off
  const Case cases[] = {
      {ICN::CMBTFLE1,     9, 43, 0,   1}, {ICN::CMBTFLE1,  0, 42, 0,  43},
      {ICN::OBJNWATR,   118, 16, 0, 120}, {ICN::OBJNWATR, 119, 16, 0,   0},
      {ICN::OBJNMUL2,   190,  7, 0, 197}, {ICN::OBJNMUL2, 190,  7, 1, 192},
      {ICN::TAVWIN,       0, 20, 0,   2}, {ICN::HEROFL03,  0,  7, 0,   2},
      {ICN::BTNSHNGL,    10,  5, 0,  11}, {ICN::STONELITHS2, 0, 9, 0,  1},
      {ICN::TREASURE_CHEST, 0, 3, 0,  1}, {ICN::OBJNLAV3, 225, 14, 0, 226},
      {ICN::MONS32,       4,  3, 0,   0},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(ICN::GetAnimationFrame(c.icn, c.start, c.ticket, c.quantity), c.frame)
        << ICN::GetString(c.icn) << " start " << c.start << " tick " << c.ticket;
}

TEST(IcnAnimation, ExpansionObjectsAnimateOnlyWithTheExpansion) {
  Settings& conf = Settings::Get();
  conf.SetExpansionData(true);
  EXPECT_EQ(ICN::GetAnimationFrame(ICN::X_LOC1, 4, 0, 0), 5);
  // Settings outlive the test, so the flag is set before each lookup and ends up off.
  conf.SetExpansionData(false);
  EXPECT_EQ(ICN::GetAnimationFrame(ICN::X_LOC1, 4, 0, 0), 0);
}

TEST(IcnAnimation, SpritesOverTheHero) {
  EXPECT_TRUE(ICN::isFlatSprite(ICN::ROAD, 17));
  EXPECT_FALSE(ICN::isFlatSprite(ICN::MONS32, 0));
  EXPECT_FALSE(ICN::isDrawnAboveHero(ICN::OBJNMUL2, 36));
  EXPECT_TRUE(ICN::isDrawnAboveHero(ICN::OBJNMUL2, 37));
  EXPECT_TRUE(ICN::isDrawnAboveHero(ICN::FLAG32, 200));
  EXPECT_TRUE(ICN::isDrawnAboveHero(ICN::OBJNTOWN, 165));
  EXPECT_FALSE(ICN::isDrawnAboveHero(ICN::OBJNTOWN, 166));
}

}  // namespace
