/*
 * Carries out a combat spell for the current commander. ExecuteCast takes the spell id off the
 * packet and passes the same packet on to the handlers that need cells, so the order of reads is
 * part of the command format. Spells without a handler of their own go through CastOnTargets,
 * which collects the troops, animates, applies the effect and shows the result, in that order.
 * Positions, walls and spell effects change only after the matching animation call. The hero's
 * cast flag and spell cost are settled last, back in ExecuteCast.
 */
#include <algorithm>

#include "actors/hero_base.h"
#include "battle/army_stats.h"
#include "battle/battlefield.h"
#include "battle/catapult.h"
#include "battle/stats.h"
#include "battle/target_info.h"
#include "battle/tower.h"
#include "engine/network_packet.h"
#include "engine/rand.h"
#include "engine/translation.h"
#include "rules/army.h"
#include "rules/spell.h"

namespace {
// Spells for which CollectSpellTargets scans the whole board instead of working outwards from the
// aimed cell.
bool isMassSpell(const Spell& spell) {
  switch (spell.GetID()) {
    case Spell::MASS_CURE:
    case Spell::MASS_HASTE:
    case Spell::MASS_SLOW:
    case Spell::MASS_BLESS:
    case Spell::MASS_CURSE:
    case Spell::HOLY_WORD:
    case Spell::HOLY_SHOUT:
    case Spell::MASS_DISPEL:
    case Spell::ARMAGEDDON:
    case Spell::ELEMENTAL_STORM:
    case Spell::DEATH_RIPPLE:
    case Spell::DEATH_WAVE:
    case Spell::MASS_SHIELD:
      return true;
    default:
      return false;
  }
}

// The radius in rings around the aimed cell; 0 sends CollectSpellTargets on to its chain and mass
// branches.
std::uint8_t AreaRings(const Spell& spell) {
  switch (spell.GetID()) {
    case Spell::FIREBLAST:
      return 2;
    case Spell::FIREBALL:
    case Spell::METEOR_SHOWER:
    case Spell::COLD_RING:
      return 1;
    default:
      return 0;
  }
}

// Each troop once, also when the spell reaches both of a two-cell troop's cells.
void AddTarget(std::vector<Battle2::TargetInfo>& targets, Battle2::Stats* troop, std::uint32_t damage = 0) {
  if (!troop) return;
  // The first entry for a troop wins, and the damage passed with a later duplicate is dropped.
  if (std::ranges::any_of(targets, [troop](const Battle2::TargetInfo& info) { return info.defender == troop; })) return;
  Battle2::TargetInfo info;
  info.defender = troop;
  info.damage = damage;
  targets.push_back(info);
}
}  // namespace

// Tells whether the troop could stand with its head on this cell. Cells held by `own` count as
// free: a teleport passes the troop itself, since it leaves them, while a mirror image passes null
// because the original stays.
bool Battle2::Battlefield::FitsAt(const Stats& troop, std::uint16_t head, const Stats* own) const {
  const auto free = [&](std::uint16_t cell) {
    // The range test must come first, as it guards the board_ lookup.
    if (cell >= kBoardSize || board_[cell].GetObject() != CELL_FREE) return false;
    const Stats* standing = GetTroopByCell(cell);
    return !standing || standing == own;
  };
  if (!free(head)) return false;
  if (!troop.isWide()) return true;
  // The tail is behind the head, so it is on the right of a troop that faces left. A missing
  // neighbour means the tail would hang off the board.
  const Cell* tail = board_.GetCell(head, troop.isFacingLeft() ? RIGHT : LEFT);
  return tail && free(tail->GetIndex());
}

// Returns the cell for the troop's head, or kNoCell if it cannot land.
std::uint16_t Battle2::Battlefield::GetTeleportLanding(const Stats& troop, std::uint16_t cell) const {
  if (cell >= kBoardSize) return kNoCell;
  if (FitsAt(troop, cell, &troop)) return cell;
  if (!troop.isWide()) return kNoCell;
  // The aimed cell may still do as the tail: the head is tried one cell further in the direction
  // the troop faces. Facing left, the head goes to the left neighbour and the tail falls on the
  // aimed cell.
  const Cell* beside = board_.GetCell(cell, troop.isFacingLeft() ? LEFT : RIGHT);
  return beside && FitsAt(troop, beside->GetIndex(), &troop) ? beside->GetIndex() : kNoCell;
}

void Battle2::Battlefield::ExecuteCast(NetworkPacket& command) {
  std::uint8_t id = 0;
  if (!command.GetU8(id)) return;
  const Spell spell(id);
  HeroBase* caster = GetCurrentCommander();
  // A command refused here costs nothing and leaves the hero free to cast.
  if (!caster || caster->Modes(HeroBase::SPELLCAST) || !caster->MayCastSpell(spell) || !spell.isCombat()) return;

  switch (spell.GetID()) {
    case Spell::TELEPORT:
      CastTeleport(command);
      break;
    case Spell::MIRROR_IMAGE:
      CastMirrorImage(command);
      break;
    case Spell::SUMMON_EARTH_ELEMENTAL:
    case Spell::SUMMON_AIR_ELEMENTAL:
    case Spell::SUMMON_FIRE_ELEMENTAL:
    case Spell::SUMMON_WATER_ELEMENTAL:
      CastSummonElemental(spell);
      break;
    case Spell::EARTHQUAKE:
      CastEarthquake();
      break;
    default:
      CastOnTargets(command, spell);
      break;
  }

  // The handlers report no result, so a mirror image that found no room still uses up the cast and
  // its cost.
  caster->SetModes(HeroBase::SPELLCAST);
  caster->ChargeSpellCost(spell);
  used_spells_.Append(spell);
}

