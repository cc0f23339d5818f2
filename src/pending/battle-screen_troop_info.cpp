/*
 * Logs the troop info call and returns 0 without reading the troop or the flags.
 */
#include <cstdio>

#include "dialogs/troop_info.h"

std::uint16_t Dialog::TroopInfo(const Army::Troop&, std::uint16_t) {
  std::fprintf(stderr, "pending: Dialog::TroopInfo\n");
  return 0;
}
