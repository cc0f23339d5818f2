/*
 * Checks how a Battlefield places armies, finds troops, keeps the dead and works out paths. Each
 * test describes both armies in a Field, builds the arena from it, and often moves troops to
 * chosen cells before asking a question. Cells are numbered row by row, 11 to a row, so 44 starts
 * the fifth row and 54 ends it. Path searches leave their results as directions on the board
 * cells, and the tests read them there.
 */
#include "battle/battlefield.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/field_fixture.h"
#include "battle/stats.h"
#include "rules/monster.h"

using namespace Battle2;

namespace {
Army::Troop Troops(std::uint32_t monster, std::uint32_t count) { return Army::Troop(Monster(monster), count); }

// Each troop is listed by its head cell only, so a two-cell troop appears once. The side is chosen
// by colour, so the two armies need different colours.
std::vector<std::uint16_t> Heads(Field& field, bool attacker) {
  std::vector<std::uint16_t> heads;
  field.arena->GetArmyPositions(attacker ? field.attacker.GetColor() : field.defender.GetColor(), heads);
  return heads;
}
}  // namespace

TEST(Battlefield, PlacesSpreadAndGroupedArmies) {
  const Army::Troop p = Troops(Monster::PEASANT, 5);
  {
    Field field({p, p, p, p, p}, {p, p, p, p, p});
    field.Spread(true).Build();
    // Spread troops take every second row: slot 3 goes to row 6, cell 66. The defender mirrors
    // this in the last column, at 66 + 10 = 76.
    EXPECT_EQ(Heads(field, true), (std::vector<std::uint16_t>{0, 22, 44, 66, 88}));
    EXPECT_EQ(Heads(field, false), (std::vector<std::uint16_t>{10, 32, 54, 76, 98}));
    EXPECT_FALSE(field.A(0).isFacingLeft());
    EXPECT_TRUE(field.D(0).isFacingLeft());
  }
  {
    Field field({p, p, p, p, p}, {p, p, p, p, p});
    field.Spread(false).Build();
    // Grouped troops stand in adjacent rows around the middle, rows 2 to 6, so slot 0 starts at 22
    // instead of 0.
    EXPECT_EQ(Heads(field, true), (std::vector<std::uint16_t>{22, 33, 44, 55, 66}));
    EXPECT_EQ(Heads(field, false), (std::vector<std::uint16_t>{32, 43, 54, 65, 76}));
  }
  {
    Field field({Troops(Monster::CAVALRY, 2), Army::Troop(), p}, {Troops(Monster::CAVALRY, 2)});
    field.Spread(true).Build();
    // A two-cell troop keeps its tail on the outer edge and its head one cell further in, so
    // attacker and defender heads are at 1 and 9.
    EXPECT_EQ(field.A(0).GetPosition(), 1);
    EXPECT_EQ(field.A(0).GetTailCell(), 0);
    EXPECT_EQ(field.D(0).GetPosition(), 9);
    EXPECT_EQ(field.D(0).GetTailCell(), 10);
    // The empty slot 1 still uses up its row: the peasants in slot 2 stand at 44, and 22 stays
    // empty.
    EXPECT_EQ(Heads(field, true), (std::vector<std::uint16_t>{1, 44}));
    EXPECT_EQ(field.arena->GetTroopByHead(22), nullptr);
  }
}

TEST(Battlefield, FindsTroopsByCellAndId) {
  Field field({Troops(Monster::CAVALRY, 2)}, {Troops(Monster::PEASANT, 3)});
  Battlefield& arena = field.Build();
  // Cell 0 holds only the cavalry's tail. A search by cell finds the troop from either half, while
  // a search by head finds it only from cell 1.
  EXPECT_EQ(arena.GetTroopByCell(0), &field.A(0));
  EXPECT_EQ(arena.GetTroopByHead(0), nullptr);
  EXPECT_EQ(arena.GetTroopByHead(1), &field.A(0));
  // The id is the army's colour in the high byte and the slot in the low byte, so 0x0400 is colour
  // 0x04, slot 0.
  EXPECT_EQ(arena.GetTroopUID(0x0400), &field.D(0));
  EXPECT_EQ(arena.GetTroopUID(0x0101), nullptr) << "an empty slot";
  EXPECT_EQ(arena.GetTroopUID(0x0120), nullptr) << "a slot beyond the army";
  EXPECT_EQ(arena.GetTroopUID(0x0800), nullptr) << "a colour that is neither army's";
  EXPECT_EQ(arena.GetOppositeColor(0x01), 0x04u);
  EXPECT_EQ(arena.GetOppositeColor(0x08), 0u);
  EXPECT_EQ(arena.GetArmy(0x04), &field.defender);
  EXPECT_EQ(arena.GetArmy(0x20), nullptr);
  // The argument decides whether troops count as blocking: with true the tail blocks cell 0, with
  // false only the ground matters.
  EXPECT_FALSE(arena.GetBoard()[0].isPassable(true));
  EXPECT_TRUE(arena.GetBoard()[0].isPassable(false));
}

