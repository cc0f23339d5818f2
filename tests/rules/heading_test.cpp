/*
 * Checks directions held as single bits: their opposites, their names, the choice of turning side,
 * and the direction between two tile indexes. The last depends on the size of the global world, so
 * the edge test creates a 10 by 10 map first and clears it afterwards.
 */
#include "rules/heading.h"

#include <gtest/gtest.h>

#include "world/world.h"

using namespace Heading;

TEST(Heading, ReflectAndNames) {
  EXPECT_EQ(Reflect(TOP_LEFT), BOTTOM_RIGHT);
  EXPECT_EQ(Reflect(BOTTOM_RIGHT), TOP_LEFT);
  EXPECT_EQ(Reflect(TOP), BOTTOM);
  EXPECT_EQ(Reflect(BOTTOM_LEFT), TOP_RIGHT);
  EXPECT_EQ(Reflect(LEFT), RIGHT);
  EXPECT_EQ(Reflect(CENTER), CENTER);
  // Two bits at once are no direction.
  EXPECT_EQ(Reflect(3), NONE);
  EXPECT_STREQ(String(BOTTOM_LEFT), "bottom left");
  EXPECT_STREQ(String(CENTER), "center");
  EXPECT_STREQ(String(3), "unknown");
}

TEST(Heading, TurnsClockwiseTable) {
  EXPECT_TRUE(TurnsClockwise(TOP, BOTTOM));
  EXPECT_FALSE(TurnsClockwise(BOTTOM, TOP));  // the one half turn that goes the other way
  EXPECT_TRUE(TurnsClockwise(TOP_LEFT, BOTTOM_RIGHT));
  EXPECT_TRUE(TurnsClockwise(LEFT, TOP_LEFT));
  EXPECT_FALSE(TurnsClockwise(LEFT, BOTTOM_LEFT));
  EXPECT_FALSE(TurnsClockwise(RIGHT, RIGHT));
  EXPECT_FALSE(TurnsClockwise(CENTER, TOP));
  EXPECT_FALSE(TurnsClockwise(TOP | LEFT, RIGHT));
  EXPECT_FALSE(TurnsClockwise(TOP, RIGHT | BOTTOM));
  int pairs = 0;
  for (std::uint32_t from = TOP_LEFT; from <= LEFT; from <<= 1)
    for (std::uint32_t to = TOP_LEFT; to <= CENTER; to <<= 1) pairs += TurnsClockwise(from, to);
  // Eight directions times four clockwise targets, the half turn included, make 32; BOTTOM to TOP
  // is the exception, which leaves 31.
  EXPECT_EQ(pairs, 31);
}

TEST(Heading, ATileAndItselfIsTheCenter) { EXPECT_EQ(GetFromIndexes(40, 40), CENTER); }

TEST(Heading, TilesAcrossTheMapEdgeAreNoNeighbours) {
  world.CreateBlank(10, 10);
  // The last tile of a row and the first of the next one are ten tiles apart on the map.
  EXPECT_EQ(GetFromIndexes(9, 10), NONE);
  EXPECT_EQ(GetFromIndexes(10, 9), NONE);
  // Tile 20 is 11 further on, the same step as a bottom right neighbour, but tile 9 is in the last
  // column and 20 in the first.
  EXPECT_EQ(GetFromIndexes(9, 20), NONE);
  EXPECT_EQ(GetFromIndexes(10, -1), NONE);
  EXPECT_EQ(GetFromIndexes(19, 28), BOTTOM_LEFT);
  EXPECT_EQ(GetFromIndexes(10, 1), TOP_RIGHT);
  EXPECT_EQ(GetFromIndexes(99, 98), LEFT);
  world.Clear();
}
