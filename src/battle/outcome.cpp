#include "battle/outcome.h"

std::uint8_t Battle2::Outcome::GetResult(std::uint8_t result) {
  if (result & OUTCOME_SURRENDER) return OUTCOME_SURRENDER;
  if (result & OUTCOME_RETREAT) return OUTCOME_RETREAT;
  if (result & OUTCOME_LOSS) return OUTCOME_LOSS;
  if (result & OUTCOME_WIN) return OUTCOME_WIN;
  return 0;
}
