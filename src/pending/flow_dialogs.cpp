/*
 * Lets each compact menu name the next game state at once, without waiting for input. The settings
 * list has no result and only logs.
 */
#include <cstdio>

#include "dialogs/compact_menus.h"
#include "dialogs/extended_settings_list.h"
#include "game/menu_states.h"

namespace {
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
}  // namespace

void Dialog::ExtendedSettingsList(bool) { Pending("Dialog::ExtendedSettingsList"); }

// Gives the same state as CompactNewGameMenu, so a caller that follows it goes past that menu.
int Game::CompactMainMenu() {
  Pending("Game::CompactMainMenu");
  return NEWSTANDARD;
}

int Game::CompactNewGameMenu() {
  Pending("Game::CompactNewGameMenu");
  return NEWSTANDARD;
}

int Game::CompactMultiGameMenu() {
  Pending("Game::CompactMultiGameMenu");
  return NEWHOTSEAT;
}

int Game::SmallScreenScenarioList() {
  Pending("Game::SmallScreenScenarioList");
  return SCENARIOINFO;
}
