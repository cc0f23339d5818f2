/*
 * Checks how a hero's route is computed, paid for, drawn and repaired when the map changes.
 * Compute fills the path with steps from the hero's tile to a destination, and the queries then
 * read those steps together with the hero's position and move points. Rescan is called after the
 * map has changed under an existing route. The fixture's hero belongs to the global world, and
 * TileMap edits the tiles of that same world, so changes made through one are seen by the other.
 */
#include <gtest/gtest.h>

#include "actors/heroes.h"
#include "config/settings.h"
#include "rules/color.h"
#include "rules/heading.h"
#include "rules/players.h"
#include "support/world_tiles_map.h"
#include "world/hero_path.h"
#include "world/maps.h"
#include "world/world.h"

namespace {
// A blue hero at (5, 5) on an open 36 by 36 grass map.
class HeroRoute : public testing::Test {
 protected:
  // The player is set up before the hero is recruited for that colour. The hero is fetched after
  // the map is built and is not owned by the fixture. Skills are cleared so that none can alter
  // the costs the tests count on. If recruiting fails, the ASSERT keeps the test body from
  // running.
  void SetUp() override {
    Settings::Get().GetPlayers().Init(Color::BLUE);
    Players::SetPlayerControl(Color::BLUE, Game::CONTROL_HUMAN);
    Settings::Get().SetTurnColor(Color::BLUE);
    map_ = std::make_unique<TileMap>(36);
    hero_ = world.GetHeroesByID(Heroes::LORDKILBURN);
    hero_->GetSecondarySkills().clear();
    ASSERT_TRUE(hero_->Recruit(Color::BLUE, Point(5, 5)));
  }
  void TearDown() override { map_.reset(); }

  HeroPath& Path() { return hero_->GetPath(); }

