/*
 * Carries out battle commands: ExecuteCommand rewinds the packet and hands it to the handler for
 * its type, which reads the fields in the order they were pushed. Each handler checks the packet
 * and the present state before it changes anything, and returns quietly when they don't fit.
 * Troops are found by id, while retreat, surrender and auto battle act for current_color_. Results
 * go into troop modes and positions, the outcome, the kingdoms' funds and the view.
 */
#include <vector>

#include "actors/hero_base.h"
#include "actors/kingdom.h"
#include "battle/battlefield.h"
#include "battle/bridge.h"
#include "battle/commands.h"
#include "battle/outcome.h"
#include "battle/stats.h"
#include "engine/translation.h"
#include "rules/army.h"
#include "rules/funds.h"
#include "world/world.h"

namespace {
// The troop of a command, when it still fights.
Battle2::Stats* FindValidTroop(const Battle2::Battlefield& arena, std::uint16_t id) {
  Battle2::Stats* troop = arena.GetTroopUID(id);
  return troop && troop->isValid() ? troop : nullptr;
}

// The result byte of the side whose army has the colour, the attacker tested first; null for neither.
std::uint8_t* GetResultOf(Battle2::Battlefield& arena, std::uint32_t color) {
  Battle2::Outcome* outcome = arena.GetOutcome();
  if (!outcome) return nullptr;
  if (arena.GetAttacker().GetColor() == color) return &outcome->attacker_result;
  if (arena.GetDefender().GetColor() == color) return &outcome->defender_result;
  return nullptr;
}
}  // namespace

void Battle2::Battlefield::ExecuteCommand(NetworkPacket& command) {
  // The packet may just have been written or read, so reading has to start again from its first
  // field.
  command.Rewind();
  switch (command.GetType()) {
    case CMD_MOVE:
      ExecuteMove(command);
      break;
    case CMD_ATTACK:
      ExecuteAttack(command);
      break;
    case CMD_CAST:
      ExecuteCast(command);
      break;
    case CMD_MORALE:
      ExecuteMorale(command);
      break;
    case CMD_CATAPULT:
      ExecuteCatapult(command);
      break;
    case CMD_TURRET:
      ExecuteTurretShot(command);
      break;
    case CMD_RETREAT:
      ExecuteRetreat(command);
      break;
    case CMD_SURRENDER:
      ExecuteSurrender(command);
      break;
    case CMD_SKIP:
      ExecuteSkip(command);
      break;
    case CMD_END_TURN:
      ExecuteEndTurn(command);
      break;
    case CMD_AUTO_BATTLE:
      ExecuteAutoBattle(command);
      break;
    default:
      break;
  }
}

void Battle2::Battlefield::ExecuteMove(NetworkPacket& command) {
  std::uint16_t id = 0;
  std::uint16_t destination = 0;
  std::uint16_t length = 0;
  if (!command.GetU16(id) || !command.GetU16(destination) || !command.GetU16(length)) return;
  Stats* troop = FindValidTroop(*this, id);
  const Cell* cell = board_.GetCell(destination);
  // The destination may be meant for either half of a wide troop, hence the test without a head
  // move.
  if (!troop || !cell || !cell->isPassableForTroop(*troop, false)) return;

  troop->TurnTowards(*cell);
  // If the tail finds no room behind the destination, the head goes one cell further and the tail
  // takes the cell asked for: facing left with 40 as destination and 41 blocked, the head ends on
  // 39. The troop must have turned already, since its facing decides which side the tail is on.
  if (troop->isWide() && !cell->isPassableForTroop(*troop, true)) {
    const direction_t side = troop->isFacingLeft() ? LEFT : RIGHT;
    if (Board::isValidDirection(destination, side)) destination = Board::GetIndexDirection(destination, side);
  }

  // Deliberately by the creature, not by isFlyingNow: a slowed flyer still flies, within its walking reach.
  if (troop->GetMonster().isFlying()) {
    View().AnimateFly(*troop, destination);
  } else {
    std::vector<std::uint16_t> path;
    if (length > 0) {
      path.reserve(length);
      for (std::uint16_t i = 0; i < length; ++i) {
        std::uint16_t step = 0;
        if (!command.GetU16(step)) return;
        path.push_back(step);
      }
    } else {
      GetPath(*troop, destination, path);
      // The packet is rewritten with the final destination and the path found, so whoever uses it
      // after this call has the very steps that were walked.
      command.Reset();
      command.SetType(CMD_MOVE);
      command.PutU16(id).PutU16(destination).PutU16(static_cast<std::uint16_t>(path.size()));
      for (const std::uint16_t step : path) command.PutU16(step);
    }
    if (path.empty()) return;

    for (const std::uint16_t step : path) {
      const Cell* next = board_.GetCell(step);
      if (!next) break;
      // Asked before the step, while the troop's position is still the cell it comes from;
      // MustOpenFor depends on that.
      if (bridge_ && bridge_->NeedsOperating(*troop, step)) bridge_->Operate(*troop, step);
      // Stepping onto its own tail only turns a wide troop round, so no step is animated.
      if (troop->isWide() && step == troop->GetTailCell()) {
        troop->TurnTowards(*next);
      } else {
        troop->TurnTowards(*next);
        View().AnimateMoveStep(*troop, step);
      }
      // Kept up to date on each step, because the bridge tests for the next step read the
      // position.
      troop->SetPosition(step);
    }
    View().AnimateMoveEnd(*troop);
  }

  // Deliberately the destination even when the path was cut short: a two-cell troop walking through its own tail
  // needs one step more than its reach.
  troop->SetPosition(destination);
  troop->ResetFacing();
}

