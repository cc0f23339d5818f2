#pragma once

#include <cstdint>
#include <iosfwd>
#include <limits>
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

  // The bytes become the whole content, taken over without a copy; the type stays.
  void Assign(std::vector<uint8_t>&& bytes);

  NetworkPacket& PutU8(uint8_t v);
  NetworkPacket& PutS8(int8_t v);
  NetworkPacket& PutBool(bool v);
  NetworkPacket& PutU16(uint16_t v);
  NetworkPacket& PutS16(int16_t v);
  NetworkPacket& PutU32(uint32_t v);
  NetworkPacket& PutS32(int32_t v);
  // The characters up to the first zero byte, then one zero byte.
  NetworkPacket& PutString(const char* text);
  NetworkPacket& PutString(const std::string& text);

  // False, with the destination and the read position unchanged, when too few bytes are unread.
  bool GetU8(uint8_t& v);
  bool GetS8(int8_t& v);
  bool GetBool(bool& v);
  bool GetU16(uint16_t& v);
  bool GetS16(int16_t& v);
  bool GetU32(uint32_t& v);
  bool GetS32(int32_t& v);
  // False when no zero byte ends the unread part.
  bool GetString(std::string& text);

  // One line describing the unread part.
  void Dump(std::ostream& out) const;

  // The file, or its first `limit` bytes, becomes the packet's content; the type stays. False when it
  // cannot be read.
  bool Load(const std::string& path, uint32_t limit = kMaxCapacity);
  // The unread bytes, through the checked write.
  bool Save(const std::string& path) const;

 private:
  static constexpr uint32_t kStartCapacity = 16;
  // The spare byte must still fit a 32-bit capacity.
  static constexpr uint32_t kMaxCapacity = std::numeric_limits<uint32_t>::max() - 1;

  void Grow(uint32_t n);
  bool CanGet(uint32_t n) const { return write_ - read_ >= n; }

  uint16_t type_ = 0;
  // capacity_ + 1 bytes: the spare byte is never data.
  std::vector<uint8_t> buffer_;
  uint32_t read_ = 0;
  uint32_t write_ = 0;
  uint32_t capacity_ = 0;
};
