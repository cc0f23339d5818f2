#include <cstdio>

#include "config/settings.h"
#include "game/player_colors.h"
#include "game/puzzle_picture.h"
#include "rules/players.h"

std::uint8_t Game::GetPlayerColors() {
  std::fprintf(stderr, "pending: Game::GetPlayerColors\n");
  return Settings::Get().GetPlayers().GetColors(0xFF, false);
}

void Game::DrawPuzzlePicture(std::int32_t, Surface&) { std::fprintf(stderr, "pending: Game::DrawPuzzlePicture\n"); }
