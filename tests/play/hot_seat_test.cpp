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
  PlayScript::Act HandOver(const std::string& name, const std::string& picture) {
    return [this, name, picture] {
      handovers_.push_back(name + (Settings::Get().CurrentColor() == Color::NONE ? "" : " in view"));
      if (!picture.empty()) TestScreen::Save(picture);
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

  // The multi-player menu's way to a hot-seat game of that many players, on the one scenario there is.
  static void ChooseHotSeat(PlayScript& player, int players, const std::string& scenario) {
    player.Then("main menu: new game", Press(SDLK_n))
        .Then("new game: multi-player", Press(SDLK_m))
        .Then("multi-player: hot seat", Press(SDLK_h))
        .Then("the number of players", Press(SDLKey(SDLK_0 + players)))
        .Then(
            "scenario setup: start", [scenario] { return Settings::Get().MapsName() == scenario; },
            [players] {
              TestScreen::Save("play_hot_seat_setup_" + std::to_string(players));
              ScriptedInput::Key(SDLK_RETURN);
            });
  }

  // A colour's turn announced and begun: a look at the focus, then what its player does; a picture of the
  // message and of the turn when named.
  void BeginTurn(PlayScript& player, std::uint8_t color, const std::string& name, const PlayScript::Act& act,
                 const std::string& picture = "") {
    const std::string announced = name + " player's turn";
    player
        .Then(
            announced, [announced] { return Play::Shown(announced); }, HandOver(name, picture))
        .Then(
            name + " plays", [color] { return TurnOf(color); },
            [this, act, picture] {
              NoteFocus();
              if (!picture.empty()) TestScreen::Save(picture + "_turn");
              act();
            });
  }

  // A turn ended at once; a kingdom with heroes is asked whether it is sure, since they could still walk.
  void PlayTurn(PlayScript& player, std::uint8_t color, const std::string& name, bool has_heroes,
                const std::string& picture = "") {
    BeginTurn(player, color, name, Press(SDLK_e), picture);
    if (has_heroes)
      player.Then(
          name + " is sure", [] { return Play::Shown("heroes may still"); }, Press(SDLK_RETURN));
  }

  static void Quit(PlayScript& player) {
    player.Then(
        "sure to quit", [] { return Play::Shown("Are you sure you want to"); }, Press(SDLK_RETURN));
  }

  std::vector<std::string> handovers_;
  std::vector<std::string> focus_;
};

TEST_F(HotSeatTest, EachTurnIsHandedOverToItsPlayerByName) {
  WriteMap("neighbours.mp2", Neighbours());
  Start(640, 480, kSeed);
  PlayScript player;
  ChooseHotSeat(player, 2, "Neighbours");
  PlayTurn(player, Color::BLUE, "Blue", true, "play_hot_seat_blue");
  PlayTurn(player, Color::GREEN, "Green", true, "play_hot_seat_green");
  BeginTurn(player, Color::BLUE, "Blue", Press(SDLK_ESCAPE));
  Quit(player);
  Game::RunMenuStates(Game::MAINMENU, 0);
  ASSERT_EQ(player.Taken(), player.Steps());

  EXPECT_TRUE(Settings::Get().isGameType(Game::TYPE_HOTSEAT));
  EXPECT_EQ(handovers_, (std::vector<std::string>{"Blue", "Green", "Blue"}));
  EXPECT_EQ(focus_, (std::vector<std::string>{"Aldwin, day 1", "Morwen, day 1", "Aldwin, day 2"}));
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

  ChooseHotSeat(player, 3, "Three Crowns");
  PlayTurn(player, Color::BLUE, "Blue", true);
  BeginTurn(player, Color::GREEN, "Green", Press(SDLK_s));
  SaveSteps(player);
  player.Then("Green ends the turn", Press(SDLK_e))
      .Then(
          "Green is sure", [] { return Play::Shown("heroes may still"); }, Press(SDLK_RETURN));
  PlayTurn(player, Color::RED, "Red", false);
  BeginTurn(player, Color::BLUE, "Blue", Press(SDLK_l));
  LoadSteps(player, "play_hot_seat_three_load");
  PlayTurn(player, Color::GREEN, "Green", true);
  PlayTurn(player, Color::RED, "Red", false);
  BeginTurn(player, Color::BLUE, "Blue", Press(SDLK_ESCAPE));
  Quit(player);
  Game::RunMenuStates(Game::MAINMENU, 0);
  ASSERT_EQ(player.Taken(), player.Steps());

  EXPECT_TRUE(Settings::Get().isGameType(Game::TYPE_HOTSEAT));
  EXPECT_EQ(handovers_, (std::vector<std::string>{"Blue", "Green", "Red", "Blue", "Green", "Red", "Blue"}));
  EXPECT_EQ(focus_, (std::vector<std::string>{"Aldwin, day 1", "Morwen, day 1", "Red castle, day 1", "Aldwin, day 2",
                                              "Morwen, day 1", "Red castle, day 1", "Aldwin, day 2"}));
}
}  // namespace
