/*
 * Opens the troop window with scripted input and checks the answer it returns, the texts it draws
 * and the screen it leaves behind. The flags passed to TroopInfo() choose between popup and
 * buttons and say which buttons are offered or refused. The window itself changes no troop: it
 * returns an Answer, and the strip test shows the caller acting on it. Tests for battle wrap the
 * window in BattleInit() and BattleQuit(), because the effects and the remaining shots belong to
 * the battle stats. The last tests compare single pixels to find out where effect icons are drawn.
 */
#include "dialogs/troop_info.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "actors/castle.h"
#include "actors/kingdom.h"
#include "battle/stats.h"
#include "dialog_fixture.h"
#include "gui/answer.h"
#include "gui/troop_strip.h"
#include "rules/color.h"
#include "rules/funds.h"
#include "rules/monster.h"
#include "rules/race.h"
#include "world/world.h"

using namespace ScriptedInput;
using namespace Dialog;

namespace {
// The window's corner on the display and its buttons' middles, as the dialog places them.
Point WindowCorner() {
  // The window is centred by the size of its sprite, so the click points follow the loaded art.
  const Sprite& window = AGG::GetICN(ICN::VIEWARMY, 0);
  return Point(int16_t((640 - window.GetWidth()) / 2), int16_t((480 - window.GetHeight()) / 2));
}
// Takes the button's upper left corner inside the window and adds half the size of its sprite
// frame to reach the middle.
Point Button(int16_t x, int16_t y, uint16_t frame) {
  const Sprite& sprite = AGG::GetICN(ICN::VIEWARMY, frame);
  const Point corner = WindowCorner();
  return Point(int16_t(corner.x + x + sprite.GetWidth() / 2), int16_t(corner.y + y + sprite.GetHeight() / 2));
}
Point UpgradeButton() { return Button(284, 190, 5); }
Point DismissButton() { return Button(284, 222, 1); }
Point ExitButton() { return Button(410, 222, 3); }

void ClickAt(const Point& at) { Click(at.x, at.y); }
}  // namespace

using TroopInfoTest = DialogTest;

TEST_F(TroopInfoTest, UpgradeIsAskedAndAnsweredOnlyOnYes) {
  const Army::Troop troop(Monster(Monster::ARCHER), 10);
  Snapshot("troop_info");
  ClickAt(UpgradeButton());
  Key(SDLK_ESCAPE);  // no: the window stays
  ClickAt(UpgradeButton());
  Key(SDLK_RETURN);
  EXPECT_EQ(TroopInfo(troop, TROOP_INFO_BUTTONS | TROOP_INFO_UPGRADE), Answer::UPGRADE);
  EXPECT_LE(VirtualSdl::Pending(), 2u);  // the release of the answering key
  EXPECT_TRUE(DrawnWrapped("Your troops can be upgraded, but it will cost you dearly. Do you wish to upgrade them?"));
  EXPECT_TRUE(ScreenWhollyRestored());
  EXPECT_FALSE(Cursor::Get().isVisible());
  EXPECT_EQ(Cursor::Get().GetTheme(), Cursor::POINTER);
}

TEST_F(TroopInfoTest, DismissAsksAndExitCancels) {
  const Army::Troop troop(Monster(Monster::PEASANT), 3);
  ClickAt(DismissButton());
  // The first Escape answers only the question. The window stays open, which is why the second
  // click can ask again.
  Key(SDLK_ESCAPE);
  ClickAt(DismissButton());
  Key(SDLK_RETURN);
  EXPECT_EQ(TroopInfo(troop, TROOP_INFO_BUTTONS), Answer::DISMISS);
  EXPECT_TRUE(DrawnWrapped("Are you sure you want to dismiss this army?"));

  Reset();
  DrawnText::Clear();
  ClickAt(ExitButton());
  EXPECT_EQ(TroopInfo(troop, TROOP_INFO_BUTTONS), Answer::CANCEL);
  EXPECT_TRUE(ScreenWhollyRestored());
}

