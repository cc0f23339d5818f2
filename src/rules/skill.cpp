/*
 * Holds the values, names and descriptions of hero skills and turns a skill and level pair into
 * numbers and text. Secondary's constructor and setters reduce bad input to UNKNOWN or NONE, and
 * the lookups rely on that when they compute table positions from the two fields. GetValue
 * supplies the number for both the descriptions and the luck and leadership bonuses. The tables
 * are constant and tied to the order of the skill ids, so a new skill needs its entry at the same
 * place in each positional table.
 */
#include "rules/skill.h"

#include <array>

#include "engine/string_tools.h"
#include "engine/translation.h"

namespace Skill {
namespace {

using enum Secondary::skill_t;

// Rows are found by position, never by key, so their order must follow the skill ids.
struct SkillValueRow {
  const char* key;
  uint16_t basic;
  uint16_t advanced;
  uint16_t expert;
};

// The translated flag decides whether GetDescription passes the text through the translation call
// or uses it as written.
struct description_t {
  Secondary::skill_t skill;
  Level::level_t level;
  bool translated;
  const char* text;
};

// clang-format off
// By skill id less one, ended by a row without key.
constexpr SkillValueRow kValues[] = {
    // key           basic advanced expert
    {"pathfinding",   25,  50, 100},  // percent less movement penalty on rough ground
    {"archery",       10,  25,  50},  // percent more damage by shooting troops
    {"logistics",     10,  20,  30},  // percent more movement points
    {"scouting",       1,   2,   3},  // extra squares of view
    {"diplomacy",     25,  50, 100},  // percent of creatures that may offer to join
    {"navigation",    33,  66, 100},  // percent more movement points on water
    {"leadership",     1,   2,   3},  // morale bonus
    {"wisdom",         3,   4,   5},  // highest spell level the hero may learn
    {"mysticism",      2,   3,   4},  // spell points regained per day
    {"luck",           1,   2,   3},  // luck bonus
    {"ballistics",     0,   0,   0},  // no value (the effect is by level)
    {"eagleeye",      20,  30,  40},  // percent chance to learn an enemy spell
    {"necromancy",    10,  20,  30},  // percent of killed creatures raised as Skeletons
    {"estates",      100, 250, 500},  // gold per turn
    {nullptr,         0,   0,   0},
};

// By (skill id - 1) * 3 + level - 1.
constexpr std::array<const char*, 42> kFullNames{{
    "Basic Pathfinding", "Advanced Pathfinding", "Expert Pathfinding",
    "Basic Archery", "Advanced Archery", "Expert Archery",
    "Basic Logistics", "Advanced Logistics", "Expert Logistics",
    "Basic Scouting", "Advanced Scouting", "Expert Scouting",
    "Basic Diplomacy", "Advanced Diplomacy", "Expert Diplomacy",
    "Basic Navigation", "Advanced Navigation", "Expert Navigation",
    "Basic Leadership", "Advanced Leadership", "Expert Leadership",
    "Basic Wisdom", "Advanced Wisdom", "Expert Wisdom",
    "Basic Mysticism", "Advanced Mysticism", "Expert Mysticism",
    "Basic Luck", "Advanced Luck", "Expert Luck",
    "Basic Ballistics", "Advanced Ballistics", "Expert Ballistics",
    "Basic Eagle Eye", "Advanced Eagle Eye", "Expert Eagle Eye",
    "Basic Necromancy", "Advanced Necromancy", "Expert Necromancy",
    "Basic Estates", "Advanced Estates", "Expert Estates",
}};

// The first row that fits skill and level wins, so row order is otherwise free. Scouting and
// Diplomacy have no rows because GetDescription builds their texts itself.
constexpr description_t kDescriptions[] = {
    // skill     level (NONE: every level)  translated  text
    {PATHFINDING, Level::NONE,     false, "Reduces the movement penalty for rough terrain by %{count} percent."},
    {ARCHERY,     Level::NONE,     false, "Increases the damage done by range attacking creatures by %{count} percent."},
    {LOGISTICS,   Level::NONE,     false, "Increases your hero's movement points by %{count} percent."},
    {NAVIGATION,  Level::NONE,     false, "Increases your hero's movement points over water by %{count} percent."},
    {LEADERSHIP,  Level::NONE,     false, "Increases your hero's troops' morale by %{count}."},
    {WISDOM,      Level::BASIC,    true,  "Allows your hero to learn third level spells."},
    {WISDOM,      Level::ADVANCED, true,  "Allows your hero to learn fourth level spells."},
    {WISDOM,      Level::EXPERT,   true,  "Allows your hero to learn fifth level spells."},
    {MYSTICISM,   Level::NONE,     false, "Regenerates %{count} of your hero's spell points per day."},
    {LUCK,        Level::NONE,     false, "Increases your hero's luck by %{count}."},
    {BALLISTICS,  Level::BASIC,    true,  "Gives your hero's catapult shots a greater chance to hit and do damage to castle walls."},
    {BALLISTICS,  Level::ADVANCED, true,  "Gives your hero's catapult an extra shot, and each shot has a greater chance to hit and do damage to castle walls."},
    {BALLISTICS,  Level::EXPERT,   true,  "Gives your hero's catapult an extra shot, and each shot automatically destroys any wall, except a fortified wall in a Knight town."},
    {EAGLE_EYE,   Level::BASIC,    false, "Gives your hero a %{count} percent chance to learn any given 1st or 2nd level enemy spell used against him in a combat."},
    {EAGLE_EYE,   Level::ADVANCED, false, "Gives your hero a %{count} percent chance to learn any given 3rd level spell (or below) used against him in combat."},
    {EAGLE_EYE,   Level::EXPERT,   false, "Gives your hero a %{count} percent chance to learn any given 4th level spell (or below) used against him in combat."},
    {NECROMANCY,  Level::NONE,     false, "Allows %{count} percent of the creatures killed in combat to be brought back from the dead as Skeletons."},
    {ESTATES,     Level::NONE,     false, "Your hero produces %{count} gold pieces per turn as tax revenue from estates."},
};
// clang-format on

constexpr const char* kScoutingOneSquare = "Increases your hero's viewable area by %{count} square.";
// Used for every value but 1, so Advanced and Expert Scouting read "2 squares" and "3 squares".
constexpr const char* kScoutingSquares = "Increases your hero's viewable area by %{count} squares.";
// Diplomacy's text is this sentence, a space, and then the next one, which carries the number.
constexpr const char* kDiplomacyNegotiate = "Allows you to negotiate with monsters who are weaker than your group.";
constexpr const char* kDiplomacyJoin = "Approximately %{count} percent of the creatures may offer to join you.";

// Building a Secondary filters the level first: anything above Expert becomes NONE and yields 0.
// The result must fit in a signed byte, which holds for the luck and leadership values 1 to 3; the
// 250 of Advanced Estates would not fit.
int8_t SkillModifiers(Secondary::skill_t skill, uint8_t level, std::string* text) {
  const Secondary secondary(skill, level);
  const int8_t bonus = static_cast<int8_t>(secondary.GetValue());
  // The text is optional. A zero bonus adds no line; Advanced Luck adds its name, " +2" and a line
  // break.
  if (bonus && text) {
    text->append(secondary.GetName());
    StringAppendModifiers(*text, bonus);
    text->append("\n");
  }
  return bonus;
}

}  // namespace

// Names the level alone; a level outside the three gives the untranslated "None".
const char* Level::String(uint8_t level) {
  switch (level) {
    case BASIC:
      return _("skill|Basic");
    case ADVANCED:
      return _("skill|Advanced");
    case EXPERT:
      return _("skill|Expert");
    default:
      return "None";
  }
}

const char* Primary::String(uint8_t skill) {
  switch (skill) {
    case ATTACK:
      return _("Attack");
    case DEFENSE:
      return _("Defense");
    case POWER:
      return _("Power");
    case KNOWLEDGE:
      return _("Knowledge");
    default:
      return "Unknown";
  }
}

// Uses the setters so that raw bytes get the same range checks at construction as later.
Secondary::Secondary(uint8_t skill, uint8_t level) {
  SetSkill(skill);
  SetLevel(level);
}

// Ids above the last skill become UNKNOWN, which keeps skill_ - 1 inside the tables once UNKNOWN
// itself is excluded.
void Secondary::SetSkill(uint8_t skill) { skill_ = skill <= ESTATES ? static_cast<skill_t>(skill) : UNKNOWN; }

// A level above Expert falls back to NONE; it is not cut down to Expert.
void Secondary::SetLevel(uint8_t level) {
  level_ = level <= Level::EXPERT ? static_cast<Level::level_t>(level) : Level::NONE;
}

void Secondary::Set(const Secondary& other) { *this = other; }

void Secondary::Reset() { *this = Secondary(); }

// Moves None to Basic, Basic to Advanced and Advanced to Expert. Expert stays, so repeated calls
// cannot leave the valid range.
void Secondary::NextLevel() {
  if (level_ != Level::EXPERT) level_ = static_cast<Level::level_t>(level_ + 1);
}

// Returns 0 for no skill or no level, but also for Ballistics at any level, so 0 does not prove
// that the skill is absent. Advanced Wisdom gives 4.
uint16_t Secondary::GetValue() const {
  // Must come before the table access, because UNKNOWN has no row and would index in front of the
  // first one.
  if (skill_ == UNKNOWN) return 0;
  const SkillValueRow& row = kValues[skill_ - 1];
  switch (level_) {
    case Level::BASIC:
      return row.basic;
    case Level::ADVANCED:
      return row.advanced;
    case Level::EXPERT:
      return row.expert;
    default:
      return 0;
  }
}

uint8_t Secondary::GetIndexSprite() const { return skill_; }

// Counts from 0, one less than GetIndexSprite; 255 marks that there is no skill.
uint8_t Secondary::GetIndexSpriteMini() const { return skill_ == UNKNOWN ? 255 : skill_ - 1; }

const char* Secondary::GetName() const {
  if (!isValid()) return "unknown";
  // Three names per skill: Advanced Archery, skill 2 at level 2, is entry (2 - 1) * 3 + 2 - 1 = 4.
  // Without both a skill and a level the formula has no meaning, hence the check above.
  return _(kFullNames[(skill_ - 1) * 3 + level_ - 1]);
}

// Picks a template by skill and level, then puts the value in. Expert Pathfinding finds the "rough
// terrain" row and replaces its placeholder with 100.
std::string Secondary::GetDescription() const {
  // Stays the answer when the level is NONE or no row matches, as for an UNKNOWN skill.
  std::string text = "unknown";
  const uint16_t value = GetValue();
  if (level_ != Level::NONE) {
    switch (skill_) {
      case SCOUTING:
        text = value == 1 ? kScoutingOneSquare : kScoutingSquares;
        break;
      case DIPLOMACY:
        text = std::string(_(kDiplomacyNegotiate)) + " " + kDiplomacyJoin;
        break;
      default:
        for (const description_t& row : kDescriptions)
          if (row.skill == skill_ && (row.level == Level::NONE || row.level == level_)) {
            text = row.translated ? _(row.text) : row.text;
            // Leaves only the loop over the rows; the break after it ends the switch case.
            break;
          }
        break;
    }
  }
  // Runs after the template is chosen, so a translated text must keep the placeholder spelled
  // exactly like this to receive the number.
  String::Replace(text, "%{count}", value);
  return text;
}

// Gives the skill's name without a level, unlike GetName, and takes a raw id, so no Secondary is
// needed.
const char* Secondary::String(uint8_t skill) {
  switch (skill) {
    case PATHFINDING:
      return _("Pathfinding");
    case ARCHERY:
      return _("Archery");
    case LOGISTICS:
      return _("Logistics");
    case SCOUTING:
      return _("Scouting");
    case DIPLOMACY:
      return _("Diplomacy");
    case NAVIGATION:
      return _("Navigation");
    case LEADERSHIP:
      return _("Leadership");
    case WISDOM:
      return _("Wisdom");
    case MYSTICISM:
      return _("Mysticism");
    case LUCK:
      return _("Luck");
    case BALLISTICS:
      return _("Ballistics");
    case EAGLE_EYE:
      return _("Eagle Eye");
    case NECROMANCY:
      return _("Necromancy");
    case ESTATES:
      return _("Estates");
    default:
      return "Unknown";
  }
}

// Lists the skills in id order without UNKNOWN. The counter is an int because the enum cannot be
// incremented directly.
std::vector<Secondary::skill_t> Secondary::GetAllSkills() {
  std::vector<skill_t> skills;
  for (int skill = PATHFINDING; skill <= ESTATES; ++skill) skills.push_back(static_cast<skill_t>(skill));
  return skills;
}

// Returns the bonus, 0 to 3, and appends a line to the text if one is given and the bonus is not
// 0.
int8_t GetLuckModifiers(uint8_t level, std::string* text) { return SkillModifiers(LUCK, level, text); }

int8_t GetLeadershipModifiers(uint8_t level, std::string* text) { return SkillModifiers(LEADERSHIP, level, text); }

void UpdateStats(const std::string&) {}

}  // namespace Skill

// Appends the number with a space and a sign: 2 gives " +2". A negative number brings its own
// minus, so only the space is added, and 0 follows the text directly.
void StringAppendModifiers(std::string& text, int32_t n) {
  if (n < 0)
    text.append(" ");
  else if (n > 0)
    text.append(" +");
  String::AddInt(text, n);
}
