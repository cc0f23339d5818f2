/*
 * Keeps one table row of skill values and odds per playable race and answers the questions of
 * character creation and level-up from it. GetRaceStats turns a race value into its row, and the
 * other race functions go through it and fall back to zero, nothing or no change when it gives
 * null. The rows count secondary skills alphabetically while the skill ids follow another order,
 * so kAlphabetical has to translate between the two. The list methods then store the learned
 * skills and draw the two offers of a level-up.
 */
#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/rand.h"
#include "rules/race.h"
#include "rules/skill.h"

namespace {

using Skill::Secondary;
using enum Skill::Secondary::skill_t;

// clang-format off
// Knight, Barbarian, Sorceress, Warlock, Wizard, Necromancer; primary values as attack, defense, power, knowledge;
// secondary skills in the order of kAlphabetical.
constexpr Skill::RaceSkillRow kRaces[] = {
    // key          captain       new hero      book initial spell   initial secondary skills                    level odds below      odds from         secondary weights
    {"knight",      {1, 1, 1, 1}, {2, 2, 1, 1}, 0, Spell::NONE,      {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 10, {35, 45, 10, 10}, {25, 25, 25, 25}, {2, 4, 3, 1, 3, 5, 3, 1, 1, 2, 0, 3, 2, 2}},
    {"barbarian",   {1, 1, 1, 1}, {3, 1, 1, 1}, 0, Spell::NONE,      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0}, 10, {55, 35, 5, 5},   {30, 30, 20, 20}, {3, 3, 2, 1, 2, 3, 3, 2, 1, 3, 0, 4, 4, 1}},
    {"sorceress",   {0, 0, 2, 2}, {0, 0, 2, 3}, 1, Spell::BLESS,     {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1}, 10, {10, 10, 30, 50}, {20, 20, 30, 30}, {3, 3, 2, 2, 2, 1, 2, 3, 3, 4, 0, 2, 1, 4}},
    {"warlock",     {0, 0, 2, 2}, {0, 0, 3, 2}, 1, Spell::CURSE,     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1}, 10, {10, 10, 50, 30}, {20, 20, 30, 30}, {1, 3, 2, 3, 2, 1, 2, 1, 3, 2, 1, 2, 4, 5}},
    {"wizard",      {0, 0, 2, 2}, {0, 1, 2, 2}, 1, Spell::STONESKIN, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, 10, {10, 10, 40, 40}, {20, 20, 30, 30}, {1, 3, 2, 3, 2, 2, 2, 2, 4, 2, 0, 2, 2, 5}},
    {"necromancer", {0, 0, 2, 2}, {1, 0, 2, 2}, 1, Spell::HASTE,     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1}, 10, {15, 15, 35, 35}, {25, 25, 25, 25}, {1, 3, 2, 3, 2, 0, 2, 1, 3, 2, 5, 3, 1, 4}},
    {nullptr,       {0, 0, 0, 0}, {0, 0, 0, 0}, 0, Spell::NONE,      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0,  {0, 0, 0, 0},     {0, 0, 0, 0},     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};
// clang-format on

// The secondary skills in the alphabetical order of their keys, the order of the race rows.
constexpr Secondary::skill_t kAlphabetical[] = {
    ARCHERY, BALLISTICS, DIPLOMACY,  EAGLE_EYE,  ESTATES,     LEADERSHIP, LOGISTICS,
    LUCK,    MYSTICISM,  NAVIGATION, NECROMANCY, PATHFINDING, SCOUTING,   WISDOM,
};

// Leadership and Necromancy are left out, so a hut can give neither, whatever the race weights
// say.
constexpr Secondary::skill_t kWitchHut[] = {
    ARCHERY, BALLISTICS, DIPLOMACY,  EAGLE_EYE,   ESTATES,  LOGISTICS,
    LUCK,    MYSTICISM,  NAVIGATION, PATHFINDING, SCOUTING, WISDOM,
};

// Also the split point of the scenario record: ids fill bytes 0 to 7 and levels bytes 8 to 15.
constexpr size_t kMaxSkills = 8;

