/*
 * Drives a Battlefield by single troop turns and by whole rounds, and reads the effect from hit
 * points, mode bits, positions and castle targets. Each test describes its armies to a Field,
 * calls Build, and then puts troops on chosen cells or runs the rounds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "actors/castle.h"
#include "battle/battlefield.h"
#include "battle/field_fixture.h"
#include "battle/outcome.h"
#include "battle/stats.h"
#include "rules/building.h"
#include "rules/monster.h"
#include "rules/skill.h"
#include "world/world.h"

using namespace Battle2;

namespace {
Army::Troop Troops(std::uint32_t monster, std::uint32_t count) { return Army::Troop(Monster(monster), count); }
}  // namespace

TEST(BattleRounds, BadMoraleLosesTheTurnUnasked) {
  Field field({Troops(Monster::SWORDSMAN, 10)}, {Troops(Monster::PEASANT, 50)});
  Battlefield& arena = field.Build();
  // Neighbouring cells keep the enemy within reach, so unchanged hit points mean a lost turn and
  // not a target too far away.
  Field::Place(field.D(0), 45, true);
  Field::Place(field.A(0), 44, false);
  const std::uint32_t before = field.D(0).GetHitPoints();
  field.A(0).SetModes(MODE_BAD_MORALE);
  arena.TroopTurn(field.A(0));
  EXPECT_EQ(field.D(0).GetHitPoints(), before);
  EXPECT_TRUE(field.A(0).Modes(MODE_MOVED));
  EXPECT_EQ(field.A(0).GetPosition(), 44);

  // The first turn left MODE_MOVED set, so it is cleared along with the bad morale before the
  // second turn.
  field.A(0).ResetModes(MODE_MOVED | MODE_BAD_MORALE);
  arena.TroopTurn(field.A(0));
  EXPECT_LT(field.D(0).GetHitPoints(), before) << "the computer plays a troop with no controller";
}

TEST(BattleRounds, AHumanSideWithoutAScreenIsPlayedForIt) {
  Field field({Troops(Monster::SWORDSMAN, 10)}, {Troops(Monster::PEASANT, 50)});
  field.WithAttackerHero();
  field.attacker_hero.control = Game::CONTROL_HUMAN;
  Battlefield& arena = field.Build();
  Field::Place(field.D(0), 45, true);
  Field::Place(field.A(0), 44, false);
  const std::uint32_t before = field.D(0).GetHitPoints();
  arena.TroopTurn(field.A(0));
  EXPECT_LT(field.D(0).GetHitPoints(), before);
}

TEST(BattleRounds, TheCatapultShootsOnceARound) {
  world.CreateBlank(36, 36);
  Castle& castle = world.GetCastles().Add(std::make_unique<Castle>(5, 5, Race::BARBARIAN));
  castle.ChangeColor(0x04);
  castle.SetBuildings(BUILD_CASTLE);
  {
    // The last argument is a map index, x + y * width: 5 + 5 * 36 = 185, the castle's cell.
    Field field({Troops(Monster::PEASANT, 20)}, {Troops(Monster::PEASANT, 20)}, 5 + 5 * 36);
    field.WithAttackerHero();
    field.attacker_hero.ballistics_skill = Skill::Secondary::BALLISTICS;
    field.attacker_hero.ballistics = Skill::Level::EXPERT;
    Battlefield& arena = field.Build();
    const auto standing = [&] {
      int walls = 0;
      for (std::uint8_t wall = 1; wall <= 4; ++wall) walls += arena.GetCastleTargetValue(wall) > 0;
      return walls;
    };
    Outcome outcome;
    arena.RunRound(1, outcome);
    EXPECT_EQ(standing(), 2);
    arena.RunRound(2, outcome);
    EXPECT_EQ(standing(), 0);
  }
  // The inner block has ended, so the field is gone before the world with its castle is emptied.
  world.Clear();
}
