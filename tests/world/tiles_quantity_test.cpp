/*
 * Checks how UpdateQuantity, UpdateMonsterInfo and PlaceMonster turn an object, its sprite and its
 * raw quantity bytes into resources, spells and monster stacks. The four quantities of a tile mean
 * different things for different objects, so each test sets the object before it reads them. The
 * date and the expansion flag are global, and tests that change them put them back.
 */
#include <gtest/gtest.h>

#include "config/settings.h"
#include "rules/artifact.h"
#include "rules/funds.h"
#include "rules/monster.h"
#include "support/world_tiles_map.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
TEST(TileQuantities, WaterWheelGivesHalfItsGoldAtTheStart) {
  TileMap map(4);
  map.Object({1, 1}, MP2::OBJ_WATERWHEEL);
  Maps::Tiles& tile = TileMap::At({1, 1});
  tile.UpdateQuantity();
  EXPECT_EQ(tile.GetQuantity1(), Resource::GOLD);
  // Gold is counted in hundreds, so 5 stands for 500.
  EXPECT_EQ(tile.GetQuantity2(), 5) << "refreshed at load, before the first day";
  // clang-format off
  const struct { std::uint16_t day; std::uint8_t hundreds; } kRefreshes[] = {{1, 5}, {2, 10}, {8, 10}, {15, 10}};
  // clang-format on
  for (const auto& refresh : kRefreshes) {
    // The week follows from the day: days 1 and 2 give week 1, day 8 gives 2 and day 15 gives 3.
    world.SetDate(refresh.day, static_cast<std::uint16_t>((refresh.day - 1) / 7 + 1), 1, WeekInfo(), WeekInfo());
    tile.UpdateQuantity();
    EXPECT_EQ(tile.GetQuantity2(), refresh.hundreds) << "day " << refresh.day;
  }
  // Back to the date before the first day, which the check at the top of this test relies on.
  world.SetDate(0, 0, 0, WeekInfo(), WeekInfo());
}

TEST(TileQuantities, WindmillsNeverOfferWoodOrGold) {
  TileMap map(4);
  map.Object({1, 1}, MP2::OBJ_WINDMILL);
  Maps::Tiles& tile = TileMap::At({1, 1});
  // The resource is random, so many draws are needed to notice a forbidden one.
  for (int i = 0; i < 200; ++i) {
    tile.UpdateQuantity();
    ASSERT_NE(tile.GetQuantity1(), Resource::WOOD);
    ASSERT_NE(tile.GetQuantity1(), Resource::GOLD);
    ASSERT_EQ(tile.GetQuantity2(), 2);
  }
}

TEST(TileQuantities, ScrollsCarryTheirSpellAndNoCondition) {
  TileMap map(4);
  const bool expansion = Settings::Get().ExpansionData();
  Settings::Get().SetExpansionData(true);
  const std::uint8_t scroll = Artifact(Artifact::SPELL_SCROLL).GetIndexSpriteMap();
  map.Object({1, 1}, MP2::OBJ_ARTIFACT).Sprite({1, 1}, SpriteSet::kArtifacts, scroll);
  Maps::Tiles& tile = TileMap::At({1, 1});
  // The two raw bytes form one number whose low three bits are not part of the spell: 0x50 >> 3 is
  // 10, and spell ids start one higher, so 11 ends up in quantity 3.
  tile.SetQuantity1(0x50);
  tile.SetQuantity2(0x00);
  tile.UpdateQuantity();
  EXPECT_EQ(tile.GetQuantity1(), Artifact::SPELL_SCROLL);
  EXPECT_EQ(tile.GetQuantity2(), 0);
  EXPECT_EQ(tile.GetQuantity3(), (0x50 >> 3) + 1);
  Settings::Get().SetExpansionData(expansion);
}

