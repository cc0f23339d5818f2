/*
 * Follows the 48 puzzle pieces as obelisks are visited. Update turns visited and total counts into
 * a number of pieces to open, working through the zones in order, and SetFromString overwrites the
 * open set from saved text.
 */
#include "world/puzzle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

std::size_t OpenIn(ObeliskPuzzle& puzzle, std::span<const std::uint8_t> zone) {
  return static_cast<std::size_t>(
      std::count_if(zone.begin(), zone.end(), [&](std::uint8_t piece) { return puzzle.GetPieces().test(piece); }));
}

TEST(ObeliskPuzzle, ZonesHoldEveryPieceOnce) {
  // Seeding std::rand before construction makes the order of pieces repeatable.
  std::srand(7);
  ObeliskPuzzle puzzle;
  std::bitset<48> seen;
  for (auto zone : {puzzle.GetZone1(), puzzle.GetZone2(), puzzle.GetZone3(), puzzle.GetZone4()})
    for (std::uint8_t piece : zone) seen.set(piece);
  EXPECT_TRUE(seen.all());
  EXPECT_TRUE(puzzle.GetPieces().none());
}

TEST(ObeliskPuzzle, OpensZoneOneFirstAndNeverCloses) {
  ObeliskPuzzle puzzle;
  // One of four obelisks opens 48 * 1 / 4 = 12 pieces; three open 36, which fills the 24 of zone
  // one and half as many in zone two.
  puzzle.Update(1, 4);
  EXPECT_EQ(puzzle.GetPieces().count(), 12u);
  EXPECT_EQ(OpenIn(puzzle, puzzle.GetZone1()), 12u);
  puzzle.Update(3, 4);
  EXPECT_EQ(OpenIn(puzzle, puzzle.GetZone1()), 24u);
  EXPECT_EQ(OpenIn(puzzle, puzzle.GetZone2()), 12u);
  puzzle.Update(3, 4);
  puzzle.Update(1, 4);
  EXPECT_EQ(puzzle.GetPieces().count(), 36u);
  puzzle.Update(4, 4);
  EXPECT_TRUE(puzzle.GetPieces().all());
}

TEST(ObeliskPuzzle, TargetIsCutToEightBitsAndTotalsAreSixteenBits) {
  ObeliskPuzzle few;
  few.Update(6, 1);  // 288 -> 32
  EXPECT_EQ(few.GetPieces().count(), 32u);
  ObeliskPuzzle many;
  // 128 of 256 gives 24. A total cut to eight bits would be 0 here, and a total of 0 changes
  // nothing, as the next call shows.
  many.Update(128, 256);
  EXPECT_EQ(many.GetPieces().count(), 24u);
  many.Update(0, 0);
  EXPECT_EQ(many.GetPieces().count(), 24u);
}

TEST(ObeliskPuzzle, SetFromStringReadsPieceFortySevenFirst) {
  ObeliskPuzzle puzzle;
  puzzle.Update(2, 4);
  // The leftmost of 48 characters is piece 47; a shorter text fills the lowest pieces.
  puzzle.SetFromString(("1" + std::string(47, '0')).c_str());
  EXPECT_EQ(puzzle.GetPieces().count(), 1u);
  EXPECT_TRUE(puzzle.GetPieces().test(47));

  ObeliskPuzzle fresh;
  fresh.SetFromString("11");
  EXPECT_EQ(fresh.GetPieces().to_ullong(), 3u);
  fresh.SetFromString("");
  EXPECT_EQ(fresh.GetPieces().to_ullong(), 3u);
}

}  // namespace
