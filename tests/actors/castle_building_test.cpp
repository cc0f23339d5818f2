/*
 * Tests what a castle may build or buy, in which order the refusals are reported, and what a
 * purchase changes. Each test makes a fresh map or castle world where it needs one, gives the
 * castle to blue with a set of buildings, and compares the answer of the check with the effect of
 * buying. Money is taken from the blue kingdom in the shared world, so prices are tested as the
 * difference before and after. The last tests place water below the castle to decide about
 * shipyards and boats.
 */
#include <gtest/gtest.h>

#include "actors/castle.h"
#include "actors/castle_fixture.h"
#include "rules/monster.h"
#include "rules/payments.h"
#include "rules/race.h"
#include "world/mp2.h"
#include "world/tiles.h"

namespace {
// The race values are single bits, which lets the tables below join several of them into one mask.
constexpr std::uint8_t kRaces[] = {Race::KNIGHT,  Race::BARBARIAN, Race::SORCERESS,
                                   Race::WARLOCK, Race::WIZARD,    Race::NECROMANCER};
constexpr std::uint32_t kDwellings = DWELLING_MONSTER1 | DWELLING_MONSTER2 | DWELLING_MONSTER3 | DWELLING_MONSTER4 |
                                     DWELLING_MONSTER5 | DWELLING_MONSTER6;
}  // namespace

// A town without its castle can build nothing else, and the castle itself needs ALLOWCASTLE. What
// already stands is reported as built even in a town.
TEST(CastleBuilding, ATownMayOnlyBuildItsCastleAndOnlyWhenAllowed) {
  GrassMap(36);
  Castle town(5, 5, Race::KNIGHT);
  BlueCastle(town, BUILD_TENT | DWELLING_MONSTER1);
  EXPECT_EQ(town.CheckBuildingPurchase(BUILD_CASTLE), Castle::PURCHASE_CASTLE_BANNED);
  EXPECT_EQ(town.CheckBuildingPurchase(BUILD_WELL), Castle::PURCHASE_NEEDS_CASTLE);
  EXPECT_EQ(town.CheckBuildingPurchase(DWELLING_MONSTER1), Castle::PURCHASE_ALREADY_BUILT);
  town.SetModes(Castle::ALLOWCASTLE);
  EXPECT_EQ(town.CheckBuildingPurchase(BUILD_CASTLE), Castle::PURCHASE_ALLOWED);

  const Funds before = world.GetKingdom(Color::BLUE).GetFunds();
  ASSERT_TRUE(town.BuyBuilding(BUILD_CASTLE));
  EXPECT_TRUE(town.isCastle());
  // The castle replaces the tent, so the two bits are never set together after the purchase.
  EXPECT_FALSE(town.isBuild(BUILD_TENT));
  EXPECT_EQ(world.GetKingdom(Color::BLUE).GetFunds(), before - Payments::BuyBuilding(Race::KNIGHT, BUILD_CASTLE));

  // One purchase a day, and that rule comes first.
  EXPECT_EQ(town.CheckBuildingPurchase(BUILD_WELL), Castle::PURCHASE_BUILT_TODAY);
  // The castle stands by now, yet the answer is that something was built today, which shows that
  // the daily rule is asked before the one for existing buildings.
  EXPECT_EQ(town.CheckBuildingPurchase(BUILD_CASTLE), Castle::PURCHASE_BUILT_TODAY);
  town.BeginDay();
  EXPECT_EQ(town.CheckBuildingPurchase(BUILD_WELL), Castle::PURCHASE_ALLOWED);
}

