#pragma once

#include <cstdint>

class Surface;

namespace Game {
// Draws the map around a tile into the obelisk puzzle's picture; nothing for a tile off the map.
void DrawPuzzlePicture(std::int32_t index, Surface& picture);
}  // namespace Game
