#pragma once

namespace Dialog {
// The adventure options: 512 view the world, 1024 the obelisk puzzle, 2048 the scenario information,
// 4096 dig (only when allowed), 8 cancel; 0 when the events end.
int AdventureActionsMenu(bool dig_allowed);
// The game-file menu: a Game::MenuState, NEWGAME, LOADGAME or QUITGAME, or 19 to save; 0 cancels.
// QUITGAME when the events end.
int GameFileMenu();
}  // namespace Dialog