// The kingdom has no money, so every purchase here would fail on funds. The first three report
// another reason because sea, race and requirements are looked at earlier; only DWELLING_MONSTER2
// passes those and gets as far as the price.
TEST(CastleBuilding, ARefusedPurchaseReportsTheFirstFailingRuleAndChangesNothing) {
  GrassMap(36);
  Castle castle(5, 5, Race::KNIGHT);
  BlueCastle(castle, BUILD_CASTLE | DWELLING_MONSTER1, Funds());
  EXPECT_EQ(castle.CheckBuildingPurchase(BUILD_SHIPYARD), Castle::PURCHASE_NO_SEA);
  EXPECT_EQ(castle.CheckBuildingPurchase(DWELLING_UPGRADE7), Castle::PURCHASE_RACE_LACKS_UPGRADE);
  EXPECT_EQ(castle.CheckBuildingPurchase(DWELLING_MONSTER3), Castle::PURCHASE_REQUIREMENTS_MISSING);
  EXPECT_EQ(castle.CheckBuildingPurchase(DWELLING_MONSTER2), Castle::PURCHASE_NO_FUNDS);
  EXPECT_FALSE(castle.BuyBuilding(DWELLING_MONSTER2));
  EXPECT_EQ(castle.GetBuildings(), BUILD_CASTLE | DWELLING_MONSTER1);
  // BUILDTODAY is still set, so a refused purchase does not use up the one allowed for the day.
  EXPECT_TRUE(castle.Modes(Castle::BUILDTODAY));
}

TEST(CastleBuilding, UpgradesThatARaceLacksAreRefused) {
  ResetCastleWorld();
  struct Case {
    std::uint32_t upgrade;
    // Mask of the races that do not have this upgrade.
    std::uint8_t refused;
  };
  const Case cases[] = {
      {DWELLING_UPGRADE2, Race::WARLOCK | Race::WIZARD},
      {DWELLING_UPGRADE3, Race::BARBARIAN | Race::WARLOCK},
      {DWELLING_UPGRADE4, Race::WIZARD},
      {DWELLING_UPGRADE5, Race::SORCERESS | Race::WARLOCK},
      {DWELLING_UPGRADE6, Race::BARBARIAN | Race::SORCERESS | Race::NECROMANCER},
      {DWELLING_UPGRADE7, Race::ALL & ~Race::WARLOCK},
  };
  for (const std::uint8_t race : kRaces) {
    Castle castle(5, 5, race);
    // Everything the upgrades ask for is already there, so the race is the only reason left to
    // refuse one. DWELLING_UPGRADE6 is included because the step to DWELLING_UPGRADE7 builds on
    // it.
    BlueCastle(castle, BUILD_CASTLE | BUILD_WELL | BUILD_TAVERN | BUILD_THIEVESGUILD | BUILD_SPEC | BUILD_MAGEGUILD1 |
                           BUILD_MAGEGUILD2 | kDwellings | DWELLING_UPGRADE6);
    for (const Case& c : cases) {
      // A standing upgrade would be answered as already built, which says nothing about the race.
      if (castle.isBuild(c.upgrade)) continue;
      // For the knight, the mask WARLOCK | WIZARD shares no bit with the race, so the upgrade must
      // be allowed; for the wizard it does, so it must be refused.
      const bool refused = (c.refused & race) != 0;
      EXPECT_EQ(castle.CheckBuildingPurchase(c.upgrade) == Castle::PURCHASE_RACE_LACKS_UPGRADE, refused)
          << int(race) << " " << c.upgrade;
      if (!refused) {
        EXPECT_EQ(castle.CheckBuildingPurchase(c.upgrade), Castle::PURCHASE_ALLOWED) << int(race) << " " << c.upgrade;
      }
    }
  }
}

