#pragma once

#include <cstdint>
#include <functional>

namespace SampleData {
// Every kingdom still in the game takes its turn under the computer, in the players' order, as the game loop runs
// the turns of computer players: its colour's turn, the fog it sees cleared, its heroes' routes refreshed. after_turn
// (may be empty) is told each colour that played and stops the day by answering false. False when it was stopped.
bool PlayComputerTurns(const std::function<bool(std::uint8_t color)>& after_turn = {});
}  // namespace SampleData
