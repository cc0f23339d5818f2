#pragma once

#include <cstdint>
#include <string>

class Funds;
class HeroBase;

// A spell: a one-byte id into the built-in spell table.
class Spell {
 public:
  enum spell_t : uint8_t {
    NONE,
    FIREBALL,
    FIREBLAST,
    LIGHTNING_BOLT,
    CHAIN_LIGHTNING,
    TELEPORT,
    CURE,
    MASS_CURE,
    RESURRECT,
    RESURRECT_TRUE,
    HASTE,
    MASS_HASTE,
    SLOW,
    MASS_SLOW,
    BLIND,
    BLESS,
    MASS_BLESS,
    STONESKIN,
    STEELSKIN,
    CURSE,
    MASS_CURSE,
    HOLY_WORD,
    HOLY_SHOUT,
    ANTI_MAGIC,
    DISPEL_MAGIC,
    MASS_DISPEL,
    MAGIC_ARROW,
    BERSERKER,
    ARMAGEDDON,
    ELEMENTAL_STORM,
    METEOR_SHOWER,
    PARALYZE,
    HYPNOTIZE,
    COLD_RAY,
    COLD_RING,
    DISRUPTING_RAY,
    DEATH_RIPPLE,
    DEATH_WAVE,
    DRAGON_SLAYER,
    BLOOD_LUST,
    ANIMATE_DEAD,
    MIRROR_IMAGE,
    SHIELD,
    MASS_SHIELD,
    SUMMON_EARTH_ELEMENTAL,
    SUMMON_AIR_ELEMENTAL,
    SUMMON_FIRE_ELEMENTAL,
    SUMMON_WATER_ELEMENTAL,
    EARTHQUAKE,
    VIEW_MINES,
    VIEW_RESOURCES,
    VIEW_ARTIFACTS,
    VIEW_TOWNS,
    VIEW_HEROES,
    VIEW_ALL,
    IDENTIFY_HERO,
    SUMMON_BOAT,
    DIMENSION_DOOR,
    TOWN_GATE,
    TOWN_PORTAL,
    VISIONS,
    HAUNT,
    SET_EARTH_GUARDIAN,
    SET_AIR_GUARDIAN,
    SET_FIRE_GUARDIAN,
    SET_WATER_GUARDIAN,
    STONE,
  };

  // Ids above STONE become NONE.
  Spell(uint8_t id = NONE);

  bool operator==(const Spell& other) const { return id_ == other.id_; }
  bool operator!=(const Spell& other) const { return id_ != other.id_; }
  bool operator<(const Spell& other) const { return id_ < other.id_; }

  spell_t GetID() const { return id_; }
  bool isValid() const { return id_ != NONE; }

  const char* GetName() const;
  const char* GetDescription() const;
  uint8_t GetIndexSprite() const;
  uint8_t ExtraValue() const;
  uint16_t MovePoint() const;
  Funds GetCost() const;
  // Casting cost in spell points; the caster's artifacts may halve it. The caster may be null.
  uint32_t SpellPoint(const HeroBase* caster = nullptr) const;

  uint8_t Level() const;
  bool isLevel(uint8_t level) const;

  bool isCombat() const;
  bool isAdventure() const;
  uint8_t Damage() const;
  bool isDamage() const;
  uint8_t Resurrect() const;
  bool isResurrect() const;
  uint8_t Restore() const;
  bool isRestore() const;
  bool isMindInfluence() const;
  bool isUndeadOnly() const;
  bool isAliveOnly() const;
  bool isSummon() const;
  bool isMass() const;
  bool isApplyToFriends() const;
  bool isApplyToEnemies() const;
  bool isApplyToAnyTroops() const;
  bool isApplyWithoutTarget() const;
  // Whether a mage guild of that race may hold the spell.
  bool isRaceCompatible(uint8_t race) const;
  uint8_t GetEffectIndex() const;

  static Spell Rand(uint8_t level, bool adventure);
  static Spell RandCombat(uint8_t level);
  static Spell RandAdventure(uint8_t level);
  // Range in tiles of a Dimension Door cast.
  static uint8_t CalculateDimensionDoorDistance(uint32_t power, uint32_t hit_points);
  static void UpdateStats(const std::string& path);

  // Tuning of the Dimension Door range; 0 means the fixed range.
  static uint16_t dd_distance;
  static uint16_t dd_sp;
  static uint16_t dd_hp;

 private:
  spell_t id_;
};
