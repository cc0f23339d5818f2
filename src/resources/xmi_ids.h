#pragma once

// Music chunks of the resource archives (XMI files).

#include "resources/mus.h"

namespace XMI {

// clang-format off
enum xmi_t {
  UNKNOWN,  // no music
  MIDI0002, MIDI0003, MIDI0004, MIDI0005, MIDI0006, MIDI0007, MIDI0008, MIDI0009, MIDI0010,
  MIDI0011, MIDI0013, MIDI0014, MIDI0015, MIDI0017, MIDI0018, MIDI0042, MIDI0043,
};
// clang-format on

inline constexpr int kCount = MIDI0043 + 1;

// The chunk name: "MIDI0002.XMI"; "???" for UNKNOWN, a name that no archive holds.
const char* GetString(xmi_t xmi);
// The music chunk of a track; UNKNOWN for tracks without a MIDI form.
xmi_t FromMUS(MUS::mus_t track);

}  // namespace XMI
