// People at one computer: chosen through the multi-player menu, each turn handed over with a message that
// names whose turn it is, each player's heroes and towns in front of its own player only.

#include <gtest/gtest.h>

#include "play/play_fixture.h"
#include "support/drawn_text.h"

namespace {
constexpr unsigned kSeed = 31337;
constexpr unsigned kThreeSeed = 1733;
constexpr Point kBlueCastle{8, 8};
constexpr Point kGreenCastle{26, 20};
constexpr Point kRedCastle{8, 26};
constexpr Point kBlueHero{8, 12};
constexpr Point kGreenHero{26, 24};

Scenario Neighbours() {
  Scenario map = PlayTest::Land("Neighbours", {{Color::BLUE, Game::CONTROL_HUMAN, 0, kBlueCastle},
                                               {Color::GREEN, Game::CONTROL_HUMAN, 3, kGreenCastle}});
  map.Hero(Color::BLUE, 0, kBlueHero, PlayTest::HeroRecord("Aldwin"));
  map.Hero(Color::GREEN, 3, kGreenHero, PlayTest::HeroRecord("Morwen"));
  return map;
}

// Red holds a castle and no hero: its turns start on the castle.
Scenario ThreeCrowns() {
  Scenario map = PlayTest::Land("Three Crowns", {{Color::BLUE, Game::CONTROL_HUMAN, 0, kBlueCastle},
                                                 {Color::GREEN, Game::CONTROL_HUMAN, 3, kGreenCastle},
                                                 {Color::RED, Game::CONTROL_HUMAN, 1, kRedCastle}});
  map.Hero(Color::BLUE, 0, kBlueHero, PlayTest::HeroRecord("Aldwin"));
  map.Hero(Color::GREEN, 3, kGreenHero, PlayTest::HeroRecord("Morwen"));
  return map;
}

class HotSeatTest : public PlayTest {
 protected:
  static PlayScript::Act Press(SDLKey k) {
    return [k] { ScriptedInput::Key(k); };
  }

  // The message that hands the turn over, noted with whether any colour's view showed behind it.
  PlayScript::Act HandOver(const char* name, const char* picture = nullptr) {
    return [this, name, picture] {
      handovers_.push_back(std::string(name) + (Settings::Get().CurrentColor() == Color::NONE ? "" : " in view"));
      if (picture != nullptr) TestScreen::Save(picture);
      ScriptedInput::Key(SDLK_RETURN);
    };
  }

  // What the turn put in focus: a hero by name, a castle by its colour, on that day.
  void NoteFocus() {
    const Game::Focus& focus = Game::Focus::Get();
    std::string what = "-";
    if (const Heroes* hero = focus.GetHeroes())
      what = hero->GetName();
    else if (const Castle* castle = focus.GetCastle())
      what = std::string(Color::String(castle->GetColor())) + " castle";
    focus_.push_back(what + ", day " + std::to_string(world.GetDay()));
  }

  // The whole turn of a colour: its announcement, a look at the focus, the turn ended; a kingdom with heroes
  // is asked whether it is sure, since they could still walk.
  void PlayTurn(PlayScript& player, std::uint8_t color, const char* name, bool has_heroes) {
    const std::string announced = std::string(name) + " player's turn";
    player
        .Then(
            announced, [announced] { return Play::Shown(announced); }, HandOver(name))
        .Then(
            std::string(name) + " plays", [color] { return TurnOf(color); },
            [this] {
              NoteFocus();
              ScriptedInput::Key(SDLK_e);
            });
    if (has_heroes)
      player.Then(
          std::string(name) + " is sure", [] { return Play::Shown("heroes may still"); }, Press(SDLK_RETURN));
  }

