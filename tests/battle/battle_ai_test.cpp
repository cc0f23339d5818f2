/*
 * Checks what the computer decides in battle, from a single turn up to whole battles. Most tests
 * build a Field, place the troops and run one AI turn into a command list, which is only read and
 * not carried out, so the same position can be asked about again. Others look just at the cell a
 * troop would walk to, or at the value it gives a target. The last kind lets the arena run round
 * after round and checks the board after each one.
 */
#include "battle/battle_ai.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "battle/army_stats.h"
#include "battle/battlefield.h"
#include "battle/commands.h"
#include "battle/field_fixture.h"
#include "battle/outcome.h"
#include "battle/stats.h"
#include "engine/network_packet.h"
#include "rules/monster.h"
#include "rules/spell.h"

using namespace Battle2;

namespace {
Army::Troop Troops(std::uint32_t monster, std::uint32_t count) { return Army::Troop(Monster(monster), count); }

// Summary of one turn's commands. The defaults stand for what did not happen: no cell, no target,
// and spell 0 for no cast.
struct Decided {
  std::vector<std::uint16_t> types;
  std::uint16_t move_to = kNoCell;
  std::uint16_t attacked = 0;  // the defender's id
  std::uint8_t spell = 0;      // of the first cast queued
};

Decided Decide(Battlefield& arena, Stats& troop) {
  CommandList list;
  AIBattleTurn(arena, troop, list);
  Decided decided;
  // Each packet is copied, so reading values out of it leaves the one in the list as it was.
  for (NetworkPacket command : list) {
    decided.types.push_back(command.GetType());
    std::uint16_t word = 0;
    if (command.GetType() == CMD_MOVE) {
      // The first word is read only to get past it; the second is the one wanted, here the
      // destination and below the defender.
      command.GetU16(word);
      command.GetU16(decided.move_to);
    } else if (command.GetType() == CMD_ATTACK) {
      command.GetU16(word);
      // A later attack in the same list would overwrite this one, whereas for spells the first
      // cast is kept.
      command.GetU16(decided.attacked);
    } else if (command.GetType() == CMD_CAST && decided.spell == 0) {
      command.GetU8(decided.spell);
    }
  }
  return decided;
}

using Types = std::vector<std::uint16_t>;

// Where the troop walks, the board weighed for it as at the start of its turn; no cell when it has nowhere to go.
std::uint16_t Destination(Battlefield& arena, Stats& troop) {
  Board& board = arena.GetBoard();
  // The order matters: clear the old weights, weigh the enemies, then the positions, and only then
  // collect the reachable cells that carry a weight.
  board.Reset();
  board.SetEnemyQuality(troop);
  board.SetPositionQuality(troop);
  std::vector<std::uint16_t> positions;
  arena.GetPassableQualityPositions(troop, positions);
  // AIBattleDestination is called only with at least one candidate cell.
  return positions.empty() ? kNoCell : AIBattleDestination(arena, troop, positions);
}
}  // namespace

TEST(BattleAI, ShooterShootsTheBestTargetOrFightsItsNeighbour) {
  Field field({Troops(Monster::ARCHER, 10)}, {Troops(Monster::PEASANT, 3), Troops(Monster::ARCHER, 8)});
  Battlefield& arena = field.Build();
  Decided shot = Decide(arena, field.A(0));
  EXPECT_EQ(shot.types, (Types{CMD_ATTACK, CMD_END_TURN}));
  EXPECT_EQ(shot.attacked, field.D(1).GetID()) << "the enemy shooters are worth more";

  // Only the Peasants move; the better target is still on the board, but with an enemy in the next
  // cell it is no longer chosen.
  Field::Place(field.D(0), 1, true);
  Decided melee = Decide(arena, field.A(0));
  EXPECT_EQ(melee.types, (Types{CMD_ATTACK, CMD_END_TURN}));
  EXPECT_EQ(melee.attacked, field.D(0).GetID()) << "an enemy beside it is fought hand to hand";
}

