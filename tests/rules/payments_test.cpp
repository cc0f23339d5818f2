/*
 * Pins the exact amounts that the price and income functions return, comparing whole Funds values
 * so that a stray resource fails as surely as a wrong number. Input that the rules do not know,
 * such as shrine level 4 or two resources in one mask, must fall back to a default price or to
 * empty Funds. The hero price also depends on a flag in the shared Settings object, which the test
 * switches off again at the end.
 */
#include "rules/payments.h"

#include <gtest/gtest.h>

#include "config/settings.h"
#include "rules/artifact.h"
#include "rules/building.h"
#include "rules/race.h"

TEST(Payments, SpellBooksBoatsAndTheUnlistedShrine) {
  for (std::uint8_t shrine : {0, 4, 255}) EXPECT_EQ(Payments::BuySpellBook(shrine), Funds(Resource::GOLD, 500));
  EXPECT_EQ(Payments::BuySpellBook(1), Funds(Resource::GOLD, 1250));
  EXPECT_EQ(Payments::BuySpellBook(2), Funds(Resource::GOLD, 1000));
  EXPECT_EQ(Payments::BuySpellBook(3), Funds(Resource::GOLD, 750));
  EXPECT_EQ(Payments::BuyBoat(), Funds(0, 10, 0, 0, 0, 0, 1000));
}

TEST(Payments, HeroCostRisesWithLevelOnlyWhenTheOptionIsOn) {
  Settings& settings = Settings::Get();
  settings.ExtResetModes(Settings::HEROES_RECRUIT_COST_BY_LEVEL);
  EXPECT_EQ(Payments::RecruitHero(10), Funds(Resource::GOLD, 2500));
  settings.ExtSetModes(Settings::HEROES_RECRUIT_COST_BY_LEVEL);
  // With the option on, the price is 2500 plus 500 for each level above the first: level 10 gives
  // 2500 + 9 * 500 = 7000. Level 0 must not drop below the base price.
  EXPECT_EQ(Payments::RecruitHero(10), Funds(Resource::GOLD, 7000));
  EXPECT_EQ(Payments::RecruitHero(5), Funds(Resource::GOLD, 4500));
  EXPECT_EQ(Payments::RecruitHero(1), Funds(Resource::GOLD, 2500));
  EXPECT_EQ(Payments::RecruitHero(0), Funds(Resource::GOLD, 2500));
  settings.ExtResetModes(Settings::HEROES_RECRUIT_COST_BY_LEVEL);
}

TEST(Payments, BuildingsComeFromTheCostTable) {
  EXPECT_EQ(Payments::BuyBuilding(Race::WARLOCK, DWELLING_MONSTER6), Funds(30, 0, 0, 20, 0, 0, 15000));
  EXPECT_EQ(Payments::BuyBuilding(Race::KNIGHT, BUILD_SHRINE), Funds());
}

TEST(Profits, MinesArtifactsAndBuildings) {
  EXPECT_EQ(Profits::FromMine(Resource::GOLD), Funds(Resource::GOLD, 1000));
  EXPECT_EQ(Profits::FromMine(Resource::WOOD), Funds(Resource::WOOD, 2));
  EXPECT_EQ(Profits::FromMine(Resource::ORE), Funds(Resource::ORE, 2));
  EXPECT_EQ(Profits::FromMine(Resource::GEMS), Funds(Resource::GEMS, 1));
  EXPECT_EQ(Profits::FromMine(Resource::WOOD | Resource::ORE), Funds());

  EXPECT_EQ(Profits::FromArtifact(Artifact::GOLDEN_GOOSE), Funds(Resource::GOLD, 10000));
  EXPECT_EQ(Profits::FromArtifact(Artifact::TAX_LIEN), Funds(Resource::GOLD, 250));
  EXPECT_EQ(Profits::FromArtifact(Artifact::ENDLESS_CART_OF_ORE), Funds(Resource::ORE, 1));
  EXPECT_EQ(Profits::FromArtifact(Artifact::ENDLESS_VIAL_OF_MERCURY), Funds(Resource::MERCURY, 1));
  EXPECT_EQ(Profits::FromArtifact(0), Funds());

  EXPECT_EQ(Profits::FromBuilding(BUILD_SPEC, Race::WARLOCK), Funds(Resource::GOLD, 500));
  // int{race} in the message below prints a number; a uint8_t would be streamed as a character.
  for (std::uint8_t race : {Race::KNIGHT, Race::BARBARIAN, Race::SORCERESS, Race::WIZARD, Race::NECROMANCER})
    EXPECT_EQ(Profits::FromBuilding(BUILD_SPEC, race), Funds()) << int{race};
  // Castle income does not need a race: NONE still gets 1000.
  EXPECT_EQ(Profits::FromBuilding(BUILD_CASTLE, Race::NONE), Funds(Resource::GOLD, 1000));
  EXPECT_EQ(Profits::FromBuilding(BUILD_TENT, Race::KNIGHT), Funds(Resource::GOLD, 250));
  EXPECT_EQ(Profits::FromBuilding(BUILD_STATUE, Race::KNIGHT), Funds(Resource::GOLD, 250));
  EXPECT_EQ(Profits::FromBuilding(BUILD_WELL, Race::KNIGHT), Funds());
}