void Battle2::Battlefield::CastTeleport(NetworkPacket& command) {
  std::uint16_t source = 0;
  std::uint16_t destination = 0;
  if (!command.GetU16(source) || !command.GetU16(destination)) return;
  Stats* troop = GetTroopByCell(source);
  if (!troop) return;
  // The landing depends on the way the troop faces now, so it has to be worked out before
  // ResetFacing.
  const std::uint16_t landing = GetTeleportLanding(*troop, destination);
  if (landing == kNoCell) return;
  view_->AnimateTeleport(*troop, landing);
  troop->SetPosition(landing);
  troop->ResetFacing();
}

void Battle2::Battlefield::CastSummonElemental(const Spell& spell) {
  // A null result means nothing was summoned, so there is nothing to animate.
  if (Stats* troop = CreateElemental(spell)) view_->AnimateSummon(*troop);
}

void Battle2::Battlefield::CastMirrorImage(NetworkPacket& command) {
  std::uint16_t cell = 0;
  if (!command.GetU16(cell)) return;
  Stats* troop = GetTroopByCell(cell);
  if (!troop) return;

  std::vector<std::uint16_t> around;
  // Candidates come from up to 4 rings around the troop, and the first one that fits is taken in
  // the order they are listed.
  board_.GetIndexesAround(troop->GetPosition(), 4, true, around);
  // The image needs cells of its own: none of its owner's.
  const auto found = std::ranges::find_if(around, [&](std::uint16_t index) { return FitsAt(*troop, index, nullptr); });
  if (found == around.end()) {
    view_->SetStatus(_("spell failed!"), true);
    return;
  }
  view_->AnimateMirrorImage(*troop, *found);
  CreateMirrorImage(*troop, *found);
}

// Adds a copy with the same monster and count to the same army and ties the two together. The two
// modes tell owner from image, and AllowSpell reads them to refuse a second image.
Battle2::Stats* Battle2::Battlefield::CreateMirrorImage(Stats& troop, std::uint16_t cell) {
  Army* army = troop.GetArmy();
  if (!army) return nullptr;
  Stats* image = ArmyStats(*army).AddExtraTroop(troop.GetMonster(), troop.GetCount());
  if (!image) return nullptr;
  image->SetBattlefield(this);
  // FitsAt checked the cells for the original's facing. The image must face the same way, or its
  // tail would lie on a cell that was not checked.
  image->SetFacingLeft(troop.isFacingLeft());
  image->SetPosition(cell);
  troop.SetMirror(image);
  image->SetMirror(&troop);
  image->SetModes(MODE_MIRROR_IMAGE);
  troop.SetModes(MODE_MIRROR_OWNER);
  // The owner carries the image's time; when it runs out the new round removes the image.
  if (const HeroBase* caster = GetCurrentCommander())
    troop.ApplySpellModes(Spell(Spell::MIRROR_IMAGE), caster->GetPower(), caster);
  return image;
}

void Battle2::Battlefield::CastEarthquake() {
  // Gathered before the damage is rolled, so it lists what was still standing, including targets
  // that may come through unharmed.
  std::vector<std::uint8_t> hit;
  for (const std::uint8_t target :
       {TARGET_WALL1, TARGET_WALL2, TARGET_WALL3, TARGET_WALL4, TARGET_LEFT_TOWER, TARGET_RIGHT_TOWER})
    if (GetCastleTargetValue(target) > 0) hit.push_back(target);
  view_->AnimateEarthquake(hit);

  for (const std::uint8_t wall : {TARGET_WALL1, TARGET_WALL2, TARGET_WALL3, TARGET_WALL4}) {
    const std::uint8_t value = GetCastleTargetValue(wall);
    // The upper bound is included, so a wall can keep its value but never gain: a wall at 2 ends
    // at 0, 1 or 2.
    if (value > 0) SetCastleTargetValue(wall, static_cast<std::uint8_t>(Rand::Get(value)));
  }
  // A standing tower has an even chance, and it falls completely or not at all.
  for (const std::uint8_t tower : {TARGET_LEFT_TOWER, TARGET_RIGHT_TOWER})
    if (GetCastleTargetValue(tower) > 0 && Rand::Get(1) == 1) SetCastleTargetValue(tower, 0);
}

