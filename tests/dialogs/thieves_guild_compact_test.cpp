#include "dialogs/thieves_guild.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui/gui_archive.h"
#include "gui/text.h"
#include "hero_dialog_fixture.h"
#include "rules/funds.h"
#include "support/archive_builder.h"
#include "support/game_cache.h"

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
    EXPECT_EQ(TextAt("Best Hero Stats:").y, 8 + 200);
  }
}

// The hero labels end at their column, 75 pixels in; one too long for that starts at the window's left edge
// instead of off the screen. A small font of glyphs 5 pixels wide, a space 4, makes "Best Hero:" 49 pixels wide and
// "Best Hero Stats:" 78.
TEST_F(CompactGuildTest, AHeroLabelTooLongForItsColumnStartsAtTheWindowsEdge) {
  SKIP_UNLESS_TEXTS_RECORDED();
  std::vector<IcnSprite> glyphs{GuiArchive::Block(1, 1, 0)};
  for (int ch = 33; ch < 128; ++ch) glyphs.push_back(GuiArchive::Block(5, 6, GuiArchive::kSmallInk));
  dir_->Write("data/ostrandx.agg", ArchiveBuilder().Add("SMALFONT.ICN", IcnFile(glyphs)).Text());
  ResetGameCache();
  ASSERT_TRUE(AGG::Cache::Get().ReadDataDir());
  ASSERT_EQ(TextItem("Best Hero Stats:", Font::SMALL).GetWidth(), 78);
  Hire(Heroes::SANDRO, Color::RED, Point(12, 12), Monster::GOBLIN, 3);
  Click(kClose.x, kClose.y);
  Dialog::ThievesGuild(true);
  EXPECT_EQ(TextAt("Best Hero:").x, 75 - 49);
  EXPECT_EQ(TextAt("Best Hero Stats:").x, 0);
  EXPECT_EQ(TextAt("Best Hero Stats:").y, 8 + 200);
}

TEST_F(CompactGuildTest, TheGoldRowShowsFlagsOnlyWithEnoughGuilds) {
  world.GetKingdom(Color::BLUE).SetFunds(Funds(0, 0, 0, 0, 0, 0, 5000));
  world.GetKingdom(Color::RED).SetFunds(Funds(0, 0, 0, 0, 0, 0, 100));
  // Two columns of 100 from x 120: blue's flag stands at the first one's centre, 170, in the gold row.
  const Point first_place(170, 8 + 71 + 5);
  EXPECT_NE(ShownAt(false, first_place), ShownAt(true, first_place));
}
