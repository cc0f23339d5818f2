#pragma once

#include <cstdint>

#include "config/settings.h"

// The two colours are the same or allied, so their heroes neither fight nor take from each other.
inline bool isAllied(std::uint32_t color, std::uint32_t other) {
  return Settings::Get().isUnion(static_cast<std::uint8_t>(color), static_cast<std::uint8_t>(other));
}
