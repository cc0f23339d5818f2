/*
 * Plays one round of a battle and records who lost. RunRound lets the two armies' troops act one
 * after another, with castle shots slipped in before the first turn of each side, and TroopTurn
 * collects commands from the player or the computer and executes them in order. Commands and shots
 * can end the battle midway, so isBattleOver is asked again at several points. An outcome still at
 * zero afterwards makes the caller start another round.
 */
#include <SDL.h>

#include "actors/castle.h"
#include "battle/army_stats.h"
#include "battle/battle_ai.h"
#include "battle/battlefield.h"
#include "battle/bridge.h"
#include "battle/catapult.h"
#include "battle/commands.h"
#include "battle/outcome.h"
#include "battle/stats.h"
#include "battle/tower.h"
#include "config/settings.h"
#include "rules/army.h"
#include "rules/players.h"

void Battle2::Battlefield::RunRound(std::uint16_t round, Outcome& outcome) {
  round_ = round;
  // Only the address is kept, so the caller's outcome must outlive its use by the battlefield.
  outcome_ = &outcome;

  ArmyStats attackers(*attacker_);
  ArmyStats defenders(*defender_);
  attackers.StartRound();
  defenders.StartRound();

  for (const bool waiting_pass : {false, true}) {
    if (waiting_pass && !Settings::Get().ExtBattleSoftWait()) break;
    bool catapult_done = false;
    bool turrets_done = false;
    const Stats* last = nullptr;
    while (true) {
      Stats* troop = waiting_pass ? attackers.NextToActWaitingPass(defenders, last)
                                  : attackers.NextToActFirstPass(defenders, last);
      if (!troop || isBattleOver()) break;
      current_color_ = troop->GetArmyColor();

      if (castle_ && !waiting_pass) {
        // The flag makes this once a round, just before the first turn of a troop in the
        // attacker's color.
        if (!catapult_done && troop->GetColor() == attacker_->GetColor()) {
          catapult_done = true;
          if (catapult_) catapult_->Shoot();
        }
        if (!turrets_done && troop->GetColor() == defender_->GetColor()) {
          turrets_done = true;
          for (const auto& turret : turrets_)
            if (turret && turret->isStanding()) turret->Shoot();
          if (isBattleOver()) break;
        }
      }
      // Must precede the turn, because SearchPaths asks the bridge whether this troop's color may
      // pass.
      if (bridge_ && bridge_->isStanding() && !bridge_->isOpen()) bridge_->SetPassableFor(*troop);

      TroopTurn(*troop);
      last = troop;
    }
  }

  if (!attacker_->isValid() || (outcome.attacker_result & (OUTCOME_RETREAT | OUTCOME_SURRENDER))) {
    // The loss is added so that the reason survives, 0x02 becoming 0x03, while a win replaces the
    // whole byte. If neither army is valid, both get a loss and nobody wins.
    outcome.attacker_result |= OUTCOME_LOSS;
    if (defender_->isValid()) outcome.defender_result = OUTCOME_WIN;
  }
  if (!defender_->isValid() || (outcome.defender_result & (OUTCOME_RETREAT | OUTCOME_SURRENDER))) {
    outcome.defender_result |= OUTCOME_LOSS;
    if (attacker_->isValid()) outcome.attacker_result = OUTCOME_WIN;
  }
}

void Battle2::Battlefield::TroopTurn(Stats& troop) {
  CommandList actions;
  bool end_turn = false;

  // Repeats until the troop has moved, waits or is ended by a command, so a pass that yields no
  // commands simply asks again.
  while (!end_turn) {
    if (troop.Modes(MODE_BAD_MORALE)) {
      actions.PushMorale(troop, false);
      end_turn = true;
    } else {
      // Whatever a local human cannot play is the computer's: a neutral army with no controller too, and a human
      // side in a battle without a screen, which would otherwise be asked for ever.
      const std::uint8_t control = troop.GetControl();
      if (control & Game::CONTROL_REMOTE)
        RemoteTurn(troop, actions);
      else if ((control & Game::CONTROL_HUMAN) && HasScreen() && !(troop.GetColor() & auto_battle_colors_))
        HumanTurn(troop, actions);
      else
        AIBattleTurn(*this, troop, actions);
    }

    while (!actions.empty()) {
      NetworkPacket command = std::move(actions.front());
      actions.pop_front();
      ExecuteCommand(command);

      if (command.GetType() == CMD_END_TURN || isBattleOver()) end_turn = true;
      // The morale command joins the queue being emptied and runs in this same loop. A further
      // turn follows only if MODE_MOVED is no longer set at the check below.
      if (end_turn && troop.Modes(MODE_MOVED) && !troop.Modes(MODE_WAITING) && troop.Modes(MODE_GOOD_MORALE) &&
          !isBattleOver()) {
        actions.PushMorale(troop, true);
        end_turn = false;
      }
    }

    if (troop.Modes(MODE_MOVED) || troop.Modes(MODE_WAITING)) end_turn = true;
    // Keeps search marks of this pass from misleading the next one.
    board_.Reset();
    if (HasScreen()) SDL_Delay(10);
  }
}

void Battle2::Battlefield::HumanTurn(Stats& troop, CommandList& actions) {
  // This setting is global; RunBattle puts the former color back after the last round.
  Settings::Get().SetCurrentColor(troop.GetColor());
  view_->TakeHumanTurn(troop, actions);
}

void Battle2::Battlefield::RemoteTurn(Stats& troop, CommandList& actions) { AIBattleTurn(*this, troop, actions); }
