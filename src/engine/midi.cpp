/*
 * Parses Standard MIDI File data into a header and tracks of events, and serializes them back to
 * bytes, a stream or a file. Reading goes from Mid to ReadChunks, which hands the data of each
 * "MTrk" chunk to the MTrk constructor to be split into events. Writing runs the other way: each
 * level appends its bytes to one shared vector, and the stream and path overloads send that vector
 * out in a single write. The track count in the header drives reading, so it has to agree with the
 * stored tracks. Problems met while parsing are reported on stderr.
 */
#include "engine/midi.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <istream>
#include <ostream>

#include "engine/byte_reader.h"
#include "engine/file_write.h"
#include "engine/system.h"
#include "engine/tools.h"

namespace {
// Four id bytes plus four size bytes; the size field itself counts only the data after them.
constexpr uint32_t kChunkHead = 8;
constexpr uint8_t kMetaEvent = 0xFF;
constexpr uint8_t kMetaEndOfTrack = 0x2F;

void AppendBE32(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t bytes[4];
  Tools::WriteBE32(bytes, value);
  out.insert(out.end(), bytes, bytes + 4);
}

bool WriteBytes(std::ostream& out, const std::vector<uint8_t>& bytes) {
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

void DumpBytes(std::span<const uint8_t> bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    // The break comes before each group of 16, so the bytes begin on a line of their own below the
    // caller's label.
    if (i % 16 == 0) std::fputc('\n', stderr);
    std::fprintf(stderr, " 0x%02x:", bytes[i]);
  }
}
}  // namespace

MidiChunk::MidiChunk(const char* id, std::span<const uint8_t> data) : data_(data.begin(), data.end()) {
  // Copies at most four characters and no terminator. A shorter id such as "AB" keeps zeros in its
  // last two bytes, since id_ starts zeroed.
  if (id) std::memcpy(id_.data(), id, strnlen(id, id_.size()));
}

MidiChunk::MidiChunk(const char* id, uint32_t size) : data_(size, 0) {
  if (id) std::memcpy(id_.data(), id, strnlen(id, id_.size()));
}

MidiChunk::MidiChunk(std::span<const uint8_t> buffer) { Read(buffer); }

MidiChunk::MidiChunk(std::istream& in) { Read(in); }

// Compares exactly four bytes with no terminator check, so id must be non-null and point to at
// least four readable bytes.
bool MidiChunk::isId(const char* id) const { return std::memcmp(id_.data(), id, id_.size()) == 0; }

bool MidiChunk::Read(std::span<const uint8_t> buffer) {
  if (buffer.size() < kChunkHead) return false;
  std::memcpy(id_.data(), buffer.data(), id_.size());
  const uint32_t size = Tools::ReadBE32(buffer.data() + 4);
  const auto rest = buffer.subspan(kChunkHead);
  // With a 20-byte buffer whose head claims 100, rest holds 12 bytes, so Size() becomes 12 and no
  // longer matches the stored field.
  const auto data = rest.first(std::min<size_t>(size, rest.size()));
  data_.assign(data.begin(), data.end());
  return true;
}

bool MidiChunk::Read(ByteReader& reader) {
  const auto id = reader.ReadBytes(id_.size());
  const uint32_t size = reader.ReadBE32();
  const auto data = reader.ReadBytes(size);
  // One check covers all three reads. Nothing is assigned before it, so a failed read leaves the
  // chunk as it was.
  if (!reader.isValid()) return false;
  std::memcpy(id_.data(), id.data(), id_.size());
  data_.assign(data.begin(), data.end());
  return true;
}

bool MidiChunk::Read(std::istream& in) {
  if (!in) return false;
  std::array<uint8_t, kChunkHead> head;
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
  const uint32_t size = Tools::ReadBE32(head.data() + 4);
  // Read in steps, so that a size from a damaged file allocates no more than the file holds.
  std::vector<uint8_t> data;
  constexpr size_t kStep = 1 << 16;
  while (data.size() < size) {
    // A size of 70000 is read as 65536 bytes and then 4464.
    const size_t n = std::min<size_t>(kStep, size - data.size());
    const size_t old = data.size();
    data.resize(old + n);
    if (!in.read(reinterpret_cast<char*>(data.data() + old), static_cast<std::streamsize>(n))) return false;
  }
  // The members change only once all the data has arrived; a short stream leaves the old id and
  // data in place.
  std::memcpy(id_.data(), head.data(), id_.size());
  data_ = std::move(data);
  return true;
}

