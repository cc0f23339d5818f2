/*
 * Checks that a recorded visit, a tile index paired with an object, reports the lifetime that
 * belongs to its object and matches on both parts.
 */
#include "rules/index_object.h"

#include <gtest/gtest.h>

#include "world/mp2.h"

TEST(IndexObject, EachVisitExpiresWithItsObjectsLifetime) {
  const IndexObject well(10, MP2::OBJ_MAGICWELL);
  const IndexObject windmill(11, MP2::OBJ_WINDMILL);
  const IndexObject temple(12, MP2::OBJ_TEMPLE);
  EXPECT_TRUE(well.isDayLife());
  EXPECT_FALSE(well.isWeekLife());
  EXPECT_TRUE(windmill.isWeekLife());
  EXPECT_FALSE(windmill.isDayLife());
  EXPECT_TRUE(temple.isBattleLife());
  EXPECT_FALSE(temple.isWeekLife());
  for (const IndexObject& visit : {well, windmill, temple}) EXPECT_FALSE(visit.isMonthLife());
}

TEST(IndexObject, ComparesTileAndTheObjectsLowByte) {
  // The extra bit 0x100 lies above the low byte, so it must disturb neither the object comparison
  // nor the lifetime lookup.
  const IndexObject visit(40, 0x100 | MP2::OBJ_TEMPLE);
  EXPECT_TRUE(visit.isIndex(40));
  EXPECT_FALSE(visit.isIndex(41));
  EXPECT_TRUE(visit.isObject(MP2::OBJ_TEMPLE));
  EXPECT_TRUE(visit.isBattleLife());
}
