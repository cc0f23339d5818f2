/*
 * Works out what a strike does, from the damage roll to deaths, revivals and spent effects.
 * RollDamage draws between GetMinDamage and GetMaxDamage, both of which go through ModifyDamage
 * for shooting, luck, spells and the attack and defense difference. TakeDamage applies the result,
 * feeds creatures that live off their kills and calls OnDeath when nobody is left. AfterStrike
 * then uses up the shot and the modes that last for one strike, so it must come after the damage
 * has been rolled.
 */
#include <algorithm>

#include "actors/hero_base.h"
#include "battle/battlefield.h"
#include "battle/line_points.h"
#include "battle/stats.h"
#include "config/settings.h"
#include "engine/rand.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "rules/artifact.h"
#include "rules/skill.h"
#include "rules/spell.h"

namespace {
constexpr double kHandFightingShooter = 0.5;
constexpr double kPenalty = 0.5;
constexpr std::uint32_t kGenieChance = 10;    // percent
// The draw is from 1 to 10, so 1 and 2 succeed: two in ten.
constexpr std::uint32_t kArchmageChance = 3;  // of 10: draws below it
constexpr std::uint32_t kArchmageRemovable = 0xFE0000;
// Each point of attack above the defense adds 10 % up to 20 points; each point below takes 5 % down to 15 points.
constexpr std::int32_t kAttackStepPercent = 10;
// The two caps keep the factor between 25 %, which is 100 - 5 x 15, and 300 %, which is 100 + 10 x
// 20.
constexpr std::int32_t kMaxAttackAdvantage = 20;
constexpr std::int32_t kDefenseStepPercent = 5;
constexpr std::int32_t kMaxDefenseAdvantage = -15;

// Hand-fighting halves a shooter's damage, except these.
bool FightsAtFullStrength(Monster::monster_t monster) {
  return monster == Monster::MAGE || monster == Monster::ARCHMAGE || monster == Monster::TITAN;
}

struct AttackSpellRow {
  Monster::monster_t monster;
  Spell::spell_t spell;
  std::uint32_t below;  // the spell comes when Rand::Get(1, 10) is below this
};

// clang-format off
constexpr AttackSpellRow kAttackSpells[] = {
  // monster               spell             below
  {Monster::CYCLOPS,       Spell::PARALYZE,  3},
  {Monster::UNICORN,       Spell::BLIND,     3},
  {Monster::MUMMY,         Spell::CURSE,     3},
  {Monster::ROYAL_MUMMY,   Spell::CURSE,     4},
  {Monster::MEDUSA,        Spell::STONE,     3},
};
// clang-format on
// Obstacles that block a shooter's view when the option is on.
constexpr std::uint8_t kHighObjects[] = {0x82, 0x85, 0x89, 0x8D, 0x95, 0x96, 0x9A, 0x9B, 0x9C};

bool isHighObject(std::uint8_t object) { return std::ranges::find(kHighObjects, object) != std::end(kHighObjects); }

// Whether a siege shot from outside passes through a breach in the walls.
bool PassesBreach(const Battle2::Battlefield& arena, const Rect& from, const Rect& to) {
  std::vector<Point> points;
  // Points a third of a cell apart, close enough that a line crossing the middle of a wall cell
  // leaves a point in it.
  Battle2::GetLinePoints(from, to, static_cast<std::uint16_t>(from.w / 3), points);
  for (const std::uint16_t wall : Battle2::SiegeCell::kWalls) {
    const Battle2::Cell& cell = arena.GetBoard()[wall];
    // A wall cell counts as a breach once its object is CELL_FREE; a standing wall stops the shot.
    if (cell.GetObject() != Battle2::CELL_FREE) continue;
    for (const Point& point : points)
      if (cell.isPositionIncludePoint(point)) return true;
  }
  return false;
}

// High objects between the target and the shooter in the open field.
std::uint8_t CountHighObjects(const Battle2::Battlefield& arena, const Rect& target, const Rect& shooter) {
  const Point from(target.x, static_cast<std::int16_t>(target.y + target.h / 2));
  const Point to(shooter.x, static_cast<std::int16_t>(shooter.y + shooter.h / 2));
  std::vector<Point> points;
  Battle2::GetLinePoints(from, to, static_cast<std::uint16_t>(target.w / 3), points);
  std::uint8_t count = 0;
  for (const std::uint16_t index : arena.GetBoard().GetIndexesFromPoints(points))
    if (isHighObject(arena.GetBoard()[index].GetObject())) ++count;
  return count;
}
}  // namespace

