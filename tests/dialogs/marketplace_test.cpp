/*
 * Checks the trade arithmetic by direct calls, then trades in the open dialog by clicks. Such a
 * test sets the kingdom's funds, queues the clicks and a closing key, and only then calls
 * Dialog::Marketplace, which works through the queue. The funds afterwards decide the result; the
 * click points come from a frame measured in SetUp.
 */
#include "dialogs/marketplace.h"

#include <gtest/gtest.h>

#include "actors/kingdom.h"
#include "dialog_fixture.h"
#include "gui/window.h"
#include "rules/color.h"
#include "rules/funds.h"
#include "world/world.h"

using namespace ScriptedInput;
using namespace Resource;

// With gold as target the rate is the gold paid for one unit; otherwise it is the units given for
// one received, so wood to mercury at 20 takes 20 wood. Ten markets pay no more than nine, and 0
// means no trade: the same resource twice, no market, or the target 0x80.
TEST(TradeRates, FollowTheTableByMarketplaces) {
  struct Case {
    uint32_t source, target, markets, rate;
  };
  for (const Case c :
       {Case{WOOD, MERCURY, 1, 20}, Case{WOOD, ORE, 1, 10}, Case{MERCURY, WOOD, 4, 2}, Case{GEMS, CRYSTAL, 2, 7},
        Case{MERCURY, GOLD, 3, 100}, Case{ORE, GOLD, 9, 124}, Case{ORE, GOLD, 10, 124}, Case{GOLD, CRYSTAL, 1, 5000},
        Case{GOLD, WOOD, 5, 834}, Case{GOLD, GOLD, 3, 0}, Case{WOOD, MERCURY, 0, 0}, Case{WOOD, 0x80, 3, 0}}) {
    EXPECT_EQ(TradeRateForMarkets(c.source, c.target, c.markets), c.rate)
        << c.source << " for " << c.target << " with " << c.markets;
  }
  std::string text;
  TradeRateText(text, MERCURY, GOLD, true);
  EXPECT_EQ(text, "100");
  TradeRateText(text, MERCURY, ORE, true);
  EXPECT_EQ(text, "1/3");
  TradeRateText(text, ORE, ORE, true);
  EXPECT_EQ(text, "n/a");
}

TEST(TradeRates, TheMostADealGivesRoundsDownOnlyForGoods) {
  // Goods divide and drop the rest, 25 / 20 = 1 and 4999 / 5000 = 0, while gold multiplies, 7 *
  // 100 = 700.
  EXPECT_EQ(TradeMax(20, 25, MERCURY), 1u);
  EXPECT_EQ(TradeMax(100, 7, GOLD), 700u);
  EXPECT_EQ(TradeMax(5000, 4999, CRYSTAL), 0u);
  EXPECT_EQ(TradeMax(249, 0x7FFFFFFF, GOLD), 0x7FFFFFFFu);  // the gold must fit a counter
}

// Any range, however large, maps the whole free track onto it; a step of pixels would be 0 here.
TEST(TradeRates, ATrackPressFindsTheIndexForAnyRange) {
  // 90 * 65535 / 180 is 32767.5, cut to 32767. Offsets beyond either end are held to 0 or the last
  // index, and a track of length 0 answers 0 instead of being divided by.
  EXPECT_EQ(TradeIndexAt(90, 65535, 180), 32767u);
  EXPECT_EQ(TradeIndexAt(180, 65535, 180), 65535u);
  EXPECT_EQ(TradeIndexAt(400, 7, 180), 7u);
  EXPECT_EQ(TradeIndexAt(-3, 7, 180), 0u);
  EXPECT_EQ(TradeIndexAt(50, 7, 0), 0u);
}

class MarketplaceTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Settings::Get().SetCurrentColor(Color::BLUE);
    saved_ = Kingdom().GetFunds();
    {
      // The frame exists only to learn the box's area and closes with this block, so that the
      // screen can be checked as restored. Its size has to match the dialog's or the computed
      // clicks miss.
      const MessageBoxFrame frame(260, true);
      area_ = frame.GetArea();
    }
    ASSERT_TRUE(ScreenRestored());
    DrawnText::Clear();
  }
  void TearDown() override {
    Kingdom().SetFunds(saved_);
    DialogTest::TearDown();
  }
  static ::Kingdom& Kingdom() { return world.GetKingdom(Color::BLUE); }

  // Cells of the two grids, for wood 0 ... gold 6.
  Point Cell(bool offers, int k) const {
    static constexpr Point kCells[] = {{0, 0}, {37, 0}, {74, 0}, {0, 37}, {37, 37}, {74, 37}, {37, 74}};
    // The offers grid lies 138 to the right; gold there is at x = 138 + 37 + 17 = 192 and y = 190
    // + 74 + 17 = 281 from the area's corner.
    return Point(int16_t(area_.x + (offers ? 138 : 0) + kCells[k].x + 17), int16_t(area_.y + 190 + kCells[k].y + 17));
  }
  Point Plus() const { return Point(int16_t(area_.x + 220 + 5), int16_t(area_.y + 129 + 7)); }
  Point TradeButton() const { return Point(int16_t(area_.x + (area_.w - 96) / 2 + 40), int16_t(area_.y + 150 + 11)); }
  Point TrackAt(int offset) const {
    return Point(int16_t(area_.x + (area_.w - 245) / 2 + 22 + offset), int16_t(area_.y + 132 + 5));
  }
  static void ClickAt(const Point& at) { Click(at.x, at.y); }

  Rect area_;
  Funds saved_;
};

