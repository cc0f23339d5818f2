#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/race.h"

namespace Maps {

// The header of one scenario map or saved game: a plain value, copied freely.
struct FileInfo {
  FileInfo();

  // Races all 0 and every alliance slot holding its own colour; the other fields stay.
  void Reset();
  // Fills the record from the header of a scenario file; false when the file cannot be read whole
  // or is not a scenario.
  bool ReadHeader(const std::string& path);
  bool ReadSaveHeader(const std::string& path);

  // Characters that a scenario file's name and description fields hold.
  static constexpr std::size_t kNameLength = 15;
  static constexpr std::size_t kDescriptionLength = 142;
  // The name and the description cut to what those fields hold, whatever a saved game claims.
  void FitTextsToFields();

  std::uint8_t KingdomRace(std::uint8_t color) const;
  std::uint8_t GetHumanColors() const { return allow_human_colors; }
  std::uint8_t AllowComputerColors() const { return allow_comp_colors; }
  std::uint8_t AllowCompHumanColors() const { return allow_human_colors & allow_comp_colors; }
  std::uint8_t GetHumanOnlyColors() const { return allow_human_colors & ~allow_comp_colors; }
  std::uint8_t ComputerOnlyColors() const { return allow_comp_colors & ~allow_human_colors; }

  std::uint16_t ConditionWins() const;
  std::uint16_t ConditionLoss() const;
  bool WinsCompAlsoWins() const;
  bool WinsAllowNormalVictory() const;
  std::uint8_t WinsFindArtifactID() const;
  bool WinsFindUltimateArtifact() const { return wins1 == 0; }
  std::uint32_t WinsAccumulateGold() const { return wins1 * 1000u; }
  std::uint16_t WinsSidePart() const { return wins1; }
  // Map indexes of the condition objects, in the loaded world.
  std::int32_t WinsMapsIndexObject() const;
  std::int32_t LossMapsIndexObject() const;
  std::uint16_t LossCountDays() const { return loss1; }

  // More than one colour that only a human may play.
  bool isMultiPlayerMap() const;
  // Some colour has a kingdom that a human may lead: a map without one has nobody to play it.
  bool isPlayable() const;
  bool isAllowCountPlayers(std::uint8_t count) const;

  static bool NameSorting(const FileInfo& a, const FileInfo& b);
  static bool FileSorting(const FileInfo& a, const FileInfo& b);
  static bool SameName(const FileInfo& a, const FileInfo& b);

  std::string String() const;

  std::string file;
  std::string name;
  std::string description;
  std::uint16_t size_w = 0;
  std::uint16_t size_h = 0;
  std::uint8_t difficulty = 0;
  // By colour slot, Blue to Purple.
  std::array<std::uint8_t, 6> races{};
  std::array<std::uint8_t, 6> unions{};
  std::uint8_t kingdom_colors = 0;
  std::uint8_t allow_human_colors = 0;
  std::uint8_t allow_comp_colors = 0;
  std::uint8_t rnd_races = 0;
  std::uint8_t conditions_wins = 0;
  std::uint8_t comp_also_wins = 0;
  std::uint8_t allow_normal_victory = 0;
  std::uint16_t wins1 = 0;
  std::uint16_t wins2 = 0;
  std::uint8_t conditions_loss = 0;
  std::uint16_t loss1 = 0;
  std::uint16_t loss2 = 0;
  // Seconds since the epoch when a saved game was written; 0 for a scenario.
  std::uint32_t localtime = 0;
  bool with_heroes = false;

 private:
  void BuildSides();
};

// The scenarios a new game may offer, from the map directories; true when any was found.
bool ScanScenarioFiles(std::vector<FileInfo>& out, bool multi);

}  // namespace Maps

namespace Race {
// A race code of the scenario format: 0 Knight ... 5 Necromancer, 6 Multi, 7 random.
race_t GetFromMP2(std::uint8_t code);
}  // namespace Race

// a sorts before b in the global locale's collation.
bool AlphabeticalCompare(const std::string& a, const std::string& b);
