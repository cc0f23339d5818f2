#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

class ByteReader;

// An IFF-style chunk: a 4-byte id, a big-endian 32-bit size, then the data.
class MidiChunk {
 public:
  using id_t = std::array<char, 4>;

  MidiChunk() = default;
  // A null id gives an all-zero id.
  MidiChunk(const char* id, std::span<const uint8_t> data);
  // Zero-filled data.
  MidiChunk(const char* id, uint32_t size);
  // These read as the Read of the same argument.
  explicit MidiChunk(std::span<const uint8_t> buffer);
  explicit MidiChunk(std::istream& in);

  // The data is cut to what the buffer holds after the 8-byte head; false below 8 bytes.
  bool Read(std::span<const uint8_t> buffer);
  // Strict: false, and the reader failed, when the head or the data runs past the end.
  bool Read(ByteReader& reader);
  // Strict as well: a short read fails.
  bool Read(std::istream& in);

  // Appends id, size and data.
  void Write(std::vector<uint8_t>& out) const;
  bool Write(std::ostream& out) const;
  void Dump() const;

  const id_t& Id() const { return id_; }
  bool isId(const char* id) const;
  uint32_t Size() const { return static_cast<uint32_t>(data_.size()); }
  std::span<const uint8_t> Data() const { return data_; }

 protected:
  std::vector<uint8_t>& MutableData() { return data_; }

 private:
  id_t id_{};
  std::vector<uint8_t> data_;
};

// One track event, with its delta already packed for writing. No running status: every event
// carries its status byte.
class MidiEvent {
 public:
  MidiEvent() = default;
  MidiEvent(uint32_t delta, uint8_t status, std::span<const uint8_t> data);

  void SetDelta(uint32_t delta);
  uint32_t Delta() const { return delta_; }
  uint8_t Status() const { return status_; }
  std::span<const uint8_t> Data() const { return data_; }
  // Bytes in a file: packed delta, status, data.
  uint32_t Size() const { return pack_length_ + 1 + static_cast<uint32_t>(data_.size()); }

  void Write(std::vector<uint8_t>& out) const;
  bool Write(std::ostream& out) const;
  void Dump() const;

  // The variable-length form, 1 to 4 bytes; bits above bit 27 are dropped.
  static uint8_t PackDelta(std::span<uint8_t, 4> out, uint32_t value);
  // Bytes used (up to 5), or 0 when the quantity runs past the end of in.
  static uint8_t UnpackDelta(std::span<const uint8_t> in, uint32_t& value);
  // The quantity at the reader's position, stepped over; false when it runs past the end.
  static bool ReadQuantity(ByteReader& reader, uint32_t& value);

 private:
  uint32_t delta_ = 0;
  uint8_t status_ = 0;
  std::vector<uint8_t> data_;
  std::array<uint8_t, 4> pack_{};
  uint8_t pack_length_ = 1;
};

// A track: its events in order.
class MTrk {
 public:
  MTrk() = default;
  // Parses the data of an "MTrk" chunk. Meta and system-exclusive events other than the end of
  // the track are dropped; running status or a truncated event ends the track.
  explicit MTrk(std::span<const uint8_t> data);

  void AddEvent(const MidiEvent& event) { events_.push_back(event); }
  void AddEnd();
  // Converts the event stream of an XMI "EVNT" chunk; called on an empty track.
  void ImportXmiEVNT(const MidiChunk& evnt);

  const std::vector<MidiEvent>& Events() const { return events_; }
  // Head and events.
  uint32_t Size() const;
  void Write(std::vector<uint8_t>& out) const;
  bool Write(std::ostream& out) const;
  void Dump() const;

 private:
  uint32_t EventsSize() const;

  std::vector<MidiEvent> events_;
};

// The header chunk: format, track count and ticks per quarter note, big-endian.
class MThd : public MidiChunk {
 public:
  MThd();
  void SetFormat(uint16_t format);
  void SetTracks(uint16_t tracks);
  void SetPPQN(uint16_t ppqn);
  uint16_t Format() const;
  uint16_t Tracks() const;
  uint16_t PPQN() const;
  void Dump() const;

 private:
  void Set(size_t offset, uint16_t value);
  uint16_t Get(size_t offset) const;
};

// A Standard MIDI File.
class Mid {
 public:
  void AddTrack(const MTrk& track);
  MThd& Header() { return header_; }
  const MThd& Header() const { return header_; }
  const std::vector<MTrk>& Tracks() const { return tracks_; }

  uint32_t Size() const;
  // Replaces out with the whole file.
  bool Write(std::vector<uint8_t>& out) const;
  bool Write(const std::string& path) const;
  // A tune is some kilobytes; a longer file is not read past this.
  static constexpr size_t kMaxFileSize = size_t{8} << 20;
  bool Read(const std::string& path);
  // Chunks are cut to what the buffer holds.
  bool Read(std::span<const uint8_t> buffer);
  void Dump() const;

 private:
  bool ReadChunks(ByteReader& reader, bool strict);

  MThd header_;
  std::vector<MTrk> tracks_;
};
