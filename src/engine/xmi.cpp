#include "engine/xmi.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "engine/byte_reader.h"
#include "engine/system.h"

namespace {
constexpr uint8_t kDelayLimit = 0x80;
constexpr uint8_t kMetaEvent = 0xFF;
constexpr uint8_t kMetaEndOfTrack = 0x2F;
constexpr uint8_t kNoteOff = 0x80;
constexpr uint8_t kNoteOn = 0x90;
constexpr uint8_t kNoteOffVelocity = 0x7F;

// Checks the id at the reader's position and steps over it.
bool Expect(ByteReader& reader, const char* id, const char* message) {
  const auto bytes = reader.Slice(reader.Position(), 4);
  if (!bytes) {
    std::fputs("Xmi: incorrect size\n", stderr);
    return false;
  }
  if (std::memcmp(bytes->data(), id, 4) != 0) {
    std::fprintf(stderr, "Xmi: %s%s\n", message, id);
    return false;
  }
  return true;
}

bool ReadChunk(ByteReader& reader, MidiChunk& chunk) {
  if (chunk.Read(reader)) return true;
  std::fputs("Xmi: incorrect size\n", stderr);
  return false;
}

bool SkipId(ByteReader& reader, const char* id, const char* message) {
  return Expect(reader, id, message) && reader.Skip(4);
}

bool SkipSize(ByteReader& reader) {
  if (reader.Skip(4)) return true;
  std::fputs("Xmi: incorrect size\n", stderr);
  return false;
}

// A note-off still to be written.
struct meta_t {
  uint8_t command = 0;
  uint8_t note = 0;
};

// Writes events at absolute ticks as deltas, the due note-offs first.
class TrackWriter {
 public:
  explicit TrackWriter(MTrk& track) : track_(track) {}

  void Write(uint64_t time, uint8_t status, std::span<const uint8_t> data) {
    Settle(time);
    Emit(time, status, data);
  }

  // A multimap keeps ties in order of arrival.
  void AddNoteOff(uint8_t command, uint8_t note, uint64_t time) { pending_.emplace(time, meta_t{command, note}); }

  // Every note-off due at or before time, in the order of their ticks, ties in order of arrival.
  void Settle(uint64_t time) {
    const auto due = pending_.upper_bound(time);
    for (auto it = pending_.begin(); it != due; ++it) {
      const std::array<uint8_t, 2> data{it->second.note, kNoteOffVelocity};
      Emit(it->first, it->second.command, data);
    }
    pending_.erase(pending_.begin(), due);
  }

 private:
  void Emit(uint64_t time, uint8_t status, std::span<const uint8_t> data) {
    track_.AddEvent(MidiEvent(static_cast<uint32_t>(time - written_), status, data));
    written_ = time;
  }

  MTrk& track_;
  std::multimap<uint64_t, meta_t> pending_;
  uint64_t written_ = 0;
};
}  // namespace

bool Xmi::Read(std::span<const uint8_t> buffer) {
  if (buffer.empty()) {
    std::fputs("Xmi: incorrect size\n", stderr);
    return false;
  }
  ByteReader reader(buffer);
  // clang-format off
  return Expect(reader, "FORM", "incorrect id: ") && ReadChunk(reader, head_) &&
         SkipId(reader, "CAT ", "incorrect id: ") && SkipSize(reader) &&
         SkipId(reader, "XMID", "incorrect cat id: ") &&
         SkipId(reader, "FORM", "incorrect xmid id: ") && SkipSize(reader) &&
         SkipId(reader, "XMID", "incorrect form id: ") &&
         Expect(reader, "TIMB", "incorrect id: ") && ReadChunk(reader, timb_) &&
         Expect(reader, "EVNT", "incorrect id: ") && ReadChunk(reader, evnt_);
  // clang-format on
}

bool Xmi::Read(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!System::LoadFile(bytes, path)) {
    std::fprintf(stderr, "Xmi: error read: %s\n", path.c_str());
    return false;
  }
  return Read(bytes);
}

void Xmi::Dump() const {
  head_.Dump();
  timb_.Dump();
  evnt_.Dump();
}

// The stream holds delay bytes (below 0x80, they add up) and events without delay of their own;
// a note-on carries its duration and has no note-off. Skipped meta events keep the delay for the
// next written event. Note-offs still pending when the stream ends are dropped.
void MTrk::ImportXmiEVNT(const MidiChunk& evnt) {
  ByteReader reader(evnt.Data());
  TrackWriter writer(*this);
  uint64_t now = 0;
  while (reader.Remaining() > 0) {
    const uint8_t status = reader.ReadU8();
    if (status < kDelayLimit) {
      now += status;
      continue;
    }
    if (status == kMetaEvent && !reader.Rest().empty() && reader.Rest()[0] == kMetaEndOfTrack) {
      const auto data = reader.ReadBytes(2);
      if (!reader.isValid()) break;
      writer.Write(now, status, data);
      return;
    }
    if (status >= 0xF0) {
      uint32_t length = 0;
      if (!reader.Skip(1) || !MidiEvent::ReadQuantity(reader, length) || !reader.Skip(length)) break;
      continue;
    }
    const uint8_t kind = status & 0xF0;
    const size_t count = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
    const auto data = reader.ReadBytes(count);
    if (!reader.isValid()) break;
    if (kind == kNoteOn || kind == kNoteOff) {
      uint32_t duration = 0;
      if (!MidiEvent::ReadQuantity(reader, duration)) break;
      writer.Write(now, status, data);
      // The note-off of the note's own channel, also for a note given as 0x8n.
      writer.AddNoteOff(kNoteOff | (status & 0x0F), data[0], now + duration);
      continue;
    }
    writer.Write(now, status, data);
  }
  writer.Settle(now);
}
