/*
 * Holds the fixed data of every spell and answers what a spell costs, whom it affects and which
 * one a random draw gives. A Spell is little more than an id that indexes two parallel tables, one
 * of numbers and one of descriptions. The constructor forces the id into range, which is why the
 * accessors index without checking. Several tests compare ranges of ids, so the order of the ids
 * is part of the rules. The random draws filter the same table by level and by combat or adventure
 * use.
 */
#include "rules/spell.h"

#include <array>
#include <vector>

#include "actors/hero_base.h"
#include "engine/rand.h"
#include "engine/translation.h"
#include "rules/artifact.h"
#include "rules/funds.h"
#include "rules/race.h"

// These three feed CalculateDimensionDoorDistance. They start at 0, and as long as one of them is
// 0 that function returns its fixed range.
uint16_t Spell::dd_distance = 0;
uint16_t Spell::dd_sp = 0;
uint16_t Spell::dd_hp = 0;

namespace {

using enum Spell::spell_t;

// One row per spell, found by id, so the rows must stand in the order of the ids. The names are
// passed through the translation when read, not here.
struct spell_stats_t {
  const char* name;
  // Spells that can be learned have levels 1 to 5; level 0 marks the first and last rows, Unknown
  // and Stone.
  uint8_t level;
  // The base price, before SpellPoint applies the discount of an artifact.
  uint8_t spell_points;
  uint16_t move_points;
  uint8_t sprite;  // frame in SPELLS.ICN
  uint8_t extra;   // strength: damage or hit points per point of power, bonus, range
  // A set of flags, of which Rand tests kNoRandom. Every row has 0 at present.
  uint8_t bits;
  price_t cost;  // resources a cast costs the kingdom
};

// Set in the bits of a row, it keeps that spell out of Rand and so out of both public draws. The
// spell can still be created by its id.
constexpr uint8_t kNoRandom = 1;

// clang-format off
constexpr std::array<spell_stats_t, 67> kSpells{{
    // name                     level points move sprite extra bits cost {gold, wood, mercury, ore, sulfur, crystal, gems}
    {"Unknown",                 0,   0,  0,   0,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Fireball",                3,   9,  0,   8,  10,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Fireblast",               4,  15,  0,   9,  10,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Lightning Bolt",          2,   7,  0,   4,  25,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Chain Lightning",         4,  15,  0,   5,  40,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Teleport",                3,   9,  0,  10,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Cure",                    1,   6,  0,   6,   5,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Mass Cure",               4,  15,  0,   2,   5,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Resurrect",               4,  12,  0,  13,  50,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Resurrect True",          5,  15,  0,  12,  50,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Haste",                   1,   3,  0,  14,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Mass Haste",              3,  10,  0,  14,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"spell|Slow",              1,   3,  0,   1,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Mass Slow",               4,  15,  0,   1,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Blind ",                  2,   6,  0,  21,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Bless",                   1,   3,  0,   7,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Mass Bless",              3,  12,  0,   7,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Stoneskin",               1,   3,  0,  31,   3,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Steelskin",               2,   6,  0,  30,   5,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Curse",                   1,   3,  0,   3,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Mass Curse",              3,  12,  0,   3,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Holy Word",               3,   9,  0,  22,  10,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Holy Shout",              4,  12,  0,  23,  20,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Anti-Magic",              3,   7,  0,  17,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Dispel Magic",            1,   5,  0,  18,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Mass Dispel",             3,  12,  0,  18,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Magic Arrow",             1,   3,  0,  38,  10,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Berserker",               4,  12,  0,  19,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Armageddon",              5,  20,  0,  16,  50,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Elemental Storm",         4,  15,  0,  11,  25,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Meteor Shower",           4,  15,  0,  24,  25,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Paralyze",                3,   9,  0,  20,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Hypnotize",               5,  15,  0,  37,  25,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Cold Ray",                2,   6,  0,  36,  20,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Cold Ring",               3,   9,  0,  35,  10,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Disrupting Ray",          2,   7,  0,  34,   3,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Death Ripple",            2,   6,  0,  28,   5,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Death Wave",              3,  10,  0,  29,  10,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Dragon Slayer",           2,   6,  0,  32,   5,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Blood Lust",              1,   3,  0,  27,   3,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Animate Dead",            3,  10,  0,  25,  50,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Mirror Image",            5,  25,  0,  26,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Shield",                  1,   3,  0,  15,   2,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Mass Shield",             4,   7,  0,  15,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Summon Earth Elemental",  5,  30,  0,  56,   3,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Summon Air Elemental",    5,  30,  0,  57,   3,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Summon Fire Elemental",   5,  30,  0,  58,   3,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Summon Water Elemental",  5,  30,  0,  59,   3,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Earthquake",              3,  15,  0,  33,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"View Mines",              1,   1,  0,  39,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"View Resources",          1,   1,  0,  40,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"View Artifacts",          2,   2,  0,  41,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"View Towns",              3,   2,  0,  42,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"View Heroes",             3,   2,  0,  43,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"View All",                4,   3,  0,  44,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Identify Hero",           3,   3,  0,  45,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Summon Boat",             2,   5,  0,  46,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Dimension Door",          5,  10,  0,  47,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Town Gate",               4,  10,  0,  48,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Town Portal",             5,  20,  0,  49,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Visions",                 2,   6,  0,  50,   3,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Haunt",                   2,   8,  0,  51,   4,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Set Earth Guardian",      4,  15,  0,  52,   4,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Set Air Guardian",        4,  15,  0,  53,   4,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Set Fire Guardian",       4,  15,  0,  54,   4,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Set Water Guardian",      4,  15,  0,  55,   4,  0, {0, 0, 0, 0, 0, 0, 0}},
    {"Stone",                   0,   0,  0,   0,   0,  0, {0, 0, 0, 0, 0, 0, 0}},
}};

// Must keep the order of kSpells, as both are indexed by the same id. The fixed size does not
// catch a missing text: the array would end in a null pointer and every later text would move to
// the wrong spell. Some texts repeat a strength from the table, such as the 3 of Stoneskin and the
// 5 of Steelskin, so both places have to change together.
constexpr std::array<const char*, 67> kDescriptions{{
    // NONE
    "Unknown spell.",
    // FIREBALL
    "Causes a giant fireball to strike the target, damaging every creature on it and around it.",
    // FIREBLAST
    "A greater fireball that damages every creature within two hexes of the target.",
    // LIGHTNING_BOLT
    "Strikes one enemy unit with a bolt of lightning.",
    // CHAIN_LIGHTNING
    "Strikes one unit with lightning that jumps on to up to three nearby units, weaker after every jump.",
    // TELEPORT
    "Moves one of your units to any free hex of the battlefield.",
    // CURE
    "Removes all negative spells cast upon one of your units, and restores up to %{count} HP per level of spell power.",
    // MASS_CURE
    "Removes all negative spells cast upon your forces, and restores up to %{count} HP per level of spell power, per creature.",
    // RESURRECT
    "Brings the fallen creatures of one of your units back to life until the end of the combat.",
    // RESURRECT_TRUE
    "Brings the fallen creatures of one of your units back to life for good.",
    // HASTE
    "Increases the speed of any creature by %{count}.",
    // MASS_HASTE
    "Increases the speed of all of your creatures by %{count}.",
    // SLOW
    "Slows an enemy unit and keeps it from flying.",
    // MASS_SLOW
    "Slows all enemy units and keeps them from flying.",
    // BLIND
    "Blinds an enemy unit, which cannot act until it is attacked.",
    // BLESS
    "Makes one of your units deal its maximum damage with every blow.",
    // MASS_BLESS
    "Makes all of your units deal their maximum damage with every blow.",
    // STONESKIN
    "Hardens the skin of one of your units, raising its defense by 3.",
    // STEELSKIN
    "Turns the skin of one of your units to steel, raising its defense by 5.",
    // CURSE
    "Makes an enemy unit deal its minimum damage with every blow.",
    // MASS_CURSE
    "Makes all enemy units deal their minimum damage with every blow.",
    // HOLY_WORD
    "Damages every undead creature on the battlefield.",
    // HOLY_SHOUT
    "Deals heavy damage to every undead creature on the battlefield.",
    // ANTI_MAGIC
    "Removes all spells from one of your units and protects it from any further spells.",
    // DISPEL_MAGIC
    "Removes all spells cast upon a single unit.",
    // MASS_DISPEL
    "Removes all spells cast upon every unit on the battlefield.",
    // MAGIC_ARROW
    "Strikes one enemy unit with a magic arrow.",
    // BERSERKER
    "Drives an enemy unit into a rage: it attacks the nearest unit, friend or foe.",
    // ARMAGEDDON
    "Rains fire upon the whole battlefield, damaging every unit of both armies.",
    // ELEMENTAL_STORM
    "Batters every unit on the battlefield with the forces of the elements.",
    // METEOR_SHOWER
    "Rains meteors upon the target and the hexes around it, damaging every unit there.",
    // PARALYZE
    "Paralyzes an enemy unit, which can neither act nor strike back until it is attacked.",
    // HYPNOTIZE
    "Brings a single enemy unit under your control for one combat round if its hits are less than %{count} times the caster's spell power.",
    // COLD_RAY
    "Strikes one enemy unit with a ray of freezing cold.",
    // COLD_RING
    "Blasts the hexes around the target with freezing cold, sparing the target itself.",
    // DISRUPTING_RAY
    "Lowers the defense of an enemy unit by 3 for the rest of the combat.",
    // DEATH_RIPPLE
    "Damages every living creature on the battlefield.",
    // DEATH_WAVE
    "Deals heavy damage to every living creature on the battlefield.",
    // DRAGON_SLAYER
    "Raises the attack of one of your units by 5 against dragons.",
    // BLOOD_LUST
    "Fills one of your units with a lust for blood, raising its attack by 3.",
    // ANIMATE_DEAD
    "Brings the fallen creatures of one of your undead units back to life.",
    // MIRROR_IMAGE
    "Creates an image of one of your units that fights at its side until it takes any damage.",
    // SHIELD
    "Halves the damage that shots do to one of your units.",
    // MASS_SHIELD
    "Halves the damage that shots do to all of your units.",
    // SUMMON_EARTH_ELEMENTAL
    "Summons Earth Elementals to fight for your army.",
    // SUMMON_AIR_ELEMENTAL
    "Summons Air Elementals to fight for your army.",
    // SUMMON_FIRE_ELEMENTAL
    "Summons Fire Elementals to fight for your army.",
    // SUMMON_WATER_ELEMENTAL
    "Summons Water Elementals to fight for your army.",
    // EARTHQUAKE
    "Shakes the ground during a siege, damaging the walls and towers of the castle.",
    // VIEW_MINES
    "Shows you where the mines of the map lie.",
    // VIEW_RESOURCES
    "Shows you where the resources of the map lie.",
    // VIEW_ARTIFACTS
    "Shows you where the artifacts of the map lie.",
    // VIEW_TOWNS
    "Shows you where the towns and castles of the map lie.",
    // VIEW_HEROES
    "Shows you where the heroes of the map are.",
    // VIEW_ALL
    "Shows you the whole map.",
    // IDENTIFY_HERO
    "Lets you see enemy heroes in full detail until the next day.",
    // SUMMON_BOAT
    "Brings the nearest free boat to the shore beside your hero. The wiser the hero, the better the chance.",
    // DIMENSION_DOOR
    "Moves your hero to a nearby place of your choice in an instant.",
    // TOWN_GATE
    "Moves your hero to the nearest of your towns that has no visiting hero.",
    // TOWN_PORTAL
    "Moves your hero to any of your towns that has no visiting hero.",
    // VISIONS
    "Tells you how the wandering creatures near your hero feel about your army.",
    // HAUNT
    "Haunts the mine your hero stands on: guardians take it over and it loses its owner.",
    // SET_EARTH_GUARDIAN
    "Sets elemental guardians over the mine your hero stands on.",
    // SET_AIR_GUARDIAN
    "Sets elemental guardians over the mine your hero stands on.",
    // SET_FIRE_GUARDIAN
    "Sets elemental guardians over the mine your hero stands on.",
    // SET_WATER_GUARDIAN
    "Sets elemental guardians over the mine your hero stands on.",
    // STONE
    "Stone spell from Medusa.",
}};
// clang-format on

const spell_stats_t& Stats(Spell::spell_t id) { return kSpells[id]; }

}  // namespace

