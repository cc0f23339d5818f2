#include <gtest/gtest.h>

#include "world/tiles.h"

namespace {
TEST(FogBorders, FramesByFoggedNeighbours) {
  struct Case {
    std::uint16_t fogged;
    std::int32_t index;
    bool full;
    std::uint8_t frame;
    bool mirrored;
  };
  const Case cases[] = {
      {0xFF, 7, true, 0, false},    // every neighbour fogged or off the map
      {0x00, 7, false, 10, false},  // none
      {0x02, 7, false, 6, false},   // only the top one, diagonals aside
      {0x81, 7, false, 7, true},    // of the straight ones only the left
      {0x83, 7, false, 12, false},  // top and left: right, bottom-right and bottom are clear
      {0x22, 7, false, 9, false},   // top and bottom
      {0x1F, 7, false, 14, true},   // an exact mask
      {0xFE, 7, false, 15, true},  {0xAE, 7, false, 19, true},  // 1, 16 and 64 clear
      {0xEF, 7, false, 22, false},
  };
  for (const Case& c : cases) {
    const Maps::FogSprite fog = Maps::GetFogSprite(c.fogged, c.index);
    EXPECT_EQ(fog.full, c.full) << c.fogged;
    if (!c.full) {
      EXPECT_EQ(fog.frame, c.frame) << c.fogged;
      EXPECT_EQ(fog.mirrored, c.mirrored) << c.fogged;
    }
  }
}

TEST(FogBorders, ParityOfTheIndexPicksBetweenTwins) {
  // Straight sides mixed, no exact mask and no clear set: the frame pairs by parity.
  for (auto [fogged, even, odd] : {std::tuple{0xFD, 1, 0}, {0xDF, 5, 4}, {0xF7, 3, 2}}) {
    EXPECT_EQ(Maps::GetFogSprite(fogged, 10).frame, even) << fogged;
    EXPECT_EQ(Maps::GetFogSprite(fogged, 11).frame, odd) << fogged;
  }
}
}  // namespace