TEST_F(MarketplaceTest, PlusAndTradeMoveFundsByTheTradingPostRate) {
  Kingdom().SetFunds(Funds(Resource::MERCURY, 7));
  ClickAt(Cell(false, 1));  // mercury
  ClickAt(Cell(true, 6));   // for gold
  ClickAt(Plus());
  ClickAt(Plus());
  ClickAt(Plus());
  Snapshot("marketplace");
  ClickAt(TradeButton());
  Key(SDLK_ESCAPE);
  Dialog::Marketplace(true);
  // Three units sold: 7 - 3 = 4 mercury left and 3 * 100 = 300 gold. Funds takes ore, wood and
  // mercury first, in another order than the cells.
  EXPECT_EQ(Kingdom().GetFunds(), Funds(0, 0, 4, 0, 0, 0, 300));
  EXPECT_TRUE(DrawnWrapped("I can offer you 100 for 1 unit of Mercury."));
  EXPECT_TRUE(Drawn("100"));                                        // the rate under the gold cell
  EXPECT_TRUE(Drawn("n/a"));                                        // and under mercury itself
  EXPECT_TRUE(DrawnWrapped("You have received quite a bargain."));  // the deal closed
  EXPECT_TRUE(ScreenRestored());
}

TEST_F(MarketplaceTest, AnUnaffordableOfferRefusesTheTrade) {
  Kingdom().SetFunds(Funds(Resource::GOLD, 2499));
  ClickAt(Cell(false, 6));
  ClickAt(Cell(true, 4));  // crystal at 2500 gold
  ClickAt(Plus());
  ClickAt(TradeButton());
  Key(SDLK_RETURN);
  Dialog::Marketplace(true);
  EXPECT_EQ(Kingdom().GetFunds(), Funds(Resource::GOLD, 2499));
  // This line is drawn although no funds moved, so only the funds tell whether a trade took place.
  EXPECT_TRUE(DrawnWrapped("You have received quite a bargain."));
  EXPECT_FALSE(DrawnWrapped("I can offer you"));
}

TEST_F(MarketplaceTest, AFreshPairIsNeededAfterATrade) {
  Kingdom().SetFunds(Funds(Resource::ORE, 20));
  ClickAt(Cell(false, 2));  // ore
  ClickAt(Cell(true, 0));   // for wood, 5 a unit
  ClickAt(Plus());
  ClickAt(TradeButton());
  ClickAt(Plus());
  ClickAt(TradeButton());  // no pair any more: nothing
  Key(SDLK_ESCAPE);
  Dialog::Marketplace(true);
  // One trade: 20 - 5 = 15 ore and 1 wood. Had the pair survived, the second round would leave 10
  // and 2.
  EXPECT_EQ(Kingdom().GetFunds(), Funds(15, 1, 0, 0, 0, 0, 0));
}

TEST_F(MarketplaceTest, AHugeAmountIsSetByThePressOnTheTrack) {
  Kingdom().SetFunds(Funds(Resource::WOOD, 100000));
  ClickAt(Cell(false, 0));
  ClickAt(Cell(true, 6));  // wood for gold: the range is capped
  const Point middle = TrackAt(90);
  MouseMove(middle.x, middle.y);
  MousePress(middle.x, middle.y);
  MouseRelease(middle.x, middle.y);
  ClickAt(TradeButton());
  Key(SDLK_ESCAPE);
  Dialog::Marketplace(true);
  const Funds& funds = Kingdom().GetFunds();
  const int32_t sold = 100000 - funds.wood;
  // One of the 180 pixels is worth hundreds of units, hence the wide bounds. The middle of a range
  // capped at 65535 is 32767; uncapped it would be near 50000 and fail.
  EXPECT_GT(sold, 30000);
  EXPECT_LT(sold, 36000);
  EXPECT_EQ(funds.gold, sold * 50);
}
