#pragma once

#include <cstdint>

#include "agg_writer.h"

namespace SampleData {

// Raw sound effects: 22050 Hz, unsigned 8-bit, mono, silence at 128.
constexpr int kSampleRate = 22050;

enum class Timbre : uint8_t { kSine, kSquare, kNoise, kChirp };

struct ToneSpec {
  Timbre timbre;
  int start_hz;
  int end_hz;  // the pitch glides linearly to it
  int duration_ms;
  int volume;  // peak amplitude, 1 to 127
};

// One tone with a short attack and a decay to silence; noise from a fixed seed.
Bytes SynthesizeTone(const ToneSpec& spec, uint32_t seed);
// Tones one after the other.
Bytes Concatenate(const Bytes& a, const Bytes& b);

}  // namespace SampleData
