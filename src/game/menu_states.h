#pragma once

#include <cstdint>
#include <string>

// Between start-up and the game the program is a loop over menu states: each handler runs one
// screen or one decision and returns the next state.
namespace Game {
enum MenuState : int {
  QUITGAME = 1,
  MAINMENU = 2,
  NEWGAME = 3,
  LOADGAME = 4,
  HIGHSCORES = 5,
  CREDITS = 6,
  NEWSTANDARD = 7,
  NEWCAMPAIGN = 8,
  NEWMULTI = 9,
  NEWHOTSEAT = 10,
  NEWNETWORK = 11,
  NEWBATTLEONLY = 12,
  LOADSTANDARD = 13,
  LOADCAMPAIGN = 14,
  LOADMULTI = 15,
  SCENARIOINFO = 16,
  SELECTSCENARIO = 17,
  STARTGAME = 18,
  TESTING = 26,
};

// The game-type bits of the settings.
enum type_t : std::uint8_t {
  TYPE_MENU = 0,
  TYPE_STANDARD = 0x01,
  TYPE_CAMPAIGN = 0x02,
  TYPE_HOTSEAT = 0x04,
  TYPE_NETWORK = 0x08,
  TYPE_BATTLEONLY = 0x10,
  TYPE_LOADFILE = 0x80,
  TYPE_MULTI = TYPE_HOTSEAT | TYPE_NETWORK,
};

// Runs the handlers from the first state until one returns QUITGAME; the test number goes to TESTING.
void RunMenuStates(int first, std::uint8_t test);

int MainMenu();
int Credits();
int NewGame();
int NewMulti();
int NewStandard();
int NewCampaign();
int NewHotSeat();
int NewNetwork();
int NewBattleOnly();
int LoadGame();
int LoadStandard();
int LoadCampaign();
int LoadMulti();
int SelectScenario();
int ScenarioInfo();
int HighScores();
int Testing(std::uint8_t test);

// 2..6 human players, 0 for cancel.
int SelectCountPlayers();
int NetworkHost();
int NetworkGuest();
// The battle on its own, on a blank map; it has no content and returns MAINMENU.
int StartBattleOnly();

// Replaces the running game by the saved one; false when the file is not a loadable saved game.
bool Load(const std::string& path);
}  // namespace Game

namespace Game::IO {
// The full path of the last game saved by hand or loaded; the new-game menu empties it.
extern std::string last_name;
}  // namespace Game::IO