TEST_F(TroopInfoTest, RefusedButtonsAskNothing) {
  // Peasants have no upgrade whatever the flags; archers' upgrade is shown but refused with 0x40.
  for (const Monster::monster_t monster : {Monster::PEASANT, Monster::ARCHER}) {
    Reset();
    DrawnText::Clear();
    // Neither click may open a question. If one did, the Escape below would answer that question
    // instead of closing the window.
    ClickAt(UpgradeButton());
    ClickAt(DismissButton());
    Key(SDLK_ESCAPE);
    // Both monsters get the same flags, so the upgrade flag alone must not be enough to make the
    // peasants' window ask.
    EXPECT_EQ(TroopInfo(Army::Troop(Monster(monster), 4), TROOP_INFO_BUTTONS | TROOP_INFO_DISMISS_DISABLED |
                                                              TROOP_INFO_UPGRADE | TROOP_INFO_UPGRADE_DISABLED),
              Answer::CANCEL);
    EXPECT_FALSE(DrawnWrapped("Do you wish to upgrade them?"));
    EXPECT_FALSE(DrawnWrapped("dismiss this army"));
  }
}

TEST_F(TroopInfoTest, APopupShowsPlainValuesUntilTheRightButtonIsReleased) {
  const Army::Troop troop(Monster(Monster::ARCHER), 7);
  // The press, the ignored key and the release are all queued beforehand. The popup lasts until it
  // reads the release, and the empty queue afterwards shows that it did not close earlier on
  // Escape.
  MousePress(320, 240, SDL_BUTTON_RIGHT);
  Key(SDLK_ESCAPE);  // keys do not close a popup
  MouseRelease(320, 240, SDL_BUTTON_RIGHT);
  EXPECT_EQ(TroopInfo(troop, TROOP_INFO_POPUP), 0);
  EXPECT_EQ(VirtualSdl::Pending(), 0u);
  EXPECT_TRUE(Drawn(troop.GetName()));
  EXPECT_TRUE(Drawn("7"));
  EXPECT_TRUE(Drawn("Attack:"));
  EXPECT_TRUE(Drawn(std::to_string(Monster(Monster::ARCHER).GetAttack())));  // no commander: no bracket
  EXPECT_TRUE(Drawn("Shots:"));
  EXPECT_FALSE(Drawn("Hit Points Left:"));
  // Every label ends at the column, every value starts 15 pixels right of it.
  const Point attack = TextAt("Attack:");
  const Point defense = TextAt("Defense:");
  EXPECT_EQ(defense.y - attack.y, 18);
  EXPECT_TRUE(ScreenWhollyRestored());
}

// The widest values: a shooter's extra row, the fastest speed's name, a hasted stack's in battle.
TEST_F(TroopInfoTest, TheLongestStatisticsStayInsideTheWindow) {
  for (const bool in_battle : {false, true})
    for (const Monster::monster_t monster : {Monster::ARCHER, Monster::CHAMPION}) {
      SCOPED_TRACE(testing::Message() << Monster(monster).GetName() << (in_battle ? " in battle" : ""));
      Reset();
      Army::Troop troop(Monster(monster), 10);
      if (in_battle) {
        // The battle stats are dereferenced on the next line, so the set-up must have succeeded
        // first. Each round that begins a battle also ends it with BattleQuit().
        ASSERT_TRUE(troop.BattleInit());
        troop.GetBattleStats()->SetModes(Battle2::SPELL_HASTE);
      }
      Key(SDLK_ESCAPE);
      EXPECT_EQ(TroopInfo(troop, TROOP_INFO_BUTTONS | TROOP_INFO_DISMISS_DISABLED), Answer::CANCEL);
      // A value drawn beyond the window's edge would leave pixels behind once the window closes,
      // so this check stands in for measuring the texts.
      EXPECT_TRUE(ScreenWhollyRestored());
      if (in_battle) troop.BattleQuit();
    }
}

