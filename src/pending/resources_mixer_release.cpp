/*
 * Logs the request to release the samples and frees nothing.
 */
#include <cstdio>

namespace Mixer {

void ReleaseSamples() { std::fputs("pending: Mixer::ReleaseSamples\n", stderr); }

}  // namespace Mixer
