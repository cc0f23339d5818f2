/*
 * Reports the mixer as not valid, and a reset does nothing but log.
 */
#include <cstdio>

namespace Mixer {
bool isValid() {
  std::fprintf(stderr, "pending: Mixer::isValid\n");
  return false;
}

void Reset() { std::fprintf(stderr, "pending: Mixer::Reset\n"); }
}  // namespace Mixer
