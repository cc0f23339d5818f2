#include <cstdio>

#include "game/map_text.h"

std::string Game::TranslateMapText(const char* text) {
  std::fprintf(stderr, "pending: Game::TranslateMapText\n");
  return text != nullptr ? text : "";
}
