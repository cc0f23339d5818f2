#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/target_info.h"
#include "engine/geometry.h"
#include "rules/army.h"
#include "rules/bit_modes.h"
#include "rules/monster.h"

class HeroBase;
class Spell;

namespace Battle2 {
class Battlefield;
class Cell;
struct BattleSpriteRow;

// Mode bits of a troop in battle.
enum stats_mode_t : std::uint32_t {
  MODE_RETALIATED = 0x1,  // no further retaliation this round
  MODE_MOVED = 0x2,       // cannot act again this round
  MODE_HARD_SKIP = 0x4,
  MODE_WAITING = 0x8,  // acts in the waiting pass
  MODE_GOOD_LUCK = 0x100,
  MODE_BAD_LUCK = 0x200,
  MODE_GOOD_MORALE = 0x400,
  MODE_BAD_MORALE = 0x800,
  MODE_TOWER = 0x1000,         // a castle turret's shooter
  MODE_SUMMONED = 0x2000,      // no graveyard; the slot is emptied when the battle object ends
  MODE_MIRROR_OWNER = 0x4000,  // has an image
  MODE_MIRROR_IMAGE = 0x8000,  // dies from any damage

  SPELL_BLOOD_LUST = 0x20000,
  SPELL_BLESS = 0x40000,
  SPELL_HASTE = 0x80000,
  SPELL_SHIELD = 0x100000,
  SPELL_STONESKIN = 0x200000,
  SPELL_DRAGON_SLAYER = 0x400000,
  SPELL_STEELSKIN = 0x800000,
  SPELL_ANTI_MAGIC = 0x1000000,
  SPELL_CURSE = 0x2000000,
  SPELL_SLOW = 0x4000000,
  SPELL_BERSERKER = 0x8000000,
  SPELL_HYPNOTIZE = 0x10000000,
  SPELL_BLIND = 0x20000000,
  SPELL_PARALYZE = 0x40000000,
  SPELL_STONE = 0x80000000,

  MODE_LUCK = MODE_GOOD_LUCK | MODE_BAD_LUCK,
  MODE_MORALE = MODE_GOOD_MORALE | MODE_BAD_MORALE,
  GOOD_SPELL_MODES = 0x1FE0000,
  BAD_SPELL_MODES = 0xFE000000,
  ALL_SPELL_MODES = 0xFFFE0000,
  // The bits a stack keeps when it dies.
  MODES_KEPT_AT_DEATH = 0x1F0F6,
};

// Animation states of a troop's sprites.
enum animation_t : std::uint8_t {
  AS_NONE = 0,
  AS_IDLE = 1,
  AS_MOVE = 2,
  AS_FLY1 = 3,
  AS_FLY2 = 4,
  AS_FLY3 = 5,
  AS_SHOT0 = 6,
  AS_SHOT1 = 7,
  AS_SHOT2 = 8,
  AS_SHOT3 = 9,
  AS_ATTK0 = 10,
  AS_ATTK1 = 11,
  AS_ATTK2 = 12,
  AS_ATTK3 = 13,
  AS_WNCE = 14,
  AS_KILL = 15,
};

// A timed mode: the mode bits and the rounds left.
struct ModeDuration {
  std::uint32_t mode = 0;
  std::uint16_t duration = 0;

  bool isMode(std::uint32_t mask) const { return (mode & mask) != 0; }
  bool isZeroDuration() const { return duration == 0; }
  void CountDown() {
    if (duration) --duration;
  }
};

class ModeDurations : public std::vector<ModeDuration> {
 public:
  ModeDurations() { reserve(3); }

  // Replaces the duration of the first entry that shares a bit with mode, else appends one.
  void SetDuration(std::uint32_t mode, std::uint16_t duration);
  // The first entry that shares a bit with mask goes; the last entry takes its place.
  void RemoveDuration(std::uint32_t mask);
  void CountDown();
  // The mode of the first entry with no rounds left, or 0.
  std::uint32_t FindExpired() const;
};

// The first sprite frame and the number of frames of one animation state.
struct AnimationFrames {
  std::uint8_t start = 0;
  std::uint8_t count = 0;
};

// A troop of an army for the length of a battle: all that changes in the fight, and the answers to every question
// the battle asks about a troop.
class Stats : public BitModes {
 public:
  explicit Stats(Army::Troop& troop);
  ~Stats();
  Stats(const Stats&) = delete;
  Stats& operator=(const Stats&) = delete;

