/*
 * Logs the call and returns the cancel answer at once, so no castle screen opens.
 */
#include <cstdio>

#include "actors/castle.h"

std::uint32_t Castle::ShowScreen(bool) {
  std::fprintf(stderr, "pending: Castle::ShowScreen\n");
  return 8;  // Answer::CANCEL
}