// Turns a skill id into its column in the race rows: PATHFINDING is id 1 but column 11. An id that
// is not in the table gives 14, one past the last column, so the result must be checked before it
// is used as an index.
size_t AlphabeticalIndex(uint8_t skill) {
  return std::find(std::begin(kAlphabetical), std::end(kAlphabetical), skill) - std::begin(kAlphabetical);
}

}  // namespace

// The pointer refers to the constant table, so it stays valid for the whole run and must not be
// freed.
const Skill::RaceSkillRow* Skill::GetRaceStats(uint8_t race) {
  const char* key = nullptr;
  switch (race) {
    case Race::KNIGHT:
      key = "knight";
      break;
    case Race::BARBARIAN:
      key = "barbarian";
      break;
    case Race::SORCERESS:
      key = "sorceress";
      break;
    case Race::WARLOCK:
      key = "warlock";
      break;
    case Race::WIZARD:
      key = "wizard";
      break;
    case Race::NECROMANCER:
      key = "necromancer";
      break;
    default:
      return nullptr;
  }
  // The key is tested first because the closing row has a null key, and building a string_view
  // from a null pointer is undefined.
  for (const RaceSkillRow& row : kRaces)
    if (row.key && std::string_view(row.key) == key) return &row;
  return nullptr;
}

// A result of 0 can mean an unknown race, an unknown skill or a real weight of 0, such as
// Necromancy for a knight.
uint8_t Skill::GetWeightForRace(uint8_t race, uint8_t skill) {
  const RaceSkillRow* row = GetRaceStats(race);
  const size_t index = AlphabeticalIndex(skill);
  return row && index < std::size(kAlphabetical) ? row->secondary_weights[index] : 0;
}

Spell::spell_t Skill::GetInitialSpell(uint8_t race) {
  const RaceSkillRow* row = GetRaceStats(race);
  return row ? row->initial_spell : Spell::NONE;
}

void Skill::Primary::LoadDefaults(uint8_t type, uint8_t race, Primary& skills) {
  const RaceSkillRow* row = GetRaceStats(race);
  // With an unknown race or type the values in skills stay as they were; they are not cleared.
  if (!row || (type != 1 && type != 2)) return;
  const RaceSkillRow::primary_t& values = type == 1 ? row->captain : row->initial;
  skills.attack = values.attack;
  skills.defense = values.defense;
  skills.power = values.power;
  skills.knowledge = values.knowledge;
}

Skill::Primary::skill_t Skill::Primary::LevelUp(uint8_t race, uint8_t level) {
  const RaceSkillRow* row = GetRaceStats(race);
  if (!row) return UNKNOWN;
  // The threshold level itself already uses the second set. A knight reaching level 9 draws with
  // 35, 45, 10, 10, and at level 10 with 25 each.
  const RaceSkillRow::primary_t& odds = level < row->level_threshold ? row->odds_below : row->odds_above;
  Rand::Queue queue(4);
  queue.Push(ATTACK, odds.attack);
  queue.Push(DEFENSE, odds.defense);
  queue.Push(POWER, odds.power);
  queue.Push(KNOWLEDGE, odds.knowledge);
  switch (queue.Get()) {
    case ATTACK:
      ++attack;
      return ATTACK;
    case DEFENSE:
      ++defense;
      return DEFENSE;
    case POWER:
      ++power;
      return POWER;
    case KNOWLEDGE:
      ++knowledge;
      return KNOWLEDGE;
    default:
      return UNKNOWN;
  }
}

Secondary::skill_t Secondary::RandForLevelUp(uint8_t race, const std::vector<skill_t>& exclude) {
  Rand::Queue queue(ESTATES);
  // Excluded skills never enter the queue, so no redraw is needed. A skill of weight 0 is still
  // pushed, with that weight.
  for (skill_t skill : GetAllSkills())
    if (std::find(exclude.begin(), exclude.end(), skill) == exclude.end())
      queue.Push(skill, Skill::GetWeightForRace(race, skill));
  return queue.empty() ? UNKNOWN : static_cast<skill_t>(queue.Get());
}