TEST_F(TroopInfoTest, InBattleTheStackCountsAndNoUpgradeIsOffered) {
  Army::Troop troop(Monster(Monster::ARCHER), 10);
  ASSERT_TRUE(troop.BattleInit());
  // Clicks where the upgrade button would be. TROOP_INFO_UPGRADE is passed as well, so it is the
  // battle that keeps the question away.
  ClickAt(UpgradeButton());
  Key(SDLK_ESCAPE);
  EXPECT_EQ(TroopInfo(troop, TROOP_INFO_BUTTONS | TROOP_INFO_UPGRADE | TROOP_INFO_DISMISS_DISABLED), Answer::CANCEL);
  EXPECT_FALSE(DrawnWrapped("Do you wish to upgrade them?"));
  // In battle the labels speak of what is left, where the popup test expects a plain "Shots:". The
  // stack is unhurt, so its remaining hit points equal the monster's full value.
  EXPECT_TRUE(Drawn("Shots Left:"));
  EXPECT_TRUE(Drawn("Hit Points Left:"));
  EXPECT_TRUE(Drawn(std::to_string(Monster(Monster::ARCHER).GetHitPoints())));
  EXPECT_TRUE(ScreenWhollyRestored());
  troop.BattleQuit();
}

TEST_F(TroopInfoTest, ASmallScreenAnswersAsTheCompactWindow) {
  Configure("videomode = 320x240\n");
  Screen(320, 240);
  const Army::Troop troop(Monster(Monster::PEASANT), 3);
  // This click is the only input queued: if the compact window asked for confirmation, nothing
  // would be there to answer it.
  Click(48, 214);  // the compact window's dismiss, which asks nothing
  EXPECT_EQ(TroopInfo(troop, TROOP_INFO_BUTTONS), Answer::DISMISS);
  EXPECT_FALSE(DrawnWrapped("Are you sure you want to dismiss this army?"));
}

// The army strip applies what the window answers: the kingdom pays for an upgrade, a dismissed troop is gone.
TEST_F(TroopInfoTest, TheStripUpgradesAndDismissesByTheAnswer) {
  Settings::Get().SetCurrentColor(Color::BLUE);
  Kingdom& kingdom = world.GetKingdom(Color::BLUE);
  // The kingdom belongs to the global world, so its funds are put back at the end of the test.
  const Funds saved = kingdom.GetFunds();
  const Funds start(100, 100, 100, 100, 100, 100, 100000);
  kingdom.SetFunds(start);
  Castle town(5, 5, Race::KNIGHT);
  // The town has the dwelling of the rangers, the troop that archers become, and is given to the
  // strip as the upgrade castle below.
  town.SetBuildings(Monster(Monster::RANGER).GetDwelling());

  Army army;
  army.GetTroop(0).Set(Monster(Monster::ARCHER), 10);
  army.GetTroop(1).Set(Monster(Monster::PEASANT), 5);
  Surface slot(60, 50);
  TroopStrip strip;
  strip.SetSlotSprite(slot);
  strip.SetSelectionSprite(slot);
  strip.SetSpacing(6);
  // Slots are 60 x 50 with a gap of 6, starting at (20, 20). The middle of the first is therefore
  // (50, 45), and that of the second is 20 + 66 + 30 = 116 across.
  strip.SetPos(20, 20);
  strip.SetArmy(&army);
  strip.SetUpgradeCastle(&town);
  // Read before the upgrade, because afterwards the slot holds rangers and would no longer give
  // the archers' cost.
  const Funds cost = army.GetTroop(0).GetUpgradeCost();

  // Feeds the strip until the scripted input is used up. The window opens from within the strip's
  // event processing and takes its own clicks and keys from the same queue, so one pass of the
  // loop can consume several events.
  const auto run = [&] {
    std::string status;
    while (VirtualSdl::Pending() != 0) {
      LocalEvent::Get().HandleEvents(false);
      strip.QueueEventProcessing(&status);
    }
  };
  Click(50, 45);  // selects the archers
  Click(50, 45);  // opens their window
  ClickAt(UpgradeButton());
  Key(SDLK_RETURN);
  run();
  EXPECT_EQ(army.GetTroop(0).GetID(), Monster::RANGER);
  EXPECT_EQ(army.GetTroop(0).GetCount(), 10u);
  EXPECT_EQ(kingdom.GetFunds(), start - cost);

  Click(116, 45);  // the peasants
  Click(116, 45);
  ClickAt(DismissButton());
  Key(SDLK_RETURN);
  run();
  EXPECT_FALSE(army.GetTroop(1).isValid());
  EXPECT_TRUE(army.GetTroop(0).isValid());
  kingdom.SetFunds(saved);
}

