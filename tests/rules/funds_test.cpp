/*
 * Checks Funds, a set of seven signed resource counters, together with the Resource kinds that
 * select one of them. Funds can be built from one kind and an amount, from seven values or from a
 * price_t, and the tests fix the argument order of the last two because the three forms differ.
 * Comparison and arithmetic then work counter by counter, and a mask of several kinds counts as no
 * kind at all.
 */
#include "rules/funds.h"

#include <gtest/gtest.h>

#include <set>

#include <cstdlib>

TEST(Funds, KindConstructorSetsOnlyThatCounterAndRefusesMasks) {
  const Funds gold(Resource::GOLD, 500);
  EXPECT_EQ(gold.gold, 500);
  EXPECT_EQ(gold.GetValidItems(), 1);
  EXPECT_EQ(Funds(Resource::UNKNOWN, 5), Funds());
  EXPECT_EQ(Funds(Resource::WOOD | Resource::ORE, 5), Funds());
}

TEST(Funds, SevenValueConstructorStartsWithOreThenWood) {
  const Funds funds(1, 2, 3, 4, 5, 6, 7);
  EXPECT_EQ(funds.ore, 1);
  EXPECT_EQ(funds.wood, 2);
  EXPECT_EQ(funds.mercury, 3);
  EXPECT_EQ(funds.sulfur, 4);
  EXPECT_EQ(funds.crystal, 5);
  EXPECT_EQ(funds.gems, 6);
  EXPECT_EQ(funds.gold, 7);
  EXPECT_EQ(funds.String(), "ore: 1, wood: 2, mercury: 3, sulfur: 4, crystal: 5, gems: 6, gold: 7");
}

TEST(Funds, PriceConstructorTakesGoldFromTheWideField) {
  // The fields of price_t run gold, wood, mercury, ore, sulfur, crystal, gems, while Funds takes
  // ore first and gold last. So the 3 in fourth place comes out as the first argument, and 65535
  // moves from the front to the end. The largest values also show that gold is not cut to a byte
  // and that gems do not turn negative.
  const price_t price{65535, 1, 2, 3, 4, 5, 255};
  EXPECT_EQ(Funds(price), Funds(3, 1, 2, 4, 5, 255, 65535));
}

TEST(Funds, ComparisonsHoldOnlyWhenEveryCounterAgrees) {
  const Funds price(Resource::GOLD, 2500);
  const Funds treasury(Resource::GOLD, 10000);
  EXPECT_TRUE(price <= treasury);
  EXPECT_FALSE(price < treasury);  // the other counters are equal
  EXPECT_FALSE(treasury > price);
  EXPECT_TRUE(treasury >= price);

  // Neither is below the other: the comparisons are no order.
  const Funds wood(Resource::WOOD, 5);
  // Wood is 5 against 0 but gold is 0 against 2500, so each side exceeds the other somewhere. Code
  // that asks whether a price is affordable must therefore test <= itself and not the negation of
  // another comparison.
  EXPECT_FALSE(wood <= price);
  EXPECT_FALSE(price <= wood);
  EXPECT_TRUE(Funds(1, 1, 1, 1, 1, 1, 1) < Funds(2, 2, 2, 2, 2, 2, 2));
}

TEST(Funds, ArithmeticIsCounterWiseAndMayGoNegative) {
  Funds treasury(10, 20, 0, 0, 0, 0, 1000);
  const Funds price(5, 30, 0, 0, 0, 1, 1500);
  const Funds left = treasury - price;
  EXPECT_EQ(left, Funds(5, -10, 0, 0, 0, -1, -500));
  // Ore, wood, gems and gold are non-zero; negative counters are counted as well.
  EXPECT_EQ(left.GetValidItems(), 4);
  EXPECT_EQ(left + price, treasury);
  treasury += price;
  EXPECT_EQ(treasury, Funds(15, 50, 0, 0, 0, 1, 2500));
  // Undoes the addition, so the doubling below starts again from 10 ore, 20 wood and 1000 gold.
  treasury -= price;
  EXPECT_EQ(price * 3, Funds(15, 90, 0, 0, 0, 3, 4500));
  treasury *= 2;
  EXPECT_EQ(treasury, Funds(20, 40, 0, 0, 0, 0, 2000));
  treasury.Reset();
  EXPECT_EQ(treasury.GetValidItems(), 0);
}

TEST(Resource, NamesAndSpriteFramesOfEachKind) {
  struct Row {
    std::uint32_t kind;
    const char* name;
    std::uint8_t sprite;
    std::uint8_t map_sprite;
  };
  const Row rows[] = {
      {Resource::WOOD, "Wood", 0, 1},
      {Resource::MERCURY, "Mercury", 1, 3},
      {Resource::ORE, "Ore", 2, 5},
      {Resource::SULFUR, "Sulfur", 3, 7},
      {Resource::CRYSTAL, "Crystal", 4, 9},
      {Resource::GEMS, "Gems", 5, 11},
      {Resource::GOLD, "Gold", 6, 13},
      {0, "Unknown", 0, 0},
      {Resource::WOOD | Resource::GOLD, "Unknown", 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    EXPECT_STREQ(Resource::String(row.kind), row.name);
    EXPECT_EQ(Resource::GetIndexSprite(row.kind), row.sprite);
    EXPECT_EQ(Resource::GetIndexSpriteMap(row.kind), row.map_sprite);
    // The two rows with map frame 0 have no way back: frame 0 reads as UNKNOWN, which could never
    // equal the mask of wood and gold.
    if (row.map_sprite) {
      EXPECT_EQ(Resource::FromIndexSpriteMap(row.map_sprite), row.kind);
    }
  }
  EXPECT_EQ(Resource::FromIndexSpriteMap(0), Resource::UNKNOWN);
  EXPECT_EQ(Resource::FromIndexSpriteMap(2), Resource::UNKNOWN);
}

TEST(Resource, RandNeverGivesGold) {
  const unsigned seed = 20261228;
  std::srand(seed);
  SCOPED_TRACE(seed);
  std::set<int> seen;
  // With 600 draws over six kinds, missing one is very unlikely, and a single gold would make the
  // set differ.
  for (int i = 0; i < 600; ++i) seen.insert(Resource::Rand());
  EXPECT_EQ(seen, (std::set<int>{Resource::WOOD, Resource::MERCURY, Resource::ORE, Resource::SULFUR, Resource::CRYSTAL,
                                 Resource::GEMS}));
}

TEST(Funds, OneKindsCounterIsReadByItsKind) {
  const Funds funds(3, 1, 4, 1, 5, 9, 2600);  // ore, wood, mercury, sulfur, crystal, gems, gold
  EXPECT_EQ(funds.Get(Resource::ORE), 3);
  EXPECT_EQ(funds.Get(Resource::WOOD), 1);
  EXPECT_EQ(funds.Get(Resource::MERCURY), 4);
  EXPECT_EQ(funds.Get(Resource::SULFUR), 1);
  EXPECT_EQ(funds.Get(Resource::CRYSTAL), 5);
  EXPECT_EQ(funds.Get(Resource::GEMS), 9);
  EXPECT_EQ(funds.Get(Resource::GOLD), 2600);
  EXPECT_EQ(funds.Get(Resource::UNKNOWN), 0);
  EXPECT_EQ(funds.Get(Resource::WOOD | Resource::ORE), 0);
}