  std::vector<std::string> handovers_;
  std::vector<std::string> focus_;
};

TEST_F(HotSeatTest, EachTurnIsHandedOverToItsPlayerByName) {
  WriteMap("neighbours.mp2", Neighbours());
  Start(640, 480, kSeed);
  PlayScript player;
  std::vector<std::string> focus_of_turn;
  const auto focus_name = [&] {
    const Heroes* hero = Game::Focus::Get().GetHeroes();
    focus_of_turn.push_back(hero != nullptr ? hero->GetName() : "-");
  };
  const auto end_turn = [] {
    // Yes, end it, although the hero could still walk.
    ScriptedInput::Key(SDLK_e);
  };

  player.Then("main menu: new game", Press(SDLK_n))
      .Then("new game: multi-player", Press(SDLK_m))
      .Then("multi-player: hot seat", Press(SDLK_h))
      .Then("two players", Press(SDLK_2))
      .Then(
          "scenario setup: start", [] { return Settings::Get().MapsName() == "Neighbours"; }, Press(SDLK_RETURN))
      .Then(
          "blue's turn is announced", [] { return Play::Shown("Blue player's turn"); },
          HandOver("Blue", "play_hot_seat_blue"))
      .Then(
          "blue plays", [] { return TurnOf(Color::BLUE); },
          [&] {
            focus_name();
            end_turn();
          })
      .Then(
          "blue is sure", [] { return Play::Shown("heroes may still"); }, Press(SDLK_RETURN))
      .Then(
          "green's turn is announced", [] { return Play::Shown("Green player's turn"); },
          HandOver("Green", "play_hot_seat_green"))
      .Then(
          "green plays", [] { return TurnOf(Color::GREEN); },
          [&] {
            focus_name();
            TestScreen::Save("play_hot_seat_green_turn");
            end_turn();
          })
      .Then(
          "green is sure", [] { return Play::Shown("heroes may still"); }, Press(SDLK_RETURN))
      .Then(
          "the second day: blue's turn is announced", [] { return Play::Shown("Blue player's turn"); },
          HandOver("Blue"))
      .Then(
          "blue plays again", [] { return TurnOf(Color::BLUE); }, Press(SDLK_ESCAPE))
      .Then(
          "quit", [] { return Play::Shown("Are you sure you want to"); }, Press(SDLK_RETURN));
  Game::RunMenuStates(Game::MAINMENU, 0);
  ASSERT_EQ(player.Taken(), player.Steps());

  EXPECT_TRUE(Settings::Get().isGameType(Game::TYPE_HOTSEAT));
  EXPECT_EQ(handovers_, (std::vector<std::string>{"Blue", "Green", "Blue"}));
  EXPECT_EQ(focus_of_turn, (std::vector<std::string>{"Aldwin", "Morwen"}));
  EXPECT_EQ(world.GetDay(), 2);
}

// Green saves in the middle of the first day; Blue loads that save on the second day, and the game goes on
// with Green's turn of the first day, then Red's, then Blue's of the second.
TEST_F(HotSeatTest, ThreePlayersTakeTheirTurnsInOrderAcrossASaveAndALoad) {
  WriteMap("three_crowns.mp2", ThreeCrowns());
  Start(640, 480, kThreeSeed);
  PlayScript player;
  player.Describe([] {
    return "day " + std::to_string(world.GetDay()) + ", colour at the controls " +
           std::to_string(Settings::Get().CurrentColor());
  });
  const auto save = [] { ScriptedInput::Key(SDLK_s); };

  player.Then("main menu: new game", Press(SDLK_n))
      .Then("new game: multi-player", Press(SDLK_m))
      .Then("multi-player: hot seat", Press(SDLK_h))
      .Then("three players", Press(SDLK_3))
      .Then(
          "scenario setup: start", [] { return Settings::Get().MapsName() == "Three Crowns"; },
          [] {
            TestScreen::Save("play_hot_seat_three_setup");
            ScriptedInput::Key(SDLK_RETURN);
          });
  PlayTurn(player, Color::BLUE, "Blue", true);
  player
      .Then(
          "Green player's turn", [] { return Play::Shown("Green player's turn"); }, HandOver("Green"))
      .Then(
          "Green saves", [] { return TurnOf(Color::GREEN); },
          [this, save] {
            NoteFocus();
            save();
          })
      .Then(
          "the file to save", [] { return Play::Shown("File to Save:"); }, Press(SDLK_RETURN))
      .Then(
          "saved", [] { return Play::Shown("Game saved successfully."); }, Press(SDLK_RETURN))
      .Then("Green ends the turn", Press(SDLK_e))
      .Then(
          "Green is sure", [] { return Play::Shown("heroes may still"); }, Press(SDLK_RETURN));
  PlayTurn(player, Color::RED, "Red", false);
  player
      .Then(
          "the second day: Blue player's turn", [] { return Play::Shown("Blue player's turn"); }, HandOver("Blue"))
      .Then(
          "Blue loads", [] { return TurnOf(Color::BLUE); },
          [this] {
            NoteFocus();
            ScriptedInput::Key(SDLK_l);
          })
      .Then(
          "the question", [] { return Play::Shown("load a new game"); }, Press(SDLK_RETURN))
      .Then(
          "the file to load", [] { return Play::Shown("File to Load:"); },
          [] {
            TestScreen::Save("play_hot_seat_three_load");
            const DrawnText::Text* row = DrawnText::Find("newgame");
            ASSERT_NE(row, nullptr);
            ScriptedInput::Click(row->x + 4, row->y + 4);
            ScriptedInput::Key(SDLK_RETURN);
          });
  PlayTurn(player, Color::GREEN, "Green", true);
  PlayTurn(player, Color::RED, "Red", false);
  player
      .Then(
          "the second day again: Blue player's turn", [] { return Play::Shown("Blue player's turn"); },
          HandOver("Blue"))
      .Then(
          "Blue quits", [] { return TurnOf(Color::BLUE); },
          [this] {
            NoteFocus();
            ScriptedInput::Key(SDLK_ESCAPE);
          })
      .Then(
          "sure to quit", [] { return Play::Shown("Are you sure you want to"); }, Press(SDLK_RETURN));
  Game::RunMenuStates(Game::MAINMENU, 0);
  ASSERT_EQ(player.Taken(), player.Steps());

  EXPECT_TRUE(Settings::Get().isGameType(Game::TYPE_HOTSEAT));
  EXPECT_EQ(handovers_, (std::vector<std::string>{"Blue", "Green", "Red", "Blue", "Green", "Red", "Blue"}));
  EXPECT_EQ(focus_, (std::vector<std::string>{"Aldwin, day 1", "Morwen, day 1", "Red castle, day 1", "Aldwin, day 2",
                                              "Morwen, day 1", "Red castle, day 1", "Aldwin, day 2"}));
}
}  // namespace
