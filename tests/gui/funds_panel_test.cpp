/*
 * Draws panels of resource counters and checks their height, the places of the counts and the
 * pictures above them. Counts are found by their text in the recorder, so the amounts within one
 * panel must all differ. The expected places come from Cell, which works from the panel's corner,
 * a column width and a row's base line, and CountAt turns a recorded text into the same kind of
 * point.
 */
#include "gui/funds_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "bars_archive.h"
#include "gui/text.h"
#include "rules/funds.h"

namespace {
using BarsArchive::kResourceHeight;
using BarsArchive::kResourceWidth;

// A width of 240 divides evenly into two columns of 120 or three of 80, so no rounding blurs the
// expected centres.
constexpr int16_t kLeft = 100, kTop = 100;
constexpr uint16_t kWidth = 240;

class FundsPanelTest : public BarsTest {
 protected:
  // Where a count was drawn: its centre and its top.
  static Point CountAt(const std::string& text) {
    // A text that was not drawn gives (-1, -1), which no cell can equal, so the comparison fails
    // instead of reading a null pointer.
    const DrawnText::Text* drawn = DrawnText::Find(text);
    if (drawn == nullptr) return Point(-1, -1);
    return Point(int16_t(drawn->x + GuiArchive::Width(text, true) / 2), drawn->y);
  }
  static Point Cell(int column, int width, int row) {
    // The count is centred in its column and starts 2 pixels below the base line: column 1 of
    // width 80 at row 35 gives (100 + 80 + 40, 100 + 35 + 2) = (220, 137).
    return Point(int16_t(kLeft + column * width + width / 2), int16_t(kTop + row + 2));
  }
};

// Each row of up to three counters takes 45 pixels: four need 90 and seven need 135. An empty
// panel keeps the height of one row, and a negative amount counts as a counter.
TEST_F(FundsPanelTest, TheHeightFollowsTheNumberOfCounters) {
  // clang-format off
  const struct { Funds funds; uint16_t height; } kPanels[] = {
      {Funds(),                              45},
      {Funds(Resource::GOLD, 100),           45},
      {Funds(1, 1, 1, 0, 0, 0, 0),           45},
      {Funds(1, 1, 1, 1, 0, 0, 0),           90},
      {Funds(1, 1, 1, 1, 1, 1, 0),           90},
      {Funds(1, 1, 1, 1, 1, 1, -1),          135},
  };
  // clang-format on
  for (const auto& panel : kPanels) EXPECT_EQ(FundsPanel(panel.funds, kWidth).GetArea().h, panel.height);
  FundsPanel panel(Funds(), kWidth);
  panel.SetPos(kLeft, kTop);
  EXPECT_EQ(panel.GetArea(), Rect(kLeft, kTop, kWidth, 45));
}

TEST_F(FundsPanelTest, ThreeToARowWithGoldCentredWhenItStartsOne) {
  SKIP_UNLESS_TEXTS_RECORDED();
  const Funds all(3, 2, 4, 5, 6, 7, 1500);  // ore first, then wood
  FundsPanel panel(all, kWidth);
  panel.SetPos(kLeft, kTop);
  panel.Redraw();
  SavePicture("funds_panel");
  const int third = kWidth / 3;
  // Wood, ore and mercury; sulfur, crystal and gems; gold alone.
  EXPECT_EQ(CountAt("2"), Cell(0, third, 35));
  EXPECT_EQ(CountAt("3"), Cell(1, third, 35));
  EXPECT_EQ(CountAt("4"), Cell(2, third, 35));
  // Base lines are 45 apart: 35, 80 and 125.
  EXPECT_EQ(CountAt("5"), Cell(0, third, 80));
  EXPECT_EQ(CountAt("6"), Cell(1, third, 80));
  EXPECT_EQ(CountAt("7"), Cell(2, third, 80));
  EXPECT_EQ(CountAt("1500"), Cell(0, kWidth, 125));
  // Pictures stand on the base line, centred over their counts.
  const int centre = kLeft + kWidth / 2;
  // The 30 x 24 picture starts at 220 - 15 = 205 and 225 - 24 = 201. The pixel to its left, at
  // 204, must still be background.
  EXPECT_EQ(At(centre - kResourceWidth / 2, kTop + 125 - kResourceHeight),
            Ink(ICN::RESOURCE, Resource::GetIndexSprite(Resource::GOLD)));
  EXPECT_EQ(At(centre - kResourceWidth / 2 - 1, kTop + 125 - kResourceHeight), kGround);
  // The picture's last line is just above the base line, and the base line itself is clear.
  EXPECT_EQ(At(kLeft + third / 2, kTop + 35 - 1), Ink(ICN::RESOURCE, Resource::GetIndexSprite(Resource::WOOD)));
  EXPECT_EQ(At(kLeft + third / 2, kTop + 35), kGround);
}

TEST_F(FundsPanelTest, FewCountersShareTheWidthAndTheFourthStartsARow) {
  SKIP_UNLESS_TEXTS_RECORDED();
  const auto draw = [](const Funds& funds) {
    // Texts of the panel before must go, or a count could be found that this panel did not draw.
    DrawnText::Clear();
    FundsPanel panel(funds, kWidth);
    panel.SetPos(kLeft, kTop);
    panel.Redraw();
  };
  draw(Funds(Resource::GOLD, 500));
  EXPECT_EQ(CountAt("500"), Cell(0, kWidth, 35));
  Funds wood_and_gold;
  wood_and_gold.wood = 5;
  wood_and_gold.gold = -250;  // a debt shows its sign
  draw(wood_and_gold);
  EXPECT_EQ(CountAt("5"), Cell(0, kWidth / 2, 35));
  EXPECT_EQ(CountAt("-250"), Cell(1, kWidth / 2, 35));
  // Gold comes fourth and opens the second row, so it is centred over the whole width. Sulfur as
  // the fourth counter, in the next panel, keeps to the first of three columns.
  draw(Funds(1, 2, 0, 0, 0, 9, 300));
  EXPECT_EQ(CountAt("2"), Cell(0, kWidth / 3, 35));
  EXPECT_EQ(CountAt("1"), Cell(1, kWidth / 3, 35));
  EXPECT_EQ(CountAt("9"), Cell(2, kWidth / 3, 35));
  EXPECT_EQ(CountAt("300"), Cell(0, kWidth, 80));
  draw(Funds(1, 2, 3, 4, 0, 0, 0));
  EXPECT_EQ(CountAt("4"), Cell(0, kWidth / 3, 80));
  draw(Funds());
  EXPECT_TRUE(DrawnText::All().empty());
}
}  // namespace