TEST(Battlefield, RetreatAndSurrenderNeedAHero) {
  Field field({Troops(Monster::PEASANT, 3)}, {Troops(Monster::PEASANT, 3)});
  field.WithAttackerHero();
  Battlefield& arena = field.Build();
  EXPECT_TRUE(arena.CanRetreat(0x01));
  // Surrender needs a hero on both sides, while retreat needs only the troop's own. Here the
  // defender has none.
  EXPECT_FALSE(arena.CanSurrender(0x01)) << "monsters take no gold";
  EXPECT_FALSE(arena.CanRetreat(0x04));
  // The type is changed after the arena is built and the answer follows, so it is read at each
  // call rather than stored. A captain may not retreat.
  field.attacker_hero.type = HeroBase::TYPE_CAPTAIN;
  EXPECT_FALSE(arena.CanRetreat(0x01));
}

TEST(Battlefield, GraveyardYieldsTheLastDeadFirst) {
  Field field({Troops(Monster::PEASANT, 3), Troops(Monster::ARCHER, 3)}, {Troops(Monster::CAVALRY, 2)});
  Battlefield& arena = field.Build();
  Graveyard& graveyard = arena.GetGraveyard();
  // Both troops share cell 40, so only the order in which they were added decides which one is
  // returned.
  Field::Place(field.A(0), 40, false);
  Field::Place(field.A(1), 40, false);
  graveyard.AddTroop(field.A(0));
  graveyard.AddTroop(field.A(1));
  graveyard.AddTroop(field.D(0));
  EXPECT_EQ(arena.GetLastTroopFromGraveyard(40), &field.A(1));
  graveyard.RemoveTroop(field.A(1));
  EXPECT_EQ(arena.GetLastTroopFromGraveyard(40), &field.A(0));
  graveyard.RemoveTroop(field.A(0));
  EXPECT_EQ(arena.GetLastTroopFromGraveyard(40), nullptr);
  EXPECT_EQ(arena.GetLastTroopFromGraveyard(41), nullptr);
  std::vector<std::uint16_t> cells;
  graveyard.GetCells(cells);
  // Cell 40 is still listed although both its troops were removed, so a listed cell can yield no
  // troop. The cavalry is listed at 9 and 10.
  EXPECT_EQ(cells, (std::vector<std::uint16_t>{9, 10, 40})) << "a two-cell stack lies on both cells";
}

TEST(Battlefield, GraveyardKnowsTheNeutralArmysFirstSlot) {
  // Colour 0 and slot 0 make id 0: still a real troop.
  Field field({Troops(Monster::PEASANT, 3)}, {Troops(Monster::GOBLIN, 3)}, -1, 0x01, 0x00);
  Battlefield& arena = field.Build();
  arena.GetGraveyard().AddTroop(field.D(0));
  EXPECT_EQ(arena.GetLastTroopFromGraveyard(10), &field.D(0));
}

