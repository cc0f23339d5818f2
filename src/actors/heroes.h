#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "actors/hero_base.h"
#include "engine/geometry.h"
#include "rules/army.h"
#include "rules/index_object.h"
#include "rules/skill.h"

namespace Answer {
enum answer_t : std::uint16_t;
}
class Castle;
namespace Battle2 {
struct Outcome;
}
class HeroPath;
class Sprite;
class Surface;
namespace Maps {
class Tiles;
}

// Whose list of visited objects a visit goes to.
namespace Visit {
enum scope_t : std::uint8_t {
  LOCAL = 0,   // the hero's own
  GLOBAL = 1,  // the hero's kingdom's
};
}

namespace Game::IO {
struct Access;
}  // namespace Game::IO

// A hero of the adventure map: a commander with a name and one of the 73 identities, a kingdom, experience,
// secondary skills, an army, a route and the objects it has visited. The World's hero table owns every hero.
// Army, route and troops point back at the hero, so a hero is never copied.
class Heroes : public HeroBase {
  friend struct Game::IO::Access;

 public:
  // clang-format off
  enum heroes_t : std::uint8_t {
    // knights
    LORDKILBURN, SIRGALLANTH, ECTOR, GWENNETH, TYRO, AMBROSE, RUBY, MAXIMUS, DIMITRY,
    // barbarians
    THUNDAX, FINEOUS, JOJOSH, CRAGHACK, JEZEBEL, JACLYN, ERGON, TSABU, ATLAS,
    // sorceresses
    ASTRA, NATASHA, TROYAN, VATAWNA, REBECCA, GEM, ARIEL, CARLAWN, LUNA,
    // warlocks
    ARIE, ALAMAR, VESPER, CRODO, BAROK, KASTORE, AGAR, FALAGAR, WRATHMONT,
    // wizards
    MYRA, FLINT, DAWN, HALON, MYRINI, WILFREY, SARAKIN, KALINDRA, MANDIGAL,
    // necromancers
    ZOM, DARLANA, ZAM, RANLOO, CHARITY, RIALDO, ROXANA, SANDRO, CELIA,
    // the campaign heroes
    ROLAND, CORLAGON, ELIZA, ARCHIBALD, HALTON, BAX,
    // heroes of the expansion data only
    SOLMYR, DAINWIN, MOG, UNCLEIVAN, JOSEPH, GALLAVANT, ELDERIAN, CEALLACH, DRAKONIA, MARTINE, JARKONAS,
    // the developer's hero
    DEBUG_HERO,
    // the empty hero reference
    UNKNOWN,
  };
  // clang-format on

  static constexpr std::uint32_t kCount = UNKNOWN + 1;

  // Mode bits of a hero, beside HeroBase::SPELLCAST.
  enum flags_t : std::uint32_t {
    SHIPMASTER = 0x1,
    WAITING = 0x2,  // computer opponent's state
    MOVING = 0x8,
    HUNTER = 0x10,   // computer opponent's role
    SCOUTER = 0x20,  // computer opponent's role
    STUPID = 0x40,   // computer opponent's state
    JAIL = 0x80,
    ACTION = 0x100,      // something happened to the hero; the turn runs its outcome check and clears it
    KEEPPOINTS = 0x200,  // move and spell points survive the next recruit
    SLEEPER = 0x400,
    GUARDIAN = 0x800,
    VISIONS = 0x4000,  // until the next step
    PATROL = 0x8000,
  };

  // The loser's result that SetFreeman takes; 0 is a dismissal.
  enum freeman_t : std::uint8_t {
    FREEMAN_DISMISS = 0,
    FREEMAN_LOSS = 1,
    FREEMAN_RETREAT = 2,
    FREEMAN_SURRENDER = 4,
  };

  // Frames of the walking cycles and the turn on the spot.
  static constexpr std::uint8_t kFramesPerCycle = 9;
  static constexpr std::uint8_t kFirstTurnFrame = 45;

  // The hero of id with the race's defaults, its starting army and its special kit.
  Heroes(heroes_t id, std::uint8_t race);
  // An empty hero that a saved game fills.
  Heroes();
  ~Heroes() override;

  Heroes(const Heroes&) = delete;
  Heroes& operator=(const Heroes&) = delete;

