/*
 * Visits the buildings that hold a stock of one resource and checks that the stock is paid once,
 * that the tile is emptied and that the building stays. The stock sits in the quantity bytes of
 * the tile, while the kingdom keeps its own mark of the visit, and the tests clear that mark to
 * tell the two apart.
 */
#include "actions/weekly_producers.h"

#include "action_fixture.h"
#include "actions/object_actions.h"

namespace {
using WeeklyProducers = ActionTest;
}  // namespace

TEST_F(WeeklyProducers, TheStockIsPaidOnceAndTheProducerStaysEmpty) {
  struct Case {
    std::uint8_t object, kind, amount;
    Funds paid;
    const char* stocked;
    const char* empty;
  };
  // clang-format off
  const Case cases[] = {
    // object                 kind              amount  paid                          stocked                                        empty
    {MP2::OBJ_WATERWHEEL,     Resource::GOLD,   5,      Funds(Resource::GOLD, 500),   "\"Milord, I have been working", "\"Milord, I am sorry, there is"},
    {MP2::OBJ_WINDMILL,       Resource::SULFUR, 3,      Funds(Resource::SULFUR, 3),   "\"Milord, I have been working",    "\"Milord, I am sorry, there are"},
    {MP2::OBJ_LEANTO,         Resource::WOOD,   4,      Funds(Resource::WOOD, 4),     "Poking about, you discover",                              "The lean-to is long abandoned."},
    {MP2::OBJ_MAGICGARDEN,    Resource::GEMS,   2,      Funds(Resource::GEMS, 2),     "In exchange for his freedom,",                             "Perhaps you should try again"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(MP2::String(c.object));
    world.GetKingdom(Color::BLUE).SpendFunds(FundsOf(Color::BLUE));
    // Each row uses the same tile, so marks from earlier rows are dropped along with the money.
    world.GetKingdom(Color::BLUE).GetVisitedObjects().clear();
    // The water wheel and the windmill greet with the same words, so text left from one row could
    // pass for that of the next.
    DrawnText::Clear();
    Put(6, 5, c.object, c.kind, c.amount);
    Press({SDLK_RETURN});
    blue_->ActOnObject(At(6, 5));
    EXPECT_TRUE(Shown(c.stocked));
    EXPECT_EQ(FundsOf(Color::BLUE), c.paid);
    EXPECT_EQ(Tile(6, 5).GetQuantity1(), 0);
    EXPECT_EQ(Tile(6, 5).GetQuantity2(), 0);
    EXPECT_EQ(Tile(6, 5).GetObject(), c.object);
    EXPECT_TRUE(world.GetKingdom(Color::BLUE).isVisited(At(6, 5), c.object));

    // With the mark gone, only the emptied tile can explain the second answer. The purse must
    // still hold what the first visit paid, and the empty visit must set the mark again.
    world.GetKingdom(Color::BLUE).GetVisitedObjects().clear();
    Press({SDLK_RETURN});
    blue_->ActOnObject(At(6, 5));
    EXPECT_TRUE(Shown(c.empty));
    EXPECT_EQ(FundsOf(Color::BLUE), c.paid);
    EXPECT_TRUE(world.GetKingdom(Color::BLUE).isVisited(At(6, 5), c.object));
  }
}

// Two kinds joined by | name no single resource, so the 5 units cannot be paid as either. The mill
// answers as if it were empty, and the bad stock is wiped from the tile.
TEST_F(WeeklyProducers, AStockOfNoSingleResourcePaysNothingAndIsCleared) {
  Put(6, 5, MP2::OBJ_WINDMILL, Resource::WOOD | Resource::ORE, 5);
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(Shown("The keeper of the mill announces:"));
  EXPECT_TRUE(Shown("\"Milord, I am sorry, there are"));
  EXPECT_EQ(FundsOf(Color::BLUE), Funds());
  EXPECT_EQ(Tile(6, 5).GetQuantity1(), 0);
}
