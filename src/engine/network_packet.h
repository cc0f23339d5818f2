#pragma once

#include <cstdint>
#include <iosfwd>
#include <limits>
#include <span>
#include <string>
#include <vector>

// The byte stream of saved games, high scores, the options file and battle commands: values put
// big-endian, got back in the same order. A file holds the bytes only, no type and no header.
class NetworkPacket {
 public:
  NetworkPacket();
  explicit NetworkPacket(uint16_t type);
  NetworkPacket(const NetworkPacket& other) = default;
  NetworkPacket& operator=(const NetworkPacket& other) = default;
  NetworkPacket(NetworkPacket&& other) noexcept;
  NetworkPacket& operator=(NetworkPacket&& other) noexcept;
  ~NetworkPacket() = default;

  uint16_t GetType() const { return type_; }
  void SetType(uint16_t type) { type_ = type; }

  // Type 0, empty, capacity back to 16.
  void Reset();
  // An empty buffer of capacity n; the type stays.
  void Reserve(uint32_t n);
  void Rewind() { read_ = 0; }

  // Unread bytes.
  uint32_t Size() const { return write_ - read_; }
  // Written bytes.
  uint32_t Length() const { return write_; }
  uint32_t Capacity() const { return capacity_; }
  // The first unread byte.
  const uint8_t* Data() const { return buffer_.data() + read_; }

  // The bytes become the whole content, in a buffer of their size and the spare byte; the type stays.
  void Assign(std::vector<uint8_t>&& bytes);

  // The puts are inline: a saved game is written a byte or two at a time, and only a full buffer calls out.
  NetworkPacket& PutU8(uint8_t v) {
    *Room(1) = v;
    return *this;
  }
  NetworkPacket& PutS8(int8_t v) { return PutU8(static_cast<uint8_t>(v)); }
  NetworkPacket& PutBool(bool v) { return PutU8(v ? 1 : 0); }
  NetworkPacket& PutU16(uint16_t v) {
    uint8_t* at = Room(2);
    at[0] = static_cast<uint8_t>(v >> 8);
    at[1] = static_cast<uint8_t>(v);
    return *this;
  }
  NetworkPacket& PutS16(int16_t v) { return PutU16(static_cast<uint16_t>(v)); }
  NetworkPacket& PutU32(uint32_t v) {
    uint8_t* at = Room(4);
    at[0] = static_cast<uint8_t>(v >> 24);
    at[1] = static_cast<uint8_t>(v >> 16);
    at[2] = static_cast<uint8_t>(v >> 8);
    at[3] = static_cast<uint8_t>(v);
    return *this;
  }
  NetworkPacket& PutS32(int32_t v) { return PutU32(static_cast<uint32_t>(v)); }
  // The characters up to the first zero byte, then one zero byte.
  NetworkPacket& PutString(const char* text);
  NetworkPacket& PutString(const std::string& text);

  // False, with the destination and the read position unchanged, when too few bytes are unread.
  // Inline like the puts: a load checks every field here.
  bool GetU8(uint8_t& v) {
    const uint8_t* at = Take(1);
    if (at == nullptr) return false;
    v = at[0];
    return true;
  }
  bool GetS8(int8_t& v) { return GetAs<uint8_t>(v, &NetworkPacket::GetU8); }
  bool GetBool(bool& v) { return GetAs<uint8_t>(v, &NetworkPacket::GetU8); }
  bool GetU16(uint16_t& v) {
    const uint8_t* at = Take(2);
    if (at == nullptr) return false;
    v = static_cast<uint16_t>((at[0] << 8) | at[1]);
    return true;
  }
  bool GetS16(int16_t& v) { return GetAs<uint16_t>(v, &NetworkPacket::GetU16); }
  bool GetU32(uint32_t& v) {
    const uint8_t* at = Take(4);
    if (at == nullptr) return false;
    v = (uint32_t{at[0]} << 24) | (uint32_t{at[1]} << 16) | (uint32_t{at[2]} << 8) | at[3];
    return true;
  }
  bool GetS32(int32_t& v) { return GetAs<uint32_t>(v, &NetworkPacket::GetU32); }
  // False when no zero byte ends the unread part.
  bool GetString(std::string& text);
  // The front of `bytes` filled from the unread part, as far as it reaches; the count filled.
  uint32_t GetBytes(std::span<uint8_t> bytes);

  // One line describing the unread part.
  void Dump(std::ostream& out) const;

  // The file, or its first `limit` bytes, becomes the packet's content; the type stays. False when it
  // cannot be read.
  bool Load(const std::string& path, uint32_t limit);
  // The unread bytes, through the checked write.
  bool Save(const std::string& path) const;

 private:
  static constexpr uint32_t kStartCapacity = 16;
  // The spare byte must still fit a 32-bit capacity.
  static constexpr uint32_t kMaxCapacity = std::numeric_limits<uint32_t>::max() - 1;

  // Room for n more bytes, called only when they do not fit: n is at least 1, so an emptied packet (capacity 0)
  // grows too.
  void Grow(uint32_t n);
  // The write position, moved on by n bytes that the caller then fills.
  uint8_t* Room(uint32_t n) {
    if (capacity_ - write_ < n) Grow(n);
    uint8_t* at = buffer_.data() + write_;
    write_ += n;
    return at;
  }
  bool CanGet(uint32_t n) const { return write_ - read_ >= n; }
  // The read position, moved on by n bytes; null, with nothing moved, when fewer are unread.
  const uint8_t* Take(uint32_t n) {
    if (!CanGet(n)) return nullptr;
    const uint8_t* at = buffer_.data() + read_;
    read_ += n;
    return at;
  }
  // A get of the unsigned value, stored as T's bits (a bool: whether it is non-zero).
  template <typename Unsigned, typename T>
  bool GetAs(T& v, bool (NetworkPacket::*get)(Unsigned&)) {
    Unsigned u;
    if (!(this->*get)(u)) return false;
    v = static_cast<T>(u);
    return true;
  }

  uint16_t type_ = 0;
  // capacity_ + 1 bytes: the spare byte is never data.
  std::vector<uint8_t> buffer_;
  uint32_t read_ = 0;
  uint32_t write_ = 0;
  uint32_t capacity_ = 0;
};
