/*
 * Declines every boat purchase: the call is logged and the cancel answer returned at once.
 */
#include <cstdio>

#include "dialogs/buy_boat.h"

namespace {
constexpr std::uint16_t kCancel = 8;  // Answer::CANCEL
}  // namespace

std::uint16_t Dialog::BuyBoat(bool) {
  std::fprintf(stderr, "pending: Dialog::BuyBoat\n");
  return kCancel;
}