void Battle2::Battlefield::ExecuteMorale(NetworkPacket& command) {
  std::uint16_t id = 0;
  std::uint8_t good = 0;
  if (!command.GetU16(id) || !command.GetU8(good)) return;
  Stats* troop = FindValidTroop(*this, id);
  if (!troop) return;
  if (good) {
    // Good morale gives a troop that has moved another turn by clearing MODE_MOVED; bad morale
    // takes the turn away by setting it. The used morale mode is cleared too, so the same command
    // has no second effect on the modes.
    if (troop->Modes(MODE_MOVED) && troop->Modes(MODE_GOOD_MORALE)) troop->ResetModes(MODE_MOVED | MODE_GOOD_MORALE);
  } else if (!troop->Modes(MODE_MOVED) && troop->Modes(MODE_BAD_MORALE)) {
    troop->ResetModes(MODE_BAD_MORALE);
    troop->SetModes(MODE_MOVED);
  }
  View().ShowMorale(*troop, good != 0);
}

void Battle2::Battlefield::ExecuteSkip(NetworkPacket& command) {
  std::uint16_t id = 0;
  std::uint8_t hard = 0;
  if (!command.GetU16(id) || !command.GetU8(hard)) return;
  Stats* troop = FindValidTroop(*this, id);
  if (!troop || troop->Modes(MODE_MOVED)) return;
  // A hard skip ends the turn at once. A soft one first makes the troop wait, and only a second
  // one, given while it waits, marks it as moved.
  if (hard)
    troop->SetModes(MODE_MOVED | MODE_HARD_SKIP | MODE_WAITING);
  else
    troop->SetModes(troop->Modes(MODE_WAITING) ? MODE_MOVED : MODE_WAITING);
  View().ShowSkipMessage(*troop);
}

void Battle2::Battlefield::ExecuteEndTurn(NetworkPacket& command) {
  std::uint16_t id = 0;
  if (!command.GetU16(id)) return;
  // Looked up without the isValid test of the other handlers, so a troop that can no longer fight
  // can still end its turn.
  Stats* troop = GetTroopUID(id);
  if (!troop || troop->Modes(MODE_MOVED)) return;
  troop->SetModes(MODE_MOVED);
  if (troop->Modes(MODE_WAITING)) View().ShowSkipMessage(*troop);
}

void Battle2::Battlefield::ExecuteRetreat(NetworkPacket&) {
  if (!outcome_ || !GetCurrentCommander() || !CanRetreat(current_color_)) return;
  if (std::uint8_t* result = GetResultOf(*this, current_color_)) *result = OUTCOME_RETREAT;
}

void Battle2::Battlefield::ExecuteSurrender(NetworkPacket&) {
  if (!outcome_ || !GetCurrentCommander() || !CanSurrender(current_color_)) return;
  std::uint8_t* result = GetResultOf(*this, current_color_);
  const Army* army = GetArmy(current_color_);
  if (!result || !army) return;
  const Funds price(Resource::GOLD, static_cast<std::int32_t>(army->GetSurrenderCost()));
  Kingdom& payer = world.GetKingdom(current_color_);
  // Everything that can fail is tested before the result is written, so a refused surrender leaves
  // both the outcome and the funds untouched.
  if (!payer.CanAfford(price)) return;
  *result = OUTCOME_SURRENDER;
  payer.SpendFunds(price);
  // The price isn't lost but goes to the kingdom of the other side.
  world.GetKingdom(GetOppositeColor(current_color_)).AddFunds(price);
}

void Battle2::Battlefield::ExecuteAutoBattle(NetworkPacket& command) {
  std::uint8_t color = 0;
  if (!command.GetU8(color) || color != current_color_) return;
  // Colours are single bits here: with 0x01 set, colour 0x04 gives 0x05, and the same command
  // again brings back 0x01. Only the side whose turn it is can switch its own bit.
  if (auto_battle_colors_ & color) {
    auto_battle_colors_ &= static_cast<std::uint8_t>(~color);
    View().SetStatus(_("Set auto battle off"), true);
  } else {
    auto_battle_colors_ |= color;
    View().SetStatus(_("Set auto battle on"), true);
  }
}