void MidiChunk::Write(std::vector<uint8_t>& out) const {
  out.insert(out.end(), id_.begin(), id_.end());
  AppendBE32(out, Size());
  out.insert(out.end(), data_.begin(), data_.end());
}

bool MidiChunk::Write(std::ostream& out) const {
  std::vector<uint8_t> bytes;
  Write(bytes);
  return WriteBytes(out, bytes);
}

void MidiChunk::Dump() const {
  std::fprintf(stderr, "id:   %.4s\nsize: %u\ndata: ", id_.data(), Size());
  DumpBytes(data_);
  std::fputc('\n', stderr);
}

MidiEvent::MidiEvent(uint32_t delta, uint8_t status, std::span<const uint8_t> data)
    : status_(status), data_(data.begin(), data.end()) {
  SetDelta(delta);
}

void MidiEvent::SetDelta(uint32_t delta) {
  // delta_ keeps the value as given, while pack_ holds its encoded form. Both must change
  // together, because Size and Write use only the packed bytes.
  delta_ = delta;
  pack_length_ = PackDelta(pack_, delta);
}

void MidiEvent::Write(std::vector<uint8_t>& out) const {
  // Only the first pack_length_ bytes belong to the current delta; the rest of pack_ may be left
  // over from a longer one.
  out.insert(out.end(), pack_.begin(), pack_.begin() + pack_length_);
  out.push_back(status_);
  out.insert(out.end(), data_.begin(), data_.end());
}

bool MidiEvent::Write(std::ostream& out) const {
  std::vector<uint8_t> bytes;
  Write(bytes);
  return WriteBytes(out, bytes);
}

void MidiEvent::Dump() const {
  std::fprintf(stderr, "[dl:0x%04x:st:0x%02x:dt", delta_, status_);
  for (size_t i = 0; i < data_.size(); ++i) {
    std::fprintf(stderr, " 0x%02x:", data_[i]);
    if (i % 16 == 15) std::fputc('\n', stderr);
  }
  std::fputs("]\n", stderr);
}

uint8_t MidiEvent::PackDelta(std::span<uint8_t, 4> out, uint32_t value) {
  value &= 0x0FFFFFFF;
  uint8_t count = 1;
  while (count < 4 && (value >> (7 * count)) != 0) ++count;
  // Seven-bit groups go out highest first, with the top bit set on all but the last. For 200,
  // count is 2 and the bytes are 0x81 0x48; for 0, count stays 1 and the byte is 0x00.
  for (uint8_t i = 0; i < count; ++i) {
    const uint8_t group = (value >> (7 * (count - 1 - i))) & 0x7F;
    out[i] = i + 1 < count ? group | 0x80 : group;
  }
  return count;
}

uint8_t MidiEvent::UnpackDelta(std::span<const uint8_t> in, uint32_t& value) {
  value = 0;
  for (uint8_t i = 0; i < 4; ++i) {
    if (i >= in.size()) return 0;
    // Reverses PackDelta: 0x81 gives 1, then 0x48 gives (1 << 7) | 0x48 = 200, and its clear top
    // bit ends the quantity with 2 bytes used.
    value = (value << 7) | (in[i] & 0x7F);
    if ((in[i] & 0x80) == 0) return i + 1;
  }
  // A fifth byte is taken as it stands: the quantity is already longer than the format allows.
  if (in.size() < 5) return 0;
  if (in[4] & 0x80) std::fputs("Event: unpack delta mistake\n", stderr);
  value = (value << 7) + in[4];
  return 5;
}

