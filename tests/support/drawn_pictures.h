#pragma once

#include <vector>

#include "engine/geometry.h"

// The pictures the game put on the display, each with the place and size it was given before SDL cut it to the
// display. The test program links SDL's blit through a recorder (-Wl,--wrap=SDL_UpperBlit); without it nothing is
// recorded and isRecording is false.
namespace DrawnPictures {
bool isRecording();
// Forgets what was drawn so far.
void Clear();
// In the order drawn.
const std::vector<Rect>& All();
// Those that did not lie wholly on the display.
std::vector<Rect> PastTheDisplay();
}  // namespace DrawnPictures