  // Ids below 73 stay, anything else is UNKNOWN.
  static heroes_t ClampId(std::uint32_t id);
  // The translated name of the name table.
  static const char* GetNameById(std::uint32_t id);

  // Experience needed for a level; saturates at 0xFFFFFFFF.
  static std::uint32_t ExperienceForLevel(std::uint32_t level);
  // 1 below 1000 points; 79 at most.
  static std::uint8_t LevelForExperience(std::uint32_t experience);

  static const Sprite& GetLargePortrait(std::uint32_t portrait);
  static const Sprite& GetMediumPortrait(std::uint32_t portrait);
  static const Sprite& GetSmallPortrait(std::uint32_t portrait);
  const Sprite& GetLargePortrait() const { return GetLargePortrait(portrait_); }
  const Sprite& GetMediumPortrait() const { return GetMediumPortrait(portrait_); }
  const Sprite& GetSmallPortrait() const { return GetSmallPortrait(portrait_); }
  // HeroBase::portrait_t; another size gives the empty medium frame.
  const Sprite& GetPortraitSprite(std::uint8_t size) const;

  // The commander interface.
  std::uint8_t GetAttack() const override;
  std::uint8_t GetDefense() const override;
  std::uint8_t GetPower() const override;
  std::uint8_t GetKnowledge() const override;
  std::int8_t GetMorale() const override;
  std::int8_t GetLuck() const override;
  Race::race_t GetRace() const override { return static_cast<Race::race_t>(race_); }
  std::uint8_t GetType() const override { return TYPE_HEROES; }
  std::string GetName() const override { return name_; }
  std::uint32_t GetColor() const override { return color_; }
  std::uint8_t GetControl() const override;
  bool isPresent() const override { return true; }
  const Army& GetArmy() const override { return army_; }
  Army& GetArmy() override { return army_; }
  std::uint16_t GetMaxSpellPoints() const override;
  std::uint8_t GetSecondarySkillLevel(std::uint8_t skill) const override;
  std::uint32_t GetSecondarySkillValue(std::uint8_t skill) const override;
  void AfterBattle() override;
  void BeforeBattle() override {}
  Castle* inCastle() override;

  // Skills with their modifiers, clamped to 0..255; the modifier lines go to text.
  std::uint8_t GetAttackWithModifiers(std::string* text) const;
  std::uint8_t GetDefenseWithModifiers(std::string* text) const;
  std::uint8_t GetPowerWithModifiers(std::string* text) const;
  std::uint8_t GetKnowledgeWithModifiers(std::string* text) const;
  // −3..+3.
  std::int8_t GetLuckWithModifiers(std::string* text) const;
  std::int8_t GetMoraleWithModifiers(std::string* text) const;

  // Identity and plain fields.
  heroes_t GetId() const { return id_; }
  std::uint32_t GetPortraitId() const { return portrait_; }
  void SetName(const std::string& name) { name_ = name; }
  std::uint32_t GetExperience() const { return experience_; }
  std::uint16_t GetMovePoints() const { return move_points_; }
  void SetMovePoints(std::uint16_t points) { move_points_ = points; }
  // Wraps at 16 bits.
  void AddMovePoints(std::uint16_t points) { move_points_ = static_cast<std::uint16_t>(move_points_ + points); }
  // MP2::object_t under the hero, which returns to the tile when the hero leaves it.
  std::uint8_t GetSaveObject() const { return save_object_; }
  void SetSaveObject(std::uint8_t object) { save_object_ = object; }
  std::uint32_t GetKillerColor() const { return killer_color_; }
  void SetKillerColor(std::uint32_t color) { killer_color_ = color; }
  const SecondarySkillList& GetSecondarySkills() const { return secondary_skills_; }
  SecondarySkillList& GetSecondarySkills() { return secondary_skills_; }
  const Point& GetPatrolCenter() const { return patrol_center_; }
  void SetPatrolCenter(const Point& center) { patrol_center_ = center; }
  std::uint8_t GetPatrolSquare() const { return patrol_square_; }
  // Skill::Primary::skill_t; any other value changes nothing.
  void RaisePrimarySkill(std::uint8_t skill);
  void SetShipMaster(bool on);
  bool isShipMaster() const { return Modes(SHIPMASTER); }
  // Heading::heading_t the hero faces.
  std::uint16_t GetDirection() const { return direction_; }
  void SetDirection(std::uint16_t direction) { direction_ = direction; }
  std::uint8_t GetSpriteIndex() const { return sprite_index_; }
  void SetSpriteIndex(std::uint8_t index) { sprite_index_ = index; }
  HeroPath& GetPath() { return *path_; }
  const HeroPath& GetPath() const { return *path_; }
  const VisitList& GetVisitedObjects() const { return visit_object_; }

