#pragma once

#include <cstdint>

// A town or castle on the map.
class Castle {
 public:
  std::uint8_t GetRace() const;
  std::uint32_t GetColor() const;
  // Whether the building bits are built.
  bool isBuild(std::uint32_t building) const;
};
