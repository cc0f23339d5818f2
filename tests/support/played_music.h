#pragma once

#include <vector>

#include "resources/mus.h"

// The music tracks the game asked for, read back from the one routine that starts a track, which the test program
// links through a recorder (-Wl,--wrap= with the mangled name of AGG::PlayMusic). A request is recorded whether or
// not music is on.
namespace PlayedMusic {
// Forgets the requests so far.
void Clear();
// In the order asked for.
const std::vector<MUS::mus_t>& Tracks();
}  // namespace PlayedMusic
