#pragma once

#include <cstdint>
#include <string>

namespace Game {
// What a turn or a command hands back: the menu state that follows the game, or the end of a turn. The values
// are those of the menu states; TURN_ENDED never reaches the menu loop.
enum turn_result_t : int {
  TURN_RUNS = 0,
  TURN_QUIT = 1,
  TURN_MAINMENU = 2,
  TURN_NEWGAME = 3,
  TURN_LOADGAME = 4,
  TURN_HIGHSCORES = 5,
  TURN_ENDED = 25,
};

// The game from its first day to its end: the next menu state, never TURN_ENDED.
int RunRounds();
// One turn of the human at the controls; resumed skips the new day's messages of a loaded game.
int LocalPlayerTurn(bool resumed);
// A message with the colour's crest; "%{color}" becomes the player's or the colour's name.
void ColorMessage(std::uint8_t color, const std::string& text);

void ShowNewWeekMessage();
void ShowDatedEvents();
void LostTownWarning(int& result);
// The texts of the new-week message and the lost-town warnings; empty where none is shown.
std::string NewWeekText();
std::string LostTownText(std::uint8_t days_left);
// The autosave's path under the program directory.
std::string AutosavePath();
}  // namespace Game
