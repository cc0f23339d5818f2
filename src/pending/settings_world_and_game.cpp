#include <cstdio>

#include "game/map_text.h"
#include "game/saved_game_header.h"

std::string Game::TranslateMapText(const char* text) {
  std::fprintf(stderr, "pending: Game::TranslateMapText\n");
  return text != nullptr ? text : "";
}

bool Game::IO::ReadHeader(const std::string&, Maps::FileInfo&) {
  std::fprintf(stderr, "pending: Game::IO::ReadHeader\n");
  return false;
}
