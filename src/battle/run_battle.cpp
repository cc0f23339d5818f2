#include "battle/run_battle.h"

#include "actors/hero_base.h"
#include "battle/battlefield.h"
#include "battle/stats.h"
#include "config/settings.h"
#include "resources/agg.h"
#include "rules/army.h"
#include "rules/players.h"
#include "rules/skill.h"

namespace {
// A battle without a screen in which nobody dies for this many rounds in a row ends with the attacker's retreat.
constexpr std::uint16_t kStalemateRounds = 100;

bool isHuman(const Army& army) { return (army.GetControl() & Game::CONTROL_HUMAN) != 0; }

bool isHero(const HeroBase* commander) { return commander && commander->GetType() == HeroBase::TYPE_HEROES; }

// Every creature that has died so far, those brought back included; it changes whenever anybody dies.
std::uint64_t CountDeaths(const Army& army) {
  std::uint64_t deaths = 0;
  for (std::uint32_t slot = 0; slot < army.Size(); ++slot)
    if (const Battle2::Stats* troop = army.GetTroop(slot).GetBattleStats()) deaths += troop->GetDeaths();
  return deaths;
}

// The rounds until the battle ends.
void PlayRounds(Battle2::Battlefield& arena, const Army& attacker, const Army& defender, Battle2::Outcome& outcome) {
  std::uint16_t quiet_rounds = 0;
  std::uint64_t deaths = CountDeaths(attacker) + CountDeaths(defender);
  for (std::uint16_t round = 1; !outcome.isEnded(); ++round) {
    arena.RunRound(round, outcome);
    if (outcome.isEnded() || arena.HasScreen()) continue;
    const std::uint64_t now = CountDeaths(attacker) + CountDeaths(defender);
    quiet_rounds = now == deaths ? static_cast<std::uint16_t>(quiet_rounds + 1) : 0;
    deaths = now;
    // Without a screen nobody would ever end a stalemate (two Trolls healing fully each round).
    if (quiet_rounds >= kStalemateRounds) {
      outcome.attacker_result = Battle2::OUTCOME_RETREAT | Battle2::OUTCOME_LOSS;
      if (defender.isValid()) outcome.defender_result = Battle2::OUTCOME_WIN;
    }
  }
}

// Each side earns the experience of the creatures the other side lost.
void CountExperience(const Army& attacker, const Army& defender, Battle2::Outcome& outcome) {
  Army attacker_losses;
  Army defender_losses;
  attacker.CopyKilledTo(attacker_losses);
  defender.CopyKilledTo(defender_losses);
  outcome.attacker_experience = defender_losses.GetExperienceValue();
  outcome.defender_experience = attacker_losses.GetExperienceValue();
}

// What the winning commander takes: the beaten hero's artifacts unless it fled or paid, what Eagle Eye learns of the
// spells cast in the battle, and the skeletons of Necromancy.
void TakeSpoils(Army& winner, Army* loser, std::uint8_t loser_result, std::uint32_t loser_dead,
                const SpellList& used_spells) {
  HeroBase* winner_commander = winner.GetCommander();
  HeroBase* loser_commander = loser ? loser->GetCommander() : nullptr;
  const bool show = isHuman(winner);
  if (winner_commander && loser_commander &&
      !(loser_result & (Battle2::OUTCOME_RETREAT | Battle2::OUTCOME_SURRENDER)) && isHero(winner_commander) &&
      isHero(loser_commander))
    Battle2::PickupArtifactsAction(*winner_commander, *loser_commander, show);
  if (winner_commander && loser_commander &&
      winner_commander->GetSecondarySkillLevel(Skill::Secondary::EAGLE_EYE) != 0 && isHero(loser_commander))
    Battle2::EagleEyeSkillAction(*winner_commander, used_spells, show);
  if (winner_commander && winner_commander->GetSecondarySkillLevel(Skill::Secondary::NECROMANCY) != 0)
    Battle2::NecromancySkillAction(winner, loser_dead, show);
}

}  // namespace

Battle2::Outcome Battle2::RunBattle(Army& attacker, Army& defender, std::int32_t map_index) {
  Settings& settings = Settings::Get();
  const std::uint32_t current_color = settings.CurrentColor();

  attacker.BattleInit();
  defender.BattleInit();

  const bool low_memory = settings.ExtPocketLowMemory();
  if (low_memory) AGG::SetICNRegistry(true);
  AGG::ResetSounds();

  const bool local = isHuman(attacker) || isHuman(defender);
  Outcome outcome;
  {
    Battlefield arena(attacker, defender, map_index, local);

    PlayRounds(arena, attacker, defender, outcome);
    outcome.Complete(attacker.isValid(), defender.isValid());

    AGG::ResetSounds();
    settings.SetCurrentColor(current_color);

    Army* winner = outcome.isAttackerWinner() ? &attacker : outcome.isDefenderWinner() ? &defender : nullptr;
    Army* loser = (outcome.attacker_result & OUTCOME_LOSS)   ? &attacker
                  : (outcome.defender_result & OUTCOME_LOSS) ? &defender
                                                             : nullptr;
    const std::uint8_t loser_result = loser == &attacker ? outcome.attacker_result : outcome.defender_result;

    if (winner && loser) CountExperience(attacker, defender, outcome);

    if (local) {
      arena.ShowEnd();
      arena.ShowResults(outcome);
    }

    const std::uint32_t loser_dead = loser ? loser->GetDeadCount() : 0;

    attacker.BattleQuit();
    defender.BattleQuit();

    if (winner) TakeSpoils(*winner, loser, loser_result, loser_dead, arena.GetUsedSpells());

    if (isHero(attacker.GetCommander()) && (!attacker.isValid() || (outcome.attacker_result & OUTCOME_RETREAT)))
      attacker.Reset(false);
    if (isHero(defender.GetCommander()) && (!defender.isValid() || (outcome.defender_result & OUTCOME_RETREAT)))
      defender.Reset(false);

    if (low_memory) {
      AGG::SetICNRegistry(false);
      AGG::FreeRegisteredICNs();
    }
  }
  return outcome;
}

void Battle2::UpdateStats(const std::string&) {}

void Battle2::UpdateAnimationStats(const std::string&) {}
