/*
 * Reads integers and byte runs in sequence from a block of memory it does not own; each read first
 * asks Take whether enough bytes remain, and only then moves the position.
 */
#include "engine/byte_reader.h"

#include "engine/tools.h"

bool ByteReader::Take(size_t n) {
  // pos_ never exceeds the size, so the subtraction cannot wrap, while pos_ + n could: with 10
  // bytes at position 8, a request for 4 fails as 4 > 2.
  if (failed_ || n > data_.size() - pos_) {
    failed_ = true;
    return false;
  }
  return true;
}

uint8_t ByteReader::ReadU8() {
  if (!Take(1)) return 0;
  return data_[pos_++];
}

uint16_t ByteReader::ReadLE16() {
  if (!Take(2)) return 0;
  const uint16_t v = Tools::ReadLE16(data_.data() + pos_);
  pos_ += 2;
  return v;
}

uint32_t ByteReader::ReadLE32() {
  if (!Take(4)) return 0;
  const uint32_t v = Tools::ReadLE32(data_.data() + pos_);
  pos_ += 4;
  return v;
}

uint16_t ByteReader::ReadBE16() {
  if (!Take(2)) return 0;
  const uint16_t v = Tools::ReadBE16(data_.data() + pos_);
  pos_ += 2;
  return v;
}

uint32_t ByteReader::ReadBE32() {
  if (!Take(4)) return 0;
  const uint32_t v = Tools::ReadBE32(data_.data() + pos_);
  pos_ += 4;
  return v;
}

std::span<const uint8_t> ByteReader::ReadBytes(size_t n) {
  if (!Take(n)) return {};
  const auto bytes = data_.subspan(pos_, n);
  pos_ += n;
  return bytes;
}

bool ByteReader::Skip(size_t n) {
  if (!Take(n)) return false;
  pos_ += n;
  return true;
}

bool ByteReader::Seek(size_t offset) {
  if (failed_ || offset > data_.size()) {
    failed_ = true;
    return false;
  }
  pos_ = offset;
  return true;
}

std::optional<std::span<const uint8_t>> ByteReader::Slice(size_t offset, size_t size) const {
  // The offset is tested first, so that the subtraction after it cannot wrap.
  if (offset > data_.size() || size > data_.size() - offset) return std::nullopt;
  return data_.subspan(offset, size);
}
