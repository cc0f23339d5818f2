#pragma once

#include <cstdint>
#include <string>

namespace Resource {
// One bit per kind; the value also picks a counter of Funds.
enum resource_t : std::uint8_t {
  UNKNOWN = 0,
  WOOD = 0x01,
  MERCURY = 0x02,
  ORE = 0x04,
  SULFUR = 0x08,
  CRYSTAL = 0x10,
  GEMS = 0x20,
  GOLD = 0x40,
};

const char* String(std::uint32_t kind);
// Frame of the kind's picture in RESOURCE.ICN; 0 for anything else.
std::uint8_t GetIndexSprite(std::uint32_t kind);
// Frame of the resource pile among the adventure-map object sprites; 0 for anything else.
std::uint8_t GetIndexSpriteMap(std::uint32_t kind);
resource_t FromIndexSpriteMap(std::uint32_t frame);
// Any kind but gold, with equal odds.
resource_t Rand();
}  // namespace Resource

// The compact price of the built-in tables.
struct price_t {
  std::uint16_t gold = 0;
  std::uint8_t wood = 0;
  std::uint8_t mercury = 0;
  std::uint8_t ore = 0;
  std::uint8_t sulfur = 0;
  std::uint8_t crystal = 0;
  std::uint8_t gems = 0;
};

// Seven signed counters. A comparison holds only when it holds for every counter, so neither < nor > is an order;
// "price <= treasury" is the affordability test.
class Funds {
 public:
  Funds() = default;
  // Only that kind's counter; a value that is not exactly one kind gives nothing.
  Funds(std::uint32_t kind, std::int32_t count);
  // Deliberately ore first, then wood: callers and texts list the kinds in this order.
  Funds(std::int32_t ore, std::int32_t wood, std::int32_t mercury, std::int32_t sulfur, std::int32_t crystal,
        std::int32_t gems, std::int32_t gold);
  explicit Funds(const price_t& price);

  Funds operator+(const Funds& other) const;
  Funds& operator+=(const Funds& other);
  Funds operator-(const Funds& other) const;
  Funds& operator-=(const Funds& other);
  Funds operator*(std::uint32_t n) const;
  Funds& operator*=(std::uint32_t n);

  bool operator<(const Funds& other) const;
  bool operator<=(const Funds& other) const;
  bool operator>(const Funds& other) const;
  bool operator>=(const Funds& other) const;
  bool operator==(const Funds& other) const = default;

  // Counters that are not 0, negative ones included.
  std::uint8_t GetValidItems() const;
  // The counter of one kind; 0 for a value that is not exactly one kind.
  std::int32_t Get(std::uint32_t kind) const;
  void Reset() { *this = Funds(); }
  std::string String() const;

  std::int32_t wood = 0;
  std::int32_t mercury = 0;
  std::int32_t ore = 0;
  std::int32_t sulfur = 0;
  std::int32_t crystal = 0;
  std::int32_t gems = 0;
  std::int32_t gold = 0;

 private:
  static std::int32_t Funds::*CounterOf(std::uint32_t kind);
};
