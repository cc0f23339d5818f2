#pragma once

// The text menus of small screens; each returns the next Game::MenuState.
namespace Game {
int CompactMainMenu();
int CompactNewGameMenu();
int CompactMultiGameMenu();
// The map list of small screens: SCENARIOINFO after a choice, else MAINMENU.
int SmallScreenScenarioList();
}  // namespace Game
