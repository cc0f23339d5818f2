#pragma once

#include <cstdint>

class Heroes;
class Kingdom;

// The running scenario: the map and everything on it. One object, reached through `world`.
class World {
 public:
  static World& Instance();

  // Map width in tiles.
  std::uint16_t w() const;

  // The kingdom of a colour; anything but one colour gives the neutral kingdom.
  Kingdom& GetKingdom(std::uint32_t color);
  // The colour holding the capturable object on the tile; 0 when none does.
  std::uint32_t GetCaptureColor(std::int32_t index) const;
  Heroes* GetHeroes(std::int32_t index);

  // The last unique object id handed out; every new object takes the next one.
  static std::uint32_t uniq0;
};

extern World& world;