bool MidiEvent::ReadQuantity(ByteReader& reader, uint32_t& value) {
  // Rest() does not advance the reader, so the bytes used are skipped here. A result of 0 means an
  // incomplete quantity, and the reader then stays put.
  const uint8_t used = UnpackDelta(reader.Rest(), value);
  return used != 0 && reader.Skip(used);
}

MTrk::MTrk(std::span<const uint8_t> data) {
  ByteReader reader(data);
  size_t start = 0;
  bool truncated = false;
  while (reader.Remaining() > 0) {
    // Remembered so that the truncation message can count the bytes from the start of the
    // unfinished event.
    start = reader.Position();
    uint32_t delta = 0;
    if (!MidiEvent::ReadQuantity(reader, delta)) {
      truncated = true;
      break;
    }
    const uint8_t status = reader.ReadU8();
    if (!reader.isValid()) {
      truncated = true;
      break;
    }
    // A status byte has its top bit set, so a lower value is a data byte relying on the previous
    // status. The track is closed here with an end event.
    if (status < 0x80) {
      AddEnd();
      std::fprintf(stderr, "unknown st: 0x%02x, ln: %zu\n", status, reader.Remaining() + 1);
      return;
    }
    if (status >= 0xF0) {
      const size_t body = reader.Position();
      const uint8_t type = reader.ReadU8();
      uint32_t length = 0;
      truncated = !reader.isValid() || !MidiEvent::ReadQuantity(reader, length) || !reader.Skip(length);
      if (truncated) break;
      if (status == kMetaEvent && type == kMetaEndOfTrack) {
        // The event data starts at the type byte and includes the length, the same layout AddEnd
        // builds, so Write reproduces the bytes after the status. Anything following the end of
        // the track is ignored.
        AddEvent(MidiEvent(delta, status, data.subspan(body, reader.Position() - body)));
        return;
      }
      continue;
    }
    // Program change (0xC0) and channel pressure (0xD0) carry one data byte; the other channel
    // messages carry two.
    const size_t count = (status >= 0xC0 && status < 0xE0) ? 1 : 2;
    const auto bytes = reader.ReadBytes(count);
    truncated = !reader.isValid();
    if (truncated) break;
    AddEvent(MidiEvent(delta, status, bytes));
  }
  if (!truncated) return;
  // An event runs past the end of the data: the track ends before it.
  std::fprintf(stderr, "MTrk: truncated event, ln: %zu\n", data.size() - start);
  AddEnd();
}

void MTrk::AddEnd() {
  constexpr uint8_t kEnd[] = {kMetaEndOfTrack, 0x00};
  AddEvent(MidiEvent(0, kMetaEvent, kEnd));
}

// The value for the chunk's size field, which leaves out the 8-byte head that Size adds.
uint32_t MTrk::EventsSize() const {
  uint32_t size = 0;
  for (const auto& event : events_) size += event.Size();
  return size;
}

uint32_t MTrk::Size() const { return kChunkHead + EventsSize(); }

void MTrk::Write(std::vector<uint8_t>& out) const {
  constexpr char kId[] = {'M', 'T', 'r', 'k'};
  out.insert(out.end(), kId, kId + 4);
  AppendBE32(out, EventsSize());
  for (const auto& event : events_) event.Write(out);
}

bool MTrk::Write(std::ostream& out) const {
  std::vector<uint8_t> bytes;
  Write(bytes);
  return WriteBytes(out, bytes);
}

void MTrk::Dump() const {
  std::fputs("[MTrk]\n", stderr);
  for (const auto& event : events_) event.Dump();
  std::fputc('\n', stderr);
}

MThd::MThd() : MidiChunk("MThd", 6) {}

void MThd::Set(size_t offset, uint16_t value) {
  auto& data = MutableData();
  // A header read from a short chunk grows with zeros first, so the two-byte write stays inside
  // the data.
  if (data.size() < offset + 2) data.resize(offset + 2, 0);
  Tools::WriteBE16(data.data() + offset, value);
}

// A header read from a damaged file may be shorter than 6 bytes: missing fields are 0.
uint16_t MThd::Get(size_t offset) const {
  const auto data = Data();
  return data.size() < offset + 2 ? 0 : Tools::ReadBE16(data.data() + offset);
}