  void SetBattlefield(Battlefield* arena) { arena_ = arena; }
  Battlefield* GetBattlefield() const { return arena_; }
  void SetPosition(std::uint16_t cell) { position_ = cell; }
  std::uint16_t GetPosition() const { return position_; }
  // Army colour in the high byte, slot index in the low byte.
  std::uint16_t GetID() const { return id_; }
  bool isID(std::uint16_t id) const { return id_ == id; }
  std::uint32_t GetModes() const { return modes_; }

  Army::Troop& GetTroop() { return *troop_; }
  const Army::Troop& GetTroop() const { return *troop_; }
  const Monster& GetMonster() const { return *troop_; }
  std::uint8_t GetShots() const { return shots_; }
  std::uint32_t GetHitPoints() const { return hit_points_; }
  std::uint32_t GetCount() const { return count_; }
  std::uint32_t GetDead() const { return dead_; }
  // Every creature of the stack that died in this battle, those brought back since included.
  std::uint32_t GetDeaths() const { return deaths_; }
  std::uint8_t GetDisrupt() const { return disrupt_; }
  bool isValid() const { return count_ != 0; }
  bool isFacingLeft() const { return reflect_; }
  // The name for the troop's own count, or for the count given.
  const char* GetName() const;
  const char* GetName(std::uint32_t count) const;
  // The colour of its own army.
  std::uint8_t GetArmyColor() const;
  Army* GetArmy() const;
  HeroBase* GetCommander() const;
  bool isOfAttackingArmy() const;
  Rect GetCellRect() const;
  std::int32_t GetCellQuality() const;
  Stats* GetMirror() const { return mirror_; }
  void SetMirror(Stats* mirror) { mirror_ = mirror; }
  const ModeDurations& GetDurations() const { return durations_; }
  ModeDurations& GetDurations() { return durations_; }

  // The colour it fights for: 0 while berserk, the other side's while hypnotized.
  std::uint8_t GetColor() const;
  // Game::control_t: the computer while berserk.
  std::uint8_t GetControl() const;
  // A berserk troop sees every other troop as an enemy, whatever the colours.
  bool isEnemyOf(const Stats& other) const;

  std::uint16_t GetAttack() const;
  std::uint16_t GetDefense() const;
  // Unless raw: 0 once moved, empty, blind, paralysed or stone.
  std::uint8_t GetSpeed(bool raw = false) const;

  bool isArchers() const;
  bool isWide() const;
  bool isFlyingNow() const;
  bool isUndead() const;
  bool isElemental() const;
  bool isLiving() const;
  bool isUnlimitedRetaliation() const;
  bool isHydra() const;
  bool isBreathAttack() const;
  bool isRegenerating() const;
  bool isRetaliationFree() const;
  bool isDoubleStrike() const;
  // Fewer hit points than the troop's count in its army would have.
  bool isHurt() const;
  bool MayRetaliate() const;
  bool HasAdjacentEnemy() const;
  bool HasAdjacentEnemy(const Stats& enemy) const;
  bool isBeforeWalls() const;

  void MarkRetaliated() { SetModes(MODE_RETALIATED); }
  // With a screen, this mirror image vanishes from it.
  void ShowImageRemoved();
  void CureBlindness();

  // 0xFFFF for a one-cell troop or a tail that would fall off the board.
  std::uint16_t GetTailCell() const;
  // A two-cell troop keeps its two cells: its head moves to the old tail.
  void SetFacingLeft(bool left);
  // True when the facing changed.
  bool TurnTowards(const Cell& target);
  void ResetFacing();

  // The troop's new round: regeneration, per-round bits, durations, morale and luck. Returns the troop's mirror
  // image when its time ran out, for the caller to remove once it has started every troop.
  Stats* StartRound();
  void RollMorale();
  void RollLuck();

