#pragma once

#include <cstdint>

class ZSurface;

namespace Game {
inline constexpr std::uint16_t kIconSize = 32;
inline constexpr std::uint16_t kMissingDataWidth = 287;
inline constexpr std::uint16_t kMissingDataHeight = 204;

// The window icon, 32 x 32 with alpha; false when it cannot be built.
bool LoadWindowIcon(ZSurface& picture);
// The picture that tells the player the resource archives are missing, 287 x 204.
bool LoadMissingDataPicture(ZSurface& picture);
}  // namespace Game
