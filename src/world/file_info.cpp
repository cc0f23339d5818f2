/*
 * Decodes the opening bytes of a scenario file into a FileInfo, or has the saved-game reader fill
 * one, and answers questions about the result. ReadHeader works on a copy, takes the fields from
 * fixed offsets, groups the kingdoms into two sides when the win condition calls for it, and
 * replaces the record as its last act. The queries translate the raw condition codes and colour
 * sets at each call, so they follow whatever was read last. The two map index queries also use the
 * width of the global world, which must be the map that the record describes.
 */
#include "world/file_info.h"

#include <algorithm>
#include <bit>
#include <locale>
#include <span>

#include "engine/byte_reader.h"
#include "engine/string_tools.h"
#include "engine/system.h"
#include "game/map_text.h"
#include "game/saved_game_header.h"
#include "rules/color.h"
#include "world/conditions.h"
#include "world/world.h"

namespace {

// Victory codes of a scenario header, and their bits.
enum : std::uint8_t {
  kWinsAll = 0,
  kWinsTown = 1,
  kWinsHero = 2,
  kWinsArtifact = 3,
  kWinsSide = 4,
  kWinsGold = 5,
};

// Indexed by the victory code, so the entries must keep the order of the enum above: code 5 picks
// WINS_GOLD.
constexpr std::uint16_t kWinsBits[] = {Maps::WINS_ALL,      Maps::WINS_TOWN, Maps::WINS_HERO,
                                       Maps::WINS_ARTIFACT, Maps::WINS_SIDE, Maps::WINS_GOLD};
// Indexed by the loss code of the header in the same way: code 3 picks LOSS_TIME.
constexpr std::uint16_t kLossBits[] = {Maps::LOSS_ALL, Maps::LOSS_TOWN, Maps::LOSS_HERO, Maps::LOSS_TIME};

// The scenario header: offsets of its fields and the magic number that opens it.
constexpr std::uint32_t kScenarioMagic = 92;
constexpr std::size_t kOffsetKingdomColors = 8;
constexpr std::size_t kOffsetWinsCondition = 29;
constexpr std::size_t kOffsetRaces = 38;
constexpr std::size_t kOffsetName = 58;
constexpr std::size_t kOffsetDescription = 118;
// Each text field ends with a byte that is always NUL.
constexpr std::size_t kNameBytes = Maps::FileInfo::kNameLength + 1;
// The description is the last field read, so loading a header stops at 118 + 143 = 261 bytes.
constexpr std::size_t kDescriptionBytes = Maps::FileInfo::kDescriptionLength + 1;
constexpr std::uint16_t kMaxScenarioDifficulty = 3;

// Race codes of the scenario format, in the order of their codes.
constexpr Race::race_t kMP2Races[] = {Race::KNIGHT, Race::BARBARIAN,   Race::SORCERESS, Race::WARLOCK,
                                      Race::WIZARD, Race::NECROMANCER, Race::MULTI,     Race::RANDOM};

// The colours whose byte is non-zero in a field of one byte per colour slot.
std::uint8_t ColorsFromBytes(std::span<const std::uint8_t> bytes) {
  std::uint8_t colors = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] != 0) colors |= Color::GetFromIndex(i);
  return colors;
}

// A text field of fixed size, cut at its first NUL; the last byte always counts as one.
std::string TextField(std::span<const std::uint8_t> bytes) {
  const auto text = bytes.first(bytes.size() - 1);
  // With no NUL before the last byte, find returns the end and the text fills the field: 15 bytes
  // for a name.
  const auto end = std::ranges::find(text, 0);
  return Game::TranslateMapText(std::string(text.begin(), end).c_str());
}

// An artifact number of 0 names the ultimate artifact; others are the artifact id plus one.
constexpr std::uint8_t kUnknownArtifact = 103;

}  // namespace

