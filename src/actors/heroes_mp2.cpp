/*
 * Fills a hero from its record in a scenario map, with flag bytes telling whether troops,
 * portrait, skills, name and patrol are given. Single fields are read through helpers that turn
 * bytes past the end into zeros. The order matters: army, artifacts, experience and skills must be
 * in place before the level-ups and the final spell and move points that build on them.
 */
#include <algorithm>
#include <array>
#include <string>

#include "actors/heroes.h"
#include "config/settings.h"
#include "engine/byte_reader.h"
#include "game/map_text.h"
#include "rules/race.h"

namespace {

// Byte offsets of a scenario's 76-byte hero record; values are little-endian.
enum mp2_hero_t : std::size_t {
  MP2_CUSTOM_TROOPS = 1,
  MP2_TROOP_MONSTERS = 2,
  MP2_TROOP_COUNTS = 7,
  MP2_CUSTOM_PORTRAIT = 17,
  MP2_PORTRAIT = 18,
  MP2_ARTIFACTS = 19,
  MP2_EXPERIENCE = 23,
  MP2_CUSTOM_SKILLS = 27,
  MP2_SKILLS = 28,
  MP2_CUSTOM_NAME = 45,
  MP2_NAME = 46,
  MP2_PATROL = 59,
  MP2_PATROL_SQUARE = 60,
};

constexpr std::size_t kTroopSlots = 5;
constexpr std::size_t kArtifacts = 3;
constexpr std::size_t kSkillBytes = 16;
constexpr std::size_t kNameBytes = 13;

// Fields past the end of a short record read as 0.
std::uint8_t ByteAt(const ByteReader& reader, std::size_t offset) {
  const auto byte = reader.Slice(offset, 1);
  return byte ? (*byte)[0] : 0;
}

std::uint16_t LE16At(const ByteReader& reader, std::size_t offset) {
  // Low byte first: 0x2C followed by 0x01 gives 300.
  return static_cast<std::uint16_t>(ByteAt(reader, offset) | ByteAt(reader, offset + 1) << 8);
}

std::uint32_t LE32At(const ByteReader& reader, std::size_t offset) {
  // The high half is widened before the shift, because a 16-bit value shifted by 16 can overflow
  // int.
  return LE16At(reader, offset) | static_cast<std::uint32_t>(LE16At(reader, offset + 2)) << 16;
}

// Accepts exactly one race bit: 4 & 3 is 0 and passes, 6 & 5 is 4 and fails.
bool isPlayableRace(std::uint8_t race) { return race != 0 && (race & Race::ALL) == race && (race & (race - 1)) == 0; }

}  // namespace

void Heroes::LoadFromMP2(std::int32_t index, std::span<const std::uint8_t> record, std::uint32_t color,
                         std::uint8_t race) {
  const ByteReader reader(record);

  modes_ = 0;
  SetIndex(index);
  color_ = color;
  killer_color_ = 0;

  if (ByteAt(reader, MP2_CUSTOM_TROOPS)) {
    for (std::size_t slot = 0; slot < kTroopSlots; ++slot) {
      // The record numbers monsters one lower than the game: 0 becomes 1, and 255 wraps to 0.
      const std::uint8_t monster = static_cast<std::uint8_t>(ByteAt(reader, MP2_TROOP_MONSTERS + slot) + 1);
      const std::uint16_t count = LE16At(reader, MP2_TROOP_COUNTS + 2 * slot);
      Army::Troop& troop = army_.GetTroop(static_cast<std::uint32_t>(slot));
      troop.SetMonster(Monster(monster));
      troop.SetCount(count);
    }
  }

  const bool custom_portrait = ByteAt(reader, MP2_CUSTOM_PORTRAIT) != 0;
  if (custom_portrait) {
    const heroes_t portrait = ClampId(ByteAt(reader, MP2_PORTRAIT));
    // The base data has no pictures of the expansion's heroes.
    const bool missing = portrait >= SOLMYR && portrait <= JARKONAS && !Settings::Get().ExpansionData();
    portrait_ = portrait == UNKNOWN || missing ? id_ : portrait;
  }

  // Only real artifacts, one spell book at most, and no dialog while the map loads.
  for (std::size_t n = 0; n < kArtifacts; ++n) {
    const Artifact artifact(ByteAt(reader, MP2_ARTIFACTS + n));
    if (!artifact.isValid()) continue;
    if (artifact == Artifact(Artifact::MAGIC_BOOK) && HasSpellBook()) continue;
    if (bag_artifacts_.PushArtifact(artifact)) bag_artifacts_.MakeBattleGarb();
  }

  experience_ = LE32At(reader, MP2_EXPERIENCE);

  const bool custom_skills = ByteAt(reader, MP2_CUSTOM_SKILLS) != 0;
  if (custom_skills) {
    // The 16 bytes are taken as a whole; when the record is too short for them, all stay zero.
    std::array<std::uint8_t, kSkillBytes> skills{};
    if (const auto bytes = reader.Slice(MP2_SKILLS, kSkillBytes))
      std::copy(bytes->begin(), bytes->end(), skills.begin());
    secondary_skills_.ReadFromMP2(skills);
  }

  if (ByteAt(reader, MP2_CUSTOM_NAME)) {
    // At most the field's 13 bytes: a name without its NUL ends with the field.
    std::string text;
    for (std::size_t n = 0; n < kNameBytes; ++n) {
      const std::uint8_t c = ByteAt(reader, MP2_NAME + n);
      if (c == 0) break;
      text.push_back(static_cast<char>(c));
    }
    name_ = Game::TranslateMapText(text.c_str());
  }

  if (ByteAt(reader, MP2_PATROL)) {
    SetModes(PATROL);
    // Taken from the position that SetIndex set above, so the hero patrols around its starting
    // tile.
    patrol_center_ = center_;
  }
  patrol_square_ = ByteAt(reader, MP2_PATROL_SQUARE);

  save_object_ = 0;
  if (!army_.isValid()) army_.Reset(true);

  const std::uint8_t level = GetLevel();
  // A hero of level 4 gets three level-ups. Skills given by the record are not added to, and the
  // automatic choice keeps dialogs away while the map loads.
  for (std::uint8_t n = 1; n < level; ++n) LevelUp(custom_skills, true);

  // Comes after the level-ups, which choose skills by race_, so those still follow the hero's
  // former race.
  if (custom_portrait && Settings::Get().ExtHeroesFixedRaceWithPortrait() && isPlayableRace(race)) race_ = race;

  spell_points_ = GetMaxSpellPoints();
  move_points_ = GetMaxMovePoints();
}
