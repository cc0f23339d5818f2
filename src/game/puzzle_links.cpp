/*
 * Connects the obelisk puzzle to the radar, the game area, the animation delays and the hot keys
 * by forwarding each call, so its code needs two small headers and none of the interface classes.
 */
#include "game/delays.h"
#include "game/hot_keys.h"
#include "game/puzzle_picture.h"
#include "game/puzzle_screen.h"
#include "interface/game_area.h"
#include "interface/radar.h"

bool Game::PuzzleRevealDelayExpired() { return DelayExpired(PUZZLE_FADE_DELAY); }

bool Game::isExitOrReadyKeyPressed() {
  return isHotKeyPressed(EVENT_DEFAULT_EXIT) || isHotKeyPressed(EVENT_DEFAULT_READY);
}

Rect Game::RadarArea() { return Interface::Radar::Get().GetArea(); }

void Game::RedrawRadar() { Interface::Radar::Get().Redraw(); }

void Game::DrawPuzzlePicture(std::int32_t index, Surface& picture) {
  Interface::GameArea::GenerateUltimateArtifactAreaSurface(index, picture);
}
