/*
 * Turns calls in playing order into an XMI event stream and wraps it in chunks. Wait only adds to
 * a pending pause; Program and Note first flush it as delay bytes, then append their event. Build
 * closes the stream and nests the chunks from the inside out, since each size must be known before
 * its data is written.
 */
#include "xmi_writer.h"

#include <algorithm>
#include <string_view>

namespace SampleData {

namespace {

constexpr uint8_t kNoteOn = 0x90;
constexpr uint8_t kController = 0xB0;
constexpr uint8_t kProgramChange = 0xC0;
constexpr uint8_t kMainVolume = 0x07;
constexpr uint8_t kMeta = 0xFF;
constexpr uint8_t kEndOfTrack = 0x2F;
// A delay byte holds at most 127 ticks.
constexpr uint32_t kMaxDelay = 0x7F;

void PutBE32(Bytes& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back((value >> shift) & 0xFF);
}

void PutId(Bytes& out, std::string_view id) { out.insert(out.end(), id.begin(), id.end()); }

// A chunk: id, big-endian size, data, and a pad byte to an even length.
void PutChunk(Bytes& out, std::string_view id, const Bytes& data) {
  PutId(out, id);
  // The size leaves out the pad byte: three bytes of data give size 3 but take 12 bytes in all. An
  // enclosing chunk does count the pad, as part of its own data.
  PutBE32(out, static_cast<uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  if (data.size() % 2) out.push_back(0);
}

}  // namespace

void PutVarLen(Bytes& out, uint32_t value) {
  // Five groups of seven bits hold any 32-bit value. They are gathered low first and written in
  // reverse, with the high bit on all but the last: 200 becomes 0x81 0x48, and 0 a single zero
  // byte.
  uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = value & 0x7F;
    value >>= 7;
  } while (value != 0);
  while (n-- > 0) out.push_back(groups[n] | (n > 0 ? 0x80 : 0));
}

void XmiWriter::Flush() {
  // One delay byte between two events at most: longer pauses are broken by a
  // harmless volume controller, so that every pause is one byte long.
  while (pending_ > kMaxDelay) {
    // A pause of 300 becomes 127, controller, 127, controller, 46. Exactly 127 needs no
    // controller, and a pause of 0 writes no byte.
    events_.push_back(static_cast<uint8_t>(kMaxDelay));
    events_.insert(events_.end(), {kController, kMainVolume, 100});
    pending_ -= kMaxDelay;
  }
  if (pending_ > 0) events_.push_back(static_cast<uint8_t>(pending_));
  pending_ = 0;
}

void XmiWriter::Program(uint8_t channel, uint8_t program) {
  Flush();
  events_.insert(events_.end(), {static_cast<uint8_t>(kProgramChange | (channel & 0x0F)), program});
  // Lists each program once, in order of first use, for the TIMB chunk.
  if (std::find(programs_.begin(), programs_.end(), program) == programs_.end()) programs_.push_back(program);
}

void XmiWriter::Note(uint8_t channel, uint8_t key, uint8_t velocity, uint32_t duration) {
  Flush();
  events_.insert(events_.end(), {static_cast<uint8_t>(kNoteOn | (channel & 0x0F)), key, velocity});
  PutVarLen(events_, duration);
}

void XmiWriter::Wait(uint32_t ticks) { pending_ += ticks; }

Bytes XmiWriter::Build() const {
  // Flushing a copy keeps a trailing pause in the output while this writer stays unchanged and can
  // take more events.
  XmiWriter tail = *this;
  tail.Flush();
  Bytes evnt = tail.events_;
  evnt.insert(evnt.end(), {kMeta, kEndOfTrack, 0x00});

  Bytes timb;
  PutLE16(timb, static_cast<uint16_t>(programs_.size()));
  for (uint8_t p : programs_) timb.insert(timb.end(), {p, 0});

  Bytes info;
  PutLE16(info, 1);
  Bytes xdir;
  PutId(xdir, "XDIR");
  PutChunk(xdir, "INFO", info);

  Bytes form;
  PutId(form, "XMID");
  PutChunk(form, "TIMB", timb);
  PutChunk(form, "EVNT", evnt);
  Bytes cat;
  PutId(cat, "XMID");
  PutChunk(cat, "FORM", form);

  Bytes out;
  PutChunk(out, "FORM", xdir);
  PutChunk(out, "CAT ", cat);
  return out;
}

}  // namespace SampleData
