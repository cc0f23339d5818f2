#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/midi.h"

// The first sequence of an XMI collection: its directory, timbre list and event stream.
class Xmi {
 public:
  // False, with a message, when the layout is not the expected one or runs past the buffer;
  // the chunks read before the failure keep their new contents.
  bool Read(std::span<const uint8_t> buffer);
  bool Read(const std::string& path);
  void Dump() const;
  // A collection holds a few tunes of some kilobytes each; a longer file is not read past this.
  static constexpr size_t kMaxFileSize = size_t{8} << 20;

  const MidiChunk& Head() const { return head_; }
  const MidiChunk& Timb() const { return timb_; }
  const MidiChunk& Evnt() const { return evnt_; }

 private:
  MidiChunk head_;
  MidiChunk timb_;
  MidiChunk evnt_;
};
