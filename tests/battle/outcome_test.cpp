#include "battle/outcome.h"

#include <gtest/gtest.h>

TEST(Outcome, ResultsReadAsOneCodeByPriority) {
  struct Row {
    std::uint8_t byte;
    std::uint8_t code;
  };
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