// An id above STONE, the last row, turns into NONE. This keeps id_ a valid index for both tables.
Spell::Spell(uint8_t id) : id_(id <= STONE ? static_cast<spell_t>(id) : NONE) {}

const char* Spell::GetName() const { return _(Stats(id_).name); }
// The text is translated but not filled in: a %{count} in it is still there, and the caller has to
// replace it.
const char* Spell::GetDescription() const { return _(kDescriptions[id_]); }
uint8_t Spell::GetIndexSprite() const { return Stats(id_).sprite; }
// What the number means depends on the spell: 10 is damage for Fireball, while 3 is a defense
// bonus for Stoneskin. Damage, Resurrect and Restore pass it on just for the spells where it has
// that meaning.
uint8_t Spell::ExtraValue() const { return Stats(id_).extra; }
uint16_t Spell::MovePoint() const { return Stats(id_).move_points; }
Funds Spell::GetCost() const { return Funds(Stats(id_).cost); }

// Gives the price in spell points for this caster. Without a caster it is the base price, which
// suits displays that belong to no hero.
uint32_t Spell::SpellPoint(const HeroBase* caster) const {
  const uint32_t base = Stats(id_).spell_points;
  if (!caster) return base;
  // At most one artifact can match a spell, so a price is halved once at most.
  Artifact discount = Artifact::UNKNOWN;
  switch (id_) {
    case BLESS:
    case MASS_BLESS:
      discount = Artifact::SNAKE_RING;
      break;
    case CURSE:
    case MASS_CURSE:
      discount = Artifact::EVIL_EYE;
      break;
    case SUMMON_EARTH_ELEMENTAL:
    case SUMMON_AIR_ELEMENTAL:
    case SUMMON_FIRE_ELEMENTAL:
    case SUMMON_WATER_ELEMENTAL:
      discount = Artifact::ELEMENTAL_RING;
      break;
    // The mind spells share one artifact and are recognised by isMindInfluence, so a spell added
    // there gets this discount as well.
    default:
      if (isMindInfluence()) discount = Artifact::SKULLCAP;
      break;
  }
  // Validity is checked first, so the caster is not asked about an artifact when the spell has no
  // discount. Halving rounds down: Bless falls from 3 to 1 and Paralyze from 9 to 4.
  return discount.isValid() && caster->HasArtifact(discount) ? base / 2 : base;
}

