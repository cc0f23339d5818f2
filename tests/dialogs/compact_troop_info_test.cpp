/*
 * Checks the troop window and the attack side chooser on a 320 x 240 display, with taps at points
 * worked out from the layout. Each case repaints the ground, queues its input and runs the dialog,
 * then compares the answer and what was drawn. The battle test first gives the troop battle
 * statistics, since the window then shows the stack as it stands in battle. The chooser answers
 * with a cursor theme and, unlike the window, leaves its popup on the display.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/board.h"
#include "battle/stats.h"
#include "dialog_fixture.h"
#include "dialogs/battle_dialogs.h"
#include "dialogs/troop_info.h"
#include "gui/answer.h"
#include "gui/cursor.h"
#include "rules/monster.h"

using namespace ScriptedInput;
using namespace Dialog;

namespace {
// On a 320 x 240 display the window's area starts at (0, 8); its buttons lie on one line 30 pixels above its
// bottom: dismiss from x 0, upgrade from x 100, exit from x 220.
constexpr int kButtonsY = 8 + 224 - 30 + 12;
// Each x is 48 pixels right of its button's left edge. The y comes to 214, 12 pixels below the top
// of the button line at 202.
constexpr Point kDismiss{48, kButtonsY}, kUpgrade{148, kButtonsY}, kExit{268, kButtonsY};

void ClickAt(const Point& at) { Click(at.x, at.y); }
}  // namespace

class CompactTroopInfoTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Configure("videomode = 320x240\n");
    Screen(320, 240);
    // The base class ran this before the 320 x 240 configuration was read, so it runs once more
    // under the new settings.
    Game::Init(nullptr);
  }
  // The ground colour again before a case, as the screen was at the start.
  static void Ground() {
    // The window is compared with this colour after it closes, so whatever an earlier case left
    // must be painted over first.
    Display& display = Display::Get();
    display.Fill(display.MapRGB(kGround.r, kGround.g, kGround.b));
  }
};

// Every case queues its click and then Escape. An accepted dismiss or upgrade returns its own
// answer at once; a refused click leaves the window open, and Escape turns the result into CANCEL.
// Neither confirmation question may appear in any case.
TEST_F(CompactTroopInfoTest, ButtonsAnswerAtOnceUnlessRefused) {
  struct Case {
    const char* what;
    Monster::monster_t monster;
    std::uint16_t flags;
    Point click;
    std::uint16_t answer;
  };
  // clang-format off
  const Case cases[] = {
      {"dismiss without a question",   Monster::PEASANT, 0,                                                   kDismiss, Answer::DISMISS},
      {"upgrade without a question",   Monster::ARCHER,  TROOP_INFO_UPGRADE,                                  kUpgrade, Answer::UPGRADE},
      {"exit",                         Monster::ARCHER,  TROOP_INFO_UPGRADE,                                  kExit,    Answer::CANCEL},
      {"an upgrade it cannot pay",     Monster::ARCHER,  TROOP_INFO_UPGRADE | TROOP_INFO_UPGRADE_DISABLED,    kUpgrade, Answer::CANCEL},
      {"a dismiss kept back",          Monster::ARCHER,  TROOP_INFO_DISMISS_DISABLED,                         kDismiss, Answer::CANCEL},
      {"an upgrade shown refused",     Monster::ARCHER,  TROOP_INFO_DISMISS_DISABLED,                         kUpgrade, Answer::CANCEL},
      {"no upgrade offered here",      Monster::ARCHER,  0,                                                   kUpgrade, Answer::CANCEL},
      {"a creature without upgrade",   Monster::PEASANT, TROOP_INFO_UPGRADE,                                  kUpgrade, Answer::CANCEL},
      {"a popup gets its buttons too", Monster::PEASANT, TROOP_INFO_POPUP,                                    kDismiss, Answer::DISMISS},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    Ground();
    ClickAt(c.click);
    Key(SDLK_ESCAPE);
    EXPECT_EQ(CompactTroopInfo(Army::Troop(Monster(c.monster), 4), c.flags), c.answer);
    EXPECT_TRUE(ScreenRestored());
    EXPECT_FALSE(DrawnWrapped("Do you wish to upgrade them?"));
    EXPECT_FALSE(DrawnWrapped("dismiss this army"));
  }
}

TEST_F(CompactTroopInfoTest, ShowsTheSingularNameAndTheStatistics) {
  const Army::Troop troop(Monster(Monster::ARCHER), 12);
  Snapshot("compact_troop_info");
  Key(SDLK_ESCAPE);
  // This calls the general function, yet the positions checked below are those of the compact
  // window, so it has to choose that layout on this display.
  EXPECT_EQ(TroopInfo(troop, TROOP_INFO_BUTTONS | TROOP_INFO_UPGRADE), Answer::CANCEL);
  const Point name = TextAt(Monster(Monster::ARCHER).GetName());
  EXPECT_EQ(name.y, 8 + 10);
  EXPECT_EQ(TextAt("12").y, 8 + 150);
  EXPECT_TRUE(Drawn("Shots:"));
  EXPECT_EQ(TextAt("Attack:").y, 8 + 40);
}

TEST_F(CompactTroopInfoTest, InBattleTheStackCountsAndItsSpellsShow) {
  Army::Troop troop(Monster(Monster::ARCHER), 10);
  // The statistics dereferenced on the next line exist only once this has succeeded, hence the
  // assertion that stops the test.
  ASSERT_TRUE(troop.BattleInit());
  Battle2::Stats& stats = *troop.GetBattleStats();
  // Damage worth three archers' full hit points takes exactly three from the ten, which leaves 7.
  // The count is asserted before the dialog runs, so the 7 looked up later can only be the battle
  // count and not the troop's own 10.
  stats.TakeDamage(3 * Monster(Monster::ARCHER).GetHitPoints());
  stats.SetModes(Battle2::SPELL_BLESS);
  ASSERT_EQ(stats.GetCount(), 7u);
  Snapshot("compact_troop_info_battle");
  Key(SDLK_ESCAPE);
  EXPECT_EQ(CompactTroopInfo(troop, TROOP_INFO_BUTTONS | TROOP_INFO_DISMISS_DISABLED), Answer::CANCEL);
  EXPECT_EQ(TextAt("7").y, 8 + 150);
  EXPECT_TRUE(Drawn("Shots Left:"));
  troop.BattleQuit();
}

// The chooser around a cell whose corner is at (100, 100): the popup covers (76, 76) to (146, 146).
TEST_F(CompactTroopInfoTest, TheAttackSideChooserAnswersTheSwordTapped) {
  const Point cell(100, 100);
  const Sprite& left = AGG::GetICN(ICN::CMSECO, 8);
  // The popup reaches 24 pixels left of and above the cell, so its middle is at (111, 111). The
  // sword pictures lie one pixel inside its edge, and the taps aim at their centres by the
  // sprites' real sizes.
  const Point left_sword(77 + left.GetWidth() / 2, 76 + 35);
  const Sprite& top_right = AGG::GetICN(ICN::CMSECO, 10);
  const Point top_right_sword(146 - 1 - top_right.GetWidth() / 2, 77 + top_right.GetHeight() / 2);
  struct Case {
    const char* what;
    // A set of bits, one for each side that may be attacked. A sword is offered only for a set
    // bit, so a tap on the top right place with LEFT alone answers WAR_INFO, as the centre and the
    // outside do.
    std::uint16_t directions;
    Point tap;
    std::uint16_t theme;
  };
  const Case cases[] = {
      {"the left sword", Battle2::LEFT, left_sword, Cursor::SWORD_LEFT},
      {"the centre", Battle2::LEFT, Point(111, 111), Cursor::WAR_INFO},
      {"an empty corner", Battle2::LEFT, top_right_sword, Cursor::WAR_INFO},
      {"outside", Battle2::LEFT, Point(10, 200), Cursor::WAR_INFO},
      {"the top right sword", Battle2::LEFT | Battle2::TOP_RIGHT, top_right_sword, Cursor::SWORD_TOPRIGHT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    Ground();
    // Queued ahead of the click, because the click ends the chooser and the picture has to show it
    // open.
    if (c.directions == (Battle2::LEFT | Battle2::TOP_RIGHT)) Snapshot("attack_direction");
    Click(c.tap.x, c.tap.y);
    EXPECT_EQ(ChooseAttackDirection(cell, c.directions), c.theme);
  }
  // The popup stays on the display, shaded black over the ground, until the battle redraws.
  const TestScreen::Rgb shade = TestScreen::PixelAt(Display::Get(), 78, 140);
  EXPECT_LT(shade.r, kGround.r);
  EXPECT_LT(shade.g, kGround.g);
  // The popup's left edge is at x 76, so x 75 lies just outside and must not have the shade found
  // at x 78.
  EXPECT_FALSE(TestScreen::PixelAt(Display::Get(), 75, 140) == shade);
}