void MThd::SetFormat(uint16_t format) { Set(0, format); }
void MThd::SetTracks(uint16_t tracks) { Set(2, tracks); }
void MThd::SetPPQN(uint16_t ppqn) { Set(4, ppqn); }
uint16_t MThd::Format() const { return Get(0); }
uint16_t MThd::Tracks() const { return Get(2); }
uint16_t MThd::PPQN() const { return Get(4); }

void MThd::Dump() const {
  std::fprintf(stderr, "[MThd]    format: %u, tracks: %u, ppqn: %u\n", Format(), Tracks(), PPQN());
}

void Mid::AddTrack(const MTrk& track) {
  tracks_.push_back(track);
  // ReadChunks fills tracks_ directly instead of calling this, since the header it has read
  // already holds the count.
  header_.SetTracks(header_.Tracks() + 1);
}

uint32_t Mid::Size() const {
  // The header's Size counts data only, whereas a track's Size includes its head. A default header
  // and one track holding just an end event give 8 + 6 + 8 + 4 = 26.
  uint32_t size = kChunkHead + header_.Size();
  for (const auto& track : tracks_) size += track.Size();
  return size;
}

bool Mid::Write(std::vector<uint8_t>& out) const {
  out.clear();
  out.reserve(Size());
  header_.Write(out);
  for (const auto& track : tracks_) track.Write(out);
  return true;
}

bool Mid::Write(const std::string& path) const {
  std::vector<uint8_t> bytes;
  Write(bytes);
  if (File::Write(path, bytes)) return true;
  std::fprintf(stderr, "Mid::Write: error write: %s\n", path.c_str());
  return false;
}

bool Mid::Read(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!System::LoadFile(bytes, path, kMaxFileSize)) {
    std::fprintf(stderr, "Mid::Read: error read: %s\n", path.c_str());
    return false;
  }
  // Cleared only after the file has loaded, so a failed load keeps the previous tune, while a
  // format error leaves no tracks.
  tracks_.clear();
  ByteReader reader(bytes);
  if (!header_.Read(reader) || !header_.isId("MThd")) {
    std::fprintf(stderr, "Mid::Read: error format: %s\n", path.c_str());
    return false;
  }
  return ReadChunks(reader, true);
}

bool Mid::Read(std::span<const uint8_t> buffer) {
  tracks_.clear();
  if (!header_.Read(buffer) || !header_.isId("MThd")) {
    std::fputs("Mid::Read: error format\n", stderr);
    return false;
  }
  ByteReader reader(buffer);
  // header_ was cut to the buffer, so this skip cannot pass its end; a usual 6-byte header puts
  // the reader at 14.
  reader.Skip(kChunkHead + header_.Size());
  return ReadChunks(reader, false);
}

// Strict reading fails on a chunk that runs past the end; otherwise the last chunk is cut to
// what remains. Chunks other than tracks are skipped and do not count.
bool Mid::ReadChunks(ByteReader& reader, bool strict) {
  const uint16_t total = header_.Tracks();
  uint16_t count = 0;
  // Each pass consumes at least a chunk head or fails, so the loop ends even if no track turns up.
  // Chunks after the last counted track are not read, and on failure the tracks already parsed
  // remain.
  while (count < total) {
    MidiChunk chunk;
    bool ok = reader.Remaining() >= kChunkHead;
    if (ok && strict) {
      ok = chunk.Read(reader);
    } else if (ok) {
      chunk.Read(reader.Rest());
      reader.Skip(std::min<size_t>(reader.Remaining(), kChunkHead + chunk.Size()));
    }
    if (!ok) {
      std::fprintf(stderr, "Mid::Read: error read chunk, total: %u, current: %u\n", total, count);
      return false;
    }
    if (chunk.isId("MTrk")) {
      tracks_.emplace_back(chunk.Data());
      ++count;
    }
  }
  return true;
}

void Mid::Dump() const {
  header_.Dump();
  for (const auto& track : tracks_) track.Dump();
}
