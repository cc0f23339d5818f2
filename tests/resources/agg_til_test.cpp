/*
 * Packs small made-up tile sets into an archive, opens the cache on it and asks GetTIL for single
 * tiles. A set is read when one of its tiles is requested, so the tests that expect a complaint
 * start capturing stderr just before that call. A set that cannot be used still answers, with
 * surfaces of width 0.
 */
#include <gtest/gtest.h>

#include "resources/agg.h"
#include "support/archive_builder.h"

namespace {

using AggTiles = ResourceTest;

TEST_F(AggTiles, LoadsTheTilesAndTheirShapesOnce) {
  Bytes ground = TilFile(6, 2, 1, 40);
  // After a 6-byte header each tile takes 2 x 1 bytes, filled with 40 plus its index, so tile 5
  // starts at byte 16 and byte 17 is its right pixel. Without two unequal pixels the mirrored
  // shape would look like the plain one.
  ground[6 + 5 * 2 + 1] = 99;  // tile 5 reads 45 99
  WriteBase(ArchiveBuilder().Add("GROUND32.TIL", ground));
  ASSERT_TRUE(OpenCache());
  EXPECT_EQ(Pixel(cache_->GetTIL(TIL::GROUND32, 3, 0), 0, 0), 43);
  const Surface& mirrored = cache_->GetTIL(TIL::GROUND32, 5, 2);
  EXPECT_EQ(Pixel(mirrored, 0, 0), 99);
  EXPECT_EQ(Pixel(mirrored, 1, 0), 45);
  EXPECT_EQ(&cache_->GetTIL(TIL::GROUND32, 5, 2), &mirrored);
  EXPECT_EQ(&cache_->GetTIL(TIL::GROUND32, 5, 6), &mirrored);  // shapes count modulo 4
  // An index past the set's capacity gives its tile 0.
  EXPECT_EQ(&cache_->GetTIL(TIL::GROUND32, 432, 1), &cache_->GetTIL(TIL::GROUND32, 0, 0));
}

TEST_F(AggTiles, ASetThatDoesNotFitLeavesBlankTilesAndSaysWhich) {
  Bytes long_by_one = TilFile(2, 2, 2, 40);
  long_by_one.push_back(0);
  WriteBase(ArchiveBuilder()
                .Add("CLOF32.TIL", long_by_one)
                .Add("STON.TIL", TilFile(5, 1, 1, 40)));  // more tiles than its 4 slots
  ASSERT_TRUE(OpenCache());
  // GROUND32 was not added to the archive, so a missing chunk is held to the same result as one of
  // the wrong size.
  for (TIL::til_t til : {TIL::CLOF32, TIL::STON, TIL::GROUND32}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(cache_->GetTIL(til, 0, 0).GetWidth(), 0) << TIL::GetString(til);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(TIL::GetString(til)), std::string::npos);
  }
}

TEST_F(AggTiles, ATileLargerThanAnyPictureTheGameDrawsLeavesItsSetBlank) {
  WriteBase(ArchiveBuilder()
                .Add("GROUND32.TIL", TilFile(1, 4097, 1, 40))
                .Add("CLOF32.TIL", TilFile(1, 65535, 1, 40))  // a row too long for SDL
                .Add("STON.TIL", TilFile(1, 4096, 1, 40)));
  ASSERT_TRUE(OpenCache());
  for (TIL::til_t til : {TIL::GROUND32, TIL::CLOF32}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(cache_->GetTIL(til, 0, 0).GetWidth(), 0) << TIL::GetString(til);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(TIL::GetString(til)), std::string::npos);
  }
  // 4096 is the largest accepted side, one less than the refused GROUND32 tile.
  EXPECT_EQ(cache_->GetTIL(TIL::STON, 0, 0).GetWidth(), 4096);
}

}  // namespace