TEST(Battlefield, SummoningCellsBesideEachCommander) {
  Field field({Troops(Monster::PEASANT, 3), Troops(Monster::PEASANT, 3)}, {Troops(Monster::PEASANT, 3)});
  Battlefield& arena = field.Build();
  // The defender's peasants hold 10, so the answer is the cell one row below, 21.
  EXPECT_EQ(arena.GetFreePositionNearHero(0x04), 21);
  Field::Place(field.A(0), 11, false);
  // The attacker's candidates are tried down the first column: 11 is taken by the first troop and
  // 22 by the second, so 33 is next.
  EXPECT_EQ(arena.GetFreePositionNearHero(0x01), 33) << "22 holds the second troop";
  Field::Place(field.A(1), 33, false);
  arena.GetBoard()[22].SetObject(CELL_OBSTACLE);
  // With 11 and 33 occupied and 22 blocked by an obstacle no candidate is left, and the result is
  // -1. A colour that belongs to neither army gives the same result.
  EXPECT_EQ(arena.GetFreePositionNearHero(0x01), -1);
  EXPECT_EQ(arena.GetFreePositionNearHero(0x10), -1);
}

TEST(BattlePaths, WalkerReachIsItsSpeed) {
  Field field({Troops(Monster::PEASANT, 3)}, {Troops(Monster::PEASANT, 3)});
  Battlefield& arena = field.Build();
  Stats& walker = field.A(0);
  Field::Place(walker, 44, false);
  const std::uint8_t speed = walker.GetSpeed();
  ASSERT_GE(speed, 1);
  // The upper bound keeps the later destination, 44 + speed + 1, at cell 52 or below, inside the
  // walker's row.
  ASSERT_LT(speed, 8);

  arena.SearchPaths(walker, false);
  for (const Cell& cell : arena.GetBoard()) {
    const bool reached = cell.GetDirection() != kNotReached;
    // Only the walker's own row has an obvious step count, the column difference. Cells in other
    // rows get 99 and are skipped.
    const std::uint16_t steps = cell.GetIndex() / 11 == 4 ? static_cast<std::uint16_t>(cell.GetIndex() - 44) : 99;
    if (steps != 99) {
      EXPECT_EQ(reached, steps <= speed) << cell.GetIndex();
    }
  }

  // The marks left by the search are cleared so that GetPath starts from a clean board.
  arena.GetBoard().Reset();
  std::vector<std::uint16_t> path;
  // The destination is one step too far, so the path is cut to the walker's speed. It leaves out
  // the starting cell: at speed 3 it would be 45, 46, 47.
  EXPECT_EQ(arena.GetPath(walker, static_cast<std::uint16_t>(44 + speed + 1), path), speed);
  ASSERT_EQ(path.size(), speed);
  for (std::uint8_t step = 0; step < speed; ++step) EXPECT_EQ(path[step], 45 + step);
}

TEST(BattlePaths, AnOccupiedDestinationLeadsBesideIt) {
  Field field({Troops(Monster::PEASANT, 3)}, {Troops(Monster::PEASANT, 3)});
  Battlefield& arena = field.Build();
  Field::Place(field.A(0), 44, false);
  Field::Place(field.D(0), 46, true);
  std::vector<std::uint16_t> path;
  arena.GetPath(field.A(0), 46, path);
  // The path ends at 45, the free cell before the enemy on 46, and never includes the occupied
  // cell itself.
  EXPECT_EQ(path, (std::vector<std::uint16_t>{45}));
  arena.SearchPaths(field.A(0), true);
  EXPECT_EQ(arena.GetBoard()[46].GetDirection(), kNotReached);
}

TEST(BattlePaths, TwoCellTroopTurnsOnlyByAHorizontalStep) {
  Field field({Troops(Monster::CAVALRY, 2)}, {Troops(Monster::PEASANT, 3)});
  Battlefield& arena = field.Build();
  Stats& cavalry = field.A(0);
  Field::Place(cavalry, 46, false);  // tail on 45
  ASSERT_EQ(cavalry.GetTailCell(), 45);
  Board& board = arena.GetBoard();
  // CENTER marks the cell where the search began, so the troop's facing there is its present one.
  // On other cells the stored direction points back to the previous cell, and the facing follows
  // from it.
  board[46].SetDirection(CENTER);
  EXPECT_FALSE(board[35].isPassableFrom(cavalry, board[46])) << "up-left while facing right";
  EXPECT_TRUE(board[36].isPassableFrom(cavalry, board[46]));
  EXPECT_TRUE(board[45].isPassableFrom(cavalry, board[46])) << "its own tail";
  // Having stepped left onto 44, the troop faces left and may go up-left.
  board[44].SetDirection(RIGHT);
  EXPECT_TRUE(board[33].isPassableFrom(cavalry, board[44]));

  // The whole body must fit: a head beside a blocked cell on both sides finds no room.
  board[59].SetObject(CELL_OBSTACLE);
  board[61].SetObject(CELL_OBSTACLE);
  // With false either facing will do. Both neighbours of 60 are blocked at first; once 61 is free,
  // the troop fits facing left with its tail on 61.
  EXPECT_FALSE(board[60].isPassableForTroop(cavalry, false));
  board[61].SetObject(CELL_FREE);
  EXPECT_TRUE(board[60].isPassableForTroop(cavalry, false));
  EXPECT_FALSE(board[60].isPassableForTroop(cavalry, true)) << "facing right its tail goes to 59";
}

