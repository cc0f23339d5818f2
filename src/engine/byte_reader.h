#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The one reader of files from outside. A read past the end returns 0 (or an empty span), leaves
// the position where it was and sets a sticky failure flag, so a parser may read a whole header
// and check isValid once before it trusts any field.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

  uint8_t ReadU8();
  uint16_t ReadLE16();
  uint32_t ReadLE32();
  uint16_t ReadBE16();
  uint32_t ReadBE32();
  // The next n bytes, without copying.
  std::span<const uint8_t> ReadBytes(size_t n);
  // Moves the position forward by n.
  bool Skip(size_t n);
  // Moves the position to an absolute offset (the end included).
  bool Seek(size_t offset);

  // A bounds-checked view by absolute offset; does not move the position or touch the flag.
  std::optional<std::span<const uint8_t>> Slice(size_t offset, size_t size) const;

  size_t Position() const { return pos_; }
  size_t Remaining() const { return data_.size() - pos_; }
  size_t Length() const { return data_.size(); }
  std::span<const uint8_t> Rest() const { return data_.subspan(pos_); }
  // False once any read, skip or seek has run past the end.
  bool isValid() const { return !failed_; }

 private:
  bool Take(size_t n);

  std::span<const uint8_t> data_;
  size_t pos_ = 0;
  bool failed_ = false;
};
