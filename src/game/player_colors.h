#pragma once

#include <cstdint>

namespace Game {
// The colours of every player of the game.
std::uint8_t GetPlayerColors();
}  // namespace Game
