#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "rules/race.h"
#include "rules/spell.h"

namespace Game::IO {
struct Access;
}  // namespace Game::IO

namespace Skill {

namespace Level {
enum level_t : uint8_t { NONE, BASIC, ADVANCED, EXPERT };

const char* String(uint8_t level);
}  // namespace Level

// The four primary skills of a commander; heroes and captains derive from it and add their modifiers.
class Primary {
  friend struct Game::IO::Access;

 public:
  enum skill_t : uint8_t { UNKNOWN, ATTACK, DEFENSE, POWER, KNOWLEDGE };

  Primary() = default;
  virtual ~Primary() = default;

  virtual uint8_t GetAttack() const = 0;
  virtual uint8_t GetDefense() const = 0;
  virtual uint8_t GetPower() const = 0;
  virtual uint8_t GetKnowledge() const = 0;
  virtual int8_t GetMorale() const = 0;
  virtual int8_t GetLuck() const = 0;
  virtual Race::race_t GetRace() const = 0;
  // 1 for a castle captain, 2 for a hero.
  virtual uint8_t GetType() const = 0;

  // Raises one primary skill by the race's odds and returns which; UNKNOWN for a race without a profile.
  skill_t LevelUp(uint8_t race, uint8_t level);

  // The captain (type 1) or new-hero (type 2) values of the race.
  static void LoadDefaults(uint8_t type, uint8_t race, Primary& skills);
  static const char* String(uint8_t skill);

 protected:
  uint8_t attack = 0;
  uint8_t defense = 0;
  uint8_t power = 0;
  uint8_t knowledge = 0;
};

// A secondary skill at a level; out-of-range skills and levels are stored as 0.
class Secondary {
 public:
  enum skill_t : uint8_t {
    UNKNOWN,
    PATHFINDING,
    ARCHERY,
    LOGISTICS,
    SCOUTING,
    DIPLOMACY,
    NAVIGATION,
    LEADERSHIP,
    WISDOM,
    MYSTICISM,
    LUCK,
    BALLISTICS,
    EAGLE_EYE,
    NECROMANCY,
    ESTATES,
  };

  Secondary() = default;
  Secondary(uint8_t skill, uint8_t level);

  void SetSkill(uint8_t skill);
  void SetLevel(uint8_t level);
  void Set(const Secondary& other);
  void Reset();
  // None to basic to advanced to expert; expert stays.
  void NextLevel();

  skill_t GetSkill() const { return skill_; }
  Level::level_t GetLevel() const { return level_; }
  bool isSkill(uint8_t skill) const { return skill_ == skill; }
  bool isLevel(uint8_t level) const { return level_ == level; }
  bool isValid() const { return skill_ != UNKNOWN && level_ != Level::NONE; }

  uint16_t GetValue() const;
  uint8_t GetIndexSprite() const;
  uint8_t GetIndexSpriteMini() const;
  const char* GetName() const;
  std::string GetDescription() const;

  static const char* String(uint8_t skill);
  static std::vector<skill_t> GetAllSkills();
  // A skill by the race's weights, none of the excluded; UNKNOWN when none is possible.
  static skill_t RandForLevelUp(uint8_t race, const std::vector<skill_t>& exclude);
  static skill_t RandForWitchHut();

 private:
  skill_t skill_ = UNKNOWN;
  Level::level_t level_ = Level::NONE;
};

// The skill profile of a playable race.
struct RaceSkillRow {
  struct primary_t {
    uint8_t attack;
    uint8_t defense;
    uint8_t power;
    uint8_t knowledge;
  };

  const char* key;
  primary_t captain;
  primary_t initial;
  uint8_t book;
  Spell::spell_t initial_spell;
  // Per skill, in the alphabetical order of the skill keys (archery, ballistics, ... wisdom).
  uint8_t initial_secondary[14];
  uint8_t level_threshold;
  primary_t odds_below;
  primary_t odds_above;
  uint8_t secondary_weights[14];
};

// Null for anything but one playable race bit.
const RaceSkillRow* GetRaceStats(uint8_t race);
uint8_t GetWeightForRace(uint8_t race, uint8_t skill);
Spell::spell_t GetInitialSpell(uint8_t race);

// Bonus of the Luck or Leadership skill at a level; a line naming it is appended to the text, if given.
int8_t GetLuckModifiers(uint8_t level, std::string* text = nullptr);
int8_t GetLeadershipModifiers(uint8_t level, std::string* text = nullptr);

void UpdateStats(const std::string& path);

}  // namespace Skill

// A hero's secondary skills in the order of learning.
class SecondarySkillList : public std::vector<Skill::Secondary> {
 public:
  SecondarySkillList();
  // The initial skills of a new hero of the race.
  explicit SecondarySkillList(uint8_t race);

  uint8_t GetLevel(uint8_t skill) const;
  uint16_t GetValue(uint8_t skill) const;
  void AddSkill(const Skill::Secondary& skill);
  // From the sixteen skill bytes of a scenario's hero record: eight ids less one, then eight levels.
  void ReadFromMP2(std::span<const uint8_t, 16> bytes);
  void FindSkillsForLevelUp(uint8_t race, Skill::Secondary& first, Skill::Secondary& second) const;
  std::string String() const;
};

// Appends n with its sign: " +3", " -2", "0".
void StringAppendModifiers(std::string& text, int32_t n);
