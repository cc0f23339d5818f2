#pragma once

#include <cstdint>
#include <string>

#include "rules/artifact.h"
#include "rules/bit_modes.h"
#include "rules/skill.h"
#include "world/maps.h"

class Army;
class Castle;
class Spell;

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

  HeroBase() = default;
  ~HeroBase() override = default;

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

  std::uint16_t GetSpellPoints() const { return spell_points_; }
  void SetSpellPoints(std::uint16_t points) { spell_points_ = points; }

 protected:
  std::uint16_t spell_points_ = 0;
  std::uint16_t move_points_ = 0;
  ArtifactBag bag_artifacts_;
};
