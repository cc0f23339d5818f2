#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One won game of the high-score table.
struct hgs_t {
  std::string player;
  std::string land;        // the scenario's name
  std::uint32_t time = 0;  // seconds since 1970
  std::uint16_t days = 0;
  std::uint16_t rating = 0;  // the final score

  // The same winner on the same land in the same number of days; time and score do not count.
  bool operator==(const hgs_t& other) const {
    return player == other.player && land == other.land && days == other.days;
  }
};

// Higher scores first.
bool RatingSort(const hgs_t& a, const hgs_t& b);

// The ten best won games, kept compressed in <dir>/files/save/tarvex.hgs.
class HighScoreTable {
 public:
  // False, the entries unchanged, for a file that cannot be read or is not a table.
  bool Load(const char* path);
  // The checked write of the whole table; false, with the old file kept, on any failure.
  bool Save(const char* path) const;
  // A game already in the table is not entered twice; only the best ten stay.
  void Register(const std::string& player, const std::string& land, std::uint16_t days, std::uint16_t rating);
  // The table on its background with its corner at (x, y).
  void Redraw(std::int16_t x, std::int16_t y);

  const std::vector<hgs_t>& Entries() const { return entries_; }

  // The file's bytes before compression.
  std::vector<std::uint8_t> Pack() const;

 private:
  std::vector<hgs_t> entries_;
};