uint8_t Spell::Level() const { return Stats(id_).level; }
bool Spell::isLevel(uint8_t level) const { return Level() == level; }

// Relies on the combat spells being contiguous from FIREBALL to EARTHQUAKE. STONE stands after the
// adventure spells and has to be named separately. A new combat spell outside the range would
// count as an adventure spell.
bool Spell::isCombat() const { return (id_ >= FIREBALL && id_ <= EARTHQUAKE) || id_ == STONE; }
// As the plain opposite of isCombat, this is also true for NONE.
bool Spell::isAdventure() const { return !isCombat(); }

// Damage per point of spell power, 0 for spells that do none. The spells are listed because a
// nonzero strength alone proves nothing: Cure has 5 and Hypnotize 25, and neither is damage.
uint8_t Spell::Damage() const {
  switch (id_) {
    case FIREBALL:
    case FIREBLAST:
    case LIGHTNING_BOLT:
    case CHAIN_LIGHTNING:
    case HOLY_WORD:
    case HOLY_SHOUT:
    case MAGIC_ARROW:
    case ARMAGEDDON:
    case ELEMENTAL_STORM:
    case METEOR_SHOWER:
    case COLD_RAY:
    case COLD_RING:
    case DEATH_RIPPLE:
    case DEATH_WAVE:
      return ExtraValue();
    default:
      return 0;
  }
}