// Plays up to 30 days with one purchase a day, which is enough for the dwellings and the buildings
// they ask for. Each day the inner loop looks for the lowest dwelling that is missing and buys it,
// or something it needs.
TEST(CastleBuilding, EveryRaceBuildsItsDwellingsInOrderAndPaysTheirPrices) {
  ResetCastleWorld();
  for (const std::uint8_t race : kRaces) {
    Castle castle(5, 5, race);
    BlueCastle(castle, BUILD_CASTLE);
    // Dwelling after dwelling, with what each asks for, until all six stand.
    for (int day = 0; day < 30 && !castle.isBuild(DWELLING_MONSTER6); ++day) {
      // Starts a new day first, as the purchase of the day before would block this one.
      castle.BeginDay();
      // The dwellings are consecutive bits, so a shift by one leads to the next.
      for (std::uint32_t dwelling = DWELLING_MONSTER1; dwelling <= DWELLING_MONSTER6; dwelling <<= 1) {
        if (castle.isBuild(dwelling)) continue;
        const std::uint32_t missing = castle.GetRequiredBuildings(dwelling) & ~castle.GetBuildings();
        // Keeps the lowest missing bit: for missing 0110, ~missing + 1 ends in 1010, and the two
        // share only 0010. With nothing missing the dwelling itself is bought.
        const std::uint32_t next = missing ? (missing & (~missing + 1)) : dwelling;
        // The chosen building may have unmet needs of its own. Then the next dwelling is tried in
        // the hope of a purchase that is possible today.
        if (castle.GetRequiredBuildings(next) & ~castle.GetBuildings()) continue;
        const Funds before = world.GetKingdom(Color::BLUE).GetFunds();
        EXPECT_TRUE(castle.BuyBuilding(next)) << int(race) << " " << next << " " << castle.CheckBuildingPurchase(next);
        EXPECT_EQ(world.GetKingdom(Color::BLUE).GetFunds(), before - Payments::BuyBuilding(race, next));
        // An empty price would make the comparison above hold without any payment, so a real price
        // is asked for as well.
        EXPECT_NE(Payments::BuyBuilding(race, next), Funds()) << int(race) << " " << next;
        break;
      }
    }
    EXPECT_TRUE(castle.isBuild(DWELLING_MONSTER6)) << int(race);
  }
}

// The list of needs depends on the race. An upgrade the race does not have, or a race of 0, yields
// an empty set and no error.
TEST(CastleBuilding, KnightCathedralNeedsDwellingsTwoToFourButNotFive) {
  Castle castle(5, 5, Race::KNIGHT);
  EXPECT_EQ(castle.GetRequiredBuildings(DWELLING_MONSTER6), DWELLING_MONSTER2 | DWELLING_MONSTER3 | DWELLING_MONSTER4);
  EXPECT_EQ(castle.GetRequiredBuildings(DWELLING_UPGRADE7), 0u);
  EXPECT_EQ(Castle(5, 5, Race::WIZARD).GetRequiredBuildings(DWELLING_UPGRADE5), DWELLING_MONSTER5 | BUILD_SPEC);
  EXPECT_EQ(Castle(5, 5, 0).GetRequiredBuildings(DWELLING_MONSTER2), 0u);
}

