#pragma once

#include <cstdint>
#include <string>

// Which colours are still in play and what the last victory or loss test found.
class MatchOutcome {
 public:
  static MatchOutcome& Get();

  // A new game: every player's colour in play, no result.
  void Reset();
  void SetResult(std::uint16_t result) { result_ = result; }
  std::uint16_t GetResult() const { return result_; }
  std::uint8_t GetColors() const { return colors_; }
  void SetColors(std::uint8_t colors) { colors_ = colors; }

  static void ShowVictory(std::uint16_t result);
  static void ShowDefeat(std::uint16_t result);
  // The messages behind ShowVictory and ShowDefeat; empty when the result shows none.
  static std::string VictoryText(std::uint16_t result);
  static std::string DefeatText(std::uint16_t result);

  static const char* ConditionName(std::uint16_t condition);
  // The sentence of the game information dialog for a scenario's victory or loss conditions.
  static void ConditionDescription(std::uint16_t conditions, std::string& text);

 private:
  std::uint8_t colors_ = 0;
  std::uint16_t result_ = 0;
};

namespace Game {
// True when the game is over; state then holds the next menu state.
bool OutcomeCheck(int& state);
// Where the index-th of count flags of the given width lies in a row of six flag places.
std::uint16_t FlagRowOffset(std::uint16_t index, std::uint16_t width, std::uint16_t count);
}  // namespace Game