  std::unique_ptr<TileMap> map_;
  Heroes* hero_ = nullptr;
};

TEST_F(HeroRoute, ToItsOwnTileThereIsNoRoute) {
  EXPECT_FALSE(Path().Compute(TileMap::Index({5, 5}), 0xFFFF));
  // The destination is remembered even though no route was found.
  EXPECT_EQ(Path().GetDestinationIndex(), TileMap::Index({5, 5}));
  EXPECT_FALSE(Path().isValid());
  EXPECT_EQ(Path().GetFrontDirection(), Heading::CENTER);
  EXPECT_EQ(Path().GetLastIndex(), -1);
}

TEST_F(HeroRoute, AnEmptiedRouteFacesItsAdjacentDestination) {
  ASSERT_TRUE(Path().Compute(TileMap::Index({6, 5}), 0xFFFF));
  EXPECT_TRUE(Path().isValid());
  EXPECT_EQ(Path().GetFrontDirection(), Heading::RIGHT);
  EXPECT_EQ(Path().GetFrontPenalty(), 100);
  // Takes away the single step. From here on, validity and direction come from where the
  // destination lies relative to the hero, not from stored steps.
  Path().PopFront();
  Path().SetDestination(TileMap::Index({6, 5}));
  EXPECT_TRUE(Path().isValid()) << "the destination is still next to the hero";
  EXPECT_EQ(Path().GetFrontDirection(), Heading::RIGHT) << "towards the destination, not away from it";
  Path().SetDestination(TileMap::Index({4, 6}));
  EXPECT_EQ(Path().GetFrontDirection(), Heading::BOTTOM_LEFT);
  // Three tiles away is not adjacent, so without steps there is nothing to face.
  Path().SetDestination(TileMap::Index({8, 5}));
  EXPECT_FALSE(Path().isValid());
  EXPECT_EQ(Path().GetFrontDirection(), 0);
}

TEST_F(HeroRoute, AllowedStepsArePaidInOrder) {
  ASSERT_TRUE(Path().Compute(TileMap::Index({9, 5}), 0xFFFF));
  EXPECT_EQ(Path().size(), 4u);
  EXPECT_EQ(Path().GetTotalPenalty(), 400u);
  hero_->SetMovePoints(100);
  EXPECT_EQ(Path().GetAllowedSteps(), 1);
  // Steps are paid whole: 399 covers three at 100, and the remaining 99 do not buy the fourth.
  hero_->SetMovePoints(399);
  EXPECT_EQ(Path().GetAllowedSteps(), 3);
  hero_->SetMovePoints(0);
  EXPECT_EQ(Path().GetAllowedSteps(), 0);
  // Indexes count along the rows: 5 * 36 + 5 = 185, and four tiles to the right is 189.
  EXPECT_EQ(Path().String(),
            "from: 185, to: 189, obj: OBJ_ZERO, dump: right(100), right(100), right(100), right(100), end");
  Path().Reset();
  EXPECT_TRUE(Path().empty());
  EXPECT_TRUE(Path().isHide());
}

TEST_F(HeroRoute, RescanGoesRoundANewMonsterOrStopsBeforeIt) {
  ASSERT_TRUE(Path().Compute(TileMap::Index({15, 5}), 0xFFFF));
  ASSERT_EQ(Path().size(), 10u);
  map_->Monster({9, 5}, 10, 5);
  EXPECT_TRUE(Path().isBlocked());
  // On open ground the detour is short, so the destination is kept and just the steps change.
  Path().Rescan();
  EXPECT_EQ(Path().GetDestinationIndex(), TileMap::Index({15, 5}));
  for (const PathStep& step : Path()) EXPECT_NE(step.GetIndex(), TileMap::Index({9, 5}));

  // Walls along the row leave only a long way round: the hero is routed to the tile before the guards.
  map_->At({9, 5}).SetObject(MP2::OBJ_ZERO);
  // The monster's sprites go as well as its object; the route of ten steps below confirms that the
  // tile is open again.
  map_->At({9, 5}).GetLevel1Addons().clear();
  for (std::int16_t x = 6; x <= 30; ++x)
    map_->Sprite({x, 4}, SpriteSet::kFirTrees, 4).Sprite({x, 6}, SpriteSet::kFirTrees, 4);
  ASSERT_TRUE(Path().Compute(TileMap::Index({15, 5}), 0xFFFF));
  ASSERT_EQ(Path().size(), 10u);
  map_->Monster({9, 5}, 10, 5);
  Path().Rescan();
  EXPECT_EQ(Path().GetDestinationIndex(), TileMap::Index({8, 5}));
  std::int32_t guarded = -1;
  // Tile (8, 5) is next to the monster at (9, 5), so the shortened route ends on the first step
  // within its reach.
  EXPECT_TRUE(Path().FindGuardedStep(guarded));
  EXPECT_EQ(guarded, TileMap::Index({8, 5}));
}

TEST_F(HeroRoute, HeroesOnFootStayOnLandAndSailorsOnWater) {
  map_->Ground({6, 5}, TileMap::kWater).Ground({7, 5}, TileMap::kWater).Object({7, 5}, MP2::OBJ_BOAT);
  map_->Object({4, 5}, MP2::OBJ_HEROES);
  const Maps::Tiles& water = TileMap::At({6, 5});
  EXPECT_FALSE(water.isPassable(hero_, Heading::LEFT, false));
  // Without a hero the question is about the tile alone, and whether someone walks or sails does
  // not matter.
  EXPECT_TRUE(water.isPassable(nullptr, Heading::LEFT, false));
  EXPECT_FALSE(TileMap::At({4, 5}).isPassable(hero_, Heading::RIGHT, false)) << "another hero stands there";
  EXPECT_TRUE(TileMap::At({5, 5}).isPassable(hero_, Heading::TOP, false)) << "its own tile";
  // Aboard a ship the rule turns round: water opens and land closes.
  hero_->SetShipMaster(true);
  EXPECT_TRUE(water.isPassable(hero_, Heading::LEFT, false));
  EXPECT_FALSE(TileMap::At({7, 5}).isPassable(hero_, Heading::LEFT, false)) << "a boat is in the way";
  EXPECT_FALSE(TileMap::At({5, 6}).isPassable(hero_, Heading::TOP, false));
  hero_->SetShipMaster(false);
}

TEST_F(HeroRoute, TheObjectUnderTheHeroChoosesTheWayOut) {
  // The target lies straight above, so the shortest way starts upwards. Standing on a castle, the
  // hero must still step down first.
  hero_->SetSaveObject(MP2::OBJ_CASTLE);
  ASSERT_TRUE(Path().Compute(TileMap::Index({5, 2}), 0xFFFF));
  EXPECT_EQ(Path().front().direction, Heading::BOTTOM) << "a town is left through its gate";
  hero_->SetSaveObject(MP2::OBJ_ZERO);
  ASSERT_TRUE(Path().Compute(TileMap::Index({5, 2}), 0xFFFF));
  EXPECT_EQ(Path().front().direction, Heading::TOP);
}

TEST(HeroRouteArrows, SpriteByTurnAndGround) {
  struct Case {
    std::uint16_t direction, next, penalty, sprite;
  };
  // The function is static and needs neither hero nor map. A turn straight back and a step without
  // direction give 0. For the rest the penalty matters too, so changing the costs of terrain can
  // change which arrow is drawn.
  const Case cases[] = {
      {Heading::TOP, Heading::BOTTOM, 100, 0},        {Heading::TOP, Heading::TOP, 100, 33},
      {Heading::RIGHT, Heading::RIGHT, 75, 11},       {Heading::TOP_LEFT, Heading::BOTTOM_RIGHT, 125, 0},
      {Heading::BOTTOM_RIGHT, Heading::LEFT, 157, 7}, {Heading::LEFT, Heading::TOP_LEFT, 200, 144},
      {Heading::CENTER, Heading::TOP, 100, 0},        {Heading::BOTTOM, Heading::RIGHT, 175, 99},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HeroPath::GetArrowSprite(c.direction, c.next, c.penalty), c.sprite)
        << c.direction << " then " << c.next << " at " << c.penalty;
}

TEST(HeroRouteSteps, BrokenStepsAndTheirTiles) {
  // Not used by name, but its width of 8 decides the results: one row down from tile 9 is 9 + 8 =
  // 17.
  const TileMap map(8);
  EXPECT_EQ(PathStep(9, Heading::BOTTOM, 100).GetIndex(), 17);
  // A step from no tile leads to no tile; -1 must not be moved by a row like a real index.
  EXPECT_EQ(PathStep(-1, Heading::BOTTOM, 100).GetIndex(), -1);
  EXPECT_TRUE(PathStep(-1, Heading::BOTTOM, 100).isBroken());
  EXPECT_TRUE(PathStep(9, Heading::CENTER, 100).isBroken());
  EXPECT_TRUE(PathStep(9, 0, 100).isBroken());
  EXPECT_FALSE(PathStep(9, Heading::LEFT, 100).isBroken());
}
}  // namespace
