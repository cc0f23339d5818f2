#pragma once

#include "engine/geometry.h"

// What the obelisk puzzle's screen asks of the adventure screen and the game's timing and keys.
namespace Game {
// The step of the puzzle's reveal animation is due (50 ms apart by default).
bool PuzzleRevealDelayExpired();
// The hot key of "default exit" or "default ready" was pressed in this pass.
bool isExitOrReadyKeyPressed();
// Where the adventure screen shows its radar, and a request to draw the radar again.
Rect RadarArea();
void RedrawRadar();
}  // namespace Game
