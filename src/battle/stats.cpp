/*
 * Keeps a troop's battle state (cell, facing, mode bits, timers, hit points) and answers the
 * battle's questions from it. The answers combine the monster's fixed traits, the commander's
 * bonuses and the current mode bits. A timed spell lives in two places, a mode bit and an entry in
 * durations_, so ending one means clearing both. StartRound opens the cycle by clearing per-round
 * bits, running the timers down and rolling morale and luck; AllowPart1 and AllowPart2 then choose
 * who acts through the waiting bit and GetSpeed. Without a battlefield, colour and side questions
 * fall back on the troop's own army or on a neutral answer.
 */
#include "battle/stats.h"

#include <algorithm>

#include "actors/hero_base.h"
#include "battle/battlefield.h"
#include "battle/board.h"
#include "config/settings.h"
#include "rules/color.h"
#include "rules/players.h"
#include "rules/spell.h"

namespace {
// Any one of these bits makes GetSpeed report standing and makes StartRound skip the morale and
// luck rolls.
constexpr std::uint32_t kCannotAct = Battle2::SPELL_BLIND | Battle2::SPELL_PARALYZE | Battle2::SPELL_STONE;
// Cleared at the start of each round, so none of these outlives the round in which it was set.
constexpr std::uint32_t kPerRoundModes = Battle2::MODE_RETALIATED | Battle2::MODE_MOVED | Battle2::MODE_HARD_SKIP |
                                         Battle2::MODE_WAITING | Battle2::MODE_LUCK | Battle2::MODE_MORALE;
constexpr std::int32_t kSkipDefense = 2;
}  // namespace

// Casting a spell again therefore refreshes its timer instead of adding a second entry for the
// same bit.
void Battle2::ModeDurations::SetDuration(std::uint32_t mode, std::uint16_t duration) {
  const auto it = std::find_if(begin(), end(), [mode](const ModeDuration& entry) { return entry.isMode(mode); });
  if (it != end())
    it->duration = duration;
  else
    push_back({mode, duration});
}

void Battle2::ModeDurations::RemoveDuration(std::uint32_t mask) {
  const auto it = std::find_if(begin(), end(), [mask](const ModeDuration& entry) { return entry.isMode(mask); });
  if (it == end()) return;
  *it = back();
  pop_back();
}

void Battle2::ModeDurations::CountDown() {
  for (ModeDuration& entry : *this) entry.CountDown();
}

// StartRound loops until this returns 0, so an entry must carry a non-zero mode, and an expired
// one must be removed before the next call.
std::uint32_t Battle2::ModeDurations::FindExpired() const {
  const auto it = std::find_if(begin(), end(), [](const ModeDuration& entry) { return entry.isZeroDuration(); });
  return it != end() ? it->mode : 0;
}

// The id packs colour and slot: colour 4 in slot 2 gives 0x0402. Hit points are kept as one pool
// for the whole stack, so 10 creatures of 20 points start with 200. The animation starts in the
// body because it looks up the monster through troop_, which has to be set by then.
Battle2::Stats::Stats(Army::Troop& troop)
    : troop_(&troop),
      id_(static_cast<std::uint16_t>(((troop.GetColor() & 0xFF) << 8) | static_cast<std::uint8_t>(troop.GetIndex()))),
      hit_points_(troop.Monster::GetHitPoints() * troop.GetCount()),
      count_(troop.GetCount()),
      shots_(troop.Monster::GetShots()) {
  StartAnimation(AS_IDLE);
}

// Summoned troops and images last no longer than the battle. The troop is not owned and must still
// exist at this point.
Battle2::Stats::~Stats() {
  if (Modes(MODE_SUMMONED | MODE_MIRROR_IMAGE)) troop_->SetCount(0);
}

const char* Battle2::Stats::GetName() const { return troop_->GetName(count_); }

const char* Battle2::Stats::GetName(std::uint32_t count) const { return GetMonster().GetNameForCount(count); }

std::uint8_t Battle2::Stats::GetArmyColor() const { return static_cast<std::uint8_t>(troop_->GetColor()); }

Army* Battle2::Stats::GetArmy() const { return troop_->GetArmy(); }

HeroBase* Battle2::Stats::GetCommander() const {
  Army* army = GetArmy();
  return army ? army->GetCommander() : nullptr;
}

