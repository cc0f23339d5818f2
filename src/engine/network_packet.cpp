/*
 * Keeps a byte stream in one buffer with a read and a write position, where read_ <= write_ <=
 * capacity_ holds throughout. Puts append at write_ and grow the buffer when it is full; gets
 * advance read_ without freeing room, so the bytes can be read again after Rewind. Load replaces
 * the content with a file's bytes, and Save writes what is still unread.
 */
#include "engine/network_packet.h"

#include <algorithm>
#include <cstring>
#include <iomanip>
#include <new>
#include <ostream>
#include <vector>

#include "engine/file_write.h"
#include "engine/system.h"

namespace {
std::vector<uint8_t> NewBuffer(uint32_t capacity) { return std::vector<uint8_t>(static_cast<size_t>(capacity) + 1); }
}  // namespace

NetworkPacket::NetworkPacket() : NetworkPacket(0) {}

NetworkPacket::NetworkPacket(uint16_t type)
    : type_(type), buffer_(NewBuffer(kStartCapacity)), capacity_(kStartCapacity) {}

NetworkPacket::NetworkPacket(NetworkPacket&& other) noexcept
    : type_(other.type_),
      buffer_(std::move(other.buffer_)),
      read_(other.read_),
      write_(other.write_),
      capacity_(other.capacity_) {
  // The source must lose its positions along with its buffer, or Size would still count bytes it
  // no longer has. At capacity 0 its next put calls Grow.
  other.buffer_.clear();
  other.read_ = other.write_ = other.capacity_ = 0;
}

NetworkPacket& NetworkPacket::operator=(NetworkPacket&& other) noexcept {
  if (this != &other) {
    type_ = other.type_;
    buffer_ = std::move(other.buffer_);
    read_ = other.read_;
    write_ = other.write_;
    capacity_ = other.capacity_;
    other.buffer_.clear();
    other.read_ = other.write_ = other.capacity_ = 0;
  }
  return *this;
}

void NetworkPacket::Reset() {
  type_ = 0;
  // A buffer of the start size is reused; its old bytes stay but lie past write_, where no get
  // reaches.
  if (capacity_ != kStartCapacity || buffer_.empty()) {
    buffer_ = NewBuffer(kStartCapacity);
    capacity_ = kStartCapacity;
  }
  read_ = write_ = 0;
}

void NetworkPacket::Reserve(uint32_t n) {
  buffer_ = NewBuffer(n);
  capacity_ = n;
  read_ = write_ = 0;
}

void NetworkPacket::Assign(std::vector<uint8_t>&& bytes) {
  if (bytes.size() > kMaxCapacity) throw std::bad_alloc();
  // A buffer that an inflate or a read grew on the way holds more than its bytes: they move into one of
  // their size and the spare byte, so a loaded stream is not held in the room it took to make.
  if (bytes.capacity() != bytes.size() + 1) {
    std::vector<uint8_t> fitted;
    fitted.reserve(bytes.size() + 1);
    fitted.assign(bytes.begin(), bytes.end());
    bytes = std::move(fitted);
  }
  // The spare byte fits without a new allocation, so nothing past here can throw.
  bytes.push_back(0);
  capacity_ = static_cast<uint32_t>(bytes.size() - 1);
  buffer_ = std::move(bytes);
  read_ = 0;
  write_ = capacity_;
}

void NetworkPacket::Grow(uint32_t n) {
  // From 16, a put of 4 bytes gives 32, and a string of 39 characters with its zero gives 16 + 40
  // = 56. The 64-bit sum cannot wrap before the limit is checked.
  const uint64_t wanted = capacity_ < n ? uint64_t{capacity_} + n : uint64_t{capacity_} * 2;
  if (wanted > kMaxCapacity) throw std::bad_alloc();
  const auto capacity = static_cast<uint32_t>(wanted);
  buffer_.resize(static_cast<size_t>(capacity) + 1);
  capacity_ = capacity;
}

NetworkPacket& NetworkPacket::PutString(const char* text) {
  const size_t length = text ? std::strlen(text) : 0;
  if (length >= kMaxCapacity) throw std::bad_alloc();
  uint8_t* at = Room(static_cast<uint32_t>(length + 1));
  // A null text skips the copy and is stored as a lone zero byte.
  if (length) std::memcpy(at, text, length);
  at[length] = 0;
  return *this;
}

NetworkPacket& NetworkPacket::PutString(const std::string& text) { return PutString(text.c_str()); }

bool NetworkPacket::GetString(std::string& text) {
  if (!CanGet(1)) return false;
  const uint8_t* begin = buffer_.data() + read_;
  const uint8_t* end = buffer_.data() + write_;
  const uint8_t* zero = std::find(begin, end, uint8_t{0});
  if (zero == end) return false;
  text.assign(reinterpret_cast<const char*>(begin), static_cast<size_t>(zero - begin));
  // The position also passes the zero: reading "ab" moves it by 3.
  read_ += static_cast<uint32_t>(zero - begin) + 1;
  return true;
}

uint32_t NetworkPacket::GetBytes(std::span<uint8_t> bytes) {
  const auto count = static_cast<uint32_t>(std::min<size_t>(bytes.size(), Size()));
  std::copy_n(Take(count), count, bytes.begin());
  return count;
}

void NetworkPacket::Dump(std::ostream& out) const {
  const std::ios::fmtflags flags = out.flags();
  const char fill = out.fill();
  out << "network packet: "
      << "type: 0x" << std::hex << type_ << std::dec << ", size: " << Size() << ", data:";
  // Without the widening to unsigned a byte would print as a character. Hex and fill stick to the
  // stream, so both are restored below.
  for (uint32_t i = read_; i < write_; ++i)
    out << " 0x" << std::hex << std::setw(2) << std::setfill('0') << unsigned{buffer_[i]};
  out << std::endl;
  out.flags(flags);
  out.fill(fill);
}

bool NetworkPacket::Load(const std::string& path, uint32_t limit) {
  // Read into a local first, so that a failed load leaves the packet as it was.
  std::vector<uint8_t> data;
  if (!System::LoadFile(data, path, std::min(limit, kMaxCapacity))) return false;
  Assign(std::move(data));
  return true;
}

bool NetworkPacket::Save(const std::string& path) const {
  // Bytes already got are left out; Rewind first to save the whole content.
  return File::Write(path, std::span<const uint8_t>(Data(), Size()));
}
