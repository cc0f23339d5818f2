/*
 * Feeds tables of result bytes to a fresh Battle2::Outcome and checks both how a byte is read back
 * as one code and how Complete fills in a side that has none.
 */
#include "battle/outcome.h"

#include <gtest/gtest.h>

TEST(Outcome, ResultsReadAsOneCodeByPriority) {
  struct Row {
    std::uint8_t byte;
    std::uint8_t code;
  };
  // A byte may hold several bits, but the getters answer one code: 0x05 holds 4 and 1 and reads as
  // 4, and 0x03 reads as 2.
  const Row rows[] = {{0x05, 4}, {0x03, 2}, {0x01, 1}, {0x80, 0x80}, {0x00, 0}, {0x07, 4}};
  for (const Row& row : rows) {
    Battle2::Outcome outcome;
    outcome.attacker_result = row.byte;
    outcome.defender_result = row.byte;
    EXPECT_EQ(outcome.GetAttackerResult(), row.code) << int(row.byte);
    EXPECT_EQ(outcome.GetDefenderResult(), row.code) << int(row.byte);
    EXPECT_EQ(outcome.isAttackerWinner(), row.byte == 0x80);
    EXPECT_EQ(outcome.isEnded(), row.byte != 0);
  }
}

TEST(Outcome, AResultSetAloneGetsItsCounterpart) {
  struct Row {
    std::uint8_t attacker, defender;
    bool attacker_troops, defender_troops;
    std::uint8_t attacker_after, defender_after;
  };
  // Complete fills only a side that is still 0. A lone 0x01 gives the other side 0x80 if it has
  // troops left; without them it stays 0.
  const Row rows[] = {
      {0x80, 0x00, true, true, 0x80, 0x01},   {0x00, 0x80, true, true, 0x01, 0x80},
      {0x01, 0x00, false, true, 0x01, 0x80},  {0x00, 0x01, true, false, 0x80, 0x01},
      {0x01, 0x00, false, false, 0x01, 0x00}, {0x01, 0x01, false, false, 0x01, 0x01},
      {0x03, 0x80, true, true, 0x03, 0x80},
  };
  for (const Row& row : rows) {
    Battle2::Outcome outcome;
    outcome.attacker_result = row.attacker;
    outcome.defender_result = row.defender;
    outcome.Complete(row.attacker_troops, row.defender_troops);
    EXPECT_EQ(outcome.attacker_result, row.attacker_after) << int(row.attacker) << " " << int(row.defender);
    EXPECT_EQ(outcome.defender_result, row.defender_after) << int(row.attacker) << " " << int(row.defender);
  }
}
