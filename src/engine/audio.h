#pragma once

#include <SDL.h>

// SDL's audio format records with every field zeroed.
namespace Audio {
struct Spec : SDL_AudioSpec {
  Spec();
};

// A conversion between two formats. The caller places the samples in buf (len bytes, in a buffer
// of len × len_mult bytes) before Convert; len_cvt then holds the converted length.
struct CVT : SDL_AudioCVT {
  CVT();
  // True when the samples can be brought from source to target, also when they already match.
  bool Build(const Spec& source, const Spec& target);
  bool Convert();
};

// The format the device actually opened with; all zero until the mixer opens it.
Spec& GetHardwareSpec();
}  // namespace Audio
