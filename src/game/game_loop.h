#pragma once

#include <cstdint>
#include <string>

#include "game/menu_states.h"

namespace Game {
// What a turn or a command hands back besides the menu state that follows the game (QUITGAME, MAINMENU,
// NEWGAME, LOADGAME, HIGHSCORES): the turn still runs, or it ended and the game goes on. TURN_ENDED never
// reaches the menu loop.
enum turn_result_t : int {
  TURN_RUNS = 0,
  TURN_ENDED = 25,
};

// The game from its first day to its end: the next menu state, never TURN_ENDED.
int RunRounds();
// One turn of the human at the controls; resumed skips the new day's messages of a loaded game.
int LocalPlayerTurn(bool resumed);
// The adventure screen's waiting redraws and the force bits (Interface::redraw_t), under the cursor, shown.
void RedrawAndFlip(std::uint8_t force);
// A message with the colour's crest; "%{color}" becomes the player's or the colour's name.
void ColorMessage(std::uint8_t color, const std::string& text);

void ShowNewWeekMessage();
void ShowDatedEvents();
void LostTownWarning(int& result);
// The texts of the new-week message and the lost-town warnings; empty where none is shown.
std::string NewWeekText();
std::string LostTownText(std::uint8_t days_left);
}  // namespace Game
