/*
 * Reduces one side's result bits to a single code, and fills in the result that a win or loss
 * implies for the other side.
 */
#include "battle/outcome.h"

std::uint8_t Battle2::Outcome::GetResult(std::uint8_t result) {
  // A retreat carries the loss bit as well, so the order decides: 0x03 gives 2, not 1.
  if (result & OUTCOME_SURRENDER) return OUTCOME_SURRENDER;
  if (result & OUTCOME_RETREAT) return OUTCOME_RETREAT;
  if (result & OUTCOME_LOSS) return OUTCOME_LOSS;
  if (result & OUTCOME_WIN) return OUTCOME_WIN;
  return 0;
}

void Battle2::Outcome::Complete(bool attacker_has_troops, bool defender_has_troops) {
  if ((attacker_result & OUTCOME_WIN) && !(defender_result & OUTCOME_LOSS)) defender_result |= OUTCOME_LOSS;
  if ((defender_result & OUTCOME_WIN) && !(attacker_result & OUTCOME_LOSS)) attacker_result |= OUTCOME_LOSS;
  if ((attacker_result & OUTCOME_LOSS) && defender_result == 0 && defender_has_troops) defender_result = OUTCOME_WIN;
  if ((defender_result & OUTCOME_LOSS) && attacker_result == 0 && attacker_has_troops) attacker_result = OUTCOME_WIN;
}
