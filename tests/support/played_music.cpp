#include "support/played_music.h"

namespace {
std::vector<MUS::mus_t>& Record() {
  static std::vector<MUS::mus_t> tracks;
  return tracks;
}
}  // namespace

// The linker's names for AGG::PlayMusic: the wrapped call lands here, and the real routine stays reachable.
extern "C" {
void __real__ZN3AGG9PlayMusicEN3MUS5mus_tEb(MUS::mus_t track, bool loop);

void __wrap__ZN3AGG9PlayMusicEN3MUS5mus_tEb(MUS::mus_t track, bool loop) {
  Record().push_back(track);
  __real__ZN3AGG9PlayMusicEN3MUS5mus_tEb(track, loop);
}
}

namespace PlayedMusic {
void Clear() { Record().clear(); }

const std::vector<MUS::mus_t>& Tracks() { return Record(); }
}  // namespace PlayedMusic
