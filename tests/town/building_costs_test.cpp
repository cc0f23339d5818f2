/*
 * Looks up building prices by building and race bit through BuildingTile::GetCost and compares
 * them as whole Funds, so one wrong resource amount fails a check.
 */
#include <gtest/gtest.h>

#include "rules/building.h"
#include "rules/funds.h"
#include "rules/race.h"
#include "town/building_tile.h"

TEST(BuildingCost, RowsSharedByAllRacesAndOwnRows) {
  EXPECT_EQ(BuildingTile::GetCost(BUILD_CASTLE, Race::WIZARD), Funds(20, 20, 0, 0, 0, 0, 5000));
  EXPECT_EQ(BuildingTile::GetCost(BUILD_MAGEGUILD2, Race::KNIGHT), Funds(5, 5, 4, 4, 4, 4, 1000));
  EXPECT_EQ(BuildingTile::GetCost(BUILD_SPEC, Race::SORCERESS), Funds(0, 0, 0, 0, 10, 0, 1500));
  EXPECT_EQ(BuildingTile::GetCost(BUILD_SPEC, Race::WARLOCK), Funds(10, 5, 0, 0, 0, 0, 3000));
  EXPECT_EQ(BuildingTile::GetCost(DWELLING_MONSTER6, Race::NECROMANCER), Funds(10, 10, 5, 5, 5, 5, 10000));
  EXPECT_EQ(BuildingTile::GetCost(DWELLING_UPGRADE7, Race::WARLOCK), Funds(5, 0, 0, 10, 0, 0, 5000));
  EXPECT_EQ(BuildingTile::GetCost(DWELLING_MONSTER2, Race::BARBARIAN), Funds(0, 5, 0, 0, 0, 0, 800));
}

TEST(BuildingCost, RaceZeroTakesTheFirstRowOfTheBuilding) {
  // Compares two lookups instead of a written price: race zero has to match the Knight's row, as
  // that one comes first for this building.
  EXPECT_EQ(BuildingTile::GetCost(BUILD_SPEC, Race::NONE), BuildingTile::GetCost(BUILD_SPEC, Race::KNIGHT));
  EXPECT_EQ(BuildingTile::GetCost(DWELLING_MONSTER1, 0), Funds(Resource::GOLD, 200));
}

TEST(BuildingCost, UnlistedPairsCostNothing) {
  EXPECT_EQ(BuildingTile::GetCost(BUILD_SHRINE, Race::KNIGHT), Funds());
  EXPECT_EQ(BuildingTile::GetCost(DWELLING_UPGRADE7, Race::KNIGHT), Funds());
  EXPECT_EQ(BuildingTile::GetCost(BUILD_TENT, Race::KNIGHT), Funds());
  // Two bits together are a key of their own: the answer is empty Funds, neither the castle's
  // price nor a sum of both.
  EXPECT_EQ(BuildingTile::GetCost(BUILD_CASTLE | BUILD_MOAT, Race::KNIGHT), Funds());
  EXPECT_EQ(BuildingTile::GetCost(BUILD_NOTHING, Race::NONE), Funds());
}