  std::uint32_t GetMinDamage(const Stats& enemy) const;
  std::uint32_t GetMaxDamage(const Stats& enemy) const;
  // One real strike, with the Genie's halving.
  std::uint32_t RollDamage(const Stats& enemy);
  std::uint32_t ModifyDamage(const Stats& enemy, double base) const;
  // On the target: non-zero when the shooter's damage is halved by walls or high objects.
  std::uint8_t GetShotPenalty(const Stats& shooter) const;
  std::uint32_t CountKilledBy(std::uint32_t damage) const;
  std::uint32_t TakeDamage(std::uint32_t damage);
  // A blow of the attacker: life drain, and an end to paralysis and stone.
  std::uint32_t TakeDamage(Stats& attacker, std::uint32_t damage);
  void OnDeath();
  std::uint32_t Revive(std::uint32_t points, bool allow_overflow, bool skip_dead);
  void AfterStrike(Stats& enemy);
  // Spell::spell_t of the troop's magic attack for this blow, 0 for none; with force, without the roll.
  std::uint8_t GetAttackSpell(bool force) const;
  bool HasAttackSpell() const { return GetAttackSpell(true) != 0; }
  // The value of attacking the defender, for the battle AI.
  static std::uint32_t GetAttackValue(const Stats& attacker, const Stats& defender);

  // Percent 0, 20, 25 or 100.
  std::uint32_t GetSpellResistance(const Spell& spell, std::uint8_t power) const;
  bool isSpellImmune(const Spell& spell, std::uint8_t power) const;
  bool AllowSpell(const Spell& spell, const HeroBase* caster, std::string* message = nullptr) const;

  bool ApplySpell(const Spell& spell, const HeroBase* caster, TargetInfo& target);
  void ApplySpellModes(const Spell& spell, std::uint8_t duration, const HeroBase* caster);
  void ApplySpellDamage(const Spell& spell, std::uint8_t power, const HeroBase* caster, TargetInfo& target);
  std::uint32_t ApplySpellRestore(const Spell& spell, std::uint8_t power, const HeroBase* caster);

  // TEXTBAR sprite of the count plate: by the kinds of spell modes on the troop.
  std::uint8_t GetCountPlateSprite() const;

  const BattleSpriteRow& GetSpriteRow() const;
  std::int32_t GetICN() const;
  std::int32_t GetAttackSound() const;
  std::int32_t GetKillSound() const;
  std::int32_t GetMoveSound() const;
  std::int32_t GetWinceSound() const;
  std::int32_t GetMissileSprite() const;
  // Vertical offset in pixels of the missile's start for a shooting state.
  std::int8_t GetMissileDrop(std::uint8_t state) const;
  std::int32_t GetEffectSound() const;

  // Any state outside 1..15 gives the idle state.
  AnimationFrames GetStateFrames(std::uint8_t state) const;
  std::uint8_t GetFirstFrame() const;
  std::uint8_t GetStateFrameCount() const;
  void StartAnimation(std::uint8_t state);
  void StepAnimation(bool loop);
  // The state plays on the other way from the frame it shows.
  void ReverseAnimation() { animation_step_ = static_cast<std::int8_t>(-animation_step_); }
  bool isAnimationAtStart() const;
  bool isAnimationDone() const;
  std::uint8_t GetFramesPlayed() const;
  std::uint8_t GetAnimationState() const { return animation_state_; }
  std::uint8_t GetAnimationFrame() const { return animation_frame_; }
  std::int8_t GetAnimationStep() const { return animation_step_; }

 private:
  void AddToGraveyard();
  void ShowGenieHalving();

  Army::Troop* troop_;
  Battlefield* arena_ = nullptr;
  std::uint16_t id_;
  std::uint16_t position_ = 0;
  std::uint32_t hit_points_;
  std::uint32_t count_;
  std::uint32_t dead_ = 0;
  std::uint32_t deaths_ = 0;
  std::uint8_t shots_;
  std::uint8_t disrupt_ = 0;
  bool reflect_ = false;
  Stats* mirror_ = nullptr;  // the image of an owner, the owner of an image
  std::uint8_t animation_state_ = AS_IDLE;
  std::uint8_t animation_frame_ = 0;
  std::int8_t animation_step_ = 1;
  ModeDurations durations_;
};

// Two troops by Army::SlowestTroop, Army::WeakestTroop and Army::StrongestTroop.
bool SlowestStats(const Stats* first, const Stats* second);
bool FastestStats(const Stats* first, const Stats* second);
bool WeakestStats(const Stats* first, const Stats* second);
bool StrongestStats(const Stats* first, const Stats* second);

// The turn order's tests: acts in the first pass, acts in the waiting pass.
bool AllowPart1(const Stats* troop);
bool AllowPart2(const Stats* troop);
}  // namespace Battle2
