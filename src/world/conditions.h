#pragma once

#include <cstdint>

namespace Maps {
// The bits of a scenario's victory and loss conditions: what its header asks for (Maps::FileInfo::ConditionWins,
// ConditionLoss) and what the victory and loss tests answer.
enum condition_t : std::uint16_t {
  WINS_ALL = 0x0001,
  WINS_TOWN = 0x0002,
  WINS_HERO = 0x0004,
  WINS_ARTIFACT = 0x0008,
  WINS_SIDE = 0x0010,
  WINS_GOLD = 0x0020,
  LOSS_ALL = 0x0100,
  LOSS_TOWN = 0x0200,
  LOSS_HERO = 0x0400,
  LOSS_TIME = 0x0800,
};
}  // namespace Maps
