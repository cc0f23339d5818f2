#include <cstdio>

#include "actors/castle.h"
#include "dialogs/buy_boat.h"
#include "town/compact_castle_screen.h"

namespace {
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
constexpr std::uint32_t kCancel = 8;  // Answer::CANCEL
}  // namespace

std::uint32_t CompactCastleScreen(Castle&, bool) {
  Pending("CompactCastleScreen");
  return kCancel;
}

std::uint16_t Dialog::BuyBoat(bool) {
  Pending("Dialog::BuyBoat");
  return kCancel;
}
