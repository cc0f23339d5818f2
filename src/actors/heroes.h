#pragma once

#include <cstdint>

#include "actors/hero_base.h"

// A hero on the adventure map.
class Heroes : public HeroBase {
 public:
  // MP2::object_t under the hero, which returns to the tile when the hero leaves it.
  std::uint8_t GetSaveObject() const;
};
