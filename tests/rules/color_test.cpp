/*
 * Checks that single colours, their positions 0 to 5 and their names agree in both directions, and
 * that other values land in a seventh, neutral slot. Masks of several colours go through GetFirst,
 * Count and the Colors list. The last test covers barrier colours, a separate set that is read
 * from a scenario byte.
 */
#include "rules/color.h"

#include <gtest/gtest.h>

#include "rules/barrier_color.h"

TEST(Color, IndexesOfTheSixColoursAndTheNeutralSlot) {
  const Color::color_t colors[] = {Color::BLUE, Color::GREEN, Color::RED, Color::YELLOW, Color::ORANGE, Color::PURPLE};
  const char* names[] = {"Blue", "Green", "Red", "Yellow", "Orange", "Purple"};
  for (std::uint8_t i = 0; i < 6; ++i) {
    EXPECT_EQ(Color::GetIndex(colors[i]), i);
    EXPECT_EQ(Color::GetFromIndex(i), colors[i]);
    EXPECT_EQ(Color::GetFromValue(colors[i]), colors[i]);
    EXPECT_STREQ(Color::String(colors[i]), names[i]);
  }
  // Zero, a two-colour mask, a bit outside the six colours, and a value whose low byte equals BLUE
  // must all be refused. The last would pass as BLUE if the argument were narrowed to a byte
  // before the lookup.
  for (std::uint32_t other : {0u, 0u + (Color::BLUE | Color::RED), 64u, 256u + Color::BLUE}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(Color::GetIndex(other), 6);
    EXPECT_STREQ(Color::String(other), "None");
    EXPECT_EQ(Color::GetFromValue(static_cast<int>(other)), Color::NONE);
  }
  EXPECT_EQ(Color::GetFromIndex(6), Color::NONE);
  EXPECT_EQ(Color::GetFromValue(-1), Color::NONE);
}

TEST(Color, FirstAndCountOfAMask) {
  EXPECT_EQ(Color::GetFirst(Color::GREEN | Color::PURPLE), Color::GREEN);
  EXPECT_EQ(Color::GetFirst(0), Color::NONE);
  EXPECT_EQ(Color::GetFirst(64), Color::NONE);
  EXPECT_EQ(Color::Count(Color::GREEN | Color::PURPLE), 2);
  EXPECT_EQ(Color::Count(Color::ALL), 6);
}

TEST(Colors, ListsTheColoursOfAMaskInOrder) {
  // Bits that name no colour are dropped: 255 yields six entries, not eight.
  const Colors all(255);
  EXPECT_EQ(all, (std::vector<Color::color_t>{Color::BLUE, Color::GREEN, Color::RED, Color::YELLOW, Color::ORANGE,
                                              Color::PURPLE}));
  // The separator follows the last name too.
  EXPECT_EQ(Colors(Color::PURPLE | Color::RED).String(), "Red, Purple, ");
  EXPECT_TRUE(Colors(0).empty());
  EXPECT_EQ(Colors(0).String(), "");
}

TEST(BarrierColor, FromScenarioByteAndNames) {
  EXPECT_EQ(BarrierColor::GetFromMP2(0), BarrierColor::AQUA);
  EXPECT_EQ(BarrierColor::GetFromMP2(24), BarrierColor::GOLD);
  EXPECT_EQ(BarrierColor::GetFromMP2(56), BarrierColor::RED);
  EXPECT_EQ(BarrierColor::GetFromMP2(1), BarrierColor::NONE);
  EXPECT_EQ(BarrierColor::GetFromMP2(64), BarrierColor::NONE);
  EXPECT_STREQ(BarrierColor::String(BarrierColor::BROWN), "Brown");
  EXPECT_STREQ(BarrierColor::String(3), "None");
}