// Depends on the table: a listed spell whose strength were set to 0 would no longer count as a
// damage spell.
bool Spell::isDamage() const { return Damage() != 0; }

// Hit points brought back per point of power, 50 for each of the three spells in the present
// table.
uint8_t Spell::Resurrect() const {
  switch (id_) {
    case RESURRECT:
    case RESURRECT_TRUE:
    case ANIMATE_DEAD:
      return ExtraValue();
    default:
      return 0;
  }
}

bool Spell::isResurrect() const { return Resurrect() != 0; }

// Covers healing and raising the dead together: 5 for the two cures, the value of Resurrect for
// the spells that revive, 0 for the rest. So isRestore is true wherever isResurrect is.
uint8_t Spell::Restore() const { return id_ == CURE || id_ == MASS_CURE ? ExtraValue() : Resurrect(); }

bool Spell::isRestore() const { return Restore() != 0; }

// SpellPoint uses this group for the SKULLCAP discount, so a change here also changes prices.
bool Spell::isMindInfluence() const { return id_ == BLIND || id_ == BERSERKER || id_ == PARALYZE || id_ == HYPNOTIZE; }

// Joins spells of opposite effect: the two holy spells harm the undead, while Animate Dead brings
// them back.
bool Spell::isUndeadOnly() const { return id_ == HOLY_WORD || id_ == HOLY_SHOUT || id_ == ANIMATE_DEAD; }

