#include <gtest/gtest.h>

#include "actors/heroes.h"
#include "interface/adventure_fixture.h"
#include "resources/icn.h"
#include "resources/sprite.h"
#include "rules/monster.h"
#include "support/world_tiles_map.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"

namespace {
using Interface::GameArea;

constexpr Point kStack{12, 6};
constexpr std::uint16_t kView = 448;

bool SameView(const Surface& a, const Surface& b) {
  for (std::uint16_t y = 0; y < kView; y += 2)
    for (std::uint16_t x = 0; x < kView; x += 2)
      if (TestScreen::PixelAt(a, x, y) != TestScreen::PixelAt(b, x, y)) return false;
  return true;
}

class TileDrawingTest : public AdventureTest {
 protected:
  // An ogre stack on open grass with one hero of blue beside it, on the given side.
  Heroes& StackWithHeroAt(Point hero_at) {
    Scenario map = SmallMap();
    map.Monster(Monster::OGRE, 10, kStack).Hero(Color::BLUE, 0, hero_at);
    LoadMap(map);
    StartGame(640, 480);
    Heroes* hero = world.GetHeroes(Maps::GetIndexFromAbsPoint(hero_at));
    EXPECT_NE(hero, nullptr);
    return *hero;
  }

  // The stack's tile as the map view draws its objects.
  static Surface Drawn() {
    Surface view(kView, kView);
    world.GetTiles(Maps::GetIndexFromAbsPoint(kStack)).RedrawObjects(view);
    return view;
  }

  // One MINIMON frame of the ogre, placed as a stack stands within its tile.
  static Surface Frame(std::uint16_t offset) {
    Surface view(kView, kView);
    const std::uint16_t base = 9 * Monster(Monster::OGRE).GetSpriteIndex();
    const Sprite& sprite = AGG::GetICN(ICN::MINIMON, base + offset);
    GameArea::Get().BlitOnTile(view, sprite, static_cast<std::int16_t>(sprite.x + 16),
                               static_cast<std::int16_t>(sprite.y + 32), kStack);
    return view;
  }
};

TEST_F(TileDrawingTest, AStackFacesAHeroOnItsLeft) {
  StackWithHeroAt({11, 6});
  EXPECT_TRUE(SameView(Drawn(), Frame(8)));
  EXPECT_FALSE(SameView(Drawn(), Frame(7)));
}

TEST_F(TileDrawingTest, AHeroBelowOnAChestLeavesTheStackIdleButOneBesideTurnsIt) {
  Heroes& hero = StackWithHeroAt({12, 7});
  hero.SetSaveObject(MP2::OBJ_TREASURECHEST);
  // The idle phase whose second frame is base + 1: the sample frames of one parity look alike, and this
  // pair cannot pass for a single frame.
  while ((Maps::AnimationTick() + kStack.x * kStack.y) % 10 != 0) Maps::IncreaseAnimationTick();
  const Surface idle = Drawn();
  EXPECT_FALSE(SameView(idle, Frame(7)));
  EXPECT_FALSE(SameView(idle, Frame(8)));
  // Below on plain ground the hero counts, and lies to the right of the stack's left side.
  hero.SetSaveObject(MP2::OBJ_ZERO);
  EXPECT_TRUE(SameView(Drawn(), Frame(7)));
}
}  // namespace
namespace {
// A hero in a castle's gate: the tile above holds two town sprites drawn over heroes, one of the
// castle itself and one of another object.
TEST_F(TileDrawingTest, AHeroAtItsObjectKeepsThatObjectOutOfTheLayerAboveIt) {
  Scenario map = SmallMap();
  map.Hero(Color::BLUE, 0, {8, 8});
  LoadMap(map);
  StartGame(640, 480);
  Maps::Tiles& gate = world.GetTiles(Maps::GetIndexFromAbsPoint(Point(8, 8)));
  Maps::Tiles& above = world.GetTiles(Maps::GetIndexFromAbsPoint(Point(8, 7)));
  Heroes* hero = world.GetHeroes(gate.GetIndex());
  ASSERT_NE(hero, nullptr);
  hero->SetSaveObject(MP2::OBJ_CASTLE);
  gate.SetObject(MP2::OBJ_HEROES);
  gate.AddLevel1Addon(Maps::TilesAddon(0, 7000, SpriteSet::kTown, 13));
  const Maps::TilesAddon* castle = gate.FindObjectAddon(MP2::OBJ_CASTLE);
  ASSERT_NE(castle, nullptr);
  ASSERT_EQ(castle->uniq, 7000u);

  auto drawn = [&above](bool flag) {
    Surface view(kView, kView);
    above.RedrawTop4Hero(view, flag);
    return view;
  };
  const Surface empty = drawn(true);
  above.AddLevel2Addon(Maps::TilesAddon(0, castle->uniq, castle->object, 1));
  EXPECT_TRUE(SameView(drawn(true), empty)) << "the castle's own sprite stays out";
  EXPECT_FALSE(SameView(drawn(false), empty));
  above.AddLevel2Addon(Maps::TilesAddon(0, castle->uniq + 1000, castle->object, 2));
  EXPECT_FALSE(SameView(drawn(true), empty)) << "another object's sprite is drawn";
}
}  // namespace

namespace {
TEST_F(TileDrawingTest, AFadingResourceLeavesItsShadowInTheBottomLayer) {
  LoadMap(SmallMap());
  StartGame(640, 480);
  Maps::Tiles& tile = world.GetTiles(Maps::GetIndexFromAbsPoint(kStack));
  tile.SetObject(MP2::OBJ_RESOURCE);
  tile.AddLevel1Addon(Maps::TilesAddon(0, 9000, SpriteSet::kResources, 1));
  tile.AddLevel1Addon(Maps::TilesAddon(0, 9000, SpriteSet::kResources, 0));
  auto bottom = [&tile](bool skip_fading) {
    Surface view(kView, kView);
    tile.RedrawBottom(view, skip_fading);
    return view;
  };
  Surface shadow(kView, kView);
  GameArea::Get().BlitOnTile(shadow, AGG::GetICN(ICN::OBJNRSRC, 0), kStack);
  EXPECT_TRUE(SameView(bottom(true), shadow));
  EXPECT_FALSE(SameView(bottom(false), shadow));
}

TEST_F(TileDrawingTest, GhostsOfAMineCycleEveryFifteenTicks) {
  LoadMap(SmallMap());
  StartGame(640, 480);
  Maps::Tiles& mine = world.GetTiles(Maps::GetIndexFromAbsPoint(kStack));
  mine.SetObject(MP2::OBJ_MINES);
  mine.SetQuantity4(61);
  auto top = [&mine]() {
    Surface view(kView, kView);
    mine.RedrawTop(view, nullptr);
    return view;
  };
  while (Maps::AnimationTick() % 15 != 0) Maps::IncreaseAnimationTick();
  const Surface first = top();
  Maps::IncreaseAnimationTick();
  EXPECT_FALSE(SameView(top(), first));
  for (int tick = 1; tick < 15; ++tick) Maps::IncreaseAnimationTick();
  EXPECT_TRUE(SameView(top(), first));
}
}  // namespace
