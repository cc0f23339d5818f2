#pragma once

#include <cstdint>
#include <deque>

// A remembered visit: the tile and the kind of object on it.
class IndexObject {
 public:
  IndexObject() = default;
  IndexObject(std::int32_t index, std::uint32_t object) : index_(index), object_(object) {}

  bool isIndex(std::int32_t index) const { return index_ == index; }
  bool isObject(std::uint32_t object) const { return (object_ & 0xFF) == (object & 0xFF); }
  std::int32_t GetIndex() const { return index_; }
  // MP2::object_t.
  std::uint8_t GetObject() const { return static_cast<std::uint8_t>(object_); }

  // When the memory expires: at the next day, week or month, or after the next battle.
  bool isDayLife() const;
  bool isWeekLife() const;
  bool isMonthLife() const;
  bool isBattleLife() const;

 private:
  std::int32_t index_ = -1;
  std::uint32_t object_ = 0;
};

// What a hero or a kingdom remembers, newest first. A small saved game may hold millions of visits: the
// list keeps each in about its own eight bytes.
using VisitList = std::deque<IndexObject>;