// No spell is both here and in isUndeadOnly. A spell in neither, such as Fireball, is not limited
// by these two tests.
bool Spell::isAliveOnly() const {
  switch (id_) {
    case RESURRECT:
    case RESURRECT_TRUE:
    case BLESS:
    case MASS_BLESS:
    case CURSE:
    case MASS_CURSE:
    case DEATH_RIPPLE:
    case DEATH_WAVE:
      return true;
    default:
      return false;
  }
}

// The four summoning spells must stay next to each other in the order of the ids.
bool Spell::isSummon() const { return id_ >= SUMMON_EARTH_ELEMENTAL && id_ <= SUMMON_WATER_ELEMENTAL; }

// Means the mass versions of single-unit spells. Armageddon and others that strike the whole field
// are not included; isApplyWithoutTarget adds them.
bool Spell::isMass() const {
  switch (id_) {
    case MASS_CURE:
    case MASS_HASTE:
    case MASS_SLOW:
    case MASS_BLESS:
    case MASS_CURSE:
    case MASS_DISPEL:
    case MASS_SHIELD:
      return true;
    default:
      return false;
  }
}

// The ranges follow the order of the ids. Slow, Mass Slow and Blind lie between the first two
// ranges and are left out on purpose of the bounds. An id inserted inside a range would become a
// friendly spell without any change here.
bool Spell::isApplyToFriends() const {
  return (id_ >= TELEPORT && id_ <= MASS_HASTE) || (id_ >= BLESS && id_ <= STEELSKIN) || id_ == ANTI_MAGIC ||
         (id_ >= DRAGON_SLAYER && id_ <= MASS_SHIELD);
}

// Fireball, Fireblast, Meteor Shower and Cold Ring are in none of the friend, enemy or any-troops
// tests, so a false result here does not mean that a spell is harmless to enemies.
bool Spell::isApplyToEnemies() const {
  switch (id_) {
    case LIGHTNING_BOLT:
    case CHAIN_LIGHTNING:
    case SLOW:
    case MASS_SLOW:
    case BLIND:
    case CURSE:
    case MASS_CURSE:
    case MAGIC_ARROW:
    case BERSERKER:
    case PARALYZE:
    case HYPNOTIZE:
    case COLD_RAY:
    case DISRUPTING_RAY:
      return true;
    default:
      return false;
  }
}

// The dispels work on both sides, so they are kept out of the friend and enemy tests.
bool Spell::isApplyToAnyTroops() const { return id_ == DISPEL_MAGIC || id_ == MASS_DISPEL; }

// Tells whether a cast needs no chosen unit or hex. It can be true together with the side tests:
// Mass Slow applies to enemies and needs no target.
bool Spell::isApplyWithoutTarget() const {
  switch (id_) {
    case HOLY_WORD:
    case HOLY_SHOUT:
    case ARMAGEDDON:
    case ELEMENTAL_STORM:
    case DEATH_RIPPLE:
    case DEATH_WAVE:
    case EARTHQUAKE:
      return true;
    default:
      return isMass() || isSummon();
  }
}

