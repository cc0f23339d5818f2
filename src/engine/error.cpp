/*
 * Writes the cause to standard error, then throws; null text prints as empty.
 */
#include "engine/error.h"

#include <cstdio>

void Error::Except(const char* text) {
  std::fprintf(stderr, "exception: %s\n", text ? text : "");
  throw Exception();
}

void Error::CloseWindow() {
  std::fputs("exception: get event: SDL_QUIT\n", stderr);
  throw WindowClosed();
}
