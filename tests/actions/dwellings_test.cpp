/*
 * Covers the three ways of getting creatures from a dwelling: free, for money, and for money after
 * its guards are beaten. A test sets the creatures on the tile and the money in the treasury,
 * queues one key for each expected box, then lets the hero act. It then compares the army, the
 * creatures left, the funds and the visited mark of the kingdom. That mark follows different rules
 * for the different kinds of dwelling, so it is checked after refusals as well as after purchases.
 */
#include "actions/dwellings.h"

#include "action_fixture.h"
#include "actions/object_actions.h"

namespace {

// Blue, at the controls, visits the dwelling at (6, 5); red, a computer, fights the guards at (13, 12) without a
// screen.
class Dwellings : public ActionTest {
 protected:
  static Maps::Tiles& Dwelling(int x, int y, std::uint8_t object, std::uint16_t count) {
    Maps::Tiles& tile = Put(x, y, object);
    tile.SetMonsterCount(count);
    return tile;
  }
  // Sets the treasury to exactly these funds: what is there is spent first, so that a second call
  // does not add to the rest.
  static void Treasury(std::uint32_t color, const Funds& funds) {
    Kingdom& kingdom = world.GetKingdom(color);
    kingdom.SpendFunds(kingdom.GetFunds());
    kingdom.AddFunds(funds);
  }
  // Five different troops: no room for another monster.
  static void FillRanks(Heroes& hero) {
    // None of these is a goblin or a ghost, the creatures that are offered to full ranks below.
    for (const Monster::monster_t monster :
         {Monster::ARCHER, Monster::PIKEMAN, Monster::SWORDSMAN, Monster::CAVALRY, Monster::PALADIN})
      hero.GetArmy().JoinTroop(Monster(monster), 1);
  }
  static void Strengthen(Heroes& hero) {
    // The ten peasants are removed, so the dragons fight alone.
    hero.GetArmy().Clear();
    hero.GetArmy().JoinTroop(Monster(Monster::BLACK_DRAGON), 40);
  }
  // Visits are kept for each kingdom. The colour defaults to blue, so tests with red's hero must
  // name red.
  static bool Visited(std::int32_t index, std::uint8_t object, std::uint32_t color = Color::BLUE) {
    return world.GetKingdom(color).isVisited(index, object);
  }
};

}  // namespace

TEST_F(Dwellings, AFreeDwellingGivesAllItsCreaturesAtOnce) {
  Maps::Tiles& tile = Dwelling(6, 5, MP2::OBJ_ARCHERHOUSE, 12);
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(Shown("A group of Archers with a"));
  EXPECT_EQ(blue_->GetArmy().GetCountMonsters(Monster(Monster::ARCHER)), 12u);
  // A free dwelling hands over its whole number, here 12, and is left with none.
  EXPECT_EQ(tile.GetMonsterCount(), 0);
  EXPECT_TRUE(Visited(At(6, 5), MP2::OBJ_ARCHERHOUSE));

  // Empty, it says so and is marked again.
  world.GetKingdom(Color::BLUE).GetVisitedObjects().clear();
  // The first visit's text is dropped, so that the message found below belongs to the second.
  DrawnText::Clear();
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(Shown("As you approach the dwelling,"));
  EXPECT_TRUE(Visited(At(6, 5), MP2::OBJ_ARCHERHOUSE));
}

