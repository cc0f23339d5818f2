/*
 * Plays single attacks on a real board and checks who is hurt, who strikes back and which spells
 * end. Each test fills two armies, wraps them in a TroopField, and places the troops by cell
 * number; A(n) and D(n) are then the troops of the left and right army. Attack resolves the blow
 * with any retaliation, second strike or area effect, and the tests read the result from counts,
 * hit points and modes. The shot-penalty tests mostly ask the target for the penalty directly,
 * without any attack.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "actors/castle.h"
#include "battle/battle_hero.h"
#include "battle/board.h"
#include "battle/option_guard.h"
#include "battle/troop_field.h"
#include "rules/building.h"
#include "rules/color.h"
#include "world/world.h"

using Battle2::Stats;

// Cells used below, row 4 (even) of the board: 49 and 50 are neighbours; around 50 lie 39, 40, 51, 62, 61 and 49.

TEST(Attack, ADefenderKilledByTheFirstBlowStrikesNoMore) {
  BattleHero left(Color::BLUE);
  BattleHero right(Color::RED);
  left.Troops({{Monster::PALADIN, 10}});
  right.Troops({{Monster::PEASANT, 5}});
  TroopField field(left.GetArmy(), right.GetArmy());
  Stats& paladins = field.A(0);
  Stats& peasants = field.D(0);
  paladins.SetPosition(49);
  peasants.SetPosition(50);

  // The direction names the side of the target on which the attacker stands: 49 lies to the left
  // of 50.
  field.Attack(paladins, peasants, Battle2::LEFT);
  EXPECT_FALSE(peasants.isValid());
  // Ten Paladins with 50 hit points each make 500, so full health proves that the dead Peasants
  // did not strike back.
  EXPECT_EQ(paladins.GetHitPoints(), 500u);
  // The Paladins' second blow finds nobody left, and the dead stay at the five there were.
  EXPECT_EQ(peasants.GetDead(), 5u);
}

TEST(Attack, OnlyAGriffinRetaliatesAgainstEveryAttacker) {
  for (const Monster::monster_t defender : {Monster::SWORDSMAN, Monster::GRIFFIN}) {
    BattleHero left(Color::BLUE);
    BattleHero right(Color::RED);
    left.Troops({{Monster::PEASANT, 5}, {Monster::PEASANT, 5}});
    right.Troops({{defender, 20}});
    TroopField field(left.GetArmy(), right.GetArmy());
    Stats& target = field.D(0);
    target.SetPosition(50);  // a Griffin's tail goes on 51
    field.A(0).SetPosition(49);
    field.A(1).SetPosition(39);
    // Makes sure that 39 really touches 50; otherwise an unhurt second attacker would say nothing
    // about retaliation.
    ASSERT_TRUE(field.A(1).HasAdjacentEnemy(target));

    field.Attack(field.A(0), target);
    field.Attack(field.A(1), target);
    EXPECT_LT(field.A(0).GetCount(), 5u) << Monster(defender).GetName();
    // Both defenders answer the first attacker, but only the Griffins still have an answer for the
    // second. Comparing the two truth values covers both cases in one line.
    EXPECT_EQ(field.A(1).GetCount() < 5u, defender == Monster::GRIFFIN) << Monster(defender).GetName();
  }
}

// Counts blows by dividing the damage into equal parts: the blessing fixes each blow at its
// maximum, and the ten dragons are far too many for the damage to be cut short by their death.
TEST(Attack, DoubleStrikersHitTwiceInTheirWay) {
  struct Row {
    Monster::monster_t attacker;
    bool adjacent;
    int blows;
  };
  const Row rows[] = {
      {Monster::PALADIN, true, 2}, {Monster::WOLF, true, 2},    {Monster::RANGER, false, 2},
      {Monster::RANGER, true, 1},  {Monster::ARCHER, false, 1}, {Monster::SWORDSMAN, true, 1},
  };
  for (const Row& row : rows) {
    BattleHero left(Color::BLUE);
    BattleHero right(Color::RED);
    left.Troops({{row.attacker, 2}});
    right.Troops({{Monster::BLACK_DRAGON, 10}});
    TroopField field(left.GetArmy(), right.GetArmy());
    Stats& attacker = field.A(0);
    Stats& dragons = field.D(0);
    // Cell 0 is far from the dragons, so a shooter there shoots, while on 49 it has to fight hand
    // to hand. That is why the Ranger strikes twice in one row and once in the other.
    attacker.SetPosition(row.adjacent ? 49 : 0);
    dragons.SetPosition(50);  // facing left: its tail on 51
    // With the retaliation already spent, the attackers lose nobody between the blows, and the
    // second is as strong as the first.
    dragons.MarkRetaliated();
    attacker.SetModes(Battle2::SPELL_BLESS);
    const std::uint32_t blow = attacker.GetMaxDamage(dragons);

    field.Attack(attacker, dragons);
    // Ten Black Dragons of 300 hit points start at 3000. A Paladin row expects exactly two maximum
    // blows to be missing from that.
    EXPECT_EQ(3000 - dragons.GetHitPoints(), row.blows * blow) << Monster(row.attacker).GetName();
  }
}

TEST(Attack, ADoubleStrikerKilledByTheRetaliationStopsThere) {
  BattleHero left(Color::BLUE);
  BattleHero right(Color::RED);
  left.Troops({{Monster::PALADIN, 1}});
  right.Troops({{Monster::BLACK_DRAGON, 10}});
  TroopField field(left.GetArmy(), right.GetArmy());
  Stats& paladin = field.A(0);
  Stats& dragons = field.D(0);
  paladin.SetPosition(49);
  dragons.SetPosition(50);
  paladin.SetModes(Battle2::SPELL_BLESS);
  const std::uint32_t blow = paladin.GetMaxDamage(dragons);

  // The retaliation falls between the two blows. The lone Paladin dies to it, so the dragons lose
  // one blow and not two.
  field.Attack(paladin, dragons);
  EXPECT_FALSE(paladin.isValid());
  EXPECT_EQ(3000 - dragons.GetHitPoints(), blow);
  EXPECT_TRUE(dragons.Modes(Battle2::MODE_RETALIATED));
}

TEST(Attack, BreathGoesThroughToTheNextCellWhoeverStandsThere) {
  BattleHero left(Color::BLUE);
  BattleHero right(Color::RED);
  left.Troops({{Monster::RED_DRAGON, 1}, {Monster::PEASANT, 10}});
  right.Troops({{Monster::PEASANT, 10}});
  TroopField field(left.GetArmy(), right.GetArmy());
  Stats& dragon = field.A(0);
  Stats& own = field.A(1);
  Stats& enemy = field.D(0);
  dragon.SetPosition(49);  // tail on 48
  enemy.SetPosition(50);
  // The four cells 48 to 51 lie in one line: tail, head, target, and the cell behind the target,
  // where the dragon's own side stands.
  own.SetPosition(51);

  field.Attack(dragon, enemy);
  EXPECT_FALSE(enemy.isValid());
  EXPECT_FALSE(own.isValid());
}

TEST(Attack, AHydraBitesEveryEnemyAroundItAndDrawsNoRetaliation) {
  std::srand(1);  // the damage is drawn: from the generator as a program starts it
  BattleHero left(Color::BLUE);
  BattleHero right(Color::RED);
  left.Troops({{Monster::HYDRA, 1}, {Monster::PEASANT, 10}});
  right.Troops({{Monster::PEASANT, 10}, {Monster::PEASANT, 10}, {Monster::ARCHER, 10}});
  TroopField field(left.GetArmy(), right.GetArmy());
  Stats& hydra = field.A(0);
  hydra.SetPosition(50);  // tail on 49
  field.A(1).SetPosition(61);
  field.D(0).SetPosition(51);
  field.D(1).SetPosition(39);
  field.D(2).SetPosition(60);  // beside the tail

  // Aimed at the Archers beside the tail, yet the Peasants beside the head on 51 and 39 are bitten
  // as well: neighbours of both cells of the wide body count.
  field.Attack(hydra, field.D(2));
  EXPECT_FALSE(field.D(0).isValid());
  EXPECT_FALSE(field.D(1).isValid());
  EXPECT_LT(field.D(2).GetCount(), 10u);
  EXPECT_EQ(field.A(1).GetCount(), 10u);  // its own side is spared
  // The full health of one Hydra, so none of the three enemies struck back, not even the Archers
  // who survived.
  EXPECT_EQ(hydra.GetHitPoints(), 75u);
}

TEST(Attack, AShootingLichClouds) {
  for (const bool adjacent : {false, true}) {
    BattleHero left(Color::BLUE);
    BattleHero right(Color::RED);
    left.Troops({{Monster::POWER_LICH, 5}, {Monster::PEASANT, 10}});
    right.Troops({{Monster::PEASANT, 10}, {Monster::PEASANT, 10}});
    TroopField field(left.GetArmy(), right.GetArmy());
    Stats& lich = field.A(0);
    // From 0 the Lich shoots and its cloud covers the cells around 50, which include 51 and 39.
    // From 49 it fights hand to hand and there is no cloud, so both bystanders live.
    lich.SetPosition(adjacent ? 49 : 0);
    field.A(1).SetPosition(39);
    field.D(0).SetPosition(50);
    field.D(1).SetPosition(51);

    field.Attack(lich, field.D(0));
    EXPECT_FALSE(field.D(0).isValid());
    EXPECT_EQ(field.D(1).isValid(), adjacent);
    EXPECT_EQ(field.A(1).isValid(), adjacent);  // friends are in the cloud too
  }
}

TEST(Attack, AnAttackEndsBlindnessAndTurnsBothBack) {
  const OptionGuard keep_facing(Settings::BATTLE_TROOP_DIRECTION, false);
  BattleHero left(Color::BLUE);
  BattleHero right(Color::RED);
  left.Troops({{Monster::PEASANT, 1}});
  right.Troops({{Monster::ARCHER, 10}});
  TroopField field(left.GetArmy(), right.GetArmy());
  Stats& peasant = field.A(0);
  Stats& archers = field.D(0);
  peasant.SetPosition(51);
  archers.SetPosition(50);
  archers.ApplySpellModes(Spell::BLIND, 3, nullptr);

  // The Peasant stands to the right of its target and has to face left to strike, the opposite of
  // how a troop of the left army stands.
  field.Attack(peasant, archers, Battle2::RIGHT);
  EXPECT_FALSE(archers.Modes(Battle2::SPELL_BLIND));
  // The blindness had three rounds to go; the attack must remove its duration along with the mode,
  // or the two would disagree.
  EXPECT_TRUE(archers.GetDurations().empty());
  EXPECT_FALSE(peasant.isFacingLeft());
  EXPECT_TRUE(archers.isFacingLeft());
}

TEST(Attack, NoTroopAttacksItsOwnSideUnlessHypnotized) {
  BattleHero left(Color::BLUE);
  BattleHero right(Color::RED);
  left.Troops({{Monster::PEASANT, 10}, {Monster::PEASANT, 10}});
  right.Troops({{Monster::PEASANT, 10}});
  TroopField field(left.GetArmy(), right.GetArmy());
  field.A(0).SetPosition(49);
  field.A(1).SetPosition(50);

  // An attack on a troop of the same colour is simply ignored: nobody is hurt.
  field.Attack(field.A(0), field.A(1));
  EXPECT_EQ(field.A(1).GetCount(), 10u);
  field.A(1).SetModes(Battle2::SPELL_HYPNOTIZE);
  // Hypnosis makes GetColor report the other army's colour, and that is what turns a friend into a
  // valid target.
  EXPECT_EQ(field.A(1).GetColor(), Color::RED);
  field.Attack(field.A(0), field.A(1));
  EXPECT_LT(field.A(1).GetCount(), 10u);
  EXPECT_FALSE(field.A(1).Modes(Battle2::SPELL_HYPNOTIZE));  // the blow breaks the spell
}

TEST(Attack, ABerserkTroopAttacksNeutralTroopsToo) {
  BattleHero left(Color::BLUE);
  Army neutral;
  neutral.Import({{Monster::PEASANT, 10}, {Monster::PEASANT, 20}});
  left.Troops({{Monster::PEASANT, 1}});
  TroopField field(left.GetArmy(), neutral);
  Stats& mad = field.D(0);
  Stats& other = field.D(1);
  mad.SetPosition(49);
  other.SetPosition(50);
  ASSERT_FALSE(mad.HasAdjacentEnemy());
  mad.ApplySpellModes(Spell::BERSERKER, 2, nullptr);
  // Berserk and neutral troops both report colour 0, so comparing colours alone would make the
  // neighbour a friend. The berserk state has to count by itself.
  EXPECT_EQ(mad.GetColor(), 0);
  EXPECT_TRUE(mad.HasAdjacentEnemy());
  EXPECT_TRUE(mad.HasAdjacentEnemy(other));

  field.Attack(mad, other);
  // Ten Peasants deal one damage each against one hit point each, so 20 - 10 leaves 10 to strike
  // back.
  EXPECT_EQ(other.GetCount(), 10u);
  EXPECT_LT(mad.GetCount(), 10u);  // and the victim strikes back
  EXPECT_FALSE(mad.Modes(Battle2::SPELL_BERSERKER));
}

TEST(ShotPenalty, HighObjectsHalveShotsUnlessTheShootersOwnCommanderHasTheBow) {
  const OptionGuard obstacles(Settings::BATTLE_OBJECTS_ARCHERS_PENALTY, true);
  struct Row {
    bool bow_with_attacker;
    bool bow_with_defender;
    bool halved;
  };
  // The defender's Archers shoot: only their own commander's bow counts.
  const Row rows[] = {{false, false, true}, {true, false, true}, {false, true, false}};
  for (const Row& row : rows) {
    BattleHero left(Color::BLUE);
    BattleHero right(Color::RED);
    if (row.bow_with_attacker) left.Carry(Artifact::GOLDEN_BOW);
    if (row.bow_with_defender) right.Carry(Artifact::GOLDEN_BOW);
    left.Troops({{Monster::PEASANT, 100}});
    right.Troops({{Monster::ARCHER, 10}});
    TroopField field(left.GetArmy(), right.GetArmy());
    Stats& target = field.A(0);
    Stats& archers = field.D(0);
    target.SetPosition(44);
    archers.SetPosition(54);
    // The shot runs along row 4, from 54 at its right end to 44 at its left, and crosses these
    // five cells.
    for (std::uint16_t cell = 47; cell <= 51; ++cell) field.Arena().GetBoard()[cell].SetObject(0x82);

    // The target is asked and the shooter passed in, while GetMinDamage on the next line is asked
    // of the shooter.
    EXPECT_EQ(target.GetShotPenalty(archers) != 0, row.halved);
    // The halving applies to the damage as a whole: 28 without the penalty, 14 with it.
    EXPECT_EQ(archers.GetMinDamage(target), row.halved ? 14u : 28u);
  }
}

TEST(ShotPenalty, ArcheryLetsShootersSeeOverFewObjects) {
  const OptionGuard obstacles(Settings::BATTLE_OBJECTS_ARCHERS_PENALTY, true);
  for (const std::uint8_t level : {Skill::Level::NONE, Skill::Level::BASIC, Skill::Level::EXPERT}) {
    BattleHero left(Color::BLUE);
    BattleHero right(Color::RED);
    right.Skill(Skill::Secondary::ARCHERY, level);
    left.Troops({{Monster::PEASANT, 100}});
    right.Troops({{Monster::ARCHER, 10}});
    TroopField field(left.GetArmy(), right.GetArmy());
    field.A(0).SetPosition(44);
    field.D(0).SetPosition(54);
    field.Arena().GetBoard()[49].SetObject(0x82);  // one high object
    // One object in the way costs an unskilled commander's shooters the penalty; Basic is already
    // enough to lift it.
    EXPECT_EQ(field.A(0).GetShotPenalty(field.D(0)) != 0, level == Skill::Level::NONE) << int(level);
  }
  // Same cells, same object and no Archery: with the option off, the object no longer matters.
  const OptionGuard off(Settings::BATTLE_OBJECTS_ARCHERS_PENALTY, false);
  BattleHero left(Color::BLUE);
  BattleHero right(Color::RED);
  left.Troops({{Monster::PEASANT, 100}});
  right.Troops({{Monster::ARCHER, 10}});
  TroopField field(left.GetArmy(), right.GetArmy());
  field.A(0).SetPosition(44);
  field.D(0).SetPosition(54);
  field.Arena().GetBoard()[49].SetObject(0x82);
  EXPECT_EQ(field.A(0).GetShotPenalty(field.D(0)), 0);
}

TEST(ShotPenalty, WallsHalveShotsFromOutsideExceptThroughABreach) {
  world.CreateBlank(36, 36);
  Castle& castle = world.GetCastles().Add(std::make_unique<Castle>(5, 5, Race::SORCERESS));
  castle.ChangeColor(Color::RED);
  castle.SetBuildings(BUILD_CASTLE);
  // The map is 36 cells wide, so column 5 of row 5 has index 5 + 5 * 36 = 185. Width and position
  // must match the two calls above.
  constexpr std::int32_t kCastleIndex = 5 + 5 * 36;
  for (const bool archery : {false, true}) {
    BattleHero left(Color::BLUE);
    BattleHero right(Color::RED);
    if (archery) left.Skill(Skill::Secondary::ARCHERY, Skill::Level::BASIC);
    left.Troops({{Monster::ARCHER, 10}});
    right.Troops({{Monster::PEASANT, 100}, {Monster::ARCHER, 10}});
    // The map index ties the battle to the castle, which is what puts walls on the board; the
    // check below makes sure it was found.
    TroopField field(left.GetArmy(), right.GetArmy(), kCastleIndex);
    ASSERT_NE(field.Arena().GetCastle(), nullptr);
    Stats& archers = field.A(0);
    Stats& inside = field.D(0);
    archers.SetPosition(22);  // row 2, before the wall on 29
    // Also in row 2, which runs from 22 to 32, so the straight shot from 22 to 31 has to cross the
    // wall on 29.
    inside.SetPosition(31);
    EXPECT_EQ(inside.GetShotPenalty(archers) != 0, !archery);
    field.Arena().SetCastleTargetValue(2, 0);  // the wall on 29 falls
    // Zero for both cases: through the breach the shot is clear even without Archery.
    EXPECT_EQ(inside.GetShotPenalty(archers), 0);
    // The castle's own shooters never suffer it.
    EXPECT_EQ(archers.GetShotPenalty(field.D(1)), 0);
  }
  // The world is shared by the whole program. The fields are local to the loop, so none of them
  // outlives the castle removed here.
  world.Clear();
}