TEST(TileQuantities, ScenarioCountsAreFixedAndRandomCountsGrow) {
  TileMap map(4);
  map.Object({1, 1}, MP2::OBJ_MONSTER).Sprite({1, 1}, SpriteSet::kMonsters, Monster::OGRE - 1);
  Maps::Tiles& fixed = TileMap::At({1, 1});
  // The count is stored times 8, so 0x50 = 80 means 10 ogres. A count given by the map makes the
  // stack fixed.
  fixed.SetQuantity1(0x50);
  fixed.UpdateMonsterInfo();
  EXPECT_EQ(fixed.GetMonsterCount(), 10);
  EXPECT_TRUE(fixed.isMonsterCountFixed());
  EXPECT_EQ(fixed.GetQuantity3(), Monster::OGRE);
  EXPECT_EQ(fixed.GetQuantity4(), 1) << "a fixed stack joins only for gold";

  map.Object({2, 2}, MP2::OBJ_MONSTER).Sprite({2, 2}, SpriteSet::kMonsters, Monster::GHOST - 1);
  Maps::Tiles& random = TileMap::At({2, 2});
  // The quantities were left at zero, which asks for a random count.
  random.UpdateMonsterInfo();
  EXPECT_FALSE(random.isMonsterCountFixed());
  EXPECT_GT(random.GetMonsterCount(), 0);
  EXPECT_EQ(random.GetMonsterCount() % 4, 0);
  EXPECT_EQ(random.GetQuantity4(), 0) << "ghosts never join";
}

TEST(TileQuantities, RandomMonstersBecomeAStackOfTheirLevel) {
  TileMap map(4);
  for (int i = 0; i < 20; ++i) {
    map.Object({1, 1}, MP2::OBJ_RNDMONSTER2);
    Maps::Tiles& tile = TileMap::At({1, 1});
    // Drops the monster sprite of the previous round, so that position 0 holds the random one
    // added next.
    tile.GetLevel1Addons().clear();
    map.Sprite({1, 1}, SpriteSet::kMonsters, 67);
    tile.UpdateMonsterInfo();
    ASSERT_EQ(tile.GetObject(), MP2::OBJ_MONSTER);
    const Monster monster(tile.GetQuantity3());
    ASSERT_EQ(monster.GetLevel(), 2) << int(monster.GetID());
    // The placeholder sprite must be replaced by that of the drawn monster, whose frame is its id
    // minus one.
    ASSERT_EQ(tile.GetLevel1Addons()[0].index, monster.GetID() - 1);
  }
}

TEST(TileQuantities, PlacedMonstersBringTheirSprite) {
  TileMap map(4);
  Maps::Tiles& tile = TileMap::At({1, 1});
  tile.SetQuantity2(9);
  tile.PlaceMonster(Monster(Monster::OGRE), 555);
  EXPECT_EQ(tile.GetObject(), MP2::OBJ_MONSTER);
  EXPECT_EQ(tile.GetQuantity3(), Monster::OGRE);
  EXPECT_EQ(tile.GetQuantity4(), 1);
  EXPECT_GT(tile.GetMonsterCount(), 0);
  ASSERT_EQ(tile.GetLevel1Addons().size(), 1u);
  EXPECT_EQ(tile.GetLevel1Addons()[0].level, 3);
  // The id passed in goes to the new sprite unchanged.
  EXPECT_EQ(tile.GetLevel1Addons()[0].uniq, 555u);
  EXPECT_TRUE(tile.GetLevel1Addons()[0].isICN(ICN::MONS32));
  EXPECT_EQ(tile.GetLevel1Addons()[0].index, Monster::OGRE - 1);
}

TEST(TileQuantities, GuardiansAndLeftoverRewards) {
  TileMap map(4);
  Maps::Tiles& tile = TileMap::At({1, 1});
  tile.SetObject(MP2::OBJ_ARTIFACT);
  // The values 5 and 6 sit on either side of the limit from which an artifact counts as guarded.
  tile.SetQuantity2(5);
  EXPECT_FALSE(tile.HasGuardians()) << "a Leadership condition";
  tile.SetQuantity2(6);
  EXPECT_TRUE(tile.HasGuardians());
  tile.SetObject(MP2::OBJ_TREASURECHEST);
  tile.SetQuantity1(0);
  tile.SetQuantity2(0);
  EXPECT_FALSE(tile.HasQuantity());
  // Either quantity is enough: this chest has no artifact in quantity 1 but still holds gold.
  tile.SetQuantity2(10);
  EXPECT_TRUE(tile.HasQuantity());
  tile.SetObject(MP2::OBJ_MINES);
  // For a mine, quantity 3 holds the kind of guard and the monster count its number. The same
  // seven ghosts are then asked about twice, and the answer turns on the argument alone.
  tile.SetQuantity3(Monster::GHOST);
  tile.SetMonsterCount(7);
  EXPECT_TRUE(tile.HasCaptureGuardians(0x01));
  EXPECT_FALSE(tile.HasCaptureGuardians(0));
}
}  // namespace
