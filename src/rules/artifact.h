#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/spell.h"

class HeroBase;

// An artifact: its id and an extra byte, the spell that a Spell Scroll carries (0 for every other artifact).
class Artifact {
 public:
  enum artifact_t : uint8_t {
    ULTIMATE_BOOK_OF_KNOWLEDGE,
    ULTIMATE_SWORD_OF_DOMINION,
    ULTIMATE_CLOAK_OF_PROTECTION,
    ULTIMATE_WAND_OF_MAGIC,
    ULTIMATE_SHIELD,
    ULTIMATE_STAFF,
    ULTIMATE_CROWN,
    GOLDEN_GOOSE,
    ARCANE_NECKLACE_OF_MAGIC,
    CASTERS_BRACELET_OF_MAGIC,
    MAGES_RING_OF_POWER,
    WITCHS_BROACH_OF_MAGIC,
    MEDAL_OF_VALOR,
    MEDAL_OF_COURAGE,
    MEDAL_OF_HONOR,
    MEDAL_OF_DISTINCTION,
    FIZBIN_OF_MISFORTUNE,
    THUNDER_MACE_OF_DOMINION,
    ARMORED_GAUNTLETS_OF_PROTECTION,
    DEFENDER_HELM_OF_PROTECTION,
    GIANT_FLAIL_OF_DOMINION,
    BALLISTA_OF_QUICKNESS,
    STEALTH_SHIELD_OF_PROTECTION,
    DRAGON_SWORD_OF_DOMINION,
    POWER_AXE_OF_DOMINION,
    DIVINE_BREASTPLATE_OF_PROTECTION,
    MINOR_SCROLL_OF_KNOWLEDGE,
    MAJOR_SCROLL_OF_KNOWLEDGE,
    SUPERIOR_SCROLL_OF_KNOWLEDGE,
    FOREMOST_SCROLL_OF_KNOWLEDGE,
    ENDLESS_SACK_OF_GOLD,
    ENDLESS_BAG_OF_GOLD,
    ENDLESS_PURSE_OF_GOLD,
    NOMAD_BOOTS_OF_MOBILITY,
    TRAVELERS_BOOTS_OF_MOBILITY,
    LUCKY_RABBITS_FOOT,
    GOLDEN_HORSESHOE,
    GAMBLERS_LUCKY_COIN,
    FOUR_LEAF_CLOVER,
    TRUE_COMPASS_OF_MOBILITY,
    SAILORS_ASTROLABE_OF_MOBILITY,
    EVIL_EYE,
    ENCHANTED_HOURGLASS,
    GOLD_WATCH,
    SKULLCAP,
    ICE_CLOAK,
    FIRE_CLOAK,
    LIGHTNING_HELM,
    EVERCOLD_ICICLE,
    EVERHOT_LAVA_ROCK,
    LIGHTNING_ROD,
    SNAKE_RING,
    ANKH,
    BOOK_OF_ELEMENTS,
    ELEMENTAL_RING,
    HOLY_PENDANT,
    PENDANT_OF_FREE_WILL,
    PENDANT_OF_LIFE,
    SERENITY_PENDANT,
    SEEING_EYE_PENDANT,
    KINETIC_PENDANT,
    PENDANT_OF_DEATH,
    WAND_OF_NEGATION,
    GOLDEN_BOW,
    TELESCOPE,
    STATESMANS_QUILL,
    WIZARDS_HAT,
    POWER_RING,
    AMMO_CART,
    TAX_LIEN,
    HIDEOUS_MASK,
    ENDLESS_POUCH_OF_SULFUR,
    ENDLESS_VIAL_OF_MERCURY,
    ENDLESS_POUCH_OF_GEMS,
    ENDLESS_CORD_OF_WOOD,
    ENDLESS_CART_OF_ORE,
    ENDLESS_POUCH_OF_CRYSTAL,
    SPIKED_HELM,
    SPIKED_SHIELD,
    WHITE_PEARL,
    BLACK_PEARL,
    MAGIC_BOOK,
    DUMMY_1,
    DUMMY_2,
    DUMMY_3,
    DUMMY_4,
    SPELL_SCROLL,
    ARM_OF_THE_MARTYR,
    BREASTPLATE_OF_ANDURAN,
    BROACH_OF_SHIELDING,
    BATTLE_GARB_OF_ANDURAN,
    CRYSTAL_BALL,
    HEART_OF_FIRE,
    HEART_OF_ICE,
    HELMET_OF_ANDURAN,
    HOLY_HAMMER,
    LEGENDARY_SCEPTER,
    MASTHEAD,
    SPHERE_OF_NEGATION,
    STAFF_OF_WIZARDRY,
    SWORD_BREAKER,
    SWORD_OF_ANDURAN,
    SPADE_OF_NECROMANCY,
    UNKNOWN,
  };