  // Colour 0 and not in a jail.
  bool isFreeman() const { return color_ == 0 && !Modes(JAIL); }
  // A defender may be attacked unless it stands in a temple.
  bool MayFight(bool attacker) const;
  bool isSecondarySkillsFull() const;
  bool isSkillLearned(std::uint8_t skill) const { return GetSecondarySkillLevel(skill) != 0; }
  void LearnSecondarySkill(const Skill::Secondary& skill);
  bool isBagFull() const { return bag_artifacts_.isFull(); }
  std::uint8_t CountArtifacts() const { return bag_artifacts_.CountArtifacts(); }
  bool HasUltimateArtifact() const { return bag_artifacts_.ContainUltimateArtifact(); }

  // Joins the kingdom of color on the tile; false, changing nothing, when the hero has a colour or the kingdom is
  // full.
  bool Recruit(std::uint32_t color, const Point& tile);
  // As a guest of the castle, taught by its mage guild; false when the castle has a guest.
  bool Recruit(const Castle& castle);
  // Leaves the kingdom; reason is freeman_t. Nothing for a free hero.
  void SetFreeman(std::uint8_t reason);

  bool isVisited(std::uint8_t object, Visit::scope_t scope = Visit::LOCAL) const;
  bool isVisited(const Maps::Tiles& tile, Visit::scope_t scope = Visit::LOCAL) const;
  void SetVisited(std::int32_t index, Visit::scope_t scope = Visit::LOCAL);
  // Marks every tile of a wide object (Skeleton, Oasis, Standing Stones, Artesian Spring, Watering Hole).
  void SetVisitedWideObject(std::int32_t index, std::uint8_t object, Visit::scope_t scope = Visit::LOCAL);

  // Into the bag, with the dialogs the player at the controls sees; false when the bag is full.
  bool PickupArtifact(const Artifact& artifact);
  // shrine 0 is a town's price, 1 to 3 the shrines'; the castle, when given, teaches its guild.
  bool BuySpellBook(const Castle* castle, std::uint8_t shrine = 0);

  // Experience and levels.
  std::uint8_t GetLevel() const { return LevelForExperience(experience_); }
  void AddExperience(std::uint32_t points);
  Skill::Primary::skill_t LevelUpPrimarySkill();
  void LevelUp(bool skip_secondary, bool autoselect = false);
  void LevelUpSecondarySkill(std::uint8_t primary, bool autoselect = false);

  // Move points.
  std::uint16_t GetMaxMovePoints() const;
  bool SpendStepMovePoints();
  bool HasStepMovePoints() const;
  bool MayStillMove() const;
  std::int32_t SaveMovePointsRatio();
  void RescaleMovePoints();
  std::uint8_t GetMobilityBarFrame() const;
  std::uint8_t GetManaBarFrame() const;
  // Days of walking to the tile, 1 to 4; 0 when too far or unreachable.
  std::uint8_t GetRouteDays(std::int32_t index) const;
  void RefreshRoute();

  void BeginDay();
  void BeginWeek();
  void BeginMonth();

  // Sight.
  std::uint8_t GetScoutingDistance() const;
  void ClearFogAround() const;
  std::uint32_t GetVisionsDistance() const;
  // How much of the tile's monster, castle or hero the hero may see: 0 nothing to 3 everything.
  std::uint8_t GetScoutLevelForTile(std::int32_t index) const;
  bool isVisibleToColor(std::uint32_t color) const;

  // Walking one frame at a time.
  void SetMoving(bool on);
  bool isMoving() const;
  // True when a step was completed; test isFreeman after it.
  bool MoveAlongPath(bool fast = false);
  bool MoveStep(bool fast = false);
  void AngleStep(std::uint16_t target);
  // The hero acts on this tile from next door instead of entering it.
  bool MustStopInFront(const Maps::Tiles& tile) const;
  void FinishStep(std::int32_t from, std::int32_t to, bool moved);
  void ProcessNewPosition();
  // A route to one of the coast tiles around the other hero's boat.
  bool CanReachBoatHero(const Heroes& other) const;