TEST(BattlePaths, FlyerReachesEveryFreeCell) {
  Field field({Troops(Monster::PHOENIX, 1)}, {Troops(Monster::PEASANT, 3)});
  Battlefield& arena = field.Build();
  Stats& phoenix = field.A(0);
  arena.SearchPaths(phoenix, false);
  int reached = 0;
  // A flyer does not go cell by cell, so every cell it can land on is marked CENTER instead of
  // with a way back.
  for (const Cell& cell : arena.GetBoard()) reached += cell.GetDirection() == CENTER;
  EXPECT_GE(reached, 90);
  EXPECT_EQ(arena.GetBoard()[10].GetDirection(), kNotReached) << "the enemy's cell";
  std::vector<std::uint16_t> path;
  arena.GetPath(phoenix, 50, path);
  // A flyer has no steps to list, so an empty path does not mean that cell 50 is out of reach.
  EXPECT_TRUE(path.empty());
}

TEST(BattlePaths, NearestTroopsAppendAndLeaveOut) {
  Field field({Troops(Monster::PEASANT, 3), Troops(Monster::PEASANT, 3)}, {Troops(Monster::PEASANT, 3)});
  Battlefield& arena = field.Build();
  Field::Place(field.A(0), 46, false);
  Field::Place(field.A(1), 48, false);
  Field::Place(field.D(0), 50, true);
  std::vector<std::uint16_t> list;
  // Troops at equal distance are all returned: 48 and 50 are each one cell from 49, while 46 is
  // three away.
  EXPECT_EQ(arena.GetNearestTroopIndexes(49, list), 2);
  std::ranges::sort(list);
  EXPECT_EQ(list, (std::vector<std::uint16_t>{48, 50}));
  // The return value is the length of the whole list, not the number added: the two entries from
  // before plus 46 and 50, each two cells from 48.
  EXPECT_EQ(arena.GetNearestTroopIndexes(48, list), 4) << "called again it appends; never the centre's own troop";
  list.clear();
  const std::vector<std::uint16_t> skip{48, 50};
  // Skipped cells are ignored before the nearest distance is chosen, so the search moves on to 46.
  arena.GetNearestTroopIndexes(49, list, &skip);
  EXPECT_EQ(list, (std::vector<std::uint16_t>{46}));
}

TEST(Battlefield, AHypnotizedTroopIsCommandedByTheOtherSide) {
  Field field({Troops(Monster::PEASANT, 3)}, {Troops(Monster::PEASANT, 3)});
  field.WithAttackerHero().WithDefenderHero();
  // Heroes in these tests default to computer control. Making one side human lets a change of
  // command show.
  field.attacker_hero.control = Game::CONTROL_HUMAN;
  field.Build();
  // Unary plus promotes a byte-sized value to int, so a failed check prints a number and not a
  // character.
  EXPECT_EQ(+field.D(0).GetControl(), +Game::CONTROL_AI);
  field.D(0).SetModes(SPELL_HYPNOTIZE);
  EXPECT_EQ(+field.D(0).GetControl(), +Game::CONTROL_HUMAN);
  field.A(0).SetModes(SPELL_HYPNOTIZE);
  EXPECT_EQ(+field.A(0).GetControl(), +Game::CONTROL_AI);
  field.D(0).SetModes(SPELL_BERSERKER);
  EXPECT_EQ(+field.D(0).GetControl(), +Game::CONTROL_AI) << "berserk is the computer's";
}