TEST(CastleBuilding, UpgradeChainAndTheDwellingStepReached) {
  Castle warlock(5, 5, Race::WARLOCK);
  EXPECT_EQ(warlock.GetBuildingUpgrade(DWELLING_MONSTER6), DWELLING_UPGRADE6);
  // Where no further step exists, the building asked about comes back unchanged; the last mage
  // guild and a race of 0 behave the same way.
  EXPECT_EQ(warlock.GetBuildingUpgrade(DWELLING_MONSTER2), DWELLING_MONSTER2);
  EXPECT_EQ(warlock.GetBuildingUpgrade(BUILD_MAGEGUILD4), BUILD_MAGEGUILD5);
  EXPECT_EQ(warlock.GetBuildingUpgrade(BUILD_MAGEGUILD5), BUILD_MAGEGUILD5);
  EXPECT_EQ(warlock.GetBuildingUpgrade(BUILD_TENT), BUILD_CASTLE);
  warlock.SetBuildings(DWELLING_MONSTER6 | DWELLING_UPGRADE6);
  // The answer depends on what stands: with the first upgrade built, the same question now leads
  // to the second.
  EXPECT_EQ(warlock.GetBuildingUpgrade(DWELLING_MONSTER6), DWELLING_UPGRADE7);
  EXPECT_EQ(warlock.GetCurrentDwelling(DWELLING_MONSTER6), DWELLING_UPGRADE6);
  warlock.SetBuildings(DWELLING_MONSTER6 | DWELLING_UPGRADE6 | DWELLING_UPGRADE7);
  EXPECT_EQ(warlock.GetCurrentDwelling(DWELLING_MONSTER6), DWELLING_UPGRADE7);
  // The question may start from a middle step too, and the highest step built is still the answer.
  EXPECT_EQ(warlock.GetCurrentDwelling(DWELLING_UPGRADE6), DWELLING_UPGRADE7);

  Castle barbarian(5, 5, Race::BARBARIAN);
  EXPECT_EQ(barbarian.GetBuildingUpgrade(DWELLING_MONSTER3), DWELLING_MONSTER3);
  EXPECT_EQ(barbarian.GetBuildingUpgrade(DWELLING_MONSTER5), DWELLING_UPGRADE5);
  EXPECT_EQ(Castle(5, 5, 0).GetBuildingUpgrade(DWELLING_MONSTER2), DWELLING_MONSTER2);
}

// Both well buildings stand before the purchase, yet the first stock equals the monster's own
// growth with no bonus added.
TEST(CastleBuilding, ANewDwellingHoldsThePlainWeeklyGrowthEvenWithWells) {
  ResetCastleWorld();
  Castle castle(5, 5, Race::KNIGHT);
  BlueCastle(castle, BUILD_CASTLE | BUILD_WELL | BUILD_WEL2);
  ASSERT_TRUE(castle.BuyBuilding(DWELLING_MONSTER1));
  EXPECT_EQ(castle.GetDwellingAvailable(DWELLING_MONSTER1), Monster(Monster::PEASANT).GetGrown());
}

// Buying the quarters does more than set a bit: the captain becomes commander of the garrison and
// has his spell book at once.
TEST(CastleBuilding, CaptainsQuartersPutTheCaptainAtTheHeadOfTheGarrison) {
  ResetCastleWorld();
  Castle castle(5, 5, Race::WIZARD);
  BlueCastle(castle, BUILD_CASTLE);
  EXPECT_FALSE(castle.GetCaptain().isPresent());
  EXPECT_EQ(castle.GetGarrison().GetCommander(), nullptr);
  ASSERT_TRUE(castle.BuyBuilding(BUILD_CAPTAIN));
  EXPECT_TRUE(castle.GetCaptain().isPresent());
  EXPECT_EQ(castle.GetGarrison().GetCommander(), &castle.GetCaptain());
  EXPECT_TRUE(castle.GetCaptain().HasSpellBook());
}

// The shipyard is set directly and not bought, so the missing sea is what stops the sale.
TEST(CastleBuilding, NoBoatIsSoldWithoutWaterBelow) {
  GrassMap(36);
  Castle castle(5, 5, Race::KNIGHT);
  BlueCastle(castle, BUILD_CASTLE | BUILD_SHIPYARD);
  EXPECT_FALSE(castle.HasSeaAccess());
  EXPECT_FALSE(castle.HasBoat());
  EXPECT_FALSE(castle.MayBuyBoat());
  EXPECT_FALSE(castle.BuyBoat());
}

namespace {
// Rows lie one after another in the tile list: on a map 36 wide, (9, 12) is 9 + 12 * 36 = 441. The
// position must lie on the map, as an x outside the row would land in another one.
Maps::Tiles& TileAt(std::int16_t x, std::int16_t y) { return world.GetTiles(x + y * world.w()); }
}  // namespace

