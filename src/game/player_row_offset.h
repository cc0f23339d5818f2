#pragma once

#include <cstdint>

namespace Game {
// The x offset of item index of count in a row six widths wide: the items centred in count equal cells.
std::uint16_t PlayerRowOffset(std::uint8_t index, std::uint16_t width, std::uint8_t count);
}  // namespace Game