// Berserk is tested first and so wins over hypnosis.
std::uint8_t Battle2::Stats::GetColor() const {
  if (Modes(SPELL_BERSERKER)) return Color::NONE;
  if (Modes(SPELL_HYPNOTIZE) && arena_) return static_cast<std::uint8_t>(arena_->GetOppositeColor(GetArmyColor()));
  return GetArmyColor();
}

// Uses the army's own colour, so hypnosis does not move a troop to the other side of the field.
bool Battle2::Stats::isOfAttackingArmy() const { return arena_ && GetArmyColor() == arena_->GetAttacker().GetColor(); }

Rect Battle2::Stats::GetCellRect() const {
  if (position_ >= kBoardSize) return {};
  if (arena_) return arena_->GetBoard()[position_].GetPos();
  // With no board to ask, a temporary cell built from the index supplies the rectangle.
  return Cell(position_, nullptr, nullptr).GetPos();
}

std::int32_t Battle2::Stats::GetCellQuality() const {
  return arena_ && position_ < kBoardSize ? arena_->GetBoard()[position_].GetQuality() : 0;
}

std::uint8_t Battle2::Stats::GetControl() const {
  if (Modes(SPELL_BERSERKER)) return Game::CONTROL_AI;
  // A hypnotized troop fights for, and is commanded by, the other side.
  const Army* army = Modes(SPELL_HYPNOTIZE) && arena_ ? arena_->GetArmy(GetColor()) : GetArmy();
  return army ? army->GetControl() : static_cast<std::uint8_t>(Game::CONTROL_AI);
}

bool Battle2::Stats::isEnemyOf(const Stats& other) const {
  if (&other == this) return false;
  // Two berserk troops both report Color::NONE and would look like friends in the colour test
  // below, so the mode is checked before it.
  if (Modes(SPELL_BERSERKER) || other.Modes(SPELL_BERSERKER)) return true;
  return GetColor() != other.GetColor();
}

// The bonus comes from the commander of the troop's own army, even while the troop is hypnotized.
std::uint16_t Battle2::Stats::GetAttack() const {
  std::uint32_t attack = GetMonster().GetAttack();
  if (const HeroBase* commander = GetCommander()) attack += commander->GetAttack();
  if (Modes(SPELL_BLOOD_LUST)) attack += Spell(Spell::BLOOD_LUST).ExtraValue();
  return static_cast<std::uint16_t>(attack);
}

std::uint16_t Battle2::Stats::GetDefense() const {
  std::int32_t defense = GetMonster().GetDefense();
  if (const HeroBase* commander = GetCommander()) defense += commander->GetDefense();
  if (Modes(SPELL_STONESKIN))
    defense += Spell(Spell::STONESKIN).ExtraValue();
  else if (Modes(SPELL_STEELSKIN))
    defense += Spell(Spell::STEELSKIN).ExtraValue();
  if (Modes(MODE_HARD_SKIP) && Settings::Get().ExtBattleSkipIncreaseDefense()) defense += kSkipDefense;
  // Each ray that hit the troop counts again. The sum is signed so that it can drop below zero: if
  // a ray took 3, two rays on a defense of 5 would give -1, which becomes 1.
  defense -= disrupt_ * Spell(Spell::DISRUPTING_RAY).ExtraValue();
  // Deliberately 1 below zero while zero itself stays 0.
  if (defense < 0) defense = 1;
  return static_cast<std::uint16_t>(defense);
}

std::uint8_t Battle2::Stats::GetSpeed(bool raw) const {
  if (!raw && (count_ == 0 || Modes(MODE_MOVED | kCannotAct))) return Speed::STANDING;
  const std::uint32_t speed = GetMonster().GetSpeed();
  if (Modes(SPELL_HASTE)) {
    const std::uint8_t extra = Spell(Spell::HASTE).ExtraValue();
    // A spell value of 0 means no fixed bonus is configured, and the speed table decides instead.
    return extra ? static_cast<std::uint8_t>(speed + extra) : Speed::GetHasted(speed);
  }
  if (Modes(SPELL_SLOW)) {
    const std::uint8_t extra = Spell(Spell::SLOW).ExtraValue();
    // The comparison keeps the unsigned subtraction from wrapping: speed 2 less 3 gives 0.
    return extra ? static_cast<std::uint8_t>(speed > extra ? speed - extra : 0) : Speed::GetSlowed(speed);
  }
  return static_cast<std::uint8_t>(speed);
}