// The bound passed is the last index, 11, and not the count of 12.
Secondary::skill_t Secondary::RandForWitchHut() { return kWitchHut[Rand::Get(std::size(kWitchHut) - 1)]; }

// Only capacity is set aside here; the list starts with size 0.
SecondarySkillList::SecondarySkillList() { reserve(kMaxSkills); }

SecondarySkillList::SecondarySkillList(uint8_t race) : SecondarySkillList() {
  const Skill::RaceSkillRow* row = Skill::GetRaceStats(race);
  if (!row) return;
  // The nonzero number is the level itself: the wizard's 2 in the last column becomes advanced
  // Wisdom. A knight gets basic Ballistics, then basic Leadership.
  for (size_t index = 0; index < std::size(kAlphabetical); ++index)
    if (row->initial_secondary[index]) emplace_back(kAlphabetical[index], row->initial_secondary[index]);
}

uint8_t SecondarySkillList::GetLevel(uint8_t skill) const {
  const auto it = std::find_if(begin(), end(), [=](const Secondary& entry) { return entry.isSkill(skill); });
  return it == end() ? 0 : it->GetLevel();
}

uint16_t SecondarySkillList::GetValue(uint8_t skill) const {
  const auto it = std::find_if(begin(), end(), [=](const Secondary& entry) { return entry.isSkill(skill); });
  return it == end() ? 0 : it->GetValue();
}

// A known skill takes the given level even if that is lower than the present one. Otherwise the
// first invalid entry is reused before the list grows, so a skill appears once and keeps its
// place.
void SecondarySkillList::AddSkill(const Secondary& skill) {
  auto it = std::find_if(begin(), end(), [&](const Secondary& entry) { return entry.isSkill(skill.GetSkill()); });
  if (it != end()) {
    it->SetLevel(skill.GetLevel());
    return;
  }
  it = std::find_if(begin(), end(), [](const Secondary& entry) { return !entry.isValid(); });
  if (it != end())
    it->Set(skill);
  else
    push_back(skill);
}

// Replaces the whole list. For example, id byte 1 with level byte 2 in the same slot gives
// advanced Archery, as Archery is id 2.
void SecondarySkillList::ReadFromMP2(std::span<const uint8_t, 16> bytes) {
  clear();
  for (size_t i = 0; i < kMaxSkills; ++i) {
    // The record stores each skill id less one, so 255 is no skill.
    const Secondary skill(static_cast<uint8_t>(bytes[i] + 1), bytes[kMaxSkills + i]);
    // Empty slots are dropped, so later skills move up and positions need not match the record.
    if (skill.isValid()) push_back(skill);
  }
}

void SecondarySkillList::FindSkillsForLevelUp(uint8_t race, Secondary& first, Secondary& second) const {
  std::vector<Secondary::skill_t> exclude;
  for (const Secondary& entry : *this)
    if (entry.isLevel(Skill::Level::EXPERT)) exclude.push_back(entry.GetSkill());
  // A full list has no room for a new skill, so everything not yet learned is excluded and only
  // known skills below expert can be offered.
  if (size() >= kMaxSkills)
    for (Secondary::skill_t skill : Secondary::GetAllSkills())
      if (GetLevel(skill) == Skill::Level::NONE) exclude.push_back(skill);

  // The offer carries the level after learning: an unknown skill is offered at basic, a basic one
  // at advanced. UNKNOWN stays invalid even when its level is raised.
  const auto offer = [&](Secondary::skill_t skill) {
    Secondary candidate(skill, GetLevel(skill));
    candidate.NextLevel();
    return candidate;
  };
  const Secondary::skill_t one = Secondary::RandForLevelUp(race, exclude);
  // Excluding the first draw keeps the offers different. With eight skills, seven of them expert,
  // the second offer has the skill UNKNOWN.
  exclude.push_back(one);
  const Secondary::skill_t two = Secondary::RandForLevelUp(race, exclude);
  first = offer(one);
  second = offer(two);
}

// Each name is followed by the separator, the last one too; an empty list gives an empty string.
std::string SecondarySkillList::String() const {
  std::string text;
  for (const Secondary& entry : *this) text.append(entry.GetName()).append(", ");
  return text;
}
