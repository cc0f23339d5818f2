#include <cstdio>

#include "game/puzzle_picture.h"

// The map picture under the puzzle needs the adventure screen's tile drawing, which the saved-game
// reader's tests run without; it stays empty until both are joined.
void Game::DrawPuzzlePicture(std::int32_t, Surface&) { std::fprintf(stderr, "pending: Game::DrawPuzzlePicture\n"); }
