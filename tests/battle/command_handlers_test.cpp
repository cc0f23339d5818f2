/*
 * Drives battle commands through a small arena and checks what they leave behind in troop modes,
 * positions, outcome and gold. A test gives two commanders their troops, puts both armies on a
 * TroopField, pushes commands into a CommandList and hands it to Run; two tests also pass
 * hand-made packets straight to ExecuteCommand. A refused command shows as unchanged state.
 * Retreat and surrender carry no side of their own and act for the arena's current color, so
 * SetCurrentColor has to come before Run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "actors/kingdom.h"
#include "battle/battle_hero.h"
#include "battle/outcome.h"
#include "battle/troop_field.h"
#include "rules/color.h"
#include "rules/funds.h"
#include "world/world.h"

using Battle2::CommandList;
using Battle2::Stats;

namespace {
// Works on a copy because Rewind changes the packet and the argument is const. Rewinding keeps the
// comparison independent of how far the packet has been read, and the vector owns its bytes once
// the copy is gone.
std::vector<std::uint8_t> Body(const NetworkPacket& packet) {
  NetworkPacket copy(packet);
  copy.Rewind();
  return {copy.Data(), copy.Data() + copy.Size()};
}
}  // namespace

TEST(MoveCommand, AWalkerWritesItsPathIntoTheCommand) {
  BattleHero left(Color::BLUE);
  BattleHero right(Color::RED);
  left.Troops({{Monster::ARCHER, 5}});
  right.Troops({{Monster::PEASANT, 5}});
  TroopField field(left.GetArmy(), right.GetArmy());
  Stats& archers = field.A(0);
  ASSERT_EQ(archers.GetPosition(), 0);

  CommandList commands;
  commands.PushMove(archers, 2);
  const NetworkPacket walked = field.Run(commands);
  EXPECT_EQ(archers.GetPosition(), 2);
  EXPECT_FALSE(archers.isFacingLeft());
  EXPECT_EQ(walked.GetType(), Battle2::CMD_MOVE);
  // Five big-endian 16-bit numbers: troop 0x0100 (color 1, slot 0), target cell 2, path length 2,
  // then the cells 1 and 2. PushMove writes a path length of 0, so the path was filled in while
  // the move ran.
  EXPECT_EQ(Body(walked), (std::vector<std::uint8_t>{0x01, 0x00, 0x00, 0x02, 0x00, 0x02, 0x00, 0x01, 0x00, 0x02}));

  // The path in the command is walked as it stands.
  archers.SetPosition(0);
  commands.push_back(walked);
  // A second run from the same start must leave the bytes as they are; a path appended again would
  // make the body longer than ten bytes.
  EXPECT_EQ(Body(field.Run(commands)), Body(walked));
  EXPECT_EQ(archers.GetPosition(), 2);
}

TEST(MoveCommand, RefusedMovesChangeNothing) {
  BattleHero left(Color::BLUE);
  BattleHero right(Color::RED);
  left.Troops({{Monster::ARCHER, 5}});
  right.Troops({{Monster::PEASANT, 5}});
  TroopField field(left.GetArmy(), right.GetArmy());
  Stats& archers = field.A(0);
  field.D(0).SetPosition(1);

  CommandList commands;
  commands.PushMove(archers, 1);     // occupied
  commands.PushMove(archers, 1000);  // off the board
  field.Run(commands);
  // Slot 9 of color 1 has no troop that PushMove could take, so the packet is written by hand:
  // troop 0x0109, target cell 2, path length 0.
  NetworkPacket unknown_troop(Battle2::CMD_MOVE);
  unknown_troop.PutU16(0x0109).PutU16(2).PutU16(0);
  field.Arena().ExecuteCommand(unknown_troop);
  EXPECT_EQ(archers.GetPosition(), 0);
  // A refused move does not use up the turn either: MODE_MOVED stays unset.
  EXPECT_EQ(archers.GetModes(), 0u);
}

TEST(MoveCommand, ATwoCellTroopWhoseBodyDoesNotFitGoesOneCellOn) {
  BattleHero left(Color::BLUE);
  BattleHero right(Color::RED);
  left.Troops({{Monster::GRIFFIN, 5}});
  right.Troops({{Monster::PEASANT, 5}});
  TroopField field(left.GetArmy(), right.GetArmy());
  Stats& griffins = field.A(0);
  ASSERT_EQ(griffins.GetPosition(), 1);
  ASSERT_EQ(griffins.GetTailCell(), 0);
  field.D(0).SetPosition(59);  // behind cell 60 for a troop facing right

  CommandList commands;
  // With the head on 60 the tail would need cell 59, where the Peasants stand. The move ends with
  // the head on 61 and the tail on 60, so the cell asked for is still covered.
  commands.PushMove(griffins, 60);
  field.Run(commands);
  EXPECT_EQ(griffins.GetPosition(), 61);
  EXPECT_EQ(griffins.GetTailCell(), 60);
}

TEST(SkipCommand, WaitThenSkipAndHardSkip) {
  BattleHero left(Color::BLUE);
  BattleHero right(Color::RED);
  left.Troops({{Monster::ARCHER, 5}});
  right.Troops({{Monster::PEASANT, 5}});
  TroopField field(left.GetArmy(), right.GetArmy());
  Stats& archers = field.A(0);
  Stats& peasants = field.D(0);

  CommandList commands;
  commands.PushSkip(archers, false);
  field.Run(commands);
  EXPECT_EQ(archers.GetModes(), Battle2::MODE_WAITING);
  // The same soft skip depends on the state it meets: the first one set MODE_WAITING, this one
  // finds it set and adds MODE_MOVED.
  commands.PushSkip(archers, false);
  field.Run(commands);
  EXPECT_EQ(archers.GetModes(), Battle2::MODE_WAITING | Battle2::MODE_MOVED);
  // A troop that has moved skips no more.
  commands.PushSkip(archers, true);
  field.Run(commands);
  EXPECT_FALSE(archers.Modes(Battle2::MODE_HARD_SKIP));

  // A hard skip on a fresh troop sets all three modes in one step, with no wait before it.
  commands.PushSkip(peasants, true);
  field.Run(commands);
  EXPECT_EQ(peasants.GetModes(), Battle2::MODE_WAITING | Battle2::MODE_MOVED | Battle2::MODE_HARD_SKIP);
}

// Good morale gives a moved troop its turn back, so it needs both MODE_MOVED and MODE_GOOD_MORALE
// and clears both. Bad morale takes the turn of a troop that has not moved: MODE_BAD_MORALE is
// traded for MODE_MOVED.
TEST(MoraleCommand, TakesEffectOnlyWhenItFits) {
  BattleHero left(Color::BLUE);
  BattleHero right(Color::RED);
  left.Troops({{Monster::ARCHER, 5}, {Monster::PEASANT, 5}});
  right.Troops({{Monster::PEASANT, 5}});
  TroopField field(left.GetArmy(), right.GetArmy());
  Stats& archers = field.A(0);
  Stats& peasants = field.A(1);

  archers.SetModes(Battle2::MODE_GOOD_MORALE);
  CommandList commands;
  commands.PushMorale(archers, true);  // not moved yet: nothing
  field.Run(commands);
  EXPECT_EQ(archers.GetModes(), Battle2::MODE_GOOD_MORALE);
  // SetModes adds to the modes already set, so the troop now has good morale and a finished move
  // together.
  archers.SetModes(Battle2::MODE_MOVED);
  commands.PushMorale(archers, true);
  field.Run(commands);
  EXPECT_EQ(archers.GetModes(), 0u);

  peasants.SetModes(Battle2::MODE_BAD_MORALE);
  commands.PushMorale(peasants, false);
  field.Run(commands);
  EXPECT_EQ(peasants.GetModes(), Battle2::MODE_MOVED);
}

TEST(EndTurnCommand, MarksTheTroopMovedAndOtherCodesAreIgnored) {
  BattleHero left(Color::BLUE);
  BattleHero right(Color::RED);
  left.Troops({{Monster::ARCHER, 5}});
  right.Troops({{Monster::PEASANT, 5}});
  TroopField field(left.GetArmy(), right.GetArmy());
  Stats& archers = field.A(0);

  // The body names a living troop and cell 2, so a code mistaken for a move or an end of turn
  // would show in the position or the modes checked below.
  for (const std::uint16_t code : {39, 40, 43, 50, 51, 0, 1000}) {
    NetworkPacket command(code);
    command.PutU16(archers.GetID()).PutU16(2).PutU16(0);
    field.Arena().ExecuteCommand(command);
  }
  EXPECT_EQ(archers.GetModes(), 0u);
  EXPECT_EQ(archers.GetPosition(), 0);

  CommandList commands;
  commands.PushEndTurn(archers);
  field.Run(commands);
  EXPECT_EQ(archers.GetModes(), Battle2::MODE_MOVED);
}

TEST(AutoBattleCommand, OnlyForTheSideAtTurn) {
  BattleHero left(Color::BLUE);
  BattleHero right(Color::RED);
  left.Troops({{Monster::ARCHER, 5}});
  right.Troops({{Monster::PEASANT, 5}});
  TroopField field(left.GetArmy(), right.GetArmy());
  field.Arena().SetCurrentColor(Color::BLUE);

  CommandList commands;
  commands.PushAutoBattle(Color::RED);
  field.Run(commands);
  EXPECT_EQ(field.Arena().GetAutoBattleColors(), 0);
  commands.PushAutoBattle(Color::BLUE);
  field.Run(commands);
  EXPECT_EQ(field.Arena().GetAutoBattleColors(), Color::BLUE);
  // The command is a toggle, so a second one from the same side switches auto battle off. The
  // expected 0 also relies on Run emptying the list: a leftover BLUE command would toggle once
  // more and leave it on.
  commands.PushAutoBattle(Color::BLUE);
  field.Run(commands);
  EXPECT_EQ(field.Arena().GetAutoBattleColors(), 0);
}

TEST(RetreatCommand, AHeroRetreatsACaptainCannot) {
  BattleHero left(Color::BLUE);
  BattleHero right(Color::RED, HeroBase::TYPE_CAPTAIN);
  left.Troops({{Monster::PEASANT, 1}});
  right.Troops({{Monster::PEASANT, 1}});
  TroopField field(left.GetArmy(), right.GetArmy());

  // Without the outcome of a running round there is nothing to retreat from.
  CommandList commands;
  field.Arena().SetCurrentColor(Color::BLUE);
  commands.PushRetreat();
  field.Run(commands);

  // The arena goes on writing to this outcome after RunRound has returned, as the results below
  // show, so it has to outlive the commands that follow.
  Battle2::Outcome outcome;
  field.Arena().RunRound(1, outcome);
  ASSERT_FALSE(outcome.isEnded());
  field.Arena().SetCurrentColor(Color::RED);
  commands.PushRetreat();
  field.Run(commands);
  EXPECT_EQ(outcome.defender_result, 0);
  field.Arena().SetCurrentColor(Color::BLUE);
  commands.PushRetreat();
  field.Run(commands);
  EXPECT_EQ(outcome.attacker_result, Battle2::OUTCOME_RETREAT);
  EXPECT_EQ(outcome.defender_result, 0);
}

TEST(SurrenderCommand, PaysTheOtherSideOrIsRefused) {
  BattleHero left(Color::BLUE);
  BattleHero right(Color::RED);
  left.Troops({{Monster::PEASANT, 1}});
  right.Troops({{Monster::PEASANT, 10}});
  TroopField field(left.GetArmy(), right.GetArmy());
  Battle2::Outcome outcome;
  field.Arena().RunRound(1, outcome);
  ASSERT_FALSE(outcome.isEnded());

  Kingdom& payer = world.GetKingdom(Color::RED);
  Kingdom& payee = world.GetKingdom(Color::BLUE);
  const std::int32_t price = static_cast<std::int32_t>(right.GetArmy().GetSurrenderCost());
  // A price of 0 would make the first purse, price - 1, negative and the refusal meaningless.
  ASSERT_GT(price, 0);
  payer.SetFunds(Funds(Resource::GOLD, price - 1));
  payee.SetFunds(Funds(Resource::GOLD, 100));

  field.Arena().SetCurrentColor(Color::RED);
  CommandList commands;
  commands.PushSurrender();
  field.Run(commands);
  EXPECT_EQ(outcome.defender_result, 0);
  EXPECT_EQ(payer.GetFunds().gold, price - 1);

  // Seven coins above the price show that exactly the price changes hands: 7 stay with red, and
  // blue's 100 become 100 + price.
  payer.SetFunds(Funds(Resource::GOLD, price + 7));
  commands.PushSurrender();
  field.Run(commands);
  EXPECT_EQ(outcome.defender_result, Battle2::OUTCOME_SURRENDER);
  EXPECT_EQ(payer.GetFunds().gold, 7);
  EXPECT_EQ(payee.GetFunds().gold, 100 + price);
  // The world outlives this test, so the purses are emptied for whichever test uses these kingdoms
  // next.
  payer.SetFunds(Funds());
  payee.SetFunds(Funds());
}
