#pragma once

#include <cstdint>

class Heroes;

// The two heroes a kingdom's taverns offer, kept by id so that a saved game can store them; 72 is none.
class RecruitPair {
 public:
  std::uint32_t GetFirstId() const { return first_; }
  std::uint32_t GetSecondId() const { return second_; }
  // Ids of 72 and above become 72.
  void SetFirstId(std::uint32_t id);
  void SetSecondId(std::uint32_t id);
  // Null gives 72.
  void SetFirstHero(const Heroes* hero);
  void SetSecondHero(const Heroes* hero);
  // Null for none.
  Heroes* GetFirstHero() const;
  Heroes* GetSecondHero() const;

 private:
  std::uint32_t first_ = 72;
  std::uint32_t second_ = 72;
};