void Battle2::Battlefield::CastOnTargets(NetworkPacket& command, const Spell& spell) {
  std::uint16_t unused = 0;
  std::uint16_t cell = kNoCell;
  // The first value is read only to reach the second one, the aimed cell.
  command.GetU16(unused);
  command.GetU16(cell);
  HeroBase* caster = GetCurrentCommander();
  if (!caster) return;

  std::vector<TargetInfo> targets = CollectSpellTargets(caster, spell, cell);
  view_->AnimateSpellCast(spell, cell, caster, caster->GetName(), targets);
  // The entries are passed on by reference, so whatever the troops write into them is there for
  // ShowSpellResult.
  ApplySpellToTargets(caster, spell, targets);
  view_->ShowSpellResult(spell, targets);
}

// Works in three steps: the aimed troop or grave, then the troops reached by area, chain or mass
// effect, then the resistance rolls. The list can come back empty.
std::vector<Battle2::TargetInfo> Battle2::Battlefield::CollectSpellTargets(const HeroBase* caster, const Spell& spell,
                                                                           std::uint16_t cell) {
  std::vector<TargetInfo> targets;
  const auto allowed = [&](const Stats* troop) { return troop && troop->AllowSpell(spell, caster); };
  const bool chain = spell == Spell(Spell::CHAIN_LIGHTNING);
  const bool ring = spell == Spell(Spell::COLD_RING);

  Stats* on_cell = cell < kBoardSize ? GetTroopByCell(cell) : nullptr;
  bool area = true;
  // A chain adds its first troop below, with its place. Cold Ring does not hit a troop for
  // standing on the aimed cell, only for having a cell among those around it.
  if (on_cell && !chain && !ring) {
    if (allowed(on_cell)) AddTarget(targets, on_cell);
  } else if (cell < kBoardSize && isAllowResurrectFromGraveyard(spell, cell)) {
    Stats* dead = GetLastTroopFromGraveyard(cell);
    if (allowed(dead)) AddTarget(targets, dead);
    // A raised stack is the only target, so the area step is skipped.
    area = false;
  }

  if (area) {
    const std::uint8_t rings = cell < kBoardSize ? AreaRings(spell) : 0;
    if (rings) {
      std::vector<std::uint16_t> around;
      board_.GetIndexesAround(cell, rings, false, around);
      for (const std::uint16_t index : around) {
        Stats* troop = GetTroopByCell(index);
        if (allowed(troop)) AddTarget(targets, troop);
      }
    } else if (chain && cell < kBoardSize) {
      std::vector<std::uint16_t> links;
      links.reserve(4);
      links.push_back(cell);
      // Aimed at a tail, the chain must not jump back to that troop's head.
      std::vector<std::uint16_t> passed;
      // Room for the aimed cell, the head of the troop there and three jumps.
      passed.reserve(5);
      passed.push_back(cell);
      if (on_cell) passed.push_back(on_cell->GetPosition());
      for (int jump = 0; jump < 3; ++jump) {
        std::vector<std::uint16_t> nearest;
        // With nobody left to jump to, the chain ends early with fewer than four links.
        if (!GetNearestTroopIndexes(links.back(), nearest, &passed)) break;
        // Equally near troops are drawn at random; a single candidate needs no draw.
        links.push_back(nearest.size() == 1 ? nearest.front()
                                            : nearest[Rand::Get(static_cast<std::uint32_t>(nearest.size() - 1))]);
        passed.push_back(links.back());
      }
      // Place in the chain, handed over in the damage field. If the second of three troops is not
      // allowed, the entries hold 0, 0 and 2, so the third is still treated as third.
      std::uint32_t place = 0;
      for (const std::uint16_t link : links) {
        Stats* troop = GetTroopByCell(link);
        if (!troop) continue;
        // A troop the spell cannot touch keeps its place in the chain but takes nothing.
        AddTarget(targets, troop, allowed(troop) ? place : 0);
        ++place;
      }
    } else if (isMassSpell(spell)) {
      for (std::uint16_t index = 0; index < kBoardSize; ++index) {
        Stats* troop = GetTroopByCell(index);
        // The troop whose head is on the aimed cell was already tried above. Two-cell troops come
        // up twice in this scan, and AddTarget drops the repeat.
        if (troop && troop->GetPosition() != cell && allowed(troop)) AddTarget(targets, troop);
      }
    }
  }

  const std::uint8_t power = caster ? caster->GetPower() : 0;
  for (std::size_t i = 0; i < targets.size();) {
    Stats* troop = targets[i].defender;
    const std::uint32_t resistance = troop->GetSpellResistance(spell, power);
    // Only a partial resistance is rolled: at 25, rolls of 1 to 25 out of 100 resist. Full
    // immunity is AllowSpell's matter, and the chain alone lets such troops into the list.
    if (resistance >= 1 && resistance <= 99 && Rand::Get(1, 100) <= resistance) {
      view_->ShowSpellResisted(*troop);
      // The last entry fills the gap, so i stays put to examine it next. The order of the list is
      // not kept.
      targets[i] = targets.back();
      targets.pop_back();
      continue;
    }
    ++i;
  }
  return targets;
}

void Battle2::Battlefield::ApplySpellToTargets(const HeroBase* caster, const Spell& spell,
                                               std::vector<TargetInfo>& targets) {
  for (TargetInfo& target : targets)
    if (target.defender) target.defender->ApplySpell(spell, caster, target);
}