namespace Maps {

// The member initialisers leave unions at 0, no colour at all, so Reset must give each slot its
// own.
FileInfo::FileInfo() { Reset(); }

void FileInfo::Reset() {
  races.fill(0);
  for (std::size_t i = 0; i < unions.size(); ++i) unions[i] = Color::GetFromIndex(i);
}

bool FileInfo::ReadHeader(const std::string& path) {
  if (path.empty()) return false;
  std::vector<std::uint8_t> data;
  // Only the header: the rest of a file may be of any size, or have no end.
  if (!System::LoadFile(data, path, kOffsetDescription + kDescriptionBytes)) return false;

  // Everything is read into a copy, so that a refused file leaves the record as it was.
  FileInfo header = *this;
  // Drops the alliances that an earlier BuildSides left in the copied record; a scenario without
  // sides would otherwise inherit them.
  header.Reset();
  header.file = path;
  header.localtime = 0;

  ByteReader reader(data);
  // The number is little-endian, so a scenario starts with the bytes 92, 0, 0, 0.
  if (reader.ReadLE32() != kScenarioMagic || !reader.isValid()) return false;

  // A larger value does not refuse the file: the record keeps the difficulty it had, as Reset does
  // not touch that field.
  if (const std::uint16_t value = reader.ReadLE16(); value <= kMaxScenarioDifficulty)
    header.difficulty = static_cast<std::uint8_t>(value);
  header.size_w = reader.ReadU8();
  header.size_h = reader.ReadU8();

  // Three runs of six bytes, one byte per colour slot, fill offsets 8 to 25.
  reader.Seek(kOffsetKingdomColors);
  header.kingdom_colors = ColorsFromBytes(reader.ReadBytes(header.races.size()));
  header.allow_human_colors = ColorsFromBytes(reader.ReadBytes(header.races.size()));
  header.allow_comp_colors = ColorsFromBytes(reader.ReadBytes(header.races.size()));

  // These fields lie without gaps, so the order and width of the reads matter: single bytes at 29,
  // 30 and 31, two bytes at 32, one at 34, two at 35 and one at 37, just before the races at 38.
  reader.Seek(kOffsetWinsCondition);
  header.conditions_wins = reader.ReadU8();
  header.comp_also_wins = reader.ReadU8();
  header.allow_normal_victory = reader.ReadU8();
  header.wins1 = reader.ReadLE16();
  header.conditions_loss = reader.ReadU8();
  header.loss1 = reader.ReadLE16();
  // The stored flag is inverted: a zero byte means the map starts with heroes.
  header.with_heroes = reader.ReadU8() == 0;

  reader.Seek(kOffsetRaces);
  header.rnd_races = 0;
  const auto race_codes = reader.ReadBytes(header.races.size());
  for (std::size_t i = 0; i < race_codes.size(); ++i) {
    header.races[i] = Race::GetFromMP2(race_codes[i]);
    if (header.races[i] == Race::RANDOM) header.rnd_races |= Color::GetFromIndex(i);
  }
  header.wins2 = reader.ReadLE16();
  header.loss2 = reader.ReadLE16();

  reader.Seek(kOffsetName);
  const auto name_bytes = reader.ReadBytes(kNameBytes);
  reader.Seek(kOffsetDescription);
  const auto description_bytes = reader.ReadBytes(kDescriptionBytes);
  // Must come before the texts are cut: TextField takes the size minus one and so needs a field of
  // at least one byte.
  if (!reader.isValid()) return false;
  header.name = TextField(name_bytes);
  header.description = TextField(description_bytes);

  // Needs kingdom_colors and wins1, which are both filled by now.
  if (header.conditions_wins == kWinsSide) header.BuildSides();

  *this = std::move(header);
  return true;
}

bool FileInfo::ReadSaveHeader(const std::string& path) {
  // Unlike ReadHeader, this works on the record itself, so races and alliances are already reset
  // if the read then fails.
  Reset();
  return Game::IO::ReadHeader(path, *this);
}

void FileInfo::FitTextsToFields() {
  name = String::FirstCharacters(name, kNameLength);
  description = String::FirstCharacters(description, kDescriptionLength);
}

// "One side defeats the other": the kingdoms of the slots below the first win parameter are
// one side, the other kingdoms the other side.
void FileInfo::BuildSides() {
  std::uint8_t side1 = 0;
  std::uint8_t side2 = 0;
  // With kingdoms in slots 0, 2 and 4 and wins1 = 3, slots 0 and 2 form side1 and slot 4 forms
  // side2. Slot 1 has no kingdom, so the loop below leaves it allied with itself.
  for (const Color::color_t color : Colors(kingdom_colors)) (Color::GetIndex(color) < wins1 ? side1 : side2) |= color;
  for (std::size_t i = 0; i < unions.size(); ++i) {
    const std::uint8_t color = Color::GetFromIndex(i);
    unions[i] = (side1 & color) != 0 ? side1 : (side2 & color) != 0 ? side2 : color;
  }
}

std::uint8_t FileInfo::KingdomRace(std::uint8_t color) const {
  // An index past the six slots gives 0, the value Reset puts in every slot.
  const std::size_t index = Color::GetIndex(color);
  return index < races.size() ? races[index] : 0;
}

std::uint16_t FileInfo::ConditionWins() const {
  // An unknown code gives no bits, which also makes the queries built on this one answer false.
  if (conditions_wins >= std::size(kWinsBits)) return 0;
  std::uint16_t bits = kWinsBits[conditions_wins];
  // The normal victory is an extra only for these four conditions. Code 5 with the flag set gives
  // WINS_GOLD and WINS_ALL together, while for kWinsSide the flag is ignored.
  const bool may_add_normal = conditions_wins == kWinsTown || conditions_wins == kWinsHero ||
                              conditions_wins == kWinsArtifact || conditions_wins == kWinsGold;
  if (may_add_normal && allow_normal_victory != 0) bits |= Maps::WINS_ALL;
  return bits;
}

std::uint16_t FileInfo::ConditionLoss() const {
  return conditions_loss < std::size(kLossBits) ? kLossBits[conditions_loss] : 0;
}

bool FileInfo::WinsCompAlsoWins() const {
  // The stored byte counts only for the town and gold conditions.
  return (ConditionWins() & (Maps::WINS_TOWN | Maps::WINS_GOLD)) != 0 && comp_also_wins != 0;
}

bool FileInfo::WinsAllowNormalVictory() const {
  return (ConditionWins() & (Maps::WINS_TOWN | Maps::WINS_ARTIFACT | Maps::WINS_GOLD)) != 0 &&
         allow_normal_victory != 0;
}

std::uint8_t FileInfo::WinsFindArtifactID() const {
  // The zero test keeps 0 - 1 from wrapping to 255: wins1 = 10 gives artifact 9, and 0 gives 103.
  return wins1 != 0 ? static_cast<std::uint8_t>(wins1 - 1) : kUnknownArtifact;
}

// The first parameter is the column and the second the row: on a world 36 wide, 5 and 2 give 5 + 2
// * 36 = 77.
std::int32_t FileInfo::WinsMapsIndexObject() const { return wins1 + wins2 * world.w(); }
std::int32_t FileInfo::LossMapsIndexObject() const { return loss1 + loss2 * world.w(); }

bool FileInfo::isMultiPlayerMap() const { return std::popcount(GetHumanOnlyColors()) > 1; }

bool FileInfo::isPlayable() const { return (kingdom_colors & GetHumanColors() & Color::ALL) != 0; }

bool FileInfo::isAllowCountPlayers(std::uint8_t count) const {
  // Colours that only a human may play must all be taken, and those open to both are optional:
  // with 2 and 3 of them, 2 to 5 players fit.
  const int human_only = std::popcount(GetHumanOnlyColors());
  const int both = std::popcount(AllowCompHumanColors());
  return human_only <= count && count <= human_only + both;
}

bool FileInfo::NameSorting(const FileInfo& a, const FileInfo& b) { return AlphabeticalCompare(a.name, b.name); }
bool FileInfo::FileSorting(const FileInfo& a, const FileInfo& b) { return AlphabeticalCompare(a.file, b.file); }
// Compares exactly, so names that the collation of NameSorting ranks as equal can still differ
// here.
bool FileInfo::SameName(const FileInfo& a, const FileInfo& b) { return a.name == b.name; }

std::string FileInfo::String() const {
  std::string text = "file: " + file + ", name: " + name;
  // The labels wins1 to wins4 number the win parameters in the order ReadHeader reads them, so the
  // member wins1 is printed as wins3.
  const auto add = [&text](const char* label, int value) { text += label + std::to_string(value); };
  add(", kingdom colors: ", kingdom_colors);
  add(", allow human colors: ", allow_human_colors);
  add(", allow comp colors: ", allow_comp_colors);
  add(", rnd races: ", rnd_races);
  add(", conditions wins: ", conditions_wins);
  add(", wins1: ", comp_also_wins);
  add(", wins2: ", allow_normal_victory);
  add(", wins3: ", wins1);
  add(", wins4: ", wins2);
  add(", conditions loss: ", conditions_loss);
  add(", loss1: ", loss1);
  add(", loss2: ", loss2);
  return text;
}

}  // namespace Maps

// Code 7 gives RANDOM, which ReadHeader also records in rnd_races; codes from 8 up give NONE.
Race::race_t Race::GetFromMP2(std::uint8_t code) { return code < std::size(kMP2Races) ? kMP2Races[code] : Race::NONE; }

bool AlphabeticalCompare(const std::string& a, const std::string& b) {
  // The temporary locale ends with this statement, but the global locale shares the facet and
  // keeps the reference valid while it stays installed.
  const auto& collate = std::use_facet<std::collate<char>>(std::locale());
  // Strictly less, so equal strings sort neither way, as std::sort requires of a comparison.
  return collate.compare(a.data(), a.data() + a.size(), b.data(), b.data() + b.size()) < 0;
}
