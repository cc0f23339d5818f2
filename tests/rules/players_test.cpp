/*
 * Checks how a player list is built from a scenario header or from a plain colour set, and how it
 * is queried afterwards. Init fills the list in colour order and gives the players their control
 * bits; SetStartGame then settles what was left open, such as a player who may be human or
 * computer, or a random race. The static functions of Players look players up by colour in shared
 * state, so each test starts from fresh settings.
 */
#include "rules/players.h"

#include <gtest/gtest.h>

#include "config/game_type.h"
#include "config/scratch_dir.h"
#include "config/settings.h"
#include "rules/color.h"
#include "rules/race.h"
#include "world/file_info.h"

namespace {

// A scenario header that says only which colours exist and who may play them.
Maps::FileInfo Scenario(std::uint8_t kingdoms, std::uint8_t humans, std::uint8_t computers) {
  Maps::FileInfo info;
  info.kingdom_colors = kingdoms;
  info.allow_human_colors = humans;
  info.allow_comp_colors = computers;
  return info;
}

class PlayersTest : public ::testing::Test {
 protected:
  // The order matters: members are initialised as declared, so the directory must exist before
  // FreshSettings uses it, and settings must be bound before players is taken from it.
  ScratchDir dir;
  Settings& settings = FreshSettings(dir);
  Players& players = settings.GetPlayers();
};

TEST_F(PlayersTest, AStandardGameGivesTheFirstHumanColourToTheHuman) {
  settings.SetGameType(Game::TYPE_STANDARD);
  Maps::FileInfo info = Scenario(Color::BLUE | Color::GREEN | Color::RED, Color::BLUE | Color::RED,
                                 Color::BLUE | Color::GREEN | Color::RED);
  // Slots follow the colour order blue, green, red: slot 1 makes green a Wizard, and slot 2 leaves
  // red's race open until the start.
  info.races = {Race::KNIGHT, Race::WIZARD, Race::RANDOM, 0, 0, 0};
  players.Init(info);

  ASSERT_EQ(players.size(), 3u);
  EXPECT_EQ(players[0]->color, Color::BLUE);
  EXPECT_EQ(players[2]->color, Color::RED);
  EXPECT_EQ(Players::GetPlayerControl(Color::BLUE), Game::CONTROL_HUMAN);
  // Blue has taken the human seat, so red, open to both, keeps both bits until SetStartGame turns
  // it over to the computer.
  EXPECT_EQ(Players::GetPlayerControl(Color::RED), Game::CONTROL_HUMAN | Game::CONTROL_AI);
  EXPECT_EQ(Players::GetPlayerControl(Color::GREEN), Game::CONTROL_AI);
  EXPECT_EQ(Players::GetPlayerRace(Color::GREEN), Race::WIZARD);

  players.SetStartGame();
  EXPECT_EQ(Players::GetPlayerControl(Color::RED), Game::CONTROL_AI);
  EXPECT_EQ(Players::GetPlayerControl(Color::BLUE), Game::CONTROL_HUMAN);
  EXPECT_EQ(settings.CurrentColor(), Color::BLUE);
  EXPECT_EQ(settings.TurnColor(), Color::NONE);
  // The race is drawn at random, so the test asks just that it is no longer RANDOM and lies within
  // Race::ALL.
  EXPECT_NE(Players::GetPlayerRace(Color::RED), Race::RANDOM);
  EXPECT_NE(Race::ALL & Players::GetPlayerRace(Color::RED), 0);
}

TEST_F(PlayersTest, HotSeatMakesEveryHumanOnlyColourHuman) {
  settings.SetGameType(Game::TYPE_HOTSEAT);
  players.Init(Scenario(Color::BLUE | Color::GREEN | Color::RED, Color::BLUE | Color::RED, Color::GREEN));
  EXPECT_EQ(Players::GetPlayerControl(Color::BLUE), Game::CONTROL_HUMAN);
  EXPECT_EQ(Players::GetPlayerControl(Color::RED), Game::CONTROL_HUMAN);
  EXPECT_EQ(Players::GetPlayerControl(Color::GREEN), Game::CONTROL_AI);
}

TEST_F(PlayersTest, AScenarioWithoutHumanColoursHasOnlyComputerPlayers) {
  settings.SetGameType(Game::TYPE_STANDARD);
  players.Init(Scenario(Color::GREEN | Color::PURPLE, 0, Color::GREEN | Color::PURPLE));
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players.GetColors(Game::CONTROL_AI, true), Color::GREEN | Color::PURPLE);
  EXPECT_EQ(players.GetColors(Game::CONTROL_HUMAN, false), 0);

  players.SetStartGame();
  EXPECT_EQ(settings.CurrentColor(), Color::NONE);
}

