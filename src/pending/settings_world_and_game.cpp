#include <cstdio>

#include "game/map_text.h"
#include "game/saved_game_header.h"
#include "world/world.h"

std::uint32_t World::uniq0 = 0;

World& World::Instance() {
  static World instance;
  return instance;
}

World& world = World::Instance();

std::uint16_t World::w() const {
  std::fprintf(stderr, "pending: World::w\n");
  return 0;
}

std::string Game::TranslateMapText(const char* text) {
  std::fprintf(stderr, "pending: Game::TranslateMapText\n");
  return text != nullptr ? text : "";
}

bool Game::IO::ReadHeader(const std::string&, Maps::FileInfo&) {
  std::fprintf(stderr, "pending: Game::IO::ReadHeader\n");
  return false;
}