// Called on the target with the shooter as argument. Any result but 0 halves the damage in
// ModifyDamage, so the number of objects matters only for the thresholds of the Archery levels.
std::uint8_t Battle2::Stats::GetShotPenalty(const Stats& shooter) const {
  if (!arena_ || Modes(MODE_TOWER) || shooter.Modes(MODE_TOWER)) return 0;
  // The shooter's own commander, whichever side shoots.
  const HeroBase* commander = shooter.GetCommander();
  if (commander && commander->HasArtifact(Artifact(Artifact::GOLDEN_BOW))) return 0;
  const std::uint8_t archery = commander ? commander->GetSecondarySkillLevel(Skill::Secondary::ARCHERY) : 0;

  if (arena_->GetCastle()) {
    if (archery != 0) return 0;
    const std::uint32_t defender_color = arena_->GetDefender().GetColor();
    // In a siege only shots by the attacker's side at the castle's army can suffer, and only from
    // before the walls at a target behind them.
    if (shooter.GetArmyColor() == defender_color || GetArmyColor() != defender_color) return 0;
    if (!shooter.isBeforeWalls() || isBeforeWalls()) return 0;
    return PassesBreach(*arena_, shooter.GetCellRect(), GetCellRect()) ? 0 : 1;
  }

  if (!Settings::Get().ExtBattleObjectsArchersPenalty()) return 0;
  const std::uint8_t count = CountHighObjects(*arena_, GetCellRect(), shooter.GetCellRect());
  switch (archery) {
    case Skill::Level::EXPERT:
      return 0;
    case Skill::Level::ADVANCED:
      // Advanced Archery sees past two high objects and basic past one: with two in the way, basic
      // returns 2 and advanced 0.
      return count > 2 ? count : 0;
    case Skill::Level::BASIC:
      return count > 1 ? count : 0;
    default:
      return count;
  }
}

void Battle2::Stats::AddToGraveyard() {
  if (arena_) arena_->GetGraveyard().AddTroop(*this);
}

void Battle2::Stats::ShowImageRemoved() {
  if (arena_) arena_->View().ShowMirrorImageEnded(*this);
}

void Battle2::Stats::ShowGenieHalving() {
  if (!arena_ || !arena_->HasScreen()) return;
  std::string text = _("%{name} half the enemy troops!");
  String::Replace(text, "%{name}", GetName());
  arena_->View().AddLogMessage(text);
}

std::uint32_t Battle2::Stats::GetMinDamage(const Stats& enemy) const {
  // Bless makes the lower bound equal the upper one and Curse does the reverse, so callers that
  // show a range get a single value.
  if (Modes(SPELL_BLESS)) return GetMaxDamage(enemy);
  return ModifyDamage(enemy, static_cast<double>(GetMonster().GetDamageMin()) * count_);
}

std::uint32_t Battle2::Stats::GetMaxDamage(const Stats& enemy) const {
  // Bless and Curse never hold together, so neither side loops.
  if (Modes(SPELL_CURSE) && !Modes(SPELL_BLESS)) return GetMinDamage(enemy);
  return ModifyDamage(enemy, static_cast<double>(GetMonster().GetDamageMax()) * count_);
}

std::uint32_t Battle2::Stats::RollDamage(const Stats& enemy) {
  std::uint32_t damage = 0;
  if (Modes(SPELL_BLESS)) {
    damage = GetMaxDamage(enemy);
  } else if (Modes(SPELL_CURSE)) {
    damage = GetMinDamage(enemy);
  } else {
    const std::uint32_t low = GetMinDamage(enemy);
    const std::uint32_t high = GetMaxDamage(enemy);
    // Ordered again before the draw, so that the range handed to Rand::Get never runs backwards.
    damage = Rand::Get(std::min(low, high), std::max(low, high));
  }
  // Halving comes only when the roll leaves survivors and replaces whatever was rolled: against
  // 1000 hit points the damage becomes 500. The chance is drawn last, so other monsters don't use
  // up a random number.
  if (GetMonster().GetID() == Monster::GENIE && enemy.GetHitPoints() > damage && Rand::Get(1, 100) <= kGenieChance) {
    damage = enemy.GetHitPoints() / 2;
    ShowGenieHalving();
  }
  return damage;
}

