/*
 * Logs the call and returns false, leaving the caller's file info unfilled.
 */
#include <cstdio>

#include "game/saved_game_header.h"

bool Game::IO::ReadHeader(const std::string&, Maps::FileInfo&) {
  std::fprintf(stderr, "pending: Game::IO::ReadHeader\n");
  return false;
}
