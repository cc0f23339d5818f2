// Short games on a 320 x 240 handheld screen: the text menus, the scenario list, a walk on the compact
// adventure screen, a day's end and the quit; a town taken for the victory and a name in the high scores.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/high_scores.h"
#include "play/play_fixture.h"
#include "support/drawn_text.h"

namespace {
constexpr unsigned kSeed = 320240;
constexpr Point kHeroStart{8, 12};
// Two tiles east of kHeroStart on the same row. The walk counts as done only when the hero stands
// exactly here.
constexpr Point kWalkTo{10, 12};

// Three tiles east of kHeroStart, (8, 12) to (11, 12), so the hero gets there on the first day.
// The same point finds the town again after the game.
constexpr Point kEnemyGate{11, 12};
// The high score test fills the table with this many entries beforehand and expects the same
// number after the victory is added.
constexpr std::size_t kTableRows = 10;

Scenario Pocket() {
  Scenario map = PlayTest::Land(
      "Pocket", {{Color::BLUE, Game::CONTROL_HUMAN, 0, Point(8, 8)}, {Color::RED, Game::CONTROL_AI, 1, Point(28, 28)}});
  map.Hero(Color::BLUE, 0, kHeroStart, PlayTest::HeroRecord("Aldwin"));
  return map;
}

// The barbarian's one town, empty, a few steps east of the knight: taking it wins.
Scenario PocketConquest() {
  // Red gets no point here, unlike in Pocket, where it has (28, 28). Its town comes from
  // TownToTake below, and a second one would keep Red in the game after the capture.
  Scenario map = PlayTest::Land("Pocket Conquest", {{Color::BLUE, Game::CONTROL_HUMAN, 0, Point(8, 8)},
                                                    {Color::RED, Game::CONTROL_AI, 1, std::nullopt}});
  map.Hero(Color::BLUE, 0, kHeroStart, PlayTest::HeroRecord("Aldwin", Monster::ARCHER, 20));
  PlayTest::TownToTake(map, Color::RED, 1, kEnemyGate, "Redmarsh");
  return map;
}

// A click on the middle of a text the screen shows.
void ClickText(const char* text) {
  // ASSERT_NE leaves only this function when the text is not shown: the failure is recorded,
  // nothing is clicked and the calling step goes on.
  const DrawnText::Text* shown = DrawnText::Find(text);
  ASSERT_NE(shown, nullptr) << text;
  ScriptedInput::Click(shown->x + 6, shown->y + 6);
}

class SmallScreenTest : public PlayTest {};

// Each step has a name, a condition that must hold and an action to take then. All steps are lined
// up before RunMenuStates, because that call returns only when the game has been quit.
TEST_F(SmallScreenTest, AShortGameOnAHandheldScreen) {
  WriteMap("pocket.mp2", Pocket());
  Start(320, 240, kSeed);
  // Without this check the script could run on the ordinary layout and prove nothing about the
  // small one.
  ASSERT_TRUE(Settings::Get().SmallScreen());
  PlayScript player;
  // Filled in by a step while the game runs and checked after it, so it must outlive the script's
  // lambdas, which hold it by reference.
  Point walked_to;
  // Makes an action that presses one key. The key is captured by value, since the action runs long
  // after this lambda has returned.
  const auto key = [](SDLKey k) { return [k] { ScriptedInput::Key(k); }; };
  // Looks the hero up at each call. No reference can be taken here, because the scenario is not
  // loaded until the script has gone through the menus.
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
            // Standing still is also true before the walk begins, so the step's condition asks for
            // the target tile as well.
            walked_to = aldwin().GetCenter();
            TestScreen::Save("play_adventure_320_walked");
            // The hero has moves left after two tiles, so ending the day brings up a question,
            // which the next step answers.
            ScriptedInput::Key(SDLK_e);
          })
      .Then(
          "sure", [] { return Play::Shown("heroes may still"); }, key(SDLK_RETURN))
      .Then(
          "the second day: quit", [] { return world.GetDay() == 2 && TurnOf(Color::BLUE); }, key(SDLK_ESCAPE))
      .Then(
          "sure to quit", [] { return Play::Shown("Are you sure you want to"); }, key(SDLK_RETURN));
  Game::RunMenuStates(Game::MAINMENU, 0);
  // Fewer steps taken than planned means that some condition never came true; the checks below
  // would then judge an unfinished game.
  ASSERT_EQ(player.Taken(), player.Steps());
  EXPECT_EQ(walked_to, kWalkTo);
  EXPECT_EQ(world.GetDay(), 2);
}