std::uint32_t Battle2::Stats::ModifyDamage(const Stats& enemy, double base) const {
  double damage = base;
  if (GetMonster().isArchers()) {
    // A shooter with an enemy beside it fights by hand, so Archery, the shot penalty and Shield
    // play no part.
    if (HasAdjacentEnemy()) {
      if (!FightsAtFullStrength(GetMonster().GetID())) damage *= kHandFightingShooter;
    } else {
      if (const HeroBase* commander = GetCommander())
        damage += base * commander->GetSecondarySkillValue(Skill::Secondary::ARCHERY) / 100;
      if (enemy.GetShotPenalty(*this)) damage *= kPenalty;
      if (enemy.Modes(SPELL_SHIELD)) damage /= Spell(Spell::SHIELD).ExtraValue();
    }
  }
  if (Modes(MODE_GOOD_LUCK))
    damage *= 2;
  else if (Modes(MODE_BAD_LUCK))
    damage *= 0.5;
  // Blind is tested on the striker and Stone on the target; each halves the damage, and both can
  // apply at once.
  if (Modes(SPELL_BLIND)) damage *= 0.5;
  if (enemy.Modes(SPELL_STONE)) damage *= 0.5;
  if (GetMonster().GetID() == Monster::CRUSADER && enemy.isUndead()) damage *= 2;

  std::int32_t difference = static_cast<std::int32_t>(GetAttack()) - static_cast<std::int32_t>(enemy.GetDefense());
  if (enemy.GetMonster().isDragon() && Modes(SPELL_DRAGON_SLAYER))
    difference += Spell(Spell::DRAGON_SLAYER).ExtraValue();
  // In whole percent, so that a factor such as 0.65 is exact and 20 x 0.65 stays 13 after truncation.
  const std::int32_t percent = difference >= 1 ? 100 + kAttackStepPercent * std::min(difference, kMaxAttackAdvantage)
                                               : 100 + kDefenseStepPercent * std::max(difference, kMaxDefenseAdvantage);
  // Attack 8 against defense 15 gives -7 and so 65 %. The fraction is cut off, and a result of 0
  // becomes 1, so a strike always does some damage.
  const auto result = static_cast<std::uint32_t>(damage * percent / 100);
  return result ? result : 1;
}

// Compares the count now with the count the remaining hit points would give: five creatures of 10
// points, hit for 20, keep 30 points, so three stand and two are killed. It must therefore run
// before hit_points_ is lowered.
std::uint32_t Battle2::Stats::CountKilledBy(std::uint32_t damage) const {
  if (damage >= hit_points_) return count_;
  return count_ - GetMonster().GetCountFromHitPoints(hit_points_ - damage);
}

std::uint32_t Battle2::Stats::TakeDamage(std::uint32_t damage) {
  if (damage == 0 || count_ == 0) return 0;
  std::uint32_t killed = CountKilledBy(damage);
  // Any damage, even 1, destroys a whole mirror image. The link is cut on both sides, so the owner
  // neither counts as having an image nor points to it any longer.
  if (Modes(MODE_MIRROR_IMAGE)) {
    ShowImageRemoved();
    killed = count_;
    damage = hit_points_;
    if (mirror_) {
      mirror_->ResetModes(MODE_MIRROR_OWNER);
      mirror_->mirror_ = nullptr;
    }
    mirror_ = nullptr;
  }
  const std::uint32_t lost = std::min(killed, count_);
  count_ -= lost;
  // Revive lowers dead_ when creatures come back, while deaths_ keeps the full sum of losses.
  dead_ += lost;
  deaths_ += lost;
  hit_points_ -= std::min(damage, hit_points_);
  if (count_ == 0) OnDeath();
  return killed;
}

std::uint32_t Battle2::Stats::TakeDamage(Stats& attacker, std::uint32_t damage) {
  const std::uint32_t killed = TakeDamage(damage);
  if (killed > 0) {
    // A vampire lord heals by the victims' hit points but never above its troop's count. A ghost
    // gains its own hit points for each kill, so three kills add three ghosts, even beyond the
    // starting count.
    if (attacker.GetMonster().GetID() == Monster::VAMPIRE_LORD)
      attacker.Revive(killed * GetMonster().GetHitPoints(), false, false);
    else if (attacker.GetMonster().GetID() == Monster::GHOST)
      attacker.Revive(killed * attacker.GetMonster().GetHitPoints(), true, false);
  }
  // A hit ends Paralyze and Stone, but the target is marked as having retaliated and moved, so it
  // can't use its freedom at once. The durations go as well, to stay in step with the modes.
  // Damage through the one-argument TakeDamage leaves both spells in place.
  if (Modes(SPELL_PARALYZE | SPELL_STONE)) {
    ResetModes(SPELL_PARALYZE | SPELL_STONE);
    SetModes(MODE_RETALIATED | MODE_MOVED);
    durations_.RemoveDuration(SPELL_PARALYZE | SPELL_STONE);
  }
  return killed;
}

