#pragma once

#include <cstdint>
#include <string>

#include "rules/artifact.h"
#include "rules/bit_modes.h"
#include "rules/skill.h"
#include "rules/spell_list.h"
#include "world/maps.h"

class Army;
class Castle;

// The commander an army knows its leader by: a hero on the map or a castle's captain.
class HeroBase : public Skill::Primary, public Maps::Position, public BitModes {
 public:
  // What Skill::Primary::GetType answers.
  enum type_t : std::uint8_t {
    TYPE_CAPTAIN = 1,
    TYPE_HEROES = 2,
  };

  // Mode bits of every commander.
  enum mode_t : std::uint32_t {
    SPELLCAST = 0x4,  // has cast a spell in the running battle
  };

  // Empty, for a saved game to fill.
  HeroBase() = default;
  // With the race's defaults when the race is a playable one.
  HeroBase(std::uint8_t type, std::uint8_t race);
  ~HeroBase() override = default;

  // The race's primary skills; a captain gets a spell book, a hero its race's first spell and the book for it.
  void LoadDefaults(std::uint8_t type, std::uint8_t race);

  virtual std::string GetName() const = 0;
  // Color::color_t; 0 for a hero set free.
  virtual std::uint32_t GetColor() const = 0;
  // Game::control_t of the owner's kingdom.
  virtual std::uint8_t GetControl() const = 0;
  // False for a captain while the castle has no Captain's Quarters.
  virtual bool isPresent() const = 0;
  virtual const Army& GetArmy() const = 0;
  virtual Army& GetArmy() = 0;
  virtual std::uint16_t GetMaxSpellPoints() const = 0;
  // Skill::Level::level_t of a Skill::Secondary::skill_t.
  virtual std::uint8_t GetSecondarySkillLevel(std::uint8_t skill) const = 0;
  virtual std::uint32_t GetSecondarySkillValue(std::uint8_t skill) const = 0;
  virtual void AfterBattle() = 0;
  virtual void BeforeBattle() = 0;
  // The castle a hero stands in as guest or guardian, a captain's own castle; else null.
  virtual Castle* inCastle() = 0;

  bool HasArtifact(const Artifact& artifact) const { return bag_artifacts_.isPresent(artifact); }
  ArtifactBag& GetArtifactBag() { return bag_artifacts_; }
  const ArtifactBag& GetArtifactBag() const { return bag_artifacts_; }
  // The Wisdom rule: levels 1 and 2 always, 3 needs Basic, 4 Advanced, 5 Expert.
  bool CanLearnSpell(const Spell& spell) const;
  // The Eagle Eye rule for learning from another hero: levels 1 and 2 need Basic, 3 Advanced, 4 Expert; 5 never.
  bool CanTeachSpell(const Spell& spell) const;
  // Into the spell list when the Wisdom rule allows it or is waived; the Magic Book is not asked for.
  void AddSpellToBook(const Spell& spell, bool without_wisdom = false);
  void AddSpellsToBook(const SpellList& spells, bool without_wisdom = false);
  bool HasSpellBook() const;
  // False when a book is already there or the bag is full.
  bool GiveSpellBook();
  // Needs the book; unless book_only, a scroll in the bag also counts.
  bool HasSpell(const Spell& spell, bool book_only = false) const;
  bool HasSpellPoints(const Spell& spell) const;

  std::uint16_t GetSpellPoints() const { return spell_points_; }
  void SetSpellPoints(std::uint16_t points) { spell_points_ = points; }

 protected:
  std::uint16_t spell_points_ = 0;
  std::uint16_t move_points_ = 0;
  SpellList spell_book_;
  ArtifactBag bag_artifacts_;
};
