/*
 * Carries out an attack command, from the packet's ids down to damage and after-effects.
 * ExecuteAttack checks the command and decides which blows fall: the first strike, the retaliation
 * and a second strike. Each blow is one call of Strike, which turns the troops, gathers the
 * targets with their rolled damage, animates, applies the damage and may add the attacker's spell.
 * Later blows depend on who survived the earlier ones, so their order matters.
 */
#include <algorithm>
#include <vector>

#include "battle/battlefield.h"
#include "battle/board.h"
#include "battle/commands.h"
#include "battle/stats.h"
#include "battle/target_info.h"
#include "config/settings.h"
#include "rules/spell.h"

namespace {
constexpr std::size_t kReservedTargets = 8;

bool isListed(const std::vector<Battle2::TargetInfo>& targets, const Battle2::Stats* troop) {
  return std::any_of(targets.begin(), targets.end(),
                     [troop](const Battle2::TargetInfo& target) { return target.defender == troop; });
}

// Both cells of a two-cell troop, or the one cell of another.
std::vector<std::uint16_t> GetCells(const Battle2::Stats& troop) {
  // The troop's main position always comes first, and the tail is added only when there is one.
  std::vector<std::uint16_t> cells{troop.GetPosition()};
  if (troop.GetTailCell() != Battle2::kNoCell) cells.push_back(troop.GetTailCell());
  return cells;
}
}  // namespace

void Battle2::Battlefield::ExecuteAttack(NetworkPacket& command) {
  std::uint16_t attacker_id = 0;
  std::uint16_t defender_id = 0;
  std::uint16_t cell = 0;
  std::uint8_t direction = 0;
  if (!command.GetU16(attacker_id) || !command.GetU16(defender_id) || !command.GetU16(cell) ||
      !command.GetU8(direction))
    return;
  Stats* attacker = GetTroopUID(attacker_id);
  Stats* defender = GetTroopUID(defender_id);
  // An earlier command may have killed either troop, so both are checked again before anything
  // happens.
  if (!attacker || !defender || !attacker->isValid() || !defender->isValid()) return;
  // A troop never attacks its own side, but may attack a hypnotized troop of it; a berserk one attacks anybody.
  if (!attacker->isEnemyOf(*defender) && !defender->Modes(SPELL_HYPNOTIZE)) return;

  // A cell that is not one of the defender's falls back to its main position.
  if (cell != defender->GetPosition() && cell != defender->GetTailCell()) cell = defender->GetPosition();
  defender->CureBlindness();
  // Settled once before the first blow; a shot from a distance therefore gets no retaliation.
  const bool hand_fight = attacker->HasAdjacentEnemy(*defender);

  if (attacker->isArchers() || hand_fight) {
    Strike(*attacker, *defender, static_cast<std::int16_t>(cell), direction);
    if (defender->isValid()) {
      if (hand_fight && !attacker->isRetaliationFree() && defender->MayRetaliate()) {
        Strike(*defender, *attacker, -1, 0);
        // Marked after the counterblow, so that MayRetaliate can take it into account at the next
        // attack.
        defender->MarkRetaliated();
      }
      // Tested after the retaliation, whose Strike may have killed the attacker or cast a
      // paralyzing or petrifying spell on it.
      if (attacker->isValid() && attacker->isDoubleStrike() && !attacker->Modes(SPELL_PARALYZE | SPELL_STONE))
        Strike(*attacker, *defender, -1, 0);
    }
  }

  if (!Settings::Get().ExtBattleTroopDirection()) {
    attacker->ResetFacing();
    defender->ResetFacing();
  }
}