void Battle2::Stats::OnDeath() {
  // The image falls with its owner. Its fields are cleared directly, without OnDeath, so it never
  // reaches the graveyard.
  if (Modes(MODE_MIRROR_OWNER) && mirror_) {
    Stats& image = *mirror_;
    image.ShowImageRemoved();
    image.hit_points_ = 0;
    image.count_ = 0;
    image.animation_state_ = AS_NONE;
    image.animation_frame_ = 0;
    image.mirror_ = nullptr;
    mirror_ = nullptr;
    ResetModes(MODE_MIRROR_OWNER);
  }
  modes_ &= MODES_KEPT_AT_DEATH;
  SetModes(MODE_MOVED);
  // Images and summoned troops leave no dead behind. The test comes after the modes were masked,
  // so MODES_KEPT_AT_DEATH has to keep these two bits.
  if (Modes(MODE_MIRROR_IMAGE | MODE_SUMMONED)) return;
  AddToGraveyard();
}

std::uint32_t Battle2::Stats::Revive(std::uint32_t points, bool allow_overflow, bool skip_dead) {
  const std::uint32_t new_count = GetMonster().GetCountFromHitPoints(hit_points_ + points);
  std::uint32_t added = new_count > count_ ? new_count - count_ : 0;
  hit_points_ += points;
  count_ = new_count;
  // The troop's own count is the ceiling. With 8 of 10 creatures standing at 10 points each, 50
  // points make 13 and added is 5. Without overflow the excess of 3 is taken off, so 2 return and
  // the points are set to 100. With overflow the troop's count itself rises to 13.
  if (troop_->GetCount() < count_) {
    if (allow_overflow) {
      troop_->SetCount(count_);
    } else {
      const std::uint32_t excess = count_ - troop_->GetCount();
      added = added > excess ? added - excess : 0;
      count_ = troop_->GetCount();
      hit_points_ = count_ * GetMonster().GetHitPoints();
    }
  }
  // Overflow can add more creatures than have died, so the subtraction stops at 0.
  if (!skip_dead) dead_ -= std::min(added, dead_);
  return added;
}

void Battle2::Stats::AfterStrike(Stats& enemy) {
  // Needs a living target that carries one of these modes; a success clears all of them together,
  // not just one.
  if (GetMonster().GetID() == Monster::ARCHMAGE && enemy.isValid() && enemy.Modes(kArchmageRemovable) &&
      Rand::Get(1, 10) < kArchmageChance)
    enemy.ResetModes(kArchmageRemovable);
  if (isArchers()) {
    const HeroBase* commander = GetCommander();
    // An Ammo Cart keeps the stock of shots as it is.
    if (!commander || !commander->HasArtifact(Artifact(Artifact::AMMO_CART))) --shots_;
  }
  if (Modes(SPELL_BERSERKER)) {
    ResetModes(SPELL_BERSERKER);
    durations_.RemoveDuration(SPELL_BERSERKER);
  }
  // Hypnotize ends whether its bearer strikes, as here, or is struck, as below.
  if (Modes(SPELL_HYPNOTIZE)) {
    ResetModes(SPELL_HYPNOTIZE);
    durations_.RemoveDuration(SPELL_HYPNOTIZE);
  }
  if (enemy.Modes(SPELL_HYPNOTIZE)) {
    enemy.ResetModes(SPELL_HYPNOTIZE);
    enemy.durations_.RemoveDuration(SPELL_HYPNOTIZE);
  }
  ResetModes(MODE_LUCK);
}

std::uint8_t Battle2::Stats::GetAttackSpell(bool force) const {
  for (const AttackSpellRow& row : kAttackSpells)
    if (row.monster == GetMonster().GetID()) return force || Rand::Get(1, 10) < row.below ? row.spell : 0;
  return 0;
}
