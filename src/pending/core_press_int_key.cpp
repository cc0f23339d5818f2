/*
 * Logs the call and returns false, leaving the referenced value as the caller set it.
 */
#include <cstdio>

#include "engine/tools.h"

bool Tools::PressIntKey(uint32_t, uint32_t, uint32_t&) {
  std::fprintf(stderr, "pending: Tools::PressIntKey\n");
  return false;
}