// The first group is closed to necromancers and the second is open to them alone; all other
// spells, Resurrect among them, suit every race. The comparison is for equality, so race has to be
// a single race and not a mask of several.
bool Spell::isRaceCompatible(uint8_t race) const {
  switch (id_) {
    case CURE:
    case MASS_CURE:
    case BLESS:
    case MASS_BLESS:
    case HOLY_WORD:
    case HOLY_SHOUT:
      return race != Race::NECROMANCER;
    case DEATH_RIPPLE:
    case DEATH_WAVE:
    case ANIMATE_DEAD:
      return race == Race::NECROMANCER;
    default:
      return true;
  }
}

// A single spell and its mass version share a number, as with Bless and Mass Bless at 3. Stoneskin
// and Steelskin have their own, 13 and 14. The value 0 means that the spell has no index, as for
// Cure.
uint8_t Spell::GetEffectIndex() const {
  switch (id_) {
    case SLOW:
    case MASS_SLOW:
      return 1;
    case BLIND:
      return 2;
    case BLESS:
    case MASS_BLESS:
      return 3;
    case CURSE:
    case MASS_CURSE:
      return 4;
    case BERSERKER:
      return 5;
    case PARALYZE:
      return 6;
    case HYPNOTIZE:
      return 7;
    case DRAGON_SLAYER:
      return 8;
    case BLOOD_LUST:
      return 9;
    case SHIELD:
    case MASS_SHIELD:
      return 10;
    case STONE:
      return 11;
    case ANTI_MAGIC:
      return 12;
    case STONESKIN:
      return 13;
    case STEELSKIN:
      return 14;
    default:
      return 0;
  }
}

// Collects all matching spells first and then picks one by position, so the draw needs no retries
// and every candidate has one place in the list.
Spell Spell::Rand(uint8_t level, bool adventure) {
  std::vector<spell_t> candidates;
  // Stopping before STONE keeps that spell from being drawn. NONE is visited, but its level 0
  // excludes it from any draw for levels 1 to 5.
  for (int id = NONE; id < STONE; ++id) {
    const Spell spell(id);
    // The inequality selects the wanted kind: with adventure false a spell must be a combat spell,
    // with true it must not be one.
    if (spell.isCombat() != adventure && spell.isLevel(level) && !(Stats(spell.id_).bits & kNoRandom))
      candidates.push_back(spell.id_);
  }
  // The empty case is handled first because size() - 1 would wrap around on an empty list. Inside
  // this function Rand::Get still finds the random generator, as a name before :: is never looked
  // up as a function.
  return candidates.empty() ? Spell() : Spell(candidates[Rand::Get(candidates.size() - 1)]);
}

Spell Spell::RandCombat(uint8_t level) { return Rand(level, false); }

// Falls back to a combat spell when no adventure spell fits. In the present table each level from
// 1 to 5 has an adventure spell, so the fallback matters once the rows or their flags change.
Spell Spell::RandAdventure(uint8_t level) {
  const Spell spell = Rand(level, true);
  return spell.isValid() ? spell : RandCombat(level);
}

// The range grows with power and shrinks as hit_points rises. With dd_distance 10 and dd_hp and
// dd_sp both 1, power 5 and 10 hit points give 50 / 10 = 5.
uint8_t Spell::CalculateDimensionDoorDistance(uint32_t power, uint32_t hit_points) {
  constexpr uint8_t kFixedRange = 14;
  // Also 0 when hit_points is 0, so that case ends in the fixed range and not in a division by
  // zero.
  const uint32_t divisor = hit_points * dd_sp;
  // A divisor that wraps to 0 in 32 bits would divide by zero; it gets the fixed range too.
  if (dd_distance == 0 || dd_hp == 0 || dd_sp == 0 || divisor == 0) return kFixedRange;
  // Everything is multiplied before the one division, so rounding down happens once, at the end:
  // 15 / 2 gives 7.
  const uint16_t distance = static_cast<uint16_t>(power * dd_distance * dd_hp / divisor);
  // A weak caster whose result rounds down to 0 can still move one step.
  if (distance == 0) return 1;
  // Limits the result to what the return type can hold: 254 stays 254, and 300 becomes 255 where a
  // plain cast would give 44.
  return distance > 254 ? 255 : static_cast<uint8_t>(distance);
}

void Spell::UpdateStats(const std::string&) {}
