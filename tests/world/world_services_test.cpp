/*
 * Exercises what the game asks of a loaded world: digging, teleport exits, captures, searches,
 * lookups and tavern recruits. Each test shapes a 36 x 36 Scenario, loads it through LoadedWorld
 * and then queries or changes the global world; the blank map alone is made without a file.
 * Searches that find no target answer with a fallback instead of failing: the starting tile for
 * exits, -1 for the nearest object, null for heroes and castles.
 */
#include <gtest/gtest.h>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "actors/recruit_pair.h"
#include "rules/artifact.h"
#include "rules/funds.h"
#include "world/file_info.h"
#include "world/tiles.h"
#include "world/world_test_support.h"

namespace {

constexpr std::uint16_t kDesert = 280;  // a desert ground sprite
constexpr std::uint8_t kExtraOvr = 116;
constexpr std::uint8_t kObjnWatr = 200;

TEST(WorldServices, DiggingLeavesAHoleOfTheGroundAndFindsTheArtifactOnce) {
  Scenario map(36);
  map.Ground({3, 3}, kDesert).Ultimate({15, 15});
  LoadedWorld loaded(map);
  // DigAt leaves its hole even where nothing is found; the result only tells whether the artifact
  // lay there.
  EXPECT_FALSE(world.DigAt({2, 2}));
  const auto& grass = world.GetTiles(map.Index({2, 2})).GetLevel1Addons();
  ASSERT_EQ(grass.size(), 1u);
  EXPECT_EQ(grass[0].object, 192);
  EXPECT_EQ(grass[0].index, 9);
  // The hole is numbered from the same counter that a map's own uniq sets on loading.
  EXPECT_EQ(grass[0].uniq, World::uniq0);
  world.DigAt({3, 3});
  // Desert gets a different hole sprite from grass: 220 with index 68 instead of 192 with index 9.
  EXPECT_EQ(world.GetTiles(map.Index({3, 3})).GetLevel1Addons()[0].object, 220);
  EXPECT_EQ(world.GetTiles(map.Index({3, 3})).GetLevel1Addons()[0].index, 68);

  ASSERT_TRUE(world.DigAt({15, 15}));
  // Digging finds the artifact but does not remove it. Only TakeUltimateArtifact does, after which
  // the same tile yields nothing.
  EXPECT_TRUE(world.GetUltimateArtifact().isUltimate());
  world.TakeUltimateArtifact();
  EXPECT_FALSE(world.GetUltimateArtifact().isValid());
  EXPECT_FALSE(world.DigAt({15, 15}));
}

TEST(WorldServices, ObelisksCountSixWhenThereAreNone) {
  LoadedWorld none(Scenario(36));
  // Six is the answer for a map without obelisks, so this count cannot be used to tell whether
  // there are any.
  EXPECT_EQ(world.CountObelisks(), 6);
  Scenario map(36);
  map.Object({1, 1}, MP2::OBJ_OBELISK).Object({9, 9}, MP2::OBJ_OBELISK);
  // Loads over the first map while "none" is still alive, as both share the one world. A count of
  // 2 shows that nothing was carried over.
  LoadedWorld two(map);
  EXPECT_EQ(world.CountObelisks(), 2);
}

TEST(WorldServices, StoneLithsSendToAnotherOfTheirTypeOnTheSameGround) {
  Scenario map(36);
  map.Object({1, 1}, MP2::OBJ_STONELITHS).Quantities({1, 1}, 1, 0);
  map.Object({9, 9}, MP2::OBJ_STONELITHS).Quantities({9, 9}, 1, 0);
  map.Object({20, 9}, MP2::OBJ_STONELITHS).Quantities({20, 9}, 2, 0);
  // The first quantity is the type. This stone shares type 2 with {20, 9} but stands on water, so
  // it is an exit only when the second argument asks for water; otherwise {20, 9} returns itself.
  map.Object({30, 30}, MP2::OBJ_STONELITHS).Quantities({30, 30}, 2, 0).Water({30, 30});
  LoadedWorld loaded(map);
  EXPECT_EQ(world.GetTeleportExit(map.Index({1, 1}), false), map.Index({9, 9}));
  EXPECT_EQ(world.GetTeleportExit(map.Index({9, 9}), false), map.Index({1, 1}));
  EXPECT_EQ(world.GetTeleportExit(map.Index({20, 9}), false), map.Index({20, 9}));
  EXPECT_EQ(world.GetTeleportExit(map.Index({20, 9}), true), map.Index({30, 30}));
}

TEST(WorldServices, WhirlpoolsSendToAnotherGroup) {
  Scenario map(36);
  for (Point p : {Point{1, 1}, Point{2, 1}, Point{9, 9}}) map.Water(p).Object(p, MP2::OBJ_WHIRLPOOL, kObjnWatr, 202);
  // Tiles with the same unique number form one whirlpool. {1, 1} and {2, 1} become a group here,
  // so {1, 1} must lead to {9, 9} and never to its neighbour.
  map.Tile({2, 1}).unique_number1 = map.Tile({1, 1}).unique_number1;
  LoadedWorld loaded(map);
  EXPECT_EQ(world.GetWhirlpoolExit(map.Index({1, 1})), map.Index({9, 9}));
  const std::int32_t back = world.GetWhirlpoolExit(map.Index({9, 9}));
  // Either tile of the other group is a valid exit, so the test must not insist on one.
  EXPECT_TRUE(back == map.Index({1, 1}) || back == map.Index({2, 1}));
}

TEST(WorldServices, AWhirlpoolUnderAHeroStillCountsForThePair) {
  Scenario map(36);
  for (Point p : {Point{1, 1}, Point{9, 9}}) map.Water(p).Object(p, MP2::OBJ_WHIRLPOOL, kObjnWatr, 202);
  map.Water({2, 2}).Hero(Color::BLUE, 0, {2, 2});
  LoadedWorld loaded(map);
  Heroes* hero = world.GetHeroes(map.Index({2, 2}));
  ASSERT_NE(hero, nullptr);
  hero->JumpToIndex(map.Index({1, 1}), MP2::OBJ_ZERO, MP2::OBJ_WHIRLPOOL);
  // The hero now covers the whirlpool as the tile's object. A search for OBJ_WHIRLPOOL alone would
  // miss {1, 1} and leave {9, 9} without an exit.
  ASSERT_EQ(world.GetTiles(map.Index({1, 1})).GetObject(), MP2::OBJ_HEROES);
  EXPECT_EQ(world.GetWhirlpoolExit(map.Index({1, 1})), map.Index({9, 9}));
  EXPECT_EQ(world.GetWhirlpoolExit(map.Index({9, 9})), map.Index({1, 1}));
}

TEST(WorldServices, WhirlpoolsOfOneGroupGoNowhere) {
  Scenario map(36);
  for (Point p : {Point{1, 1}, Point{2, 1}}) map.Water(p).Object(p, MP2::OBJ_WHIRLPOOL, kObjnWatr, 202);
  map.Tile({2, 1}).unique_number1 = map.Tile({1, 1}).unique_number1;
  LoadedWorld loaded(map);
  EXPECT_EQ(world.GetWhirlpoolExit(map.Index({1, 1})), map.Index({1, 1}));
}

TEST(WorldServices, CapturesRecordOwnersCountMinesAndRecolourCastles) {
  Scenario map(36);
  map.Mine({3, 3}, 0, MP2::OBJ_SAWMILL)
      .Mine({5, 3}, 2, MP2::OBJ_MINES)
      .Mine({7, 3}, 6, MP2::OBJ_MINES)
      .Castle(Color::NONE, {10, 10});
  // The ore and gold mines share OBJ_MINES, so the object cannot tell them apart as OBJ_SAWMILL
  // does for wood; their sprites are set to match the resource.
  map.Tile({5, 3}).object_name1 = kExtraOvr;
  map.Tile({5, 3}).index_name1 = 0;  // ore
  map.Tile({7, 3}).object_name1 = kExtraOvr;
  map.Tile({7, 3}).index_name1 = 4;  // gold
  LoadedWorld loaded(map);
  for (Point p : {Point{3, 3}, Point{5, 3}, Point{7, 3}, Point{10, 10}}) world.CaptureObject(map.Index(p), Color::RED);
  EXPECT_EQ(world.GetCaptureColor(map.Index({3, 3})), Color::RED);
  EXPECT_EQ(world.CountCapturedMines(Resource::WOOD, Color::RED), 1);
  EXPECT_EQ(world.CountCapturedMines(Resource::ORE, Color::RED), 1);
  EXPECT_EQ(world.CountCapturedMines(Resource::GOLD, Color::RED), 1);
  EXPECT_EQ(world.CountCapturedMines(Resource::GEMS, Color::RED), 0);
  EXPECT_EQ(world.CountCapturedMines(Resource::ORE, Color::BLUE), 0);
  EXPECT_EQ(world.GetCastle(map.Index({10, 10}))->GetColor(), Color::RED);

  world.ReleaseCapturedObjects(Color::RED);
  EXPECT_EQ(world.GetCaptureColor(map.Index({3, 3})), Color::NONE);
  // Ore and gold make two; the sawmill is a different object.
  EXPECT_EQ(world.CountCapturedObjects(MP2::OBJ_MINES, Color::NONE), 2);
  // Releasing clears the owners of the captured objects, but a castle keeps its own colour.
  EXPECT_EQ(world.GetCastle(map.Index({10, 10}))->GetColor(), Color::RED);
}

TEST(WorldServices, ObjectPositionsAndTheNearestOfThem) {
  Scenario map(36);
  map.Object({1, 1}, MP2::OBJ_OBELISK).Object({10, 1}, MP2::OBJ_OBELISK).Object({30, 30}, MP2::OBJ_OBELISK);
  LoadedWorld loaded(map);
  std::vector<std::int32_t> positions;
  ASSERT_TRUE(world.GetObjectPositions(MP2::OBJ_OBELISK, positions, true));
  // Positions come in rising tile order.
  EXPECT_EQ(positions, (std::vector<std::int32_t>{map.Index({1, 1}), map.Index({10, 1}), map.Index({30, 30})}));
  // {10, 1} is two columns and one row away, {1, 1} seven columns and one row.
  EXPECT_EQ(world.FindNearestObject(map.Index({8, 2}), MP2::OBJ_OBELISK, false), map.Index({10, 1}));
  EXPECT_EQ(world.FindNearestObject(-1, MP2::OBJ_OBELISK, false), -1);
  EXPECT_EQ(world.FindNearestObject(0, MP2::OBJ_SPHINX, false), -1);
}

TEST(WorldServices, LookupsThatFindNothing) {
  LoadedWorld loaded(Scenario(36));
  EXPECT_EQ(&world.GetKingdom(0), &world.GetKingdom(64));
  // Anything but a single player colour, be it 0, an unknown bit or a mix, gives the same fallback
  // kingdom. Comparing addresses shows that it is one object.
  EXPECT_EQ(&world.GetKingdom(0), &world.GetKingdom(Color::BLUE | Color::RED));
  EXPECT_NE(&world.GetKingdom(Color::BLUE), &world.GetKingdom(0));
  EXPECT_EQ(world.GetSphinxRiddle(5), nullptr);
  EXPECT_EQ(world.GetHeroes(5), nullptr);
  EXPECT_EQ(world.GetCastle(5), nullptr);
  EXPECT_TRUE(world.GetSignText(7).empty());
  // Asking for a missing text adds an empty entry for that tile, so GetSignTexts() must be
  // examined before such a call if its size matters.
  EXPECT_EQ(world.GetSignTexts().count(7), 1u);
  // 1296 is the first index past the last tile. Unlike the lookups above, GetTiles throws.
  EXPECT_THROW(world.GetTiles(36 * 36), std::out_of_range);
  EXPECT_THROW(world.GetTiles(-1), std::out_of_range);
}

}  // namespace

namespace {

TEST(WorldServices, TavernRecruitsAreKeptApart) {
  LoadedWorld loaded(Scenario(36));
  RecruitPair recruits;
  recruits.SetFirstId(5);
  recruits.SetSecondId(5);
  world.UpdateRecruits(recruits);
  EXPECT_NE(recruits.GetFirstId(), recruits.GetSecondId());
  // The replacement must still be a hero id below 72.
  EXPECT_LT(recruits.GetSecondId(), 72u);
}

TEST(WorldServices, ABlankMapIsTenByTenWithoutObjects) {
  LoadedWorld::PrepareGame(Color::BLUE);
  world.CreateBlank(10, 10);
  EXPECT_EQ(world.GetAllTiles().size(), 100u);
  for (const Maps::Tiles& tile : world.GetAllTiles()) {
    EXPECT_EQ(tile.GetObject(), MP2::OBJ_ZERO);
    EXPECT_TRUE(tile.GetLevel1Addons().empty());
  }
  EXPECT_EQ(Settings::Get().CurrentFileInfo().size_w, 10);
  EXPECT_EQ(Settings::Get().CurrentFileInfo().size_h, 10);
  // Without a LoadedWorld the test has to clear the world itself.
  world.Clear();
}

}  // namespace