TEST(BattleAI, WalkerClosesInAndAttacksWhenItArrives) {
  Field field({Troops(Monster::WOLF, 10)}, {Troops(Monster::PEASANT, 30)});
  Battlefield& arena = field.Build();
  Stats& wolf = field.A(0);
  Field::Place(wolf, 44, false);
  Field::Place(field.D(0), 54, true);

  const Decided far = Decide(arena, wolf);
  ASSERT_EQ(far.types.front(), CMD_MOVE);
  EXPECT_EQ(far.types.back(), CMD_END_TURN);
  // Cells 44 and 54 are the two ends of row 4, ten steps apart. Wolves have speed 6, so they get
  // nearer but cannot strike this turn.
  EXPECT_LT(Board::GetDistance(far.move_to, 54), Board::GetDistance(44, 54));
  EXPECT_LE(Board::GetDistance(far.move_to, 44), wolf.GetSpeed());

  // The earlier move was only queued, so the Wolves are still on 44. Now four cells away, the
  // enemy can be reached and attacked in one turn.
  Field::Place(field.D(0), 48, true);
  arena.GetBoard().Reset();
  const Decided near = Decide(arena, wolf);
  EXPECT_EQ(near.types, (Types{CMD_MOVE, CMD_ATTACK, CMD_END_TURN}));
  EXPECT_TRUE(Board::isNearIndexes(near.move_to, 48));
  EXPECT_EQ(near.attacked, field.D(0).GetID());

  // Already in the next cell, so the attack comes without a move before it.
  Field::Place(field.D(0), 45, true);
  EXPECT_EQ(Decide(arena, wolf).types, (Types{CMD_ATTACK, CMD_END_TURN}));
}

TEST(BattleAI, WalkerWithNoWayOnlyEndsItsTurn) {
  Field field({Troops(Monster::SWORDSMAN, 10)}, {Troops(Monster::PEASANT, 30)});
  Battlefield& arena = field.Build();
  Field::Place(field.A(0), 46, false);
  // Cell 46 is the third of its row and not on any edge of the board, so all six neighbours exist
  // and can be used without a null check.
  for (const direction_t direction : kDirections) arena.GetBoard().GetCell(46, direction)->SetObject(CELL_OBSTACLE);
  EXPECT_EQ(Decide(arena, field.A(0)).types, (Types{CMD_END_TURN}));
}

TEST(BattleAI, CommanderCastsOncePreferringTheMassForm) {
  Field field({Troops(Monster::ARCHER, 10)}, {Troops(Monster::PEASANT, 30)});
  field.WithAttackerHero();
  field.attacker_hero.Knows({Spell::BLESS, Spell::MASS_BLESS});
  Battlefield& arena = field.Build();
  EXPECT_EQ(Decide(arena, field.A(0)).spell, Spell::MASS_BLESS);

  field.attacker_hero.SetModes(HeroBase::SPELLCAST);
  EXPECT_EQ(Decide(arena, field.A(0)).spell, 0);
  // The flag is cleared again so that berserk is the only thing left that can hold back the cast;
  // the hypnosis case below does the same with berserk.
  field.attacker_hero.ResetModes(HeroBase::SPELLCAST);
  field.A(0).SetModes(SPELL_BERSERKER);
  EXPECT_EQ(Decide(arena, field.A(0)).spell, 0) << "a berserk troop never makes its commander cast";
  // A hypnotized troop fights for the other side: it may not spend its own commander's book, not even to lift
  // its own spell.
  field.attacker_hero.Knows({Spell::DISPEL_MAGIC});
  field.A(0).ResetModes(SPELL_BERSERKER);
  field.A(0).SetModes(SPELL_HYPNOTIZE);
  EXPECT_EQ(Decide(arena, field.A(0)).spell, 0) << "a hypnotized troop never makes its commander cast";
}

