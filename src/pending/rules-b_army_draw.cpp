/*
 * Logs the call and draws no troops, whatever position or range is asked for.
 */
#include <cstdio>

#include "rules/army.h"

void Army::DrawMons32Line(std::int16_t, std::int16_t, std::uint16_t, std::uint8_t, std::uint8_t, bool) const {
  std::fprintf(stderr, "pending: Army::DrawMons32Line\n");
}
