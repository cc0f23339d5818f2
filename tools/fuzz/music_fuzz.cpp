// Music: an XMI collection converted to a MIDI file, and a MIDI file read and written back.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/midi.h"
#include "engine/xmi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  std::vector<std::uint8_t> out;
  Xmi xmi;
  if (xmi.Read(input)) {
    MTrk track;
    track.ImportXmiEVNT(xmi.Evnt());
    Mid converted;
    converted.AddTrack(track);
    converted.Write(out);
  }
  Mid mid;
  if (mid.Read(input)) mid.Write(out);
  return 0;
}