  // Classes of artifacts for random placement; a mask of them selects.
  enum level_t : uint8_t {
    ART_NONE = 0,
    ART_LEVEL1 = 0x01,
    ART_LEVEL2 = 0x02,
    ART_LEVEL3 = 0x04,
    ART_ULTIMATE = 0x08,
    ART_EXPANSION = 0x10,
    ART_NORANDOM = 0x20,
  };

  // Ids above UNKNOWN become UNKNOWN.
  Artifact(uint8_t id = UNKNOWN);

  // Compares the ids only: any two Spell Scrolls are equal.
  bool operator==(const Artifact& other) const { return id_ == other.id_; }
  bool operator!=(const Artifact& other) const { return id_ != other.id_; }

  artifact_t GetID() const { return id_; }
  bool isValid() const { return id_ != UNKNOWN; }
  bool isUltimate() const { return id_ < ARCANE_NECKLACE_OF_MAGIC; }
  void Reset();

  const char* GetName() const;
  // The bonus value; a few gold incomes are stored divided and come back whole.
  uint16_t ExtraValue() const;
  level_t Level() const;

  Spell::spell_t GetSpell() const;
  void SetSpell(uint8_t spell);

  const char* GetDescriptionTemplate(uint32_t count) const;
  std::string GetDescription() const;
  // The story of finding an expansion artifact on the map; null for every other artifact.
  const char* GetDiscoveryText() const;

  uint8_t GetIndexSprite() const;
  uint8_t GetIndexSpriteFX() const;
  uint8_t GetIndexSpriteMap() const;

  // A random artifact of the classes in the mask, preferring one not given before in this run.
  static artifact_t Rand(uint8_t mask);
  static Artifact FromIndexSpriteMap(uint8_t frame);
  static void UpdateStats(const std::string& path);

 private:
  artifact_t id_;
  uint8_t ext_;
};

// Whether the artifact gives that spell: a scroll of it, or an artifact with the spell built in.
bool operator==(const Artifact& artifact, const Spell& spell);

// A commander's fourteen artifact slots; an UNKNOWN entry is an empty slot, the Magic Book sits in slot 0.
class ArtifactBag : public std::vector<Artifact> {
 public:
  static constexpr size_t kSlots = 14;

  ArtifactBag();

  bool PushArtifact(const Artifact& artifact);
  bool isPresent(const Artifact& artifact) const;
  uint8_t Count(const Artifact& artifact) const;
  bool ContainSpell(const Spell& spell) const;
  bool ContainUltimateArtifact() const;
  uint8_t CountArtifacts() const;
  bool isFull() const;
  // Joins the three pieces of Anduran into the Battle Garb.
  bool MakeBattleGarb();
  // Empties the slot of the first Spell Scroll that carries the scroll's spell.
  void RemoveScroll(const Artifact& scroll);
  std::string String() const;
};

bool HeroHasArtifact(const HeroBase* hero, const Artifact& artifact);
