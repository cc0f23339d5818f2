/*
 * Renders a tone sample by sample: the wave from a running phase, times an envelope, is centred on
 * 128 and clamped to a byte.
 */
#include "sound_writer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SampleData {

Bytes SynthesizeTone(const ToneSpec& spec, uint32_t seed) {
  const int count = std::max(1, kSampleRate * spec.duration_ms / 1000);
  // A tenth of the tone, capped at 110 samples: 100 ms is 2205 samples, so 110 and not 220. For a
  // one-sample tone attack equals count, but i = 0 takes the rising branch and the division by
  // zero is not reached.
  const int attack = std::max(1, std::min(count / 10, kSampleRate / 200));
  Bytes out(static_cast<size_t>(count));
  double phase = 0.0;
  // The shifts below would keep a zero state at zero for good, so the low bit is set; seeds 2 and
  // 3 therefore sound alike.
  uint32_t noise = seed | 1;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / count;
    const double hz = spec.start_hz + (spec.end_hz - spec.start_hz) * t;
    phase += hz / kSampleRate;
    phase -= std::floor(phase);
    double wave = 0.0;
    switch (spec.timbre) {
      case Timbre::kSine:
        wave = std::sin(2 * std::numbers::pi * phase);
        break;
      case Timbre::kSquare:
        wave = phase < 0.5 ? 0.6 : -0.6;
        break;
      case Timbre::kNoise:
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        wave = (static_cast<int>(noise & 0xFF) - 128) / 128.0;
        break;
      case Timbre::kChirp:
        wave = std::sin(2 * std::numbers::pi * phase) * (0.5 + 0.5 * std::sin(2 * std::numbers::pi * 30 * t));
        break;
    }
    const double envelope = i < attack ? static_cast<double>(i) / attack : 1.0 - (i - attack) / double(count - attack);
    const int value = 128 + static_cast<int>(std::lround(wave * envelope * spec.volume));
    out[static_cast<size_t>(i)] = static_cast<uint8_t>(std::clamp(value, 0, 255));
  }
  return out;
}

Bytes Concatenate(const Bytes& a, const Bytes& b) {
  Bytes out = a;
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

}  // namespace SampleData