// A shooter that has run out of shots counts as a hand-to-hand fighter from then on.
bool Battle2::Stats::isArchers() const { return GetMonster().isArchers() && shots_ > 0; }

bool Battle2::Stats::isWide() const { return GetMonster().isWide(); }

bool Battle2::Stats::isFlyingNow() const { return GetMonster().isFlying() && !Modes(SPELL_SLOW); }

bool Battle2::Stats::isUndead() const { return GetMonster().isUndead(); }

bool Battle2::Stats::isElemental() const { return GetMonster().isElemental(); }

bool Battle2::Stats::isLiving() const { return !isUndead() && !isElemental(); }

bool Battle2::Stats::isUnlimitedRetaliation() const { return GetMonster().GetID() == Monster::GRIFFIN; }

bool Battle2::Stats::isHydra() const { return GetMonster().GetID() == Monster::HYDRA; }

bool Battle2::Stats::isBreathAttack() const {
  switch (GetMonster().GetID()) {
    case Monster::CYCLOPS:
    case Monster::PHOENIX:
    case Monster::GREEN_DRAGON:
    case Monster::RED_DRAGON:
    case Monster::BLACK_DRAGON:
      return true;
    default:
      return false;
  }
}

bool Battle2::Stats::isRegenerating() const {
  return GetMonster().GetID() == Monster::TROLL || GetMonster().GetID() == Monster::WAR_TROLL;
}

bool Battle2::Stats::isRetaliationFree() const { return GetMonster().isNoEnemyRetaliation(); }

bool Battle2::Stats::isDoubleStrike() const {
  switch (GetMonster().GetID()) {
    case Monster::RANGER:
    case Monster::ELF:
    case Monster::GRAND_ELF:
      // These shooters lose their second strike while an enemy stands next to them.
      return !HasAdjacentEnemy();
    default:
      return GetMonster().isDoubleAttack();
  }
}

bool Battle2::Stats::isHurt() const { return hit_points_ < troop_->GetCount() * GetMonster().GetHitPoints(); }

bool Battle2::Stats::MayRetaliate() const {
  if (isUnlimitedRetaliation()) return true;
  return !Modes(MODE_RETALIATED | SPELL_PARALYZE | SPELL_STONE);
}

// Rows hold 11 cells, and the wall's line bends, so the last column in front of it depends on the
// row. Cell 50 is row 4, column 6, and lies before the walls; cell 51 is column 7 and does not.
bool Battle2::Stats::isBeforeWalls() const {
  if (position_ > 98) return false;
  const std::uint16_t row = position_ / 11;
  const std::uint16_t column = position_ % 11;
  switch (row) {
    case 0:
    case 1:
    case 7:
    case 8:
      return column <= 8;
    case 4:
      return column <= 6;
    default:
      return column <= 7;
  }
}

bool Battle2::Stats::HasAdjacentEnemy() const {
  if (count_ == 0 || Modes(MODE_TOWER) || !arena_) return false;
  // Both cells of a wide troop are searched. A one-cell troop has kNoCell as its tail, which the
  // range test skips.
  for (const std::uint16_t cell : {position_, GetTailCell()}) {
    if (cell >= kBoardSize) continue;
    for (const direction_t direction : kDirections) {
      if (!Board::isValidDirection(cell, direction)) continue;
      const Stats* other = arena_->GetTroopByCell(Board::GetIndexDirection(cell, direction));
      // The troop meets itself when its tail looks towards its head, hence the test against this.
      // A hypnotized neighbour counts whatever colour it fights for now.
      if (other && other != this && (isEnemyOf(*other) || other->Modes(SPELL_HYPNOTIZE))) return true;
    }
  }
  return false;
}

// Same search for one given troop, matched by id. Its enmity does not depend on the cell, so it is
// settled before the loop.
bool Battle2::Stats::HasAdjacentEnemy(const Stats& enemy) const {
  if (count_ == 0 || Modes(MODE_TOWER) || !arena_ || &enemy == this) return false;
  if (!isEnemyOf(enemy) && !enemy.Modes(SPELL_HYPNOTIZE)) return false;
  for (const std::uint16_t cell : {position_, GetTailCell()}) {
    if (cell >= kBoardSize) continue;
    for (const direction_t direction : kDirections) {
      if (!Board::isValidDirection(cell, direction)) continue;
      const Stats* other = arena_->GetTroopByCell(Board::GetIndexDirection(cell, direction));
      if (other && other->isID(enemy.GetID())) return true;
    }
  }
  return false;
}

