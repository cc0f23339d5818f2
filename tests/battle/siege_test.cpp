/*
 * Builds sieges from a castle on the global world, or an open field from a bare map tile, and
 * reads the resulting Battlefield cell by cell. The castle has to stand on the map before
 * Field::Build runs, because walls, towers, bridge and turrets follow from its race and buildings.
 * Damage then comes in through target values, shots or a command packet, and is read back as
 * target values and cell objects. Random results are checked as sets or ranges over many draws, so
 * no test hangs on one roll.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "actors/castle.h"
#include "battle/battlefield.h"
#include "battle/bridge.h"
#include "battle/catapult.h"
#include "battle/commands.h"
#include "battle/field_fixture.h"
#include "battle/stats.h"
#include "battle/tower.h"
#include "engine/network_packet.h"
#include "rules/building.h"
#include "rules/monster.h"
#include "rules/skill.h"
#include "support/scenario_builder.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

using namespace Battle2;

namespace {
constexpr Point kCastleAt{5, 5};
// Map tiles are numbered row by row, x + y * width, so this is 5 + 5 * 36 = 185. The 36 must match
// the width given to CreateBlank, or the field would be built on a tile without the castle.
constexpr std::int32_t kCastleIndex = 5 + 5 * 36;

Army::Troop Troops(std::uint32_t monster, std::uint32_t count) { return Army::Troop(Monster(monster), count); }

// A blank map with one red castle of the race and buildings at kCastleAt.
class SiegeTest : public ::testing::Test {
 protected:
  void SetUp() override { world.CreateBlank(36, 36); }
  // The world is global and outlives a test, so its castle must go before the next one starts.
  // GoogleTest calls this after the test body has returned, when the Field locals in it are
  // already destroyed.
  void TearDown() override { world.Clear(); }

  // The unique_ptr hands the castle over to the world, and the reference is good only until
  // TearDown. The colour 0x04 is the castle's side in the bridge checks below, where 0x01 is
  // refused.
  Castle& MakeCastle(std::uint8_t race, std::uint32_t buildings) {
    Castle& castle = world.GetCastles().Add(std::make_unique<Castle>(kCastleAt.x, kCastleAt.y, race));
    castle.ChangeColor(0x04);
    castle.SetBuildings(buildings);
    return castle;
  }
};
}  // namespace

// Without fortification each wall cell has the value 2. All four tower cells are laid out although
// only the left side turret is built; the absent right one shows as a null turret and a target
// value of 0, against 1 for the left.
TEST_F(SiegeTest, WallsTowersGateAndMachines) {
  MakeCastle(Race::SORCERESS, BUILD_CASTLE | BUILD_MOAT | BUILD_LEFTTURRET);
  Field field({Troops(Monster::PEASANT, 10)}, {Troops(Monster::PEASANT, 10)}, kCastleIndex);
  field.WithAttackerHero();
  Battlefield& arena = field.Build();
  ASSERT_NE(arena.GetCastle(), nullptr);
  const Board& board = arena.GetBoard();
  for (const std::uint16_t wall : SiegeCell::kWalls) EXPECT_EQ(board[wall].GetObject(), 2) << wall;
  for (const std::uint16_t tower : {19, 40, 62, 85}) EXPECT_EQ(board[tower].GetObject(), CELL_TOWER) << tower;
  EXPECT_EQ(board[49].GetObject(), CELL_BLOCKED);
  EXPECT_EQ(board[50].GetObject(), CELL_BLOCKED);
  EXPECT_EQ(board[77].GetObject(), CELL_BLOCKED);
  ASSERT_NE(arena.GetCatapult(), nullptr);
  ASSERT_NE(arena.GetBridge(), nullptr);
  EXPECT_NE(arena.GetTurret(Turret::LEFT_TOWER), nullptr);
  EXPECT_NE(arena.GetTurret(Turret::KEEP), nullptr);
  EXPECT_EQ(arena.GetTurret(Turret::RIGHT_TOWER), nullptr);
  EXPECT_EQ(arena.GetCastleTargetValue(TARGET_RIGHT_TOWER), 0);
  EXPECT_EQ(arena.GetCastleTargetValue(TARGET_LEFT_TOWER), 1);
  EXPECT_EQ(arena.GetCastleTargetValue(TARGET_BRIDGE), 1);
  EXPECT_EQ(arena.GetCover(), ICN::UNKNOWN);
}

// BUILD_SPEC turns the Knight's walls into fortified ones. WithAttackerHero is not called, so
// GetCatapult returns null and must be checked before use.
TEST_F(SiegeTest, FortifiedKnightWallsAndNoCatapultWithoutCommander) {
  MakeCastle(Race::KNIGHT, BUILD_CASTLE | BUILD_SPEC);
  Field field({Troops(Monster::PEASANT, 10)}, {Troops(Monster::PEASANT, 10)}, kCastleIndex);
  Battlefield& arena = field.Build();
  EXPECT_EQ(arena.GetBoard()[29].GetObject(), CELL_FORTIFIED_WALL);
  EXPECT_EQ(arena.GetCatapult(), nullptr);
}

// BUILD_CASTLE decides whether there is a siege at all: a tent with a moat still gives a null
// castle and bridge, and wall cell 8 stays free.
TEST_F(SiegeTest, ATownWithoutCastleIsAnOpenField) {
  MakeCastle(Race::KNIGHT, BUILD_TENT | BUILD_MOAT);
  Field field({Troops(Monster::PEASANT, 10)}, {Troops(Monster::PEASANT, 10)}, kCastleIndex);
  Battlefield& arena = field.Build();
  EXPECT_EQ(arena.GetCastle(), nullptr);
  EXPECT_EQ(arena.GetBridge(), nullptr);
  EXPECT_EQ(arena.GetBoard()[77].GetObject(), CELL_FREE);
  EXPECT_EQ(arena.GetBoard()[8].GetObject(), CELL_FREE);
}

TEST_F(SiegeTest, MoatAndBridgeStopTheAttackers) {
  MakeCastle(Race::KNIGHT, BUILD_CASTLE | BUILD_MOAT);
  Field field({Troops(Monster::WOLF, 10)}, {Troops(Monster::WOLF, 10)}, kCastleIndex);
  Battlefield& arena = field.Build();
  Stats& attacker = field.A(0);
  Stats& defender = field.D(0);
  // The attacker needs at least four steps, as 70 to 74 is four cells. With fewer, a short move
  // and not the bridge or the moat could be what stops it.
  ASSERT_GE(attacker.GetSpeed(), 4);
  Field::Place(attacker, 47, false);
  Field::Place(defender, 52, true);
  Drawbridge& bridge = *arena.GetBridge();

  // SetPassableFor prepares the bridge cells for one troop, so it runs again before another troop
  // is searched for. The raised bridge keeps the attacker off 49 but lets the defender through.
  bridge.SetPassableFor(attacker);
  arena.SearchPaths(attacker, false);
  EXPECT_EQ(arena.GetBoard()[49].GetDirection(), kNotReached) << "the bridge is up";
  std::vector<std::uint16_t> path;
  // A search leaves its directions in the cells. Reset wipes them, so a later check on kNotReached
  // does not read the search before.
  arena.GetBoard().Reset();

  bridge.SetPassableFor(defender);
  EXPECT_TRUE(arena.GetBoard()[50].isPassable(true));
  arena.GetPath(defender, 47, path);
  EXPECT_FALSE(path.empty());
  EXPECT_EQ(path.front(), 51) << "out through the gate";

  // Beside the moat a walker stops in it, even through a breach.
  arena.SetCastleTargetValue(TARGET_WALL3, 0);
  arena.GetBoard().Reset();
  Field::Place(attacker, 70, false);
  arena.SearchPaths(attacker, false);
  EXPECT_NE(arena.GetBoard()[72].GetDirection(), kNotReached);
  EXPECT_EQ(arena.GetBoard()[74].GetDirection(), kNotReached) << "no step beyond the moat";
  arena.GetBoard().Reset();
  // Asked for 74, which is out of reach this turn, GetPath still gives the part that can be
  // walked: 71, then 72, where the moat ends the move.
  arena.GetPath(attacker, 74, path);
  EXPECT_EQ(path, (std::vector<std::uint16_t>{71, 72}));
}

// Moves one defender through the gate by hand. Place does not work the bridge, so each question to
// it concerns the step from the cell where the troop now stands to the cell given.
TEST_F(SiegeTest, TheBridgeFollowsTheCastlesTroops) {
  MakeCastle(Race::KNIGHT, BUILD_CASTLE);
  Field field({Troops(Monster::PEASANT, 10)}, {Troops(Monster::PEASANT, 10)}, kCastleIndex);
  Battlefield& arena = field.Build();
  Drawbridge& bridge = *arena.GetBridge();
  Stats& defender = field.D(0);
  Stats& attacker = field.A(0);

  // Going out, the step from 51 to 50 needs the bridge lowered; once past it, the step from 48 to
  // 47 needs it raised. The same Operate call does both, depending on the state it finds.
  Field::Place(defender, 51, true);
  EXPECT_TRUE(bridge.NeedsOperating(defender, 50));
  bridge.Operate(defender, 50);
  EXPECT_TRUE(bridge.isOpen());
  Field::Place(defender, 50, true);
  EXPECT_FALSE(bridge.NeedsOperating(defender, 49)) << "somebody stands on it";
  Field::Place(defender, 48, true);
  EXPECT_TRUE(bridge.NeedsOperating(defender, 47));
  bridge.Operate(defender, 47);
  EXPECT_FALSE(bridge.isOpen());

  // The direction of the step counts as well as the colour: an enemy going from 48 to 49 does not
  // lower the bridge, one going from 51 to 50 does.
  Field::Place(attacker, 48, false);
  EXPECT_FALSE(bridge.MustOpenFor(attacker, 49));
  Field::Place(attacker, 51, false);
  EXPECT_TRUE(bridge.MustOpenFor(attacker, 50)) << "stepping out of the castle lowers it for anybody";
  EXPECT_FALSE(bridge.isPassableFor(0x01));
  EXPECT_TRUE(bridge.isPassableFor(0x04));
  // An attacker inside the walls, or one hypnotized to the castle's side, finds the two cells open.
  Field::Place(attacker, 47, false);
  bridge.SetPassableFor(attacker);
  EXPECT_FALSE(arena.GetBoard()[49].isPassable(false));
  // The answer depends on where the troop stands, 47 being outside and 53 inside, so
  // SetPassableFor has to be repeated after the move.
  Field::Place(attacker, 53, false);
  bridge.SetPassableFor(attacker);
  EXPECT_TRUE(arena.GetBoard()[49].isPassable(false)) << "from inside the walls";
  Field::Place(attacker, 39, false);
  attacker.SetModes(SPELL_HYPNOTIZE);
  bridge.SetPassableFor(attacker);
  EXPECT_TRUE(arena.GetBoard()[50].isPassable(false));
  EXPECT_TRUE(bridge.MustOpenFor(attacker, 50)) << "a hypnotized enemy lowers it as the castle's own";
  attacker.ResetModes(SPELL_HYPNOTIZE);

  // A target value of 0 destroys the bridge itself. Its cells then open for both sides, and colour
  // 0x01, refused above, passes.
  arena.SetCastleTargetValue(TARGET_BRIDGE, 0);
  EXPECT_TRUE(bridge.isDestroyed());
  EXPECT_EQ(arena.GetCastleTargetValue(TARGET_BRIDGE), 0);
  EXPECT_TRUE(arena.GetBoard()[49].isPassable(false));
  EXPECT_FALSE(bridge.NeedsOperating(defender, 49)) << "a destroyed bridge never moves";
  EXPECT_TRUE(bridge.isPassableFor(0x01));
}

TEST_F(SiegeTest, CatapultPowerFromBallistics) {
  MakeCastle(Race::KNIGHT, BUILD_CASTLE);
  Field field({Troops(Monster::PEASANT, 10)}, {Troops(Monster::PEASANT, 10)}, kCastleIndex);
  FieldCommander& hero = field.attacker_hero;
  hero.ballistics_skill = Skill::Secondary::BALLISTICS;
  struct Row {
    std::uint8_t level;
    bool ballista;
    std::uint8_t shots, chance;
    bool miss;
  };
  // clang-format off
  const Row rows[] = {
      {Skill::Level::NONE,     false, 1, 20,  true},
      {Skill::Level::BASIC,    false, 1, 40,  false},
      {Skill::Level::ADVANCED, false, 2, 80,  false},
      {Skill::Level::EXPERT,   false, 2, 100, false},
      {Skill::Level::NONE,     true,  3, 20,  true},
      {Skill::Level::EXPERT,   true,  4, 100, false},
  };
  // clang-format on
  Battlefield& arena = field.Build();
  // The ballista adds two shots to those of the skill: 1 + 2 = 3 without it and 2 + 2 = 4 for an
  // expert. The artifact is not taken out of the bag again, so rows that carry it must stay last
  // in the table. Each catapult is built after the hero is changed, so its figures belong to the
  // row.
  for (const Row& row : rows) {
    hero.ballistics = row.level;
    if (row.ballista) hero.GetArtifactBag().PushArtifact(Artifact(Artifact::BALLISTA_OF_QUICKNESS));
    const Catapult catapult(hero, arena);
    EXPECT_EQ(catapult.GetShots(), row.shots) << int(row.level);
    EXPECT_EQ(catapult.GetHitChance(), row.chance);
    EXPECT_EQ(catapult.MayMiss(), row.miss);
  }
}

TEST_F(SiegeTest, CatapultAimsAtWallsFirstAndNeverBelowZero) {
  MakeCastle(Race::KNIGHT, BUILD_CASTLE | BUILD_LEFTTURRET | BUILD_RIGHTTURRET);
  Field field({Troops(Monster::PEASANT, 10)}, {Troops(Monster::PEASANT, 10)}, kCastleIndex);
  field.WithAttackerHero();
  field.attacker_hero.ballistics_skill = Skill::Secondary::BALLISTICS;
  // With Basic skill the catapult does not miss, so ChooseTarget cannot answer TARGET_MISS and
  // upset the targets expected below.
  field.attacker_hero.ballistics = Skill::Level::BASIC;
  Battlefield& arena = field.Build();
  const Catapult catapult(field.attacker_hero, arena);

  // Slots one to four are the walls, five and six the side towers, then the bridge and the keep.
  // Walls one and three stand here, so one of them is picked although towers, bridge and keep
  // stand too.
  CastleTargetValues values{0, 2, 0, 1, 0, 1, 1, 1, 1};
  for (int i = 0; i < 50; ++i) {
    const std::uint8_t target = catapult.ChooseTarget(values);
    EXPECT_TRUE(target == TARGET_WALL1 || target == TARGET_WALL3) << int(target);
  }
  values = {0, 0, 0, 0, 0, 0, 0, 1, 1};
  EXPECT_EQ(catapult.ChooseTarget(values), TARGET_BRIDGE) << "the keep only after the bridge";
  values = {};
  EXPECT_EQ(catapult.ChooseTarget(values), TARGET_NONE);
  // A failed hit takes one point, a good one the rest; a turret falls at once.
  std::srand(7);
  // Damage never exceeds what is left: 1 or 2 against a wall worth 2, and 0 against one already
  // down. Subtracting it therefore cannot go below zero.
  for (int i = 0; i < 50; ++i) {
    const std::uint8_t damage = catapult.GetDamage(TARGET_WALL2, 2);
    EXPECT_TRUE(damage == 1 || damage == 2);
    EXPECT_EQ(catapult.GetDamage(TARGET_WALL2, 0), 0);
  }
  EXPECT_EQ(catapult.GetDamage(TARGET_LEFT_TOWER, 1), 1);

  // An expert's round breaks two walls.
  field.attacker_hero.ballistics = Skill::Level::EXPERT;
  // An expert fires two shots a round with a hit chance of 100, so each shot takes the full 2
  // points of a wall. Round one leaves two walls of four, round two breaks those, and round three
  // fells the two side towers, so the tower check has to wait for all three.
  Catapult expert(field.attacker_hero, arena);
  expert.Shoot();
  int standing = 0;
  for (std::uint8_t wall = TARGET_WALL1; wall <= TARGET_WALL4; ++wall) standing += arena.GetCastleTargetValue(wall) > 0;
  EXPECT_EQ(standing, 2);
  expert.Shoot();
  expert.Shoot();
  EXPECT_EQ(arena.GetCastleTargetValue(TARGET_LEFT_TOWER) + arena.GetCastleTargetValue(TARGET_RIGHT_TOWER), 0);
  EXPECT_EQ(arena.GetBoard()[19].GetObject(), CELL_BLOCKED) << "rubble still blocks";
  EXPECT_TRUE(arena.GetBoard()[8].isPassable(false)) << "a breached wall is open ground";
}

TEST_F(SiegeTest, ACatapultMissTouchesNothing) {
  MakeCastle(Race::KNIGHT, BUILD_CASTLE);
  Field field({Troops(Monster::PEASANT, 10)}, {Troops(Monster::PEASANT, 10)}, kCastleIndex);
  field.WithAttackerHero();
  Battlefield& arena = field.Build();
  const Catapult& catapult = *arena.GetCatapult();
  ASSERT_TRUE(catapult.MayMiss());
  EXPECT_EQ(catapult.GetDamage(TARGET_MISS, 2), 0);

  int misses = 0;
  const CastleTargetValues values{0, 2, 2, 2, 2, 0, 0, 1, 1};
  // Seeding before each draw makes the 200 results repeatable with the same C library. The
  // accepted band, 21 to 109 misses, shows that misses happen without fixing their exact odds.
  for (unsigned seed = 1; seed <= 200; ++seed) {
    std::srand(seed);
    misses += catapult.ChooseTarget(values) == TARGET_MISS;
  }
  EXPECT_GT(misses, 20);
  EXPECT_LT(misses, 110);

  NetworkPacket shot(CMD_CATAPULT);
  // A 5 follows TARGET_MISS in the packet. If the command applied it as damage, one of the values
  // checked next would have dropped.
  shot.PutU8(1).PutU8(TARGET_MISS).PutU8(5);
  arena.ExecuteCommand(shot);
  // Untouched values are 2 for each wall, 1 for the bridge and the keep, and 0 for the side
  // towers, which this castle does not have.
  for (std::uint8_t target = TARGET_WALL1; target <= TARGET_KEEP; ++target)
    EXPECT_EQ(arena.GetCastleTargetValue(target),
              target <= TARGET_WALL4 ? 2 : (target == TARGET_BRIDGE || target == TARGET_KEEP ? 1 : 0));

  // Many rounds of planned shots, misses among them, keep every value in range.
  for (unsigned seed = 1; seed <= 30; ++seed) {
    std::srand(seed);
    arena.GetCatapult()->Shoot();
  }
  // Walls start at 2 and shots only take points away, so a larger value would point to a
  // subtraction that wrapped round.
  for (std::uint8_t wall = TARGET_WALL1; wall <= TARGET_WALL4; ++wall) EXPECT_LE(arena.GetCastleTargetValue(wall), 2);
}

TEST(Turret, ArchersFromBuildingsAndGuild) {
  struct Row {
    std::uint32_t buildings, guild, keep, side;
  };
  // The keep has buildings + guild - 1 archers, held between 1 and 20, and a side tower half of
  // that, rounded down but at least 1. So 6 + 2 - 1 = 7 gives 7 and 3, while 21 + 5 - 1 = 25 is
  // cut to 20 and 10. For 0 and 0 the unsigned sum must not wrap below zero; the answer is 1.
  const Row rows[] = {{6, 2, 7, 3}, {21, 5, 20, 10}, {2, 0, 1, 1}, {1, 0, 1, 1}, {0, 0, 1, 1}};
  for (const Row& row : rows) {
    EXPECT_EQ(Turret::GetArchersCount(row.buildings, row.guild, Turret::KEEP), row.keep) << row.buildings;
    EXPECT_EQ(Turret::GetArchersCount(row.buildings, row.guild, Turret::LEFT_TOWER), row.side) << row.buildings;
  }
}

TEST_F(SiegeTest, TurretsShootTheMostValuableAttacker) {
  MakeCastle(Race::KNIGHT, BUILD_CASTLE | BUILD_RIGHTTURRET | BUILD_MAGEGUILD1 | BUILD_WELL | BUILD_TAVERN);
  // The Peasants come first in the army, so a turret that simply took the first troop would fail
  // the checks below.
  Field field({Troops(Monster::PEASANT, 5), Troops(Monster::ARCHER, 20)}, {Troops(Monster::PEASANT, 10)}, kCastleIndex);
  Battlefield& arena = field.Build();
  Turret& keep = *arena.GetTurret(Turret::KEEP);
  EXPECT_TRUE(keep.GetBattleStats()->Modes(MODE_TOWER));
  EXPECT_EQ(keep.GetCount(), 5u) << "castle, turret, guild, well, tavern and the guild's level, less one";
  EXPECT_EQ(keep.GetCastleColor(), 0x04u);

  const std::uint32_t peasants = field.A(0).GetHitPoints();
  const std::uint32_t archers = field.A(1).GetHitPoints();
  keep.Shoot();
  EXPECT_EQ(field.A(0).GetHitPoints(), peasants);
  EXPECT_LT(field.A(1).GetHitPoints(), archers) << "shooters are worth more";
  EXPECT_EQ(field.D(0).GetHitPoints(), 10u * Monster(Monster::PEASANT).GetHitPoints());

  Turret& right = *arena.GetTurret(Turret::RIGHT_TOWER);
  // Destroy leaves the Turret object in place, so the reference can still be used, but Shoot on it
  // has no effect. Its cell turns blocked, not free.
  right.Destroy();
  EXPECT_FALSE(right.isStanding());
  EXPECT_EQ(arena.GetBoard()[85].GetObject(), CELL_BLOCKED);
  const std::uint32_t before = field.A(1).GetHitPoints();
  right.Shoot();
  EXPECT_EQ(field.A(1).GetHitPoints(), before) << "a fallen turret shoots no more";
  keep.Destroy();
  EXPECT_EQ(arena.GetCastleTargetValue(TARGET_KEEP), 0);
}

TEST_F(SiegeTest, ACraterBesideTheFieldBringsItsGroundsCover) {
  const std::int32_t index = 20 + 20 * 36;
  // Puts new ground under the same tile by initialising it again. The crater is on the
  // neighbouring tile, so it survives the change.
  const auto ground = [&](std::uint16_t sprite) {
    MP2::TileRecord record;
    record.tile_index = sprite;
    world.GetTiles(index).Init(index, record);
  };
  world.GetTiles(index + 1).SetObject(MP2::OBJ_CRATER);

  ground(Scenario::kGrass);
  {
    // The inner block ends this first Field before the ground changes, so the second one is built
    // from the new tile.
    Field field({Troops(Monster::PEASANT, 10)}, {Troops(Monster::PEASANT, 10)}, index);
    Battlefield& arena = field.Build();
    EXPECT_GE(arena.GetCover(), ICN::COVR0001);
    EXPECT_LE(arena.GetCover(), ICN::COVR0006);
    int covered = 0;
    for (const Cell& cell : arena.GetBoard()) {
      // Covered cells compare below CELL_OBSTACLE, so this bound lets them pass and still catches
      // a real obstacle.
      EXPECT_LT(cell.GetObject(), CELL_OBSTACLE) << "a cover and no obstacles";
      covered += cell.GetObject() == CELL_COVERED;
    }
    EXPECT_GT(covered, 0);
  }
  ground(220);  // lava has no covers: obstacles instead
  Field field({Troops(Monster::PEASANT, 10)}, {Troops(Monster::PEASANT, 10)}, index);
  EXPECT_EQ(field.Build().GetCover(), ICN::UNKNOWN);
}