TEST_F(TroopInfoTest, EffectIconsKeepTheirOrderAroundTheCentre) {
  Army::Troop troop(Monster(Monster::ARCHER), 10);
  ASSERT_TRUE(troop.BattleInit());
  // The modes are named with slow first, but bless is expected on the left: the drawing order does
  // not follow the order here.
  troop.GetBattleStats()->SetModes(Battle2::SPELL_SLOW | Battle2::SPELL_BLESS);
  const Sprite& bless = AGG::GetICN(ICN::SPELLINF, 3);
  const Sprite& slow = AGG::GetICN(ICN::SPELLINF, 1);
  DrawBattleEffectIcons(Point(320, 100), *troop.GetBattleStats());
  // The row is both icons plus a gap of 4, centred on x 320. Each icon is sampled 3 pixels in from
  // its corner, hence y 103 for a row drawn at 100.
  const int16_t left = int16_t(320 - (bless.GetWidth() + 4 + slow.GetWidth()) / 2);
  const Display& display = Display::Get();
  // The display's format may round a colour by a few steps.
  const auto near = [](const TestScreen::Rgb& a, const TestScreen::Rgb& b) {
    return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8;
  };
  EXPECT_TRUE(near(TestScreen::PixelAt(display, uint16_t(left + 3), 103), TestScreen::PixelAt(bless, 3, 3)));
  EXPECT_TRUE(near(TestScreen::PixelAt(display, uint16_t(left + bless.GetWidth() + 4 + 3), 103),
                   TestScreen::PixelAt(slow, 3, 3)));
  // The two sample colours must differ, or swapped icons would pass the checks above.
  EXPECT_FALSE(near(TestScreen::PixelAt(bless, 3, 3), TestScreen::PixelAt(slow, 3, 3)));
  // Two pixels left of the row the background still shows, so the row does not begin too early.
  EXPECT_EQ(TestScreen::PixelAt(display, uint16_t(left - 2), 103), kGround);
  troop.BattleQuit();
}

// The row of effect icons ends where the buttons begin: the last of three is not under Exit.
TEST_F(TroopInfoTest, EffectIconsStayClearOfTheButtons) {
  Army::Troop troop(Monster(Monster::ARCHER), 10);
  ASSERT_TRUE(troop.BattleInit());
  troop.GetBattleStats()->SetModes(Battle2::SPELL_BLESS | Battle2::SPELL_SHIELD | Battle2::SPELL_SLOW);
  // These are static because the key handler below captures nothing and can reach only variables
  // with static lifetime.
  static const Sprite* slow = nullptr;
  static Point probe;
  static TestScreen::Rgb probed;
  slow = &AGG::GetICN(ICN::SPELLINF, 1);
  // Three icons with two gaps between them: a width of 20 would give 3 * 24 - 4 = 68. The probe
  // lies 2 pixels inside the right and bottom edges of the last icon, the part nearest the
  // buttons.
  const uint16_t total = uint16_t(3 * (slow->GetWidth() + 4) - 4);  // the sample's icons are of one size
  probe = Point(int16_t(WindowCorner().x + 400 - total / 2 + total - 2),
                int16_t(WindowCorner().y + 210 + slow->GetHeight() - 2));
  // TroopInfo() does not return until the window closes, so the pixel has to be read from inside
  // its event loop. The scripted F12 triggers the reading, and it must come before Escape.
  LocalEvent::Get().SetGlobalFilterKeysEvents([](std::int32_t sym, std::uint16_t) {
    if (sym == SDLK_F12) probed = TestScreen::PixelAt(Display::Get(), uint16_t(probe.x), uint16_t(probe.y));
  });
  LocalEvent::Get().SetGlobalFilter(true);
  Key(SDLK_F12);
  Key(SDLK_ESCAPE);
  EXPECT_EQ(TroopInfo(troop, TROOP_INFO_BUTTONS | TROOP_INFO_DISMISS_DISABLED), Answer::CANCEL);
  // The same spot in the slow icon itself, which is last in the row. A button drawn over it would
  // give a different colour.
  const TestScreen::Rgb icon =
      TestScreen::PixelAt(*slow, uint16_t(slow->GetWidth() - 2), uint16_t(slow->GetHeight() - 2));
  EXPECT_TRUE(std::abs(probed.r - icon.r) < 8 && std::abs(probed.g - icon.g) < 8 && std::abs(probed.b - icon.b) < 8);
  troop.BattleQuit();
}
