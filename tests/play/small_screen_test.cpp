// A short game on a 320 x 240 handheld screen: the text menus, the scenario list, a walk on the compact
// adventure screen, a day's end and the quit.

#include <gtest/gtest.h>

#include "play/play_fixture.h"
#include "support/drawn_text.h"

namespace {
constexpr unsigned kSeed = 320240;
constexpr Point kHeroStart{8, 12};
constexpr Point kWalkTo{10, 12};

Scenario Pocket() {
  Scenario map(36);
  ScenarioWriter::Header& header = map.Header();
  header.name = "Pocket";
  header.humans[0] = 1;
  header.computers[2] = 1;
  header.races[0] = 0;
  header.races[2] = 1;
  map.Castle(Color::BLUE, {8, 8}, 0, true).Castle(Color::RED, {28, 28}, 1, true);
  ScenarioWriter::HeroRecord knight;
  knight.name = "Aldwin";
  map.Hero(Color::BLUE, 0, kHeroStart, knight);
  return map;
}

// A click on the middle of a text the screen shows.
void ClickText(const char* text) {
  const DrawnText::Text* shown = DrawnText::Find(text);
  ASSERT_NE(shown, nullptr) << text;
  ScriptedInput::Click(shown->x + 6, shown->y + 6);
}

class SmallScreenTest : public PlayTest {};

TEST_F(SmallScreenTest, AShortGameOnAHandheldScreen) {
  WriteMap("pocket.mp2", Pocket());
  Start(320, 240, kSeed);
  ASSERT_TRUE(Settings::Get().SmallScreen());
  PlayScript player;
  Point walked_to;
  const auto key = [](SDLKey k) { return [k] { ScriptedInput::Key(k); }; };
  const auto aldwin = []() -> Heroes& { return HeroNamed("Aldwin"); };

  player
      .Then(
          "main menu: new game", [] { return Play::Shown("New Game"); },
          [] {
            TestScreen::Save("play_small_main_menu");
            ClickText("New Game");
          })
      .Then(
          "the scenario list", [] { return Play::Shown("Pocket"); },
          [] {
            TestScreen::Save("play_small_scenarios");
            ScriptedInput::Key(SDLK_RETURN);
          })
      .Then(
          "scenario setup: start", [] { return Settings::Get().MapsName() == "Pocket"; },
          [] {
            TestScreen::Save("play_small_setup");
            ScriptedInput::Key(SDLK_RETURN);
          })
      .Then(
          "the first day: walk east", [] { return TurnOf(Color::BLUE); },
          [] {
            TestScreen::Save("play_adventure_320");
            ClickTileTwice(kWalkTo);
          })
      .Then(
          "end the day", [aldwin] { return !aldwin().isMoving() && aldwin().GetCenter() == kWalkTo; },
          [&] {
            walked_to = aldwin().GetCenter();
            TestScreen::Save("play_adventure_320_walked");
            ScriptedInput::Key(SDLK_e);
          })
      .Then(
          "sure", [] { return Play::Shown("heroes may still"); }, key(SDLK_RETURN))
      .Then(
          "the second day: quit", [] { return world.GetDay() == 2 && TurnOf(Color::BLUE); }, key(SDLK_ESCAPE))
      .Then(
          "sure to quit", [] { return Play::Shown("Are you sure you want to"); }, key(SDLK_RETURN));
  Game::RunMenuStates(Game::MAINMENU, 0);
  ASSERT_EQ(player.Taken(), player.Steps());
  EXPECT_EQ(walked_to, kWalkTo);
  EXPECT_EQ(world.GetDay(), 2);
}
}  // namespace