// A table already full of modest games: the new victory heads it and the lowest falls off the end.
TEST_F(SmallScreenTest, AVictoryOnAHandheldScreenEntersTheHighScores) {
  WriteMap("pocket_conquest.mp2", PocketConquest());
  const std::string scores = (dir_.Path() / "files" / "save" / "tarvex.hgs").string();
  {
    HighScoreTable earlier;
    // Player n is registered with the numbers n and n * 10. Player 10, with 100, must come right
    // after the new victory, and player 1, with 10, must be the one that drops out.
    for (std::uint16_t rank = 1; rank <= kTableRows; ++rank)
      earlier.Register("player " + std::to_string(rank), "Land " + std::to_string(rank), rank,
                       std::uint16_t(rank * 10));
    ASSERT_TRUE(earlier.Save(scores.c_str()));
  }
  Start(320, 240, kSeed);
  PlayScript player;
  const auto aldwin = []() -> Heroes& { return HeroNamed("Aldwin"); };
  player.Describe([aldwin] { return Describe(aldwin(), kEnemyGate); });
  bool table_shown = false;

  player
      .Then(
          "main menu: new game", [] { return Play::Shown("New Game"); }, [] { ClickText("New Game"); })
      .Then(
          "the scenario list", [] { return Play::Shown("Pocket Conquest"); }, [] { ScriptedInput::Key(SDLK_RETURN); })
      .Then(
          "scenario setup: start", [] { return Settings::Get().MapsName() == "Pocket Conquest"; },
          [] { ScriptedInput::Key(SDLK_RETURN); })
      .Then(
          "the first day: walk into the enemy town", [] { return TurnOf(Color::BLUE); },
          [] { ClickTileTwice(kEnemyGate); })
      .Then(
          "the barbarian, left with nothing, is out", [] { return Play::Shown("Red has been vanquished!"); },
          [] {
            TestScreen::Save("play_small_vanquished");
            ScriptedInput::Key(SDLK_RETURN);
          });
  // Adds its own steps to the script, so it has to stand between the step that closes the message
  // and the one that waits for the table.
  EnterTheHighScores(player, "bea", "play_small");
  player
      .Then(
          "the high scores", [] { return Play::Shown("bea"); },
          [&] {
            // The scenario's name is cut before the narrow table's next column.
            const auto& texts = DrawnText::All();
            const bool land_shown =
                std::ranges::any_of(texts, [](const auto& t) { return t.text.starts_with("Pocket"); });
            // This needs Find to compare whole texts: player 10 is still in the table, and a
            // search by beginnings would take it for player 1.
            table_shown =
                land_shown && DrawnText::Find("player 2") != nullptr && DrawnText::Find("player 1") == nullptr;
            TestScreen::Save("play_small_high_scores");
            ScriptedInput::Key(SDLK_ESCAPE);
          })
      .Then(
          "the main menu: quit", [] { return Settings::Get().GameType() == Game::TYPE_MENU; },
          [] { ScriptedInput::Key(SDLK_ESCAPE); });
  Game::RunMenuStates(Game::MAINMENU, 0);
  ASSERT_EQ(player.Taken(), player.Steps());

  EXPECT_TRUE(table_shown);
  // Tiles are numbered row by row, so the gate at (11, 12) has the index 12 * width + 11.
  EXPECT_EQ(world.GetCastle(kEnemyGate.x + kEnemyGate.y * world.w())->GetColor(), Color::BLUE);
  // Read back from the file, which shows that the new entry was saved and not just drawn.
  HighScoreTable table;
  ASSERT_TRUE(table.Load(scores.c_str()));
  ASSERT_EQ(table.Entries().size(), kTableRows);
  EXPECT_EQ(table.Entries()[0].player, "bea");
  EXPECT_EQ(table.Entries()[0].land, "Pocket Conquest");
  EXPECT_EQ(table.Entries()[0].days, 1);
  EXPECT_EQ(table.Entries()[1].player, "player 10");
  EXPECT_EQ(table.Entries().back().player, "player 2");
}
}  // namespace
