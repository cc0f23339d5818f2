#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/mp2.h"
#include "world/scenario_file.h"

// Writes scenario files byte for byte as the loader reads them: the inverse of MP2::ReadScenarioFile.
namespace ScenarioWriter {

struct Header {
  std::uint16_t difficulty = 1;
  // By colour slot, Blue to Purple: non-zero where the colour has a kingdom, a human or the computer may play it.
  std::array<std::uint8_t, 6> kingdoms{};
  std::array<std::uint8_t, 6> humans{};
  std::array<std::uint8_t, 6> computers{};
  std::uint8_t win_kind = 0;
  std::uint8_t comp_also_wins = 0;
  std::uint8_t normal_victory = 0;
  std::uint16_t win1 = 0;
  std::uint16_t win2 = 0;
  std::uint8_t loss_kind = 0;
  std::uint16_t loss1 = 0;
  std::uint16_t loss2 = 0;
  // 0: every player starts with a hero.
  std::uint8_t no_start_heroes = 1;
  // Scenario race codes: 0 Knight ... 5 Necromancer, 6 Multi, 7 random.
  std::array<std::uint8_t, 6> races{7, 7, 7, 7, 7, 7};
  std::string name = "Test";
  std::string description;
};

struct Image {
  Header header;
  std::uint16_t width = 36;
  // width * width records.
  std::vector<MP2::TileRecord> tiles;
  // As stored (level-1 sprite sets halved). Record 0 is never reached by a chain.
  std::vector<MP2::AddonRecord> addons;
  std::array<MP2::ObjectEntry, MP2::kTownEntries> towns;
  std::array<MP2::ObjectEntry, MP2::kResourceEntries> resource_objects;
  // Numbered 1.. in this order.
  std::vector<std::vector<std::uint8_t>> blocks;
  std::uint32_t uniq = 0;
};

std::vector<std::uint8_t> Write(const Image& image);

// The records of counted blocks.
struct Reward {
  // Wood, mercury, ore, sulfur, crystal, gems, gold.
  std::array<std::int32_t, 7> resources{};
  std::uint8_t artifact = 103;
};

std::vector<std::uint8_t> TileEventRecord(const Reward& reward, std::uint8_t colors, const std::string& message,
                                          bool cancel = false, bool computer = false);
std::vector<std::uint8_t> DatedEventRecord(const Reward& reward, std::uint8_t colors, std::uint16_t first,
                                           std::uint16_t repeat, const std::string& message, bool computer = false);
std::vector<std::uint8_t> RiddleRecord(const Reward& reward, const std::vector<std::string>& answers,
                                       const std::string& question);
std::vector<std::uint8_t> SignRecord(const std::string& text);
std::vector<std::uint8_t> RumorRecord(const std::string& text);

// The hero record of a map hero or a jailed one.
struct HeroRecord {
  // Monster id per slot, 0 for none; counts beside.
  bool custom_troops = false;
  std::array<std::uint8_t, 5> monsters{};
  std::array<std::uint16_t, 5> counts{};
  bool custom_portrait = false;
  std::uint8_t portrait = 0;
  std::array<std::uint8_t, 3> artifacts{103, 103, 103};
  std::uint32_t experience = 0;
  bool custom_skills = false;
  // Skill id and level pairs, up to eight.
  std::vector<std::pair<std::uint8_t, std::uint8_t>> skills;
  std::string name;
  bool patrol = false;
  // The patrol radius; for a jail also the race code (1 Barbarian ... 5 Necromancer, else Knight).
  std::uint8_t patrol_square = 0;
};
std::vector<std::uint8_t> HeroBlock(const HeroRecord& hero);

// The castle record of a town or castle.
struct CastleRecord {
  // 0 Blue ... 5 Purple, other values nobody.
  std::uint8_t owner = 0xFF;
  bool custom_buildings = false;
  std::uint16_t buildings = 0;
  std::uint16_t dwellings = 0;
  std::uint8_t mage_guild = 0;
  bool custom_troops = false;
  std::array<std::uint8_t, 5> monsters{};
  std::array<std::uint16_t, 5> counts{};
  bool captain = false;
  std::string name;
  // 0 Knight ... 5 Necromancer, other values chosen at load.
  std::uint8_t race = 0;
  bool is_castle = false;
  bool castle_banned = false;
};
std::vector<std::uint8_t> CastleBlock(const CastleRecord& castle);

}  // namespace ScenarioWriter