  // Hero actions; the object under the hero when index is its own tile.
  void ActOnObject(std::int32_t index);
  // Centres the view on a hero of the player at the controls first.
  void ActOnObjectWithFocus(std::int32_t index);
  // True when the spell took effect and its cost was charged.
  bool CastAdventureSpell(const Spell& spell);
  // Into the castle's gate without walking: no move points, no guards; false for no castle or a bad index.
  bool TeleportToCastle(Castle* castle);
  // Moves the hero to dst without walking: the old tile gets `leave`, `save` goes under the hero, one step is paid.
  void JumpToIndex(std::int32_t dst, std::uint8_t leave, std::uint8_t save);
  // The hero did not win the battle: it leaves its kingdom, killed by the winner's colour.
  void ApplyBattleLoss(const Battle2::Outcome& outcome, bool was_attacker, std::uint32_t winner);
  // Troops and artifacts exchanged with a friendly hero; spells too when Eagle Eye works as Scholar.
  void MeetingDialog(Heroes& other);
  // The meeting of small displays: troops and artifacts only.
  void MeetingDialogCompact(Heroes& other);
  // The better Eagle Eye of two commanders with spell books learns the other's spells and teaches its own, as far
  // as its level allows and the receiver's Wisdom takes them; a human owner is told what changed hands.
  static void ScholarAction(HeroBase& first, HeroBase& second);

  // The hero screen: CANCEL, PREV, NEXT or DISMISS; the caller switches heroes or dismisses.
  Answer::answer_t ShowScreen(bool read_only, bool fade);
  // The hero screen of small displays, with the same answers.
  Answer::answer_t ShowScreenCompact(bool read_only);

  // Drawing and sound.
  const Sprite& GetSprite(std::uint8_t index, bool reflect) const;
  const Sprite& GetFlagSprite(std::uint8_t index, bool reflect) const;
  const Sprite& GetShadowSprite(std::uint8_t index) const;
  const Sprite& GetFrothSprite(std::uint8_t index, bool reflect) const;
  // Maps::Ground::ground_t.
  void PlayWalkSound(std::uint16_t ground) const;
  void FadeIn() const;
  void FadeOut() const;
  // The hero with its tile's top-left corner at (x, y) of dst.
  void Redraw(Surface& dst, std::int16_t x, std::int16_t y, bool with_shadow) const;
  void RedrawInGameArea(Surface& dst, bool with_shadow) const;

  // Fills the hero from the 76 bytes of a scenario's hero record at index.
  void LoadFromMP2(std::int32_t index, std::span<const std::uint8_t> record, std::uint32_t color, std::uint8_t race);

  std::string DebugDump() const;

 private:
  void ApplySpecialKit();
  void RemoveVisits(bool (IndexObject::*expires)() const);

  std::string name_;
  std::uint32_t color_ = 0;
  std::uint32_t killer_color_ = 0;
  std::uint32_t experience_ = 0;
  // Move points × 1000 / the day's maximum; −1 for none.
  std::int32_t move_point_ratio_ = -1;
  SecondarySkillList secondary_skills_;
  Army army_;
  heroes_t id_ = UNKNOWN;
  std::uint32_t portrait_ = UNKNOWN;
  std::uint8_t race_ = 0;
  std::uint8_t save_object_ = 0;
  std::unique_ptr<HeroPath> path_;
  std::uint16_t direction_ = 0;
  std::uint8_t sprite_index_ = 18;
  Point patrol_center_;
  std::uint8_t patrol_square_ = 0;
  // Newest first.
  VisitList visit_object_;
};

// The hero sits in the jail at the index.
bool InJailMode(std::int32_t index, const Heroes& hero);
// The hero stands in the castle's gate and does not guard it.
bool InCastleNotGuardian(const Castle& castle, const Heroes& hero);
// The hero stands above the castle's gate and guards it.
bool InCastleAndGuardian(const Castle& castle, const Heroes& hero);
// Top-left, bottom-left and left draw the mirrored sprite.
bool isReflectDirection(std::uint16_t direction);
