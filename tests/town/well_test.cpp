/*
 * Checks what a town's well offers to sell and what changes hands once the player accepts.
 * MakeWellOffer gives a list that starts at the highest dwelling, while ShowWell runs the screen
 * and moves creatures and money. The screen tests queue their clicks and keys before calling
 * ShowWell, because the call takes its input from that queue and returns once Escape closes the
 * screen.
 */
#include <gtest/gtest.h>

#include "support/drawn_text.h"
#include "town/castle_screen_fixture.h"
#include "town/well.h"

namespace {
constexpr std::uint32_t kDwellings = DWELLING_MONSTER1 | DWELLING_MONSTER2 | DWELLING_MONSTER3 | DWELLING_MONSTER4 |
                                     DWELLING_MONSTER5 | DWELLING_MONSTER6;

Castle& Stocked(Castle& castle) {
  castle.SetBuildings(BUILD_CASTLE | BUILD_WELL | kDwellings);
  // The counters run from dwelling 1 to dwelling 6, so dwelling 1 holds 20 creatures and dwelling
  // 6 holds 5. The counts expected below come from these numbers.
  castle.GetDwellingCounters() = {20, 10, 8, 6, 4, 5};
  castle.GetGarrison().Clear();
  return castle;
}
}  // namespace

TEST_F(CastleScreenTest, OfferServesTheHighestDwellingFirst) {
  Castle& castle = Stocked(Town(Race::KNIGHT));
  const Monster top(Race::KNIGHT, DWELLING_MONSTER6);
  // Money for three with five in stock makes the funds the limit. Nothing is left for the lower
  // dwellings, and they drop out of the offer instead of appearing with a count of 0.
  world.GetKingdom(Color::BLUE).SetFunds(top.GetCost() * 3);
  const CastleDialog::WellOffer offer = CastleDialog::MakeWellOffer(castle);
  ASSERT_EQ(offer.purchases.size(), 1u);
  EXPECT_EQ(offer.purchases[0].dwelling, DWELLING_MONSTER6);
  EXPECT_EQ(offer.purchases[0].count, 3);
  EXPECT_EQ(offer.total, top.GetCost() * 3);
  EXPECT_EQ(offer.text, std::string(top.GetMultiName()) + " - 3\n");
}

TEST_F(CastleScreenTest, OfferLeavesOutWhatTheArmyCannotTake) {
  Castle& castle = Stocked(Town(Race::KNIGHT));
  for (const auto monster : {Monster::GOBLIN, Monster::ORC, Monster::WOLF, Monster::OGRE, Monster::TROLL})
    castle.GetGarrison().JoinTroop(Monster(monster), 1);
  // The five foreign kinds have filled the five slots. Turning slot 0 into dwelling 1's own kind
  // leaves one stack that can still grow, so the offer holds that dwelling alone, with its whole
  // stock of 20.
  castle.GetGarrison().GetTroop(0).Set(Monster(Race::KNIGHT, DWELLING_MONSTER1), 2);
  const CastleDialog::WellOffer offer = CastleDialog::MakeWellOffer(castle);
  ASSERT_EQ(offer.purchases.size(), 1u);
  EXPECT_EQ(offer.purchases[0].dwelling, DWELLING_MONSTER1);
  EXPECT_EQ(offer.purchases[0].count, 20);
}

TEST_F(CastleScreenTest, WellBuysEverythingAffordable) {
  Settings::Get().ExtSetModes(Settings::CASTLE_ALLOW_BUY_FROM_WELL);
  Castle& castle = Stocked(Town(Race::SORCERESS));
  const Funds before = world.GetKingdom(Color::BLUE).GetFunds();
  const CastleDialog::WellOffer offer = CastleDialog::MakeWellOffer(castle);

  Snapshot("well");
  ScriptedInput::Click(30, 470);
  ScriptedInput::Key(SDLK_RETURN);
  Snapshot("well_bought");
  ScriptedInput::Key(SDLK_ESCAPE);
  castle.ShowWell();
  // Six kinds of creature for five slots: the last in the offer, dwelling 1's, finds no room and costs nothing.
  ASSERT_EQ(offer.purchases.size(), 6u);
  const CastleDialog::WellPurchase& left_out = offer.purchases.back();
  ASSERT_EQ(left_out.dwelling, DWELLING_MONSTER1);
  const Monster peasant_kind(Race::SORCERESS, DWELLING_MONSTER1);
  // The offer's total includes dwelling 1's creatures, so their price is added back to get what
  // was really paid.
  EXPECT_EQ(world.GetKingdom(Color::BLUE).GetFunds(), before - offer.total + peasant_kind.GetCost() * left_out.count);
  EXPECT_EQ(castle.GetGarrison().GetCountMonsters(peasant_kind), 0u);
  EXPECT_EQ(castle.GetDwellingAvailable(DWELLING_MONSTER6), 0);
  EXPECT_EQ(castle.GetGarrison().GetCountMonsters(Monster(Race::SORCERESS, DWELLING_MONSTER6)), 5u);
  EXPECT_NE(DrawnText::Find("Town Population Information and Statistics"), nullptr);
}

TEST_F(CastleScreenTest, WellWithoutTheOptionOnlyInforms) {
  Castle& castle = Stocked(Town(Race::KNIGHT));
  const Funds before = world.GetKingdom(Color::BLUE).GetFunds();
  // This is the click that starts the purchase in the test above. With the option unset it must
  // leave funds and counters alone.
  ScriptedInput::Click(30, 470);
  ScriptedInput::Click(150, 80);  // dwelling 1's panel
  ScriptedInput::Key(SDLK_ESCAPE);
  castle.ShowWell();
  EXPECT_EQ(world.GetKingdom(Color::BLUE).GetFunds(), before);
  EXPECT_EQ(castle.GetDwellingAvailable(DWELLING_MONSTER1), 20);
}