TEST(BattleAI, TheCommandersSpellFollowsTheOrderOfTheRules) {
  // Each row with two known spells names the losing one first, so picking simply the first spell
  // in the book would fail. The situation decides: a cursed own troop, for example, brings out
  // Dispel Magic although Curse is known too.
  struct Row {
    const char* rule;
    std::uint32_t enemy;
    bool beside;  // the enemy stands next to the acting swordsmen
    bool cursed;  // the swordsmen are cursed
    std::initializer_list<Spell::spell_t> known;
    Spell::spell_t cast;
  };
  // clang-format off
  const Row rows[] = {
      {"a cursed own troop first",      Monster::PEASANT,      false, true,  {Spell::CURSE, Spell::DISPEL_MAGIC},       Spell::DISPEL_MAGIC},
      {"a dragon to fight",             Monster::GREEN_DRAGON, true,  false, {Spell::CURSE, Spell::DRAGON_SLAYER},      Spell::DRAGON_SLAYER},
      {"an enemy to fight is cursed",   Monster::PEASANT,      true,  false, {Spell::DRAGON_SLAYER, Spell::CURSE},      Spell::CURSE},
      {"haste before shield",           Monster::ARCHER,       false, false, {Spell::SHIELD, Spell::HASTE},             Spell::HASTE},
      {"shield against shooters",       Monster::ARCHER,       false, false, {Spell::LIGHTNING_BOLT, Spell::SHIELD},    Spell::SHIELD},
      {"holy words against undead",     Monster::SKELETON,     false, false, {Spell::LIGHTNING_BOLT, Spell::HOLY_SHOUT}, Spell::HOLY_SHOUT},
      {"else a bolt at anybody",        Monster::PEASANT,      false, false, {Spell::LIGHTNING_BOLT},                   Spell::LIGHTNING_BOLT},
  };
  // clang-format on
  for (const Row& row : rows) {
    Field field({Troops(Monster::SWORDSMAN, 10)}, {Troops(row.enemy, 5)});
    field.WithAttackerHero();
    field.attacker_hero.Knows(row.known);
    Battlefield& arena = field.Build();
    Field::Place(field.A(0), 22, false);
    // Cell 23 is next to the Swordsmen on 22; 76 is at the far right of row 6, out of their reach
    // this turn.
    Field::Place(field.D(0), row.beside ? 23 : 76, true);
    if (row.cursed) field.A(0).SetModes(SPELL_CURSE);
    EXPECT_EQ(Decide(arena, field.A(0)).spell, row.cast) << row.rule;
  }
}

// Both targets are three Griffins, so any difference in value comes from the mode alone. If the
// plain value were 100, an image would be worth 170 and a troop that has already retaliated 130.
TEST(BattleAI, AttackValueWeighsTheTarget) {
  Field field({Troops(Monster::SWORDSMAN, 10)}, {Troops(Monster::GRIFFIN, 3), Troops(Monster::GRIFFIN, 3)});
  field.Build();
  const std::uint32_t plain = Stats::GetAttackValue(field.A(0), field.D(0));
  field.D(1).SetModes(MODE_MIRROR_IMAGE);
  const std::uint32_t image = Stats::GetAttackValue(field.A(0), field.D(1));
  // The values are whole numbers, so the product may be off by up to one.
  EXPECT_NEAR(image, plain * 1.7, 1.0);
  // Cleared first, or the two factors could both apply to the same troop.
  field.D(1).ResetModes(MODE_MIRROR_IMAGE);
  field.D(1).SetModes(MODE_RETALIATED);
  EXPECT_NEAR(Stats::GetAttackValue(field.A(0), field.D(1)), plain * 1.3, 1.0);
  EXPECT_GE(Stats::GetAttackValue(field.A(0), field.D(0)), 1u);
}

