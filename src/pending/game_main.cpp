/*
 * Starts no game: returns 0 when any argument is exactly -h, otherwise 1.
 */
#include <cstdio>
#include <cstring>

#include "game/game_main.h"

int Game::Main(int argc, char** argv) {
  std::fprintf(stderr, "pending: Game::Main\n");
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-h") == 0) return 0;
  return 1;
}
