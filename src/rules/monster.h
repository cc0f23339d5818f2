/*
 * Wraps a creature id in a small value type that is built from a number, a spell, or a race and
 * dwelling, then asked for its combat values, names, costs and upgrade. The whole state is that
 * one id, so objects are cheap to copy and compare. The random draws and lookups are static
 * functions that return a Monster by value.
 */
#pragma once

#include <cstdint>
#include <string>

#include "resources/icn.h"
#include "rules/race.h"
#include "rules/speed.h"

// Declarations are enough here because Funds and Spell appear only as return types and references;
// code that calls GetCost needs the full Funds type.
class Funds;
class Spell;

// A creature: a one-byte id into the built-in table of creature values.
class Monster {
 public:
  // Values count up from 0 without gaps, so inserting a creature shifts every later id: PEASANT is
  // 1, WATER_ELEMENTAL 66, RANDOM_LEVEL1 67 and RANDOM_ANY_LEVEL 71.
  enum monster_t : uint8_t {
    UNKNOWN,

    PEASANT,
    ARCHER,
    RANGER,
    PIKEMAN,
    VETERAN_PIKEMAN,
    SWORDSMAN,
    MASTER_SWORDSMAN,
    CAVALRY,
    CHAMPION,
    PALADIN,
    CRUSADER,

    GOBLIN,
    ORC,
    ORC_CHIEF,
    WOLF,
    OGRE,
    OGRE_LORD,
    TROLL,
    WAR_TROLL,
    CYCLOPS,

    SPRITE,
    DWARF,
    BATTLE_DWARF,
    ELF,
    GRAND_ELF,
    DRUID,
    GREATER_DRUID,
    UNICORN,
    PHOENIX,

    CENTAUR,
    GARGOYLE,
    GRIFFIN,
    MINOTAUR,
    MINOTAUR_KING,
    HYDRA,
    GREEN_DRAGON,
    RED_DRAGON,
    BLACK_DRAGON,

    HALFLING,
    BOAR,
    IRON_GOLEM,
    STEEL_GOLEM,
    ROC,
    MAGE,
    ARCHMAGE,
    GIANT,
    TITAN,

    SKELETON,
    ZOMBIE,
    MUTANT_ZOMBIE,
    MUMMY,
    ROYAL_MUMMY,
    VAMPIRE,
    VAMPIRE_LORD,
    LICH,
    POWER_LICH,
    BONE_DRAGON,

    ROGUE,
    NOMAD,
    GHOST,
    GENIE,
    MEDUSA,
    EARTH_ELEMENTAL,
    AIR_ELEMENTAL,
    FIRE_ELEMENTAL,
    WATER_ELEMENTAL,

    // Placeholders for a random creature; the id constructor replaces them at once.
    RANDOM_LEVEL1,
    RANDOM_LEVEL2,
    RANDOM_LEVEL3,
    RANDOM_LEVEL4,
    RANDOM_ANY_LEVEL,
  };

  // Ids 67-71 become a random creature, ids above 71 become UNKNOWN.
  Monster(uint32_t id = UNKNOWN);
  // Explicit, so a Spell never turns into a creature unnoticed, while a plain id converts
  // implicitly.
  explicit Monster(const Spell& spell);
  Monster(uint8_t race, uint32_t dwelling);

  static Monster FromDwelling(uint8_t race, uint32_t dwelling);
  static Monster FromObject(uint8_t object);

  // Level 1-4; any other level draws from every creature.
  static Monster Rand(uint8_t level);
  static Monster RandWeekOf();
  static Monster RandMonthOf();

  static double GetUpgradeRatio();
  static void UpdateStats(const std::string& path);

  // Orders by position in the enum, not by strength. An enumerator on the right side is first
  // converted through the id constructor.
  bool operator<(const Monster& other) const { return id_ < other.id_; }
  bool operator==(const Monster& other) const { return id_ == other.id_; }
  bool operator!=(const Monster& other) const { return id_ != other.id_; }

  monster_t GetID() const { return id_; }
  // Ids above 71 fail this test too, since the constructor has already stored UNKNOWN for them.
  bool isValid() const { return id_ != UNKNOWN; }

  uint8_t GetAttack() const;
  uint8_t GetDefense() const;
  uint8_t GetDamageMin() const;
  uint8_t GetDamageMax() const;
  uint8_t GetShots() const;
  uint8_t GetGrown() const;
  uint16_t GetHitPoints() const;
  Speed::speed_t GetSpeed() const;

  Race::race_t GetRace() const;
  uint8_t GetLevel() const;

  bool isUndead() const;
  bool isElemental() const;
  bool isDragon() const;
  bool isFlying() const;
  bool isWide() const;
  bool isArchers() const;
  bool isDoubleAttack() const;
  bool isNoEnemyRetaliation() const;

  const char* GetName() const;
  const char* GetMultiName() const;
  // Singular only for exactly one creature.
  const char* GetNameForCount(uint32_t count) const;

  Funds GetCost() const;
  Funds GetUpgradeCost() const;
  Monster GetUpgrade() const;
  bool HasUpgrade() const;
  void Upgrade();

  uint32_t GetDwelling() const;
  uint32_t GetCountFromHitPoints(uint32_t hp) const;
  // Size of a new wandering stack of this creature.
  uint16_t GetRandomCount(bool ignore_difficulty) const;

  uint8_t GetSpriteIndex() const;
  ICN::icn_t GetICNMonh() const;

 private:
  monster_t id_;
};
