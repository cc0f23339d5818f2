#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/artifact.h"
#include "rules/bit_modes.h"
#include "rules/skill.h"
#include "rules/spell.h"
#include "rules/spell_list.h"
#include "world/maps.h"

class Army;
class Castle;
class Sprite;

namespace Game::IO {
struct Access;
}  // namespace Game::IO

// The commander an army knows its leader by: a hero on the map or a castle's captain. It keeps what both share:
// primary skills, a tile, modes, spell and move points, the spell book and the artifact bag.
class HeroBase : public Skill::Primary, public Maps::Position, public BitModes {
  friend struct Game::IO::Access;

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

  // Which spells ChooseSpell offers.
  enum spell_filter_t : std::uint8_t {
    SPELLS_ADVENTURE = 1,
    SPELLS_COMBAT = 2,
    SPELLS_ALL = 3,
  };

  // Sizes of GetPortraitSprite.
  enum portrait_t : std::uint8_t {
    PORT_BIG = 0,
    PORT_MEDIUM = 1,
    PORT_SMALL = 2,
  };

  // An empty commander that a saved game fills.
  HeroBase();
  // Takes the race's defaults when race is one of the six playable races.
  HeroBase(std::uint8_t type, std::uint8_t race);
  ~HeroBase() override = default;

  HeroBase(const HeroBase&) = delete;
  HeroBase& operator=(const HeroBase&) = delete;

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

  // Primary skills from the race table (type 1 captain, 2 hero); a captain gets a spell book, a hero its race's
  // first spell with a book to hold it.
  void LoadDefaults(std::uint8_t type, std::uint8_t race);

  // The Wisdom rule: levels 1 and 2 always, 3 needs Basic, 4 Advanced, 5 Expert.
  bool CanLearnSpell(const Spell& spell) const;
  // The Eagle Eye rule for spells shown by another hero: levels 1 and 2 Basic, 3 Advanced, 4 Expert, 5 never.
  bool CanTeachSpell(const Spell& spell) const;
  void AddSpellToBook(const Spell& spell, bool without_wisdom = false);
  void AddSpellsToBook(const SpellList& spells, bool without_wisdom = false);
  bool HasSpellBook() const;
  // False when a book is already there or the bag is full.
  bool GiveSpellBook();
  // Needs the book; unless book_only, a scroll in the bag counts as well.
  bool HasSpell(const Spell& spell, bool book_only = false) const;
  const SpellList& GetSpellBook() const { return spell_book_; }
  SpellList& GetSpellBook() { return spell_book_; }
  // Opens the spell book on the filter (spell_filter_t); the spell chosen, none when closed.
  Spell ChooseSpell(std::uint8_t filter, bool can_select) const;
  // Adds the spells the player picks to the book.
  void EditSpellBook();
  bool CanTranscribeScroll(const Artifact& scroll) const;
  void TranscribeScroll(const Artifact& scroll);

  bool HasSpellPoints(const Spell& spell) const;
  // With a reason, the first failed check is written there ("%{mana}" and "%{point}" left for the spell book).
  bool MayCastSpell(const Spell& spell, std::string* reason = nullptr) const;
  // Points and resources that a cast spell costs; none drops below 0.
  void ChargeSpellCost(const Spell& spell);

  bool HasArtifact(const Artifact& artifact) const { return bag_artifacts_.isPresent(artifact); }
  ArtifactBag& GetArtifactBag() { return bag_artifacts_; }
  const ArtifactBag& GetArtifactBag() const { return bag_artifacts_; }

  std::uint16_t GetSpellPoints() const { return spell_points_; }
  void SetSpellPoints(std::uint16_t points) { spell_points_ = points; }

  // Sums of the artifacts (and of the castle the commander stands in); one line per source is appended to text.
  std::int8_t GetAttackModifiers(std::string* text = nullptr) const;
  std::int8_t GetDefenseModifiers(std::string* text = nullptr) const;
  std::int8_t GetPowerModifiers(std::string* text = nullptr) const;
  std::int8_t GetKnowledgeModifiers(std::string* text = nullptr) const;
  // The Masthead counts only while sailing; the army's own lines come last.
  std::int8_t GetLuckModifiers(bool sailing, std::string* text = nullptr) const;
  std::int8_t GetMoraleModifiers(bool sailing, std::string* text = nullptr) const;

  // A captain's portrait of its race, or the hero's; size is portrait_t.
  const Sprite& GetPortraitSprite(std::uint8_t size) const;

 protected:
  // inCastle for the const queries: finding the castle changes nothing.
  Castle* CurrentCastle() const { return const_cast<HeroBase*>(this)->inCastle(); }

  std::uint16_t spell_points_ = 0;
  std::uint16_t move_points_ = 0;
  SpellList spell_book_;
  ArtifactBag bag_artifacts_;
};

// An artifact and the bonus it gives to one skill.
struct ArtifactModifier {
  Artifact artifact;
  std::int8_t modifier;
};

// The bonuses of the entries whose artifact the commander carries, each counted once; a line per entry to text.
std::int8_t SumArtifactModifiers(const std::vector<ArtifactModifier>& table, const HeroBase& commander,
                                 std::string* text);