// Whole battles without a screen: they end, no two troops ever share a cell, no count wraps.
TEST(BattleAI, ComputerBattlesRunToTheirEnd) {
  const std::uint32_t monsters[] = {Monster::PEASANT, Monster::ARCHER,  Monster::CAVALRY, Monster::WOLF,
                                    Monster::GRIFFIN, Monster::PHOENIX, Monster::TROLL,   Monster::DWARF};
  for (unsigned seed = 1; seed <= 12; ++seed) {
    std::srand(seed);
    // The six picks use different offsets into the eight monsters, so no kind appears twice. Seed
    // 1 gives 6 Archers, 4 Cavalry and 6 Griffins against 5 Trolls, 7 Wolves and 4 Dwarves.
    std::initializer_list<Army::Troop> left{Troops(monsters[seed % 8], 5 + seed), Troops(monsters[(seed + 1) % 8], 4),
                                            Troops(monsters[(seed + 3) % 8], 6)};
    std::initializer_list<Army::Troop> right{Troops(monsters[(seed + 5) % 8], 5), Troops(monsters[(seed + 2) % 8], 7),
                                             Troops(monsters[(seed + 6) % 8], 3 + seed)};
    // The defender is a neutral town's captain with no controller at all.
    Field field(left, right, -1, 0x01, 0x00);
    field.WithDefenderHero();
    field.defender_hero.control = 0;
    field.defender_hero.type = HeroBase::TYPE_CAPTAIN;
    Battlefield& arena = field.Build();

    Outcome outcome;
    std::uint16_t round = 0;
    // The limit turns a battle that would go on for ever into a failed check instead of a test
    // that hangs.
    while (!outcome.isEnded() && round < 300) {
      arena.RunRound(++round, outcome);
      // Started afresh each round, since troops move. Inserting a cell that is already in the set
      // reports false, and that is how two troops on one cell are found.
      std::set<std::uint16_t> cells;
      for (Army* army : {&field.attacker, &field.defender})
        for (std::uint8_t slot = 0; slot < army->Size(); ++slot) {
          const Stats* troop = army->GetTroop(slot).GetBattleStats();
          // Skips slots without battle data and troops that are dead, whose old cells others may
          // enter.
          if (!troop || !troop->isValid()) continue;
          // No troop starts with more than 17 creatures, so a count that dropped below zero and
          // wrapped around would be far above this bound.
          EXPECT_LT(troop->GetCount(), 1000u) << "seed " << seed;
          EXPECT_TRUE(cells.insert(troop->GetPosition()).second) << "seed " << seed << " round " << round;
          if (troop->isWide()) {
            // A wide troop fills two cells, and its tail must be as free of others as its head.
            EXPECT_TRUE(cells.insert(troop->GetTailCell()).second) << "seed " << seed << " round " << round;
          }
        }
    }
    EXPECT_TRUE(outcome.isEnded()) << "seed " << seed;
    // Besides a win for either side, a battle in which both lose is a proper end.
    EXPECT_TRUE(outcome.isAttackerWinner() || outcome.isDefenderWinner() ||
                (outcome.attacker_result == OUTCOME_LOSS && outcome.defender_result == OUTCOME_LOSS))
        << "seed " << seed;
  }
}

TEST(BattleAI, BreatherLinesUpTwoEnemies) {
  Field field({Troops(Monster::RED_DRAGON, 2)}, {Troops(Monster::PEASANT, 20), Troops(Monster::PEASANT, 20)});
  Battlefield& arena = field.Build();
  Stats& dragon = field.A(0);
  Field::Place(field.D(0), 58, true);
  Field::Place(field.D(1), 59, true);
  const std::uint16_t target = Destination(arena, dragon);
  // The enemies stand side by side on 58 and 59. From 57 the breath passes through 58 into 59, and
  // from 60 through 59 into 58.
  EXPECT_TRUE(target == 57 || target == 60) << target;
}

TEST(BattleAI, AHypnotizedBreatherLinesUpItsNewEnemies) {
  Field field({Troops(Monster::RED_DRAGON, 2), Troops(Monster::PEASANT, 20), Troops(Monster::PEASANT, 20)},
              {Troops(Monster::PEASANT, 20), Troops(Monster::PEASANT, 20)});
  Battlefield& arena = field.Build();
  Stats& dragon = field.A(0);
  dragon.SetModes(SPELL_HYPNOTIZE);
  Field::Place(dragon, 5, true);
  Field::Place(field.A(1), 58, false);
  Field::Place(field.A(2), 59, false);
  // The other army forms a pair as well, and closer to the dragon on 5. Choosing sides by army
  // instead of by current allegiance would draw it here.
  Field::Place(field.D(0), 25, true);
  Field::Place(field.D(1), 26, true);
  const std::uint16_t target = Destination(arena, dragon);
  EXPECT_TRUE(target == 57 || target == 60) << "behind its own army's troops, which it now fights: " << target;
}

TEST(BattleAI, BerserkShooterAmongNeutralsShootsItsOwnSide) {
  Field field({Troops(Monster::PEASANT, 1)}, {Troops(Monster::ARCHER, 10), Troops(Monster::PEASANT, 50)}, -1, 0x01,
              0x00);
  Battlefield& arena = field.Build();
  Stats& archers = field.D(0);
  archers.SetModes(SPELL_BERSERKER);
  const Decided shot = Decide(arena, archers);
  EXPECT_EQ(shot.types, (Types{CMD_ATTACK, CMD_END_TURN}));
  // The 50 Peasants of its own army are picked over the single enemy Peasant, which shows that
  // they count as targets at all.
  EXPECT_EQ(shot.attacked, field.D(1).GetID()) << "berserk, every other troop is an enemy, whatever its colour";
}
