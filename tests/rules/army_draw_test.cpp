/*
 * Draws an army as a line of icons with counts and checks where everything lands. Texts are looked
 * up in a record of drawn strings, icons by reading single pixels of the screen. The army has gaps
 * at slots 1 and 3, so cells must follow the valid troops rather than the slot numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "gui/bars_archive.h"
#include "rules/army.h"
#include "rules/monster.h"

namespace {
using BarsArchive::kIconHeight;
using BarsArchive::kIconWidth;

constexpr int16_t kLeft = 40, kTop = 200;

class ArmyDrawTest : public BarsTest {
 protected:
  void SetUp() override {
    BarsTest::SetUp();
    // A skip in the base SetUp returns only from that function, so it has to be tested here before
    // going on.
    if (IsSkipped()) return;
    army_.GetTroop(0).Set(Monster(Monster::PEASANT), 3);
    army_.GetTroop(2).Set(Monster(Monster::ARCHER), 120);
    army_.GetTroop(4).Set(Monster(Monster::GOBLIN), 7);
  }
  // The centre of a drawn text and its top.
  static Point TextAt(const std::string& text) {
    // Lookup is by content, so the three counts must differ. A missing text gives (-1, -1), which
    // matches no expected position.
    const DrawnText::Text* drawn = DrawnText::Find(text);
    if (drawn == nullptr) return Point(-1, -1);
    return Point(int16_t(drawn->x + GuiArchive::Width(text, true) / 2), drawn->y);
  }
  static TestScreen::Rgb Icon(Monster::monster_t monster) {
    return Ink(ICN::MONS32, Monster(monster).GetSpriteIndex());
  }
  Army army_;
};

TEST_F(ArmyDrawTest, ValidTroopsFillEqualCellsWithIconAndCount) {
  SKIP_UNLESS_TEXTS_RECORDED();
  // With a count of 0 each valid troop gets a cell.
  army_.DrawMons32Line(kLeft, kTop, 300, 0, 0, false);
  SavePicture("army_line");
  // Three cells of 100: centres at 50, 150 and 250 from the left.
  const int16_t centres[] = {kLeft + 50, kLeft + 150, kLeft + 250};
  EXPECT_EQ(TextAt("3"), Point(centres[0], kTop + 28));
  EXPECT_EQ(TextAt("120"), Point(centres[1], kTop + 28));
  EXPECT_EQ(TextAt("7"), Point(centres[2], kTop + 28));
  const int16_t icon_top = kTop + 30 - kIconHeight;
  EXPECT_EQ(At(centres[1] - kIconWidth / 2, icon_top), Icon(Monster::ARCHER));
  EXPECT_EQ(At(centres[1] - kIconWidth / 2 - 1, icon_top), kGround);
  EXPECT_EQ(At(centres[1] - kIconWidth / 2, icon_top - 1), kGround);
}

TEST_F(ArmyDrawTest, SkipsTheFirstTroopsAndStopsWhenTheCellsRunOut) {
  SKIP_UNLESS_TEXTS_RECORDED();
  // Skipping one leaves archers and goblins; two cells of 50.
  army_.DrawMons32Line(kLeft, kTop, 100, 1, 2, true);
  // The last argument replaces numbers by words: 120 archers read as a throng, 7 goblins as
  // several.
  ASSERT_EQ(DrawnText::Strings(), (std::vector<std::string>{"Throng", "Several"}));
  EXPECT_EQ(TextAt("Throng"), Point(kLeft + 25, kTop + 28));
  EXPECT_EQ(TextAt("Several"), Point(kLeft + 75, kTop + 28));

  // One cell: the first valid troop only. More cells than slots are cut to five.
  DrawnText::Clear();
  army_.DrawMons32Line(kLeft, kTop, 100, 0, 1, false);
  EXPECT_EQ(DrawnText::Strings(), std::vector<std::string>{"3"});
  DrawnText::Clear();
  army_.DrawMons32Line(kLeft, kTop, 500, 0, 9, false);
  // Five cells of 100 put the first centre at 50. Nine cells would put it at 27 and three, one per
  // troop, at 83.
  EXPECT_EQ(TextAt("3"), Point(kLeft + 50, kTop + 28));
  EXPECT_EQ(TextAt("7"), Point(kLeft + 250, kTop + 28));

  DrawnText::Clear();
  // Without valid troops there are no cells to divide the width into, and nothing may be drawn.
  Army().DrawMons32Line(kLeft, kTop, 300, 0, 0, false);
  EXPECT_TRUE(DrawnText::All().empty());
}
}  // namespace
