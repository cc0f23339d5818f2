#pragma once

#include <cstdint>

// The running scenario: the map and everything on it. One object, reached through `world`.
class World {
 public:
  static World& Instance();

  // Map width in tiles.
  std::uint16_t w() const;

  // The last unique object id handed out; every new object takes the next one.
  static std::uint32_t uniq0;
};

extern World& world;
