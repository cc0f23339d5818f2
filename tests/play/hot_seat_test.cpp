// Two people at one computer: chosen through the multi-player menu, each turn handed over with a message that
// names whose turn it is, each player's heroes and towns in front of its own player only.

#include <gtest/gtest.h>

#include "play/play_fixture.h"

namespace {
constexpr unsigned kSeed = 31337;
constexpr Point kBlueHero{8, 12};
constexpr Point kGreenHero{26, 24};

Scenario Neighbours() {
  Scenario map(36);
  ScenarioWriter::Header& header = map.Header();
  header.name = "Neighbours";
  header.humans[0] = header.humans[1] = 1;
  header.races[0] = 0;
  header.races[1] = 3;
  map.Castle(Color::BLUE, {8, 8}, 0, true).Castle(Color::GREEN, {26, 20}, 3, true);
  ScenarioWriter::HeroRecord blue;
  blue.name = "Aldwin";
  map.Hero(Color::BLUE, 0, kBlueHero, blue);
  ScenarioWriter::HeroRecord green;
  green.name = "Morwen";
  map.Hero(Color::GREEN, 3, kGreenHero, green);
  return map;
}

class HotSeatTest : public PlayTest {};

TEST_F(HotSeatTest, EachTurnIsHandedOverToItsPlayerByName) {
  WriteMap("neighbours.mp2", Neighbours());
  Start(640, 480, kSeed);
  PlayScript player;
  std::vector<std::string> handovers;
  std::vector<std::string> focus_of_turn;
  const auto key = [](SDLKey k) { return [k] { ScriptedInput::Key(k); }; };
  const auto handover = [&](const char* name, const char* picture) {
    return [&, name, picture] {
      // Nobody's view shows behind the message: no colour is at the controls.
      handovers.push_back(std::string(name) + (Settings::Get().CurrentColor() == Color::NONE ? "" : " in view"));
      if (picture != nullptr) TestScreen::Save(picture);
      ScriptedInput::Key(SDLK_RETURN);
    };
  };
  const auto focus_name = [&] {
    const Heroes* hero = Game::Focus::Get().GetHeroes();
    focus_of_turn.push_back(hero != nullptr ? hero->GetName() : "-");
  };
  const auto end_turn = [] {
    // Yes, end it, although the hero could still walk.
    ScriptedInput::Key(SDLK_e);
  };

  player.Then("main menu: new game", key(SDLK_n))
      .Then("new game: multi-player", key(SDLK_m))
      .Then("multi-player: hot seat", key(SDLK_h))
      .Then("two players", key(SDLK_2))
      .Then(
          "scenario setup: start", [] { return Settings::Get().MapsName() == "Neighbours"; }, key(SDLK_RETURN))
      .Then(
          "blue's turn is announced", [] { return Play::Shown("Blue player's turn"); },
          handover("Blue", "play_hot_seat_blue"))
      .Then(
          "blue plays", [] { return TurnOf(Color::BLUE); },
          [&] {
            focus_name();
            end_turn();
          })
      .Then(
          "blue is sure", [] { return Play::Shown("heroes may still"); }, key(SDLK_RETURN))
      .Then(
          "green's turn is announced", [] { return Play::Shown("Green player's turn"); },
          handover("Green", "play_hot_seat_green"))
      .Then(
          "green plays", [] { return TurnOf(Color::GREEN); },
          [&] {
            focus_name();
            TestScreen::Save("play_hot_seat_green_turn");
            end_turn();
          })
      .Then(
          "green is sure", [] { return Play::Shown("heroes may still"); }, key(SDLK_RETURN))
      .Then(
          "the second day: blue's turn is announced", [] { return Play::Shown("Blue player's turn"); },
          handover("Blue", nullptr))
      .Then(
          "blue plays again", [] { return TurnOf(Color::BLUE); }, key(SDLK_ESCAPE))
      .Then(
          "quit", [] { return Play::Shown("Are you sure you want to"); }, key(SDLK_RETURN));
  Game::RunMenuStates(Game::MAINMENU, 0);
  ASSERT_EQ(player.Taken(), player.Steps());

  EXPECT_TRUE(Settings::Get().isGameType(Game::TYPE_HOTSEAT));
  EXPECT_EQ(handovers, (std::vector<std::string>{"Blue", "Green", "Blue"}));
  EXPECT_EQ(focus_of_turn, (std::vector<std::string>{"Aldwin", "Morwen"}));
  EXPECT_EQ(world.GetDay(), 2);
}
}  // namespace