TEST_F(PlayersTest, FriendsComeFromTheAlliances) {
  Maps::FileInfo info = Scenario(Color::BLUE | Color::GREEN | Color::RED, Color::BLUE, Color::GREEN | Color::RED);
  // Each alliance mask holds the colour itself too. Blue's slot is left alone, yet blue must still
  // count as its own friend.
  info.unions[1] = Color::GREEN | Color::RED;
  info.unions[2] = Color::GREEN | Color::RED;
  players.Init(info);
  EXPECT_TRUE(Players::isFriends(Color::GREEN, Color::RED));
  EXPECT_FALSE(Players::isFriends(Color::BLUE, Color::RED));
  EXPECT_TRUE(Players::isFriends(Color::BLUE, Color::BLUE));
  EXPECT_FALSE(Players::isFriends(Color::YELLOW, Color::ALL));
}

TEST_F(PlayersTest, AHeaderWithoutKingdomsKeepsThePreviousPlayers) {
  players.Init(Scenario(Color::BLUE | Color::RED, Color::BLUE, Color::RED));
  players.Init(Scenario(0, Color::GREEN, 0));
  EXPECT_EQ(players.GetColors(), Color::BLUE | Color::RED);
}

TEST_F(PlayersTest, OnlySingleColoursFindAPlayer) {
  players.Init(Color::ALL);
  ASSERT_EQ(players.size(), 6u);
  // 64 is a single bit but belongs to none of the six colours; the others hold no bit or several.
  for (const std::uint8_t value : {0, 64, Color::BLUE | Color::RED, 255}) {
    EXPECT_EQ(Players::Get(value), nullptr) << int{value};
    EXPECT_EQ(Players::GetPlayerControl(value), 0) << int{value};
    EXPECT_EQ(Players::GetPlayerRace(value), 0) << int{value};
    Players::SetPlayerRace(value, Race::KNIGHT);
  }
  EXPECT_EQ(Players::Get(Color::ORANGE)->color, Color::ORANGE);
}

TEST_F(PlayersTest, DefaultPlayersFromAColourSet) {
  players.Init(Color::RED | Color::BLUE);
  ASSERT_EQ(players.size(), 2u);
  const Player& blue = *players[0];
  const Player& red = *players[1];
  EXPECT_EQ(blue.color, Color::BLUE);
  EXPECT_EQ(blue.control, Game::CONTROL_NONE);
  EXPECT_EQ(blue.race, 0);
  EXPECT_EQ(blue.friends, Color::BLUE);
  EXPECT_EQ(blue.name, "Blue");
  EXPECT_EQ(red.id, blue.id + 1);

  players.clear();
  EXPECT_TRUE(players.empty());
  // clear must empty the lookup by colour too, or Get would return a player who is gone.
  EXPECT_EQ(Players::Get(Color::BLUE), nullptr);
}

TEST_F(PlayersTest, ColoursByControl) {
  players.Init(Color::BLUE | Color::GREEN | Color::RED);
  Players::SetPlayerControl(Color::BLUE, Game::CONTROL_HUMAN);
  Players::SetPlayerControl(Color::GREEN, Game::CONTROL_HUMAN | Game::CONTROL_AI);
  Players::SetPlayerControl(Color::RED, Game::CONTROL_AI);

  // 255 matches any control, even with exact matching. Otherwise true asks for equal control bits
  // and false for a shared bit, so green with both bits is counted as human just in the second
  // case.
  EXPECT_EQ(players.GetColors(255, true), Color::BLUE | Color::GREEN | Color::RED);
  EXPECT_EQ(players.GetColors(255, false), Color::BLUE | Color::GREEN | Color::RED);
  EXPECT_EQ(players.GetColors(Game::CONTROL_HUMAN, true), Color::BLUE);
  EXPECT_EQ(players.GetColors(Game::CONTROL_HUMAN, false), Color::BLUE | Color::GREEN);

  // Red becomes human, and the rest fall to the computer alone: green loses its human bit as well.
  players.SetHumanColors(Color::RED);
  EXPECT_EQ(players.GetColors(Game::CONTROL_HUMAN, true), Color::RED);
  EXPECT_EQ(players.GetColors(Game::CONTROL_AI, true), Color::BLUE | Color::GREEN);
}

TEST_F(PlayersTest, DebugText) {
  players.Init(Color::BLUE | Color::RED);
  Players::SetPlayerRace(Color::BLUE, Race::KNIGHT);
  Players::SetPlayerControl(Color::BLUE, Game::CONTROL_HUMAN | Game::CONTROL_AI);
  // 7 matches no named control, so it prints as unknown; red's race was never set and prints as
  // Neutral.
  Players::SetPlayerControl(Color::RED, 7);
  EXPECT_EQ(players.String(), "Players: Blue(Knight, ai|human), Red(Neutral, unknown), ");
}

}  // namespace
