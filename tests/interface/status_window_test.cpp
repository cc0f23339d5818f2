/*
 * Drives the status window through its pages and checks the result by its state, by the texts
 * recorded while drawing, or by pixels. A resource note is a page that interrupts: it remembers
 * the page before it and gives it back when its timer ends or is reset. The window and the game
 * are shared singletons, so the fixture resets the window before and after its tests. Checks on
 * texts run only where recording is on.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "interface/adventure_fixture.h"
#include "interface/icons_panel.h"
#include "interface/status_window.h"
#include "resources/icn.h"
#include "resources/sprite.h"
#include "rules/funds.h"

namespace {

using Interface::StatusWindow;

bool Drawn(const std::string& text) { return DrawnText::Find(text) != nullptr; }

// Looks inside the recorded texts, for a word that may be drawn as part of a longer line.
bool DrawnContaining(const std::string& part) {
  const std::vector<std::string> all = DrawnText::Strings();
  return std::any_of(all.begin(), all.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; });
}

class StatusTest : public AdventureTest {
 protected:
  // The window is reset last, once the game runs, so that a test starts from the day page.
  void SetUp() override {
    AdventureTest::SetUp();
    LoadMap(SmallMap());
    StartGame(640, 480);
    StatusWindow::Get().Reset();
  }
  // No note's timer outlives the test to fire into a later one.
  void TearDown() override {
    StatusWindow::Get().Reset();
    AdventureTest::TearDown();
  }
  void Redraw() {
    // Old texts are dropped first; otherwise a check that something is not drawn would still find
    // it from an earlier page.
    DrawnText::Clear();
    StatusWindow::Get().Redraw();
  }
};

TEST_F(StatusTest, TheDatePageShowsMonthWeekAndDay) {
  if (!DrawnText::isRecording()) GTEST_SKIP() << "texts are not recorded";
  Redraw();
  EXPECT_TRUE(Drawn("Month: 1 Week: 1"));
  EXPECT_TRUE(Drawn("Day: 1"));
  TestScreen::Save("adventure_status_day");
  // The counters run on; week and day are shown from 1.
  world.SetDate(28, 4, 1, WeekInfo(), WeekInfo());
  Redraw();
  // Day 28 is the last of week 4: 28 - 3 * 7 = 7.
  EXPECT_TRUE(Drawn("Month: 1 Week: 4"));
  EXPECT_TRUE(Drawn("Day: 7"));
}

TEST_F(StatusTest, ClicksCycleThePagesWithoutAFocus) {
  StatusWindow& status = StatusWindow::Get();
  EXPECT_EQ(status.GetState(), StatusWindow::STATUS_DAY);
  status.NextState();
  EXPECT_EQ(status.GetState(), StatusWindow::STATUS_FUNDS);
  if (DrawnText::isRecording()) {
    Redraw();
    const Funds& funds = world.GetCurrentKingdom().GetFunds();
    EXPECT_TRUE(Drawn(std::to_string(funds.gold)));
    EXPECT_FALSE(Drawn("Day: 1"));
  }
  // With no focus there is no army page to show, so the funds lead straight back to the day.
  status.NextState();
  EXPECT_EQ(status.GetState(), StatusWindow::STATUS_DAY);
}

TEST_F(StatusTest, AFoundResourceInterruptsAndGivesBackThePage) {
  StatusWindow& status = StatusWindow::Get();
  status.SetState(StatusWindow::STATUS_FUNDS);
  status.SetResource(Resource::WOOD, 5);
  EXPECT_EQ(status.GetState(), StatusWindow::STATUS_RESOURCE);
  if (DrawnText::isRecording()) {
    Redraw();
    EXPECT_TRUE(DrawnContaining("Wood"));
    EXPECT_TRUE(Drawn("5"));
  }
  // Ignored during the note; a second note keeps the page from before the first.
  status.SetState(StatusWindow::STATUS_DAY);
  // Were the page saved again here, the note itself would be remembered and the reset below would
  // give back STATUS_RESOURCE instead of the funds.
  status.SetResource(Resource::ORE, 3);
  EXPECT_EQ(status.GetState(), StatusWindow::STATUS_RESOURCE);
  status.ResetTimer();
  EXPECT_EQ(status.GetState(), StatusWindow::STATUS_FUNDS);
  // A click during a note goes on to the army page.
  status.SetResource(Resource::ORE, 3);
  status.NextState();
  EXPECT_EQ(status.GetState(), StatusWindow::STATUS_ARMY);
}

TEST_F(StatusTest, TheNoteEndsByItselfOnTheTimerThread) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
  StatusWindow& status = StatusWindow::Get();
  Interface::MapScreen& screen = Interface::MapScreen::Get();
  // Settles the pending redraw, so that the request seen after the wait can only come from the
  // note's end. Setting the note asks for none itself, as the check before the wait shows.
  screen.Redraw(0);
  status.SetState(StatusWindow::STATUS_FUNDS);
  status.SetResource(Resource::GEMS, 2);
  EXPECT_FALSE(screen.GetRedraw());
  // The timer runs on SDL's own clock, which the test program does not replace.
  std::this_thread::sleep_for(std::chrono::milliseconds(StatusWindow::kResourceNoteMs + 400));
  // Nothing here handles events or calls the window during the wait: the timer's callback alone
  // restores the page and asks for the redraw.
  EXPECT_TRUE(screen.GetRedraw());
  EXPECT_EQ(status.GetState(), StatusWindow::STATUS_FUNDS);
  // The next note starts a timer of its own and keeps the page from before it.
  status.SetResource(Resource::GEMS, 2);
  EXPECT_EQ(status.GetState(), StatusWindow::STATUS_RESOURCE);
  // Ends the second note by hand, before the timer subsystem it runs on is shut down.
  status.ResetTimer();
  EXPECT_EQ(status.GetState(), StatusWindow::STATUS_FUNDS);
  SDL_QuitSubSystem(SDL_INIT_TIMER);
}

// Uses the plain fixture because it needs a larger display than StatusTest starts, and so has to
// reset the window itself.
TEST_F(AdventureTest, ATallStatusWindowShowsThreePagesTogether) {
  if (!DrawnText::isRecording()) GTEST_SKIP() << "texts are not recorded";
  LoadMap(SmallMap());
  StartGame(1024, 768);
  StatusWindow& status = StatusWindow::Get();
  status.Reset();
  status.SetState(StatusWindow::STATUS_FUNDS);
  DrawnText::Clear();
  status.Redraw();
  // The funds page is set, yet the date is drawn in the same redraw.
  EXPECT_TRUE(Drawn("Day: 1"));
  EXPECT_TRUE(Drawn(std::to_string(world.GetCurrentKingdom().GetFunds().gold)));
  TestScreen::Save("adventure_classic_1024x768");
}

TEST_F(StatusTest, AComputerTurnOfNoColourShowsTheBareHourglass) {
  StatusWindow& status = StatusWindow::Get();
  status.SetState(StatusWindow::STATUS_AITURN);
  Settings::Get().SetTurnColor(Color::NONE);
  status.RedrawTurnProgress(3);
  const Rect& area = status.GetArea();
  const Sprite& glass = AGG::GetICN(ICN::HOURGLAS, 0);
  const int cx = area.x + (area.w - glass.GetWidth()) / 2;
  const int cy = area.y + (area.h - glass.GetHeight()) / 2;
  // The crest goes 2 pixels right and down of the glass's corner, so this point would be the
  // crest's (2, 2) if one were drawn.
  EXPECT_EQ(At(std::uint16_t(cx + 4), std::uint16_t(cy + 4)), TestScreen::PixelAt(glass, 4, 4));
  Settings::Get().SetTurnColor(Color::RED);
  status.RedrawTurnProgress(3);
  TestScreen::Save("adventure_status_computer_turn");
  // The sand frame covers the crest's left part; its right edge shows.
  const Sprite& crest = AGG::GetICN(ICN::BRCREST, 2);
  // One column in from the right edge: a crest 20 wide would be read at its column 18, which is cx
  // + 20 on the display.
  const int edge = crest.GetWidth() - 2;
  EXPECT_EQ(At(std::uint16_t(cx + 2 + edge), std::uint16_t(cy + 2 + crest.GetHeight() / 2)),
            TestScreen::PixelAt(crest, std::uint16_t(edge), std::uint16_t(crest.GetHeight() / 2)));
}

TEST_F(StatusTest, IconsSurviveAKingdomThatLostItsHero) {
  Kingdom& kingdom = world.GetKingdom(Color::BLUE);
  // Taking the front of the list below needs a hero to be there.
  ASSERT_EQ(kingdom.GetHeroes().size(), 1u);
  Heroes* hero = kingdom.GetHeroes().front();
  Interface::IconsPanel& icons = Interface::IconsPanel::Get();
  icons.ResetIcons(Interface::ICON_ANY);
  icons.Select(hero);
  EXPECT_TRUE(icons.IsSelected(Interface::ICON_HEROES));
  icons.Redraw();
  TestScreen::Save("adventure_icons_selected");
  kingdom.RemoveHero(hero);
  // The panel still has the removed hero selected at this point; the redraw has to cope with the
  // empty list and drop the selection.
  icons.Redraw();
  EXPECT_FALSE(icons.IsSelected(Interface::ICON_HEROES));
  // Gives the kingdom its hero back, so the test leaves it as it was found.
  kingdom.AddHero(hero);
}

}  // namespace