void Battle2::Stats::CureBlindness() {
  // Without this return, every troop hit by a spell or a turret would be marked as moved and lose
  // its turn.
  if (!Modes(SPELL_BLIND)) return;
  ResetModes(SPELL_BLIND);
  // The troop wakes but does not act this round; StartRound clears the bit again.
  SetModes(MODE_MOVED);
  durations_.RemoveDuration(SPELL_BLIND);
}

// Timers run out before the rolls, so a troop whose blindness ends now can still get morale and
// luck. A duration of 1 ends at the very next call.
Battle2::Stats* Battle2::Stats::StartRound() {
  if (isRegenerating()) hit_points_ = GetMonster().GetHitPoints() * count_;
  ResetModes(kPerRoundModes);
  durations_.CountDown();
  Stats* expired_image = nullptr;
  while (const std::uint32_t expired = durations_.FindExpired()) {
    durations_.RemoveDuration(expired);
    ResetModes(expired);
    // The image's timer is kept on its owner, so the owner reports the image through mirror_.
    if ((expired & MODE_MIRROR_IMAGE) && mirror_) expired_image = mirror_;
  }
  if (!Modes(kCannotAct)) {
    if (troop_->isAffectedByMorale()) RollMorale();
    RollLuck();
  }
  return expired_image;
}

std::uint16_t Battle2::Stats::GetTailCell() const {
  if (!isWide() || position_ >= kBoardSize) return kNoCell;
  // The tail lies behind the head: to the right for a troop facing left, to the left otherwise.
  const direction_t behind = reflect_ ? RIGHT : LEFT;
  return Board::isValidDirection(position_, behind) ? Board::GetIndexDirection(position_, behind) : kNoCell;
}

void Battle2::Stats::SetFacingLeft(bool left) {
  if (isWide() && left != reflect_) {
    // The tail must be read before reflect_ changes, as it depends on the facing. Head 25 with
    // tail 24 facing right becomes head 24 with tail 25 facing left.
    const std::uint16_t tail = GetTailCell();
    if (tail != kNoCell) position_ = tail;
  }
  reflect_ = left;
}

bool Battle2::Stats::TurnTowards(const Cell& target) {
  if (!arena_) return false;
  // A target straight above or below has the same x and counts as being to the right.
  const bool left = target.GetPos().x < GetCellRect().x;
  if (left == reflect_) return false;
  SetFacingLeft(left);
  return true;
}

void Battle2::Stats::ResetFacing() { SetFacingLeft(!isOfAttackingArmy()); }

std::uint8_t Battle2::Stats::GetCountPlateSprite() const {
  const bool good = Modes(GOOD_SPELL_MODES);
  const bool bad = Modes(BAD_SPELL_MODES);
  if (good && bad) return 13;
  if (good) return 12;
  if (bad) return 14;
  return 10;
}

bool Battle2::SlowestStats(const Stats* first, const Stats* second) {
  return Army::SlowestTroop(first->GetTroop(), second->GetTroop());
}

// Swapping the arguments, rather than negating the result, keeps equal troops unordered, as
// sorting requires.
bool Battle2::FastestStats(const Stats* first, const Stats* second) { return SlowestStats(second, first); }

bool Battle2::WeakestStats(const Stats* first, const Stats* second) {
  return Army::WeakestTroop(first->GetTroop(), second->GetTroop());
}

bool Battle2::StrongestStats(const Stats* first, const Stats* second) {
  return Army::StrongestTroop(first->GetTroop(), second->GetTroop());
}

// GetSpeed gives 0 to a troop that has moved, died or cannot act, so the speed test covers all of
// these. The waiting bit puts a troop in one pass or the other, never in both.
bool Battle2::AllowPart1(const Stats* troop) { return !troop->Modes(MODE_WAITING) && troop->GetSpeed() > 0; }

bool Battle2::AllowPart2(const Stats* troop) { return troop->Modes(MODE_WAITING) && troop->GetSpeed() > 0; }
