#pragma once

#include <cstdint>

namespace Maps {
// One tile of the adventure map.
class Tiles {
 public:
  std::int32_t GetIndex() const;
  // MP2::object_t; OBJ_HEROES while a hero stands here.
  std::uint8_t GetObject() const;
  std::uint8_t GetQuantity1() const;
  std::uint8_t GetQuantity2() const;
  std::uint8_t GetQuantity3() const;
  std::uint8_t GetQuantity4() const;
  std::uint16_t GetMonsterCount() const;
};
}  // namespace Maps
