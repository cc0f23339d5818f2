/*
 * Shows no troop window: the result is CANCEL when the flags include TROOP_INFO_BUTTONS, and 0
 * otherwise.
 */
#include <cstdio>

#include "dialogs/troop_info.h"
#include "gui/answer.h"

namespace {
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
}  // namespace

std::uint16_t Dialog::CompactTroopInfo(const Army::Troop&, std::uint16_t flags) {
  Pending("Dialog::CompactTroopInfo");
  return flags & TROOP_INFO_BUTTONS ? Answer::CANCEL : 0;
}
