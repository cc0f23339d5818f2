#include "dialogs/thieves_guild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gui/text.h"
#include "hero_dialog_fixture.h"
#include "rules/funds.h"

using namespace ScriptedInput;

namespace {
// The compact window's inner area starts at (0, 8) on a 320 x 240 display.
constexpr Point kClose{300, 20};

class CompactGuildTest : public HeroDialogTest {
 protected:
  void SetUp() override {
    HeroDialogTest::SetUp();
    Configure("videomode = 320x240\n");
    Screen(320, 240);
  }
  // The colour at a point while the guild is shown.
  static TestScreen::Rgb ShownAt(bool show_all, const Point& at) {
    const std::vector<TestScreen::Rgb>& seen = ColoursAtF11({at});
    Key(SDLK_ESCAPE);
    Dialog::ThievesGuild(show_all);
    Reset();
    return seen.empty() ? TestScreen::Rgb() : seen.front();
  }
};
}  // namespace

TEST_F(CompactGuildTest, SmallScreensShowTheRankingsInTheCompactWindow) {
  Heroes& hero = Hire(Heroes::SANDRO, Color::RED, Point(12, 12), Monster::GOBLIN, 3);
  ASSERT_FALSE(hero.isFreeman());
  Snapshot("compact_thieves_guild");
  Click(kClose.x, kClose.y);
  Dialog::ThievesGuild(true);
  EXPECT_TRUE(ScreenRestored());
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("1st"));
    EXPECT_TRUE(Drawn("2nd"));
    EXPECT_FALSE(Drawn("3rd"));
    EXPECT_TRUE(Drawn("Number of Towns:"));
    EXPECT_TRUE(Drawn("Best Hero Stats:"));
    EXPECT_FALSE(Drawn("Best Monster:"));
    EXPECT_FALSE(Drawn("Personality:"));
    EXPECT_EQ(TextAt("Blue").y, 8 + 145);
    EXPECT_EQ(TextAt("Income:").y, 8 + 131);
    // The hero labels end at their column, 75 pixels in; one too long for that starts at the window's left edge
    // instead of off the screen.
    const int stats_width = TextItem("Best Hero Stats:", Font::SMALL).GetWidth();
    EXPECT_EQ(TextAt("Best Hero Stats:").x, std::max(0, 75 - stats_width));
    EXPECT_EQ(TextAt("Best Hero Stats:").y, 8 + 200);
  }
}

TEST_F(CompactGuildTest, TheGoldRowShowsFlagsOnlyWithEnoughGuilds) {
  world.GetKingdom(Color::BLUE).SetFunds(Funds(0, 0, 0, 0, 0, 0, 5000));
  world.GetKingdom(Color::RED).SetFunds(Funds(0, 0, 0, 0, 0, 0, 100));
  // Two columns of 100 from x 120: blue's flag stands at the first one's centre, 170, in the gold row.
  const Point first_place(170, 8 + 71 + 5);
  EXPECT_NE(ShownAt(false, first_place), ShownAt(true, first_place));
}