void Battle2::Battlefield::Strike(Stats& attacker, Stats& defender, std::int16_t cell, std::uint8_t direction) {
  // A negative cell means the defender's main position, as the retaliation and the second strike
  // pass it.
  const std::uint16_t target = cell < 0 ? defender.GetPosition() : static_cast<std::uint16_t>(cell);
  const Cell* target_cell = board_.GetCell(target);
  if (!target_cell) return;

  if (direction) {
    // A two-cell attacker that already stands next to the target keeps its facing at this point.
    if (!attacker.isWide() || !Board::isNearIndexes(attacker.GetPosition(), target)) attacker.TurnTowards(*target_cell);
    const Cell* attacker_cell = board_.GetCell(attacker.GetPosition());
    if (defender.MayRetaliate() && attacker_cell) defender.TurnTowards(*attacker_cell);
  } else {
    attacker.TurnTowards(*target_cell);
  }

  // Damage is rolled while the targets are gathered. The animation thus gets the same list that
  // the damage is then taken from, and the result display gets it with the kills filled in.
  std::vector<TargetInfo> targets = CollectStrikeTargets(attacker, defender, target);
  if (Board::isLeftDirection(direction) != attacker.isFacingLeft()) attacker.TurnTowards(*target_cell);

  View().AnimateAttack(attacker, defender, targets);
  ApplyDamageToTargets(attacker, targets);
  View().ShowAttackResult(attacker, targets);

  // The attacker's own spell needs a defender that survived the blow. The list is reused for the
  // spell's targets, which is possible only because the results of the blow have been shown by
  // now.
  if (defender.isValid()) {
    if (const Spell spell(attacker.GetAttackSpell(false)); spell.isValid()) {
      targets = CollectSpellTargets(attacker.GetCommander(), spell, defender.GetPosition());
      if (!targets.empty()) {
        View().AnimateSpellCast(spell, defender.GetPosition(), nullptr, attacker.GetName(), targets);
        ApplySpellToTargets(nullptr, spell, targets);
        View().ShowSpellResult(spell, targets);
        View().ShowSpecialAttackMessage(attacker, defender);
      }
    }
  }

  attacker.AfterStrike(defender);
}

std::vector<Battle2::TargetInfo> Battle2::Battlefield::CollectStrikeTargets(Stats& attacker, Stats& defender,
                                                                            std::uint16_t cell) {
  std::vector<TargetInfo> targets;
  targets.reserve(kReservedTargets);
  // The defender is the first entry and is left out by add, so it is hit once even when the area
  // search finds it again.
  targets.push_back({&defender, attacker.RollDamage(defender), 0, false});
  // Skips empty cells and troops already listed; without that a two-cell troop found through both
  // cells would take damage twice.
  const auto add = [&](Stats* troop) {
    if (troop && troop != &defender && !isListed(targets, troop))
      targets.push_back({troop, attacker.RollDamage(*troop), 0, false});
  };

  if (attacker.isBreathAttack()) {
    // The breath goes on through the target cell to the cell beyond, whoever stands there.
    const std::uint8_t direction = Board::GetDirection(attacker.GetPosition(), cell);
    // Along a two-cell defender the next cell in line can be its own other half, so the breath
    // stops there. With a one-cell defender to the right, the cell to the right of that one is hit
    // too.
    const bool along_wide_defender = defender.isWide() && (direction == RIGHT || direction == LEFT);
    if (direction != UNKNOWN && direction != CENTER && !along_wide_defender && Board::isValidDirection(cell, direction))
      add(GetTroopByCell(Board::GetIndexDirection(cell, direction)));
  } else if (attacker.isHydra()) {
    // Searches around both cells of the attacker and, unlike the breath, picks only enemies.
    for (const std::uint16_t from : GetCells(attacker))
      for (const direction_t around : kDirections)
        if (Board::isValidDirection(from, around)) {
          Stats* troop = GetTroopByCell(Board::GetIndexDirection(from, around));
          if (troop && attacker.isEnemyOf(*troop)) add(troop);
        }
  } else if ((attacker.GetMonster().GetID() == Monster::LICH || attacker.GetMonster().GetID() == Monster::POWER_LICH) &&
             !attacker.HasAdjacentEnemy()) {
    // The cloud hits friends too; a two-cell troop next to the defender with both cells is hit once.
    for (const direction_t around : kDirections)
      if (Board::isValidDirection(defender.GetPosition(), around))
        add(GetTroopByCell(Board::GetIndexDirection(defender.GetPosition(), around)));
  }
  return targets;
}

void Battle2::Battlefield::ApplyDamageToTargets(Stats& attacker, std::vector<TargetInfo>& targets) {
  for (TargetInfo& target : targets)
    if (target.defender) target.killed = target.defender->TakeDamage(attacker, target.damage);
}
