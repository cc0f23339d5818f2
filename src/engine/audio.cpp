/*
 * Sets up and runs SDL sample conversions between two formats and keeps one shared record of the
 * device's format.
 */
#include "engine/audio.h"

#include <cstdio>

Audio::Spec::Spec() : SDL_AudioSpec{} {}

Audio::CVT::CVT() : SDL_AudioCVT{} {}

bool Audio::CVT::Build(const Spec& source, const Spec& target) {
  const int result =
      SDL_BuildAudioCVT(this, source.format, source.channels, source.freq, target.format, target.channels, target.freq);
  if (result < 0) {
    std::fprintf(stderr, "Audio::CVT::Build: %s\n", SDL_GetError());
    return false;
  }
  if (result == 0) {
    // The samples are already in the target format: they are used as they are.
    needed = 0;
    // A buffer of len * len_mult bytes is then just len bytes.
    len_mult = 1;
    len_ratio = 1.0;
  }
  return true;
}

bool Audio::CVT::Convert() {
  // With nothing to convert the length carries over, so callers can read len_cvt either way.
  if (!needed) {
    len_cvt = len;
    return buf != nullptr;
  }
  if (SDL_ConvertAudio(this) == 0) return true;
  std::fprintf(stderr, "Audio::CVT::Convert: %s\n", SDL_GetError());
  return false;
}

Audio::Spec& Audio::GetHardwareSpec() {
  static Spec hardware;
  return hardware;
}
