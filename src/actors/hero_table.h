#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class Castle;
class Heroes;

// The World's 73 heroes, in id order, from the start of a game to its end; heroes move between free and a kingdom
// but are never added or removed during play.
class HeroTable {
 public:
  using container_t = std::vector<std::unique_ptr<Heroes>>;

  HeroTable();
  ~HeroTable();

  HeroTable(const HeroTable&) = delete;
  HeroTable& operator=(const HeroTable&) = delete;

  // One hero per id; without the expansion data positions 60 to 70, and outside developer mode position 71, hold
  // placeholder heroes of id 72.
  void Init();
  void Clear();

  std::size_t size() const { return heroes_.size(); }
  bool empty() const { return heroes_.empty(); }
  // The hero at a position; std::out_of_range beyond the table.
  Heroes* at(std::size_t position) const { return heroes_.at(position).get(); }
  container_t::const_iterator begin() const { return heroes_.begin(); }
  container_t::const_iterator end() const { return heroes_.end(); }

  // The hero of a kingdom or a jail standing on the tile; heroes out of play never match.
  Heroes* GetHeroAt(std::int32_t index) const;
  Heroes* GetJailedAt(std::int32_t index) const;
  Heroes* GetGuest(const Castle& castle) const;
  // Null unless the option "castle: allow guardians" is on.
  Heroes* GetGuardian(const Castle& castle) const;
  // A random free hero of the race (Race::race_t), else of any race; only ids 0 to 53 are drawn.
  Heroes* GetRandomFreeman(std::uint8_t race) const;
  // More than one of the heroes GetRandomFreeman draws from is free.
  bool HasTwoFreemen() const;
  void ClearFogForColors(std::uint8_t colors) const;

 private:
  container_t heroes_;
};
