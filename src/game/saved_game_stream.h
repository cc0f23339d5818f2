#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "engine/network_packet.h"
#include "game/saved_game.h"

// The two directions of the saved-game stream. A record lists its fields once, as a template over
// the stream: the writer puts each value, the reader gets each into the same place and leaves it
// as it was when the stream runs out. `kReading` guards what only the reader does.
namespace Game::IO {
// What a list's count may be: `least` is the fewest bytes one element takes in the stream, `most` the
// most elements that a game can hold, where bytes alone would allow many times the memory.
struct ListBound {
  std::uint32_t least = 1;
  std::uint32_t most = UINT32_MAX;
};

class StreamWriter {
 public:
  static constexpr bool kReading = false;

  explicit StreamWriter(NetworkPacket& packet) : packet_(packet) {}

  NetworkPacket& Packet() { return packet_; }
  std::uint16_t Version() const { return kFormatVersion; }

  template <typename... T>
  void operator()(const T&... values) {
    (Put(values), ...);
  }
  // A count the format fixes.
  void Fixed(std::uint32_t count) { packet_.PutU32(count); }
  // Bytes whose number the format fixes, one after another.
  void Bytes(std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) packet_.PutU8(byte);
  }
  // A 32-bit count, then each element.
  template <typename Container, typename Each>
  void List(const Container& items, ListBound /*bound*/, Each&& each) {
    packet_.PutU32(static_cast<std::uint32_t>(items.size()));
    for (const auto& item : items) each(item);
  }
  void Fail() {}
  bool Good() const { return true; }

 private:
  template <typename T>
  void Put(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
      packet_.PutBool(value);
    else if constexpr (std::is_same_v<T, std::uint8_t>)
      packet_.PutU8(value);
    else if constexpr (std::is_same_v<T, std::uint16_t>)
      packet_.PutU16(value);
    else if constexpr (std::is_same_v<T, std::int16_t>)
      packet_.PutS16(value);
    else if constexpr (std::is_same_v<T, std::uint32_t>)
      packet_.PutU32(value);
    else if constexpr (std::is_same_v<T, std::int32_t>)
      packet_.PutS32(value);
    else if constexpr (std::is_same_v<T, std::string>)
      packet_.PutString(value);
    else
      static_assert(sizeof(T) == 0, "no stream form for this type");
  }

  NetworkPacket& packet_;
};

class StreamReader {
 public:
  static constexpr bool kReading = true;

  StreamReader(NetworkPacket& packet, std::uint16_t version) : packet_(packet), version_(version) {}

  NetworkPacket& Packet() { return packet_; }
  std::uint16_t Version() const { return version_; }

  template <typename... T>
  void operator()(T&... values) {
    (Get(values), ...);
  }
  // A count other than the format's makes the stream unusable.
  void Fixed(std::uint32_t count) {
    std::uint32_t stored = count;
    Get(stored);
    if (stored != count) Fail();
  }
  // Bytes whose number the format fixes; a stream that runs out inside them fills the ones it holds.
  void Bytes(std::span<std::uint8_t> bytes) {
    if (!run_out_) run_out_ = packet_.GetBytes(bytes) < bytes.size();
  }
  // A count beyond its bound refuses the stream; a stream that has run out leaves the list as it was.
  bool Count(std::uint32_t& count, ListBound bound) {
    if (run_out_ || !packet_.GetU32(count)) {
      run_out_ = true;
      return false;
    }
    if (!Fits(count, bound)) {
      Fail();
      return false;
    }
    return true;
  }
  bool Fits(std::uint32_t count, ListBound bound) const {
    return count <= bound.most && count <= packet_.Size() / bound.least;
  }
  // Reading stops at the first element that runs out.
  template <typename Container, typename Each>
  void List(Container& items, ListBound bound, Each&& each) {
    std::uint32_t count = 0;
    if (!Count(count, bound)) return;
    items.clear();
    for (std::uint32_t i = 0; i < count && !run_out_; ++i) {
      items.emplace_back();
      each(items.back());
    }
  }
  // True once a field was cut off; nothing more is read then.
  bool RunOut() const { return run_out_; }
  void Fail() { good_ = false; }
  bool Good() const { return good_; }

 private:
  // Once a field is cut off, nothing after it is read: the rest of a short field could otherwise pass
  // for a later one (a cut number read as a text).
  template <typename T>
  void Get(T& value) {
    if (run_out_) return;
    bool read = false;
    if constexpr (std::is_same_v<T, bool>)
      read = packet_.GetBool(value);
    else if constexpr (std::is_same_v<T, std::uint8_t>)
      read = packet_.GetU8(value);
    else if constexpr (std::is_same_v<T, std::uint16_t>)
      read = packet_.GetU16(value);
    else if constexpr (std::is_same_v<T, std::int16_t>)
      read = packet_.GetS16(value);
    else if constexpr (std::is_same_v<T, std::uint32_t>)
      read = packet_.GetU32(value);
    else if constexpr (std::is_same_v<T, std::int32_t>)
      read = packet_.GetS32(value);
    else if constexpr (std::is_same_v<T, std::string>)
      read = packet_.GetString(value);
    else
      static_assert(sizeof(T) == 0, "no stream form for this type");
    run_out_ = !read;
  }

  NetworkPacket& packet_;
  std::uint16_t version_;
  bool good_ = true;
  bool run_out_ = false;
};
}  // namespace Game::IO