TEST_F(Dwellings, DecliningOrFullRanksLeaveTheCreaturesWaiting) {
  Maps::Tiles& tile = Dwelling(6, 5, MP2::OBJ_GOBLINHUT, 9);
  // Declining a free dwelling still marks it as visited, unlike the guarded ones further down.
  Press({SDLK_ESCAPE});
  blue_->ActOnObject(At(6, 5));
  EXPECT_EQ(tile.GetMonsterCount(), 9);
  EXPECT_TRUE(Visited(At(6, 5), MP2::OBJ_GOBLINHUT));

  FillRanks(*blue_);
  // The first Return accepts the goblins, the second closes the message that there is no room for
  // them.
  Press({SDLK_RETURN, SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(Shown("You are unable to recruit"));
  EXPECT_TRUE(Shown("Goblin"));
  EXPECT_EQ(tile.GetMonsterCount(), 9);
  EXPECT_EQ(blue_->GetArmy().GetCountMonsters(Monster(Monster::GOBLIN)), 0u);
}

TEST_F(Dwellings, APaidDwellingSellsWhatTheKingdomCanPay) {
  const Funds nomad = Monster(Monster::NOMAD).GetCost();
  // The money buys seven while ten are for sale, so the box stops at seven: three stay and the
  // treasury ends at nothing.
  Treasury(Color::BLUE, nomad * 7);
  Maps::Tiles& tile = Dwelling(6, 5, MP2::OBJ_DESERTTENT, 10);
  Press({SDLK_RETURN, SDLK_RETURN});  // yes, then the recruit box at its maximum
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(Shown("A group of tattered tents,"));
  EXPECT_EQ(blue_->GetArmy().GetCountMonsters(Monster(Monster::NOMAD)), 7u);
  EXPECT_EQ(tile.GetMonsterCount(), 3);
  EXPECT_EQ(FundsOf(Color::BLUE), Funds());
  EXPECT_TRUE(Visited(At(6, 5), MP2::OBJ_DESERTTENT));

  // Cancelling the box buys nothing.
  Treasury(Color::BLUE, nomad * 7);
  // The offer is accepted but the box is cancelled, so the three left and the new funds must stay
  // as they are.
  Press({SDLK_RETURN, SDLK_ESCAPE});
  blue_->ActOnObject(At(6, 5));
  EXPECT_EQ(tile.GetMonsterCount(), 3);
  EXPECT_EQ(FundsOf(Color::BLUE), nomad * 7);
}

TEST_F(Dwellings, APaidDwellingWithFullRanksTakesNoMoney) {
  const Funds ghost = Monster(Monster::GHOST).GetCost();
  Treasury(Color::BLUE, ghost * 5);
  FillRanks(*blue_);
  Maps::Tiles& tile = Dwelling(6, 5, MP2::OBJ_BARROWMOUNDS, 4);
  // Accept the offer, confirm the recruit box, close the refusal. The hero gets as far as buying,
  // which is why the funds are checked.
  Press({SDLK_RETURN, SDLK_RETURN, SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(Shown("You are unable to recruit at this time"));
  EXPECT_EQ(tile.GetMonsterCount(), 4);
  EXPECT_EQ(FundsOf(Color::BLUE), ghost * 5);
  EXPECT_TRUE(Visited(At(6, 5), MP2::OBJ_BARROWMOUNDS));
}

TEST_F(Dwellings, EmptyPaidDwellingsSayWhyAndAltarsQuoteTheirCreatures) {
  // With no creatures left the visit only tells a message, and the altar still counts as visited.
  Dwelling(6, 5, MP2::OBJ_WATERALTAR, 0);
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(Shown("A face forms in the water"));
  EXPECT_TRUE(Visited(At(6, 5), MP2::OBJ_WATERALTAR));

  Dwelling(6, 5, MP2::OBJ_EARTHALTAR, 2);
  Press({SDLK_ESCAPE});
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(Shown("As you approach the bubbling"));
}

TEST_F(Dwellings, GuardsAreBeatenOnceAndTheDwellingOpensForEveryone) {
  // Red has the turn for its own fight and purchase; blue takes it for the visit below.
  Settings::Get().SetCurrentColor(Color::RED);
  const Funds troll = Monster(Monster::TROLL).GetCost();
  // The money is enough for two trolls out of six, so two join and four remain.
  Treasury(Color::RED, troll * 2);
  Strengthen(*red_);
  Maps::Tiles& tile = Dwelling(13, 12, MP2::OBJ_TROLLBRIDGE, 6);
  // Kept to show that a real fight was won, as only a gain is expected and not an exact amount.
  const std::uint32_t experience = red_->GetExperience();
  Press({SDLK_RETURN, SDLK_RETURN, SDLK_RETURN});  // fight, recruit, the box at its maximum
  ActOnGuardedDwelling(*red_, MP2::OBJ_TROLLBRIDGE, At(13, 12));
  EXPECT_TRUE(Shown("Trolls living under the bridge"));
  EXPECT_TRUE(Shown("A few Trolls remain, cowering"));
  EXPECT_GT(red_->GetExperience(), experience);
  // The victory is recorded twice, by the victor's colour in the fourth quantity byte and by the
  // capture of the tile.
  EXPECT_EQ(tile.GetQuantity4(), Color::RED);
  EXPECT_EQ(world.GetCaptureColor(At(13, 12)), Color::RED);
  EXPECT_EQ(red_->GetArmy().GetCountMonsters(Monster(Monster::TROLL)), 2u);
  EXPECT_EQ(tile.GetMonsterCount(), 4);
  EXPECT_TRUE(Visited(At(13, 12), MP2::OBJ_TROLLBRIDGE, Color::RED));

  // Blue's hero meets no guards: the offer comes at once; declining marks nothing.
  Settings::Get().SetCurrentColor(Color::BLUE);
  DrawnText::Clear();
  Press({SDLK_ESCAPE});
  // The guards stay beaten for other kingdoms too: blue gets the offer without a fight, although
  // red holds the dwelling.
  ActOnGuardedDwelling(*blue_, MP2::OBJ_TROLLBRIDGE, At(13, 12));
  EXPECT_TRUE(Shown("Some Trolls living under a"));
  EXPECT_FALSE(Visited(At(13, 12), MP2::OBJ_TROLLBRIDGE));

  // Emptied, it is not marked either.
  tile.SetMonsterCount(0);
  Press({SDLK_RETURN});
  ActOnGuardedDwelling(*blue_, MP2::OBJ_TROLLBRIDGE, At(13, 12));
  EXPECT_TRUE(Shown("You've found one of those"));
  EXPECT_FALSE(Visited(At(13, 12), MP2::OBJ_TROLLBRIDGE));
}

TEST_F(Dwellings, RefusingTheAfterVictoryOfferLeavesItOpenButUnvisited) {
  Settings::Get().SetCurrentColor(Color::RED);
  Strengthen(*red_);
  Maps::Tiles& tile = Dwelling(13, 12, MP2::OBJ_CITYDEAD, 3);
  // Return starts the fight, Escape turns down the offer that follows it.
  Press({SDLK_RETURN, SDLK_ESCAPE});
  ActOnGuardedDwelling(*red_, MP2::OBJ_CITYDEAD, At(13, 12));
  // The record of the victory does not depend on buying, so a later visitor is not met by guards.
  EXPECT_TRUE(AreDwellingGuardsBeaten(tile));
  EXPECT_FALSE(Visited(At(13, 12), MP2::OBJ_CITYDEAD, Color::RED));
  EXPECT_EQ(tile.GetMonsterCount(), 3);
}

TEST_F(Dwellings, ALostOrDeclinedFightLeavesTheGuardsStanding) {
  Settings::Get().SetCurrentColor(Color::RED);
  Maps::Tiles& tile = Dwelling(13, 12, MP2::OBJ_DRAGONCITY, 2);
  Press({SDLK_ESCAPE});
  ActOnGuardedDwelling(*red_, MP2::OBJ_DRAGONCITY, At(13, 12));
  EXPECT_FALSE(AreDwellingGuardsBeaten(tile));

  Press({SDLK_RETURN});  // ten peasants against the dragons
  ActOnGuardedDwelling(*red_, MP2::OBJ_DRAGONCITY, At(13, 12));
  // The defeat takes the hero from red but leaves the dwelling as it was: guards in place, both
  // dragons there, no visit marked.
  EXPECT_TRUE(red_->isFreeman());
  EXPECT_FALSE(AreDwellingGuardsBeaten(tile));
  EXPECT_EQ(tile.GetMonsterCount(), 2);
  EXPECT_FALSE(Visited(At(13, 12), MP2::OBJ_DRAGONCITY, Color::RED));
}

// This test runs without the fixture, so it makes its own world and clears it at the end; the
// world is a global that later tests use as well.
TEST(DwellingRules, TheGuardsCountAsBeatenByCaptureOrByTheTile) {
  world.CreateBlank(36, 36);
  // On a map 36 tiles wide, index 40 is the tile at (4, 1).
  Maps::Tiles& tile = world.GetTiles(40);
  tile.SetObject(MP2::OBJ_DRAGONCITY);
  EXPECT_FALSE(AreDwellingGuardsBeaten(tile));
  tile.SetQuantity4(Color::GREEN);
  EXPECT_TRUE(AreDwellingGuardsBeaten(tile));
  // The byte is emptied before the capture, so that the next check rests on the capture alone.
  tile.SetQuantity4(0);
  world.CaptureObject(40, Color::YELLOW);
  EXPECT_TRUE(AreDwellingGuardsBeaten(tile));
  // The price is the cost of one creature times the number, here three red dragons.
  EXPECT_EQ(DwellingPrice(MP2::OBJ_DRAGONCITY, 3), Monster(Monster::RED_DRAGON).GetCost() * 3);
  world.Clear();
}

// Peasants joining a lone phoenix lower the hero's daily maximum. If it fell from 1500 to 1000
// with 750 points left, the hero would keep 750 without the option and have 500 with it, still
// half of the maximum.
TEST_F(Dwellings, SlowRecruitsScaleTheMovePointsOnlyWithTheOption) {
  for (const bool recalculate : {false, true}) {
    SCOPED_TRACE(recalculate);
    if (recalculate) Settings::Get().ExtSetModes(Settings::HEROES_RECALCULATE_MOVEMENT);
    blue_->GetArmy().Clear();
    // The phoenix stands alone again in each round, because the peasants of the round before would
    // already have slowed the hero.
    blue_->GetArmy().JoinTroop(Monster(Monster::PHOENIX), 1);
    const std::uint16_t fast = blue_->GetMaxMovePoints();
    blue_->SetMovePoints(static_cast<std::uint16_t>(fast / 2));
    Dwelling(6, 5, MP2::OBJ_PEASANTHUT, 20);
    Press({SDLK_RETURN});
    blue_->ActOnObject(At(6, 5));
    const std::uint16_t slow = blue_->GetMaxMovePoints();
    // If the maximum did not fall, both expected values would be equal and the option would go
    // untested.
    ASSERT_LT(slow, fast);
    EXPECT_EQ(blue_->GetMovePoints(), recalculate ? slow / 2 : fast / 2);
  }
  // The settings outlive the test, so the option is switched off for those that follow.
  Settings::Get().ExtResetModes(Settings::HEROES_RECALCULATE_MOVEMENT);
}
