#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "game/focus.h"
#include "interface/adventure_fixture.h"
#include "interface/icons_panel.h"
#include "resources/icn.h"
#include "resources/sprite.h"

namespace {

using Interface::IconsPanel;

class IconsTest : public AdventureTest {
 protected:
  void SetUp() override {
    AdventureTest::SetUp();
    Scenario map = SmallMap();
    for (std::int16_t i = 0; i < 4; ++i) map.Hero(Color::BLUE, 0, {std::int16_t(14 + 2 * i), 20});
    LoadMap(map);
    StartGame(640, 480);
    icons_.ResetIcons(Interface::ICON_ANY);
    // As a human turn starts: a game that ended during the computers' turns left the columns hidden.
    icons_.ShowIcons(Interface::ICON_ANY);
  }
  // The selection marker's top edge at the row, in the hero column of the classic screen.
  // Within the rounding of a 16-bit picture on the way.
  static bool MarkerAtRow(int row) {
    const TestScreen::Rgb a = At(480 + 8, std::uint16_t(176 + 32 * row));
    const TestScreen::Rgb b = MarkerColour();
    return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 16;
  }
  static TestScreen::Rgb MarkerColour() {
    Surface marker(56, 32);
    Cursor::DrawFrame(marker, 152, true);
    return TestScreen::PixelAt(marker, 8, 0);
  }

  IconsPanel& icons_ = IconsPanel::Get();
};

TEST_F(IconsTest, SelectingAHeroBelowThePageScrollsItIntoView) {
  const std::vector<Heroes*>& heroes = world.GetKingdom(Color::BLUE).GetHeroes();
  ASSERT_EQ(heroes.size(), 5u);
  icons_.Redraw();
  for (int row = 0; row < 4; ++row) EXPECT_FALSE(MarkerAtRow(row)) << row;

  icons_.Select(heroes[4]);
  icons_.Redraw();
  // Heroes 2 to 5 show; the fifth is the last row.
  EXPECT_TRUE(MarkerAtRow(3));
  EXPECT_FALSE(MarkerAtRow(0));
  EXPECT_TRUE(icons_.IsSelected(Interface::ICON_HEROES));
  EXPECT_FALSE(icons_.IsSelected(Interface::ICON_CASTLES));
  TestScreen::Save("adventure_icons_scrolled");

  // A town's selection takes the hero's away: one marker at most.
  icons_.Select(world.GetKingdom(Color::BLUE).GetCastles().front());
  EXPECT_FALSE(icons_.IsSelected(Interface::ICON_HEROES));
  EXPECT_TRUE(icons_.IsSelected(Interface::ICON_CASTLES));
  icons_.Redraw();
  for (int row = 0; row < 4; ++row) EXPECT_FALSE(MarkerAtRow(row)) << row;
}

TEST_F(IconsTest, HiddenColumnsShowOnlyTheirEmptySlots) {
  icons_.Select(world.GetKingdom(Color::BLUE).GetHeroes().front());
  icons_.HideIcons(Interface::ICON_ANY);
  icons_.Redraw();
  EXPECT_FALSE(MarkerAtRow(0));
  const Sprite& slot = AGG::GetICN(ICN::LOCATORS, 1);
  EXPECT_EQ(At(480 + 5 + 10, 176 + 5 + 10), TestScreen::PixelAt(slot, 10, 10));
  icons_.ShowIcons(Interface::ICON_ANY);
  icons_.Redraw();
  EXPECT_TRUE(MarkerAtRow(0));
}

TEST_F(IconsTest, TheListFollowsAKingdomThatChangedBehindIt) {
  Kingdom& kingdom = world.GetKingdom(Color::BLUE);
  const std::vector<Heroes*> all = kingdom.GetHeroes();
  icons_.Select(all[4]);
  // A computer turn takes three heroes away without telling the panel.
  for (int i = 2; i < 5; ++i) kingdom.RemoveHero(all[i]);
  icons_.Redraw();
  EXPECT_FALSE(icons_.IsSelected(Interface::ICON_HEROES));
  icons_.Select(all[1]);
  icons_.Redraw();
  EXPECT_TRUE(MarkerAtRow(1));
  for (int i = 2; i < 5; ++i) kingdom.AddHero(all[i]);
}

}  // namespace

namespace {

// Passes of input until the script runs dry, each handed to the panel.
void FeedIcons() {
  LocalEvent& le = LocalEvent::Get();
  while (VirtualSdl::Pending() != 0) {
    le.HandleEvents(false);
    Interface::IconsPanel::Get().QueueEventProcessing();
  }
}

TEST_F(IconsTest, AClickFocusesAnIconAndTheRightButtonShowsItsQuickInformation) {
  Kingdom& blue = world.GetKingdom(Color::BLUE);
  Castle* castle = blue.GetCastles().front();
  icons_.Select(blue.GetHeroes().front());
  icons_.Redraw();
  // The first town icon, in the right-hand column.
  ScriptedInput::Click(480 + 72 + 30, 176 + 16);
  FeedIcons();
  EXPECT_EQ(Game::Focus::Get().GetCastle(), castle);
  EXPECT_TRUE(icons_.IsSelected(Interface::ICON_CASTLES));
  EXPECT_FALSE(icons_.IsSelected(Interface::ICON_HEROES));

  if (!DrawnText::isRecording()) return;
  DrawnText::Clear();
  Heroes* hero = blue.GetHeroes()[1];
  ScriptedInput::MousePress(480 + 30, 176 + 32 + 16, SDL_BUTTON_RIGHT);
  ScriptedInput::MouseRelease(480 + 30, 176 + 32 + 16, SDL_BUTTON_RIGHT);
  FeedIcons();
  std::string drawn;
  for (const std::string& text : DrawnText::Strings()) drawn += text + " ";
  EXPECT_NE(drawn.find(hero->GetName()), std::string::npos) << drawn;
  // Information only: the town keeps the focus.
  EXPECT_EQ(Game::Focus::Get().GetCastle(), castle);
}

}  // namespace
