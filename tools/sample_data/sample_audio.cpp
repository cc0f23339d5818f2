/*
 * Turns a sound's name or a track number into finished audio bytes. The name's ending or beginning
 * picks the kind of effect and its hash varies the pitch, while the track number alone sets a
 * tune's scale, root, instrument and order of chords. No state is kept here between calls.
 */
#include "sample_audio.h"

#include <array>

#include "art_catalogue.h"
#include "sound_writer.h"
#include "xmi_writer.h"

namespace SampleData {

namespace {

bool EndsWith(std::string_view name, std::string_view tail) {
  // Only the part before the dot counts, so "GOODLUCK.82M" ends with "LUCK". The size test comes
  // first because the subtraction would wrap on a shorter stem.
  const size_t dot = name.find('.');
  const std::string_view stem = name.substr(0, dot);
  return stem.size() >= tail.size() && stem.substr(stem.size() - tail.size()) == tail;
}

}  // namespace

Bytes SoundFor(std::string_view name) {
  const uint32_t h = NameHash(name);
  // The range is 200 to 599: a hash of 1234 gives 234, and an ATTK sound then uses 234 and 117.
  // The tests below run in order and the first match wins.
  const int pitch = 200 + static_cast<int>(h % 400);
  // clang-format off
  if (EndsWith(name, "ATTK")) return SynthesizeTone({Timbre::kSquare, pitch, pitch / 2, 180, 70}, h);
  if (EndsWith(name, "KILL")) return SynthesizeTone({Timbre::kNoise, 0, 0, 350, 80}, h);
  if (EndsWith(name, "MOVE")) return Concatenate(SynthesizeTone({Timbre::kNoise, 0, 0, 60, 50}, h),
                                                 SynthesizeTone({Timbre::kNoise, 0, 0, 60, 40}, h + 1));
  if (EndsWith(name, "WNCE")) return SynthesizeTone({Timbre::kSine, pitch * 2, pitch, 200, 80}, h);
  if (EndsWith(name, "SHOT")) return SynthesizeTone({Timbre::kChirp, pitch * 3, pitch, 150, 70}, h);
  if (name.starts_with("LOOP") || name.starts_with("WSND"))
    return SynthesizeTone({Timbre::kNoise, 0, 0, 900, 25}, h);
  if (name.starts_with("PICKUP") || name == "TREASURE.82M" || name == "GOODLUCK.82M" || name == "GOODMRLE.82M")
    return Concatenate(SynthesizeTone({Timbre::kSine, 660, 660, 90, 70}, h),
                       SynthesizeTone({Timbre::kSine, 990, 990, 140, 70}, h));
  if (name == "BADLUCK.82M" || name == "BADMRLE.82M")
    return SynthesizeTone({Timbre::kSine, 440, 220, 300, 70}, h);
  return SynthesizeTone({Timbre::kChirp, pitch, pitch * 2, 300, 60}, h);
  // clang-format on
}

Bytes TuneFor(int track) {
  // 64 ticks to the quarter note at 120 beats a minute.
  constexpr uint32_t kEighth = 32;
  constexpr uint8_t kMelody = 0, kBass = 1;
  constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
  constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};
  // Battles, losses and the darker towns are minor.
  const bool minor = track <= 4 || track == 9 || track == 13;
  const auto& scale = minor ? kMinor : kMajor;
  const int root = 57 + track % 5;
  // clang-format off
  constexpr std::array<int, 4> kChords = {0, 5, 3, 4};  // steps of the scale under each bar
  constexpr std::array<int, 8> kFigure = {0, 2, 4, 2, 5, 4, 2, 1};
  // clang-format on

  XmiWriter xmi;
  xmi.Program(kMelody, static_cast<uint8_t>(track * 7 % 80));
  xmi.Program(kBass, 32);
  for (int bar = 0; bar < 8; ++bar) {
    const int chord = kChords[(bar + track) % kChords.size()];
    const int bass_step = chord;
    // The bass lasts 252 of the bar's 256 ticks and is added before the melody's first wait, so
    // both start together.
    xmi.Note(kBass, static_cast<uint8_t>(root - 12 + scale[bass_step % 7]), 80, kEighth * 8 - 4);
    for (int i = 0; i < 8; ++i) {
      const int step = chord + kFigure[(i + bar * track) % kFigure.size()];
      // Steps past the scale's seven notes move up an octave: track 1 in bar 0 has root 58 and
      // chord 5, so a figure of 4 makes step 9 and key 58 + 12 + 3 = 73.
      const int key = root + 12 * (step / 7) + scale[step % 7];
      xmi.Note(kMelody, static_cast<uint8_t>(key), i % 4 == 0 ? 100 : 80, kEighth - 4);
      xmi.Wait(kEighth);
    }
  }
  return xmi.Build();
}

}  // namespace SampleData
