#pragma once

// The passability of one map-object sprite, from the tables of the map's object sprite files.

#include <cstdint>

#include "resources/icn.h"

namespace Maps {

// Side 0 asks for a sprite that is open on every side.
inline constexpr uint16_t kNoSide = 0;

// Every side, and the bit that stands for side 0 in a mask of sides: only open sprites have it.
inline constexpr uint16_t kAllSides = 0x1FF;
inline constexpr uint16_t kNoSideBit = 0x100;

// The sides through which a hero may cross the sprite's tile; kNoSideBit when it is open on every side.
uint16_t GetSpritePassableSides(ICN::icn_t icn, uint8_t index);
// Whether a hero may cross the sprite's tile through side (a direction bit, or kNoSide).
bool isSpritePassable(ICN::icn_t icn, uint8_t index, uint16_t side);
// The sprites beside a town gate, passable as the tile below them is.
bool isTownGateSprite(ICN::icn_t icn, uint8_t index);

}  // namespace Maps
