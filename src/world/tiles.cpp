#include "world/tiles.h"

namespace Maps {
namespace {
constexpr std::uint16_t kMaxMonsterCount = 0xFF00;
}

std::uint16_t Tiles::GetMonsterCount() const { return quantity1_ + quantity2_ * 255; }

void Tiles::SetMonsterCount(std::uint16_t count) {
  if (count < kMaxMonsterCount) {
    quantity2_ = count / 255;
    quantity1_ = count % 255;
  } else {
    quantity1_ = 0xFF;
    quantity2_ = 0xFF;
  }
}
}  // namespace Maps