// The tiles that count lie two rows below the castle, from one column left of it to one right: for
// (10, 10) these are (9, 12) to (11, 12). The boat appears on the leftmost, and while it is there
// no second one is sold.
TEST(CastleBoat, AShipyardOnTheCoastSellsOneBoatAtATime) {
  GrassMap(36, {{9, 12}, {10, 12}, {11, 12}});
  Castle castle(10, 10, Race::KNIGHT);
  BlueCastle(castle, BUILD_CASTLE | BUILD_SHIPYARD);
  EXPECT_TRUE(castle.HasSeaAccess());
  EXPECT_FALSE(castle.HasBoat());
  ASSERT_TRUE(castle.MayBuyBoat());
  const Funds before = world.GetKingdom(Color::BLUE).GetFunds();
  ASSERT_TRUE(castle.BuyBoat());
  EXPECT_EQ(TileAt(9, 12).GetObject(), MP2::OBJ_BOAT);
  EXPECT_EQ(world.GetKingdom(Color::BLUE).GetFunds(), before - Payments::BuyBoat());
  EXPECT_TRUE(castle.HasBoat());
  EXPECT_FALSE(castle.MayBuyBoat());
}

TEST(CastleBoat, AHeroAtSeaBelowCountsAsABoat) {
  GrassMap(36, {{10, 12}});
  Castle castle(10, 10, Race::KNIGHT);
  BlueCastle(castle, BUILD_CASTLE | BUILD_SHIPYARD);
  // A hero standing on water has his boat under him, so the place counts as taken although no boat
  // object is there.
  TileAt(10, 12).SetObject(MP2::OBJ_HEROES);
  EXPECT_TRUE(castle.HasBoat());
  TileAt(11, 12).SetObject(MP2::OBJ_BOAT);  // on land: no boat
  TileAt(10, 12).SetObject(MP2::OBJ_ZERO);
  EXPECT_FALSE(castle.HasBoat());
}

TEST(CastleBoat, NoFreeWaterMeansNoBoatAndNothingPaid) {
  GrassMap(36, {{9, 12}, {10, 12}, {11, 12}});
  Castle castle(10, 10, Race::KNIGHT);
  BlueCastle(castle, BUILD_CASTLE | BUILD_SHIPYARD);
  // Buoys fill all three water tiles without being boats.
  for (const std::int16_t x : {9, 10, 11}) TileAt(x, 12).SetObject(MP2::OBJ_BUOY);
  const Funds before = world.GetKingdom(Color::BLUE).GetFunds();
  // The first check does not look for a free tile, so it still says yes. Only the purchase finds
  // that there is no place, and it must do so before any money is taken.
  EXPECT_TRUE(castle.MayBuyBoat());
  EXPECT_FALSE(castle.BuyBoat());
  EXPECT_EQ(world.GetKingdom(Color::BLUE).GetFunds(), before);
  for (const std::int16_t x : {9, 10, 11}) EXPECT_EQ(TileAt(x, 12).GetObject(), MP2::OBJ_BUOY);
}

TEST(CastleBoat, TilesBelowTheMapEdgeAreNoWater) {
  // Water where bare index arithmetic would land for a castle on the left edge: the end of the row above.
  GrassMap(36, {{35, 11}});
  // One column left of this castle and two rows down is (-1, 12), and -1 + 12 * 36 = 431 is the
  // index of (35, 11), the water tile. It must not count as sea.
  Castle left_edge(0, 10, Race::KNIGHT);
  EXPECT_FALSE(left_edge.HasSeaAccess());
  // Row 35 is the last of the map, so two rows below it there are no tiles at all.
  Castle bottom(1, 35, Race::KNIGHT);
  EXPECT_FALSE(bottom.HasSeaAccess());
  EXPECT_FALSE(bottom.HasBoat());
  BlueCastle(bottom, BUILD_CASTLE);
  EXPECT_EQ(bottom.CheckBuildingPurchase(BUILD_SHIPYARD), Castle::PURCHASE_NO_SEA);
}
