/*
 * Holds the single focus object, built on the first call of Get; its hero is null every time.
 */
#include <cstdio>

#include "game/focus.h"

Game::Focus& Game::Focus::Get() {
  static Focus focus;
  return focus;
}

Heroes* Game::Focus::GetHeroes() {
  std::fprintf(stderr, "pending: Game::Focus::GetHeroes\n");
  return nullptr;
}
