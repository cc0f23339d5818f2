/*
 * Serves the puzzle screen and the radar: both drawing calls only log, and no exit or ready key is
 * ever reported.
 */
#include <cstdio>

#include "game/puzzle_picture.h"
#include "game/puzzle_screen.h"

void Game::DrawPuzzlePicture(std::int32_t, Surface&) { std::fprintf(stderr, "pending: Game::DrawPuzzlePicture\n"); }

// True on every call, so a reveal that waits for it moves on at each test.
bool Game::PuzzleRevealDelayExpired() {
  std::fprintf(stderr, "pending: Game::PuzzleRevealDelayExpired\n");
  return true;
}

bool Game::isExitOrReadyKeyPressed() {
  std::fprintf(stderr, "pending: Game::isExitOrReadyKeyPressed\n");
  return false;
}

// The radar of the classic 640 x 480 adventure screen.
Rect Game::RadarArea() {
  std::fprintf(stderr, "pending: Game::RadarArea\n");
  return Rect(480, 16, 144, 144);
}

void Game::RedrawRadar() { std::fprintf(stderr, "pending: Game::RedrawRadar\n"); }
