/*
 * Decides who defends a castle and what the buildings add to the defence. Army lookups prefer a
 * hero over the garrison, and the battle hooks reinforce that hero beforehand and clear the
 * garrison after a defeat. The garrison's commander points at the castle's own captain, so the
 * captain must outlive that link. The modifier getters return a number and, on request, append a
 * line explaining it.
 */
#include <string>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "ai/ai_kingdom.h"
#include "config/settings.h"
#include "rules/players.h"
#include "rules/race.h"
#include "rules/skill.h"
#include "world/world.h"

namespace {
// Returns the value unchanged; a null text means the caller wants the number only. Otherwise one
// line is appended, and earlier content stays.
std::int8_t Modifier(std::int8_t value, std::uint32_t building, std::uint8_t race, std::string* text) {
  if (text) {
    text->append(Castle::GetBuildingName(building, race));
    StringAppendModifiers(*text, value);
    text->append("\n");
  }
  return value;
}
}  // namespace

Army& Castle::GetArmy() {
  Heroes* guardian = GetHeroPair().guardian;
  return guardian ? guardian->GetArmy() : army_;
}

const Army& Castle::GetArmy() const {
  const Heroes* guardian = GetHeroPair().guardian;
  return guardian ? guardian->GetArmy() : army_;
}

// Differs from GetArmy in its second choice: a visiting hero defends when there is no guardian,
// and the garrison comes last.
Army& Castle::GetDefendingArmy() {
  const CastleHeroPair heroes = GetHeroPair();
  if (heroes.guardian) return heroes.guardian->GetArmy();
  return heroes.guest ? heroes.guest->GetArmy() : army_;
}

const Army& Castle::GetDefendingArmy() const {
  const CastleHeroPair heroes = GetHeroPair();
  if (heroes.guardian) return heroes.guardian->GetArmy();
  return heroes.guest ? heroes.guest->GetArmy() : army_;
}

void Castle::BeforeBattle() {
  if (GetControl() & Game::CONTROL_AI) {
    AICastleBeforeBattle(*this);
    return;
  }
  if (!Settings::Get().ExtBattleMergeArmies()) return;
  const CastleHeroPair heroes = GetHeroPair();
  Heroes* hero = heroes.guardian ? heroes.guardian : heroes.guest;
  // The address check keeps an army from being merged into itself.
  if (hero && army_.isValid() && &hero->GetArmy() != &army_) hero->GetArmy().JoinStrongestFromArmy(army_);
}

void Castle::AfterBattle(bool attacker_won) {
  // Only the garrison is emptied here, not a hero's army, and this happens before the AI hook
  // runs.
  if (attacker_won) army_.Clear();
  if (GetControl() & Game::CONTROL_AI) AICastleAfterBattle(*this);
}

void Castle::ActivateCaptain() {
  captain_.LoadDefaults(HeroBase::TYPE_CAPTAIN, race_);
  if (GetMageGuildLevel() > 0) TeachMageGuildSpells(captain_);
  army_.SetCommander(&captain_);
}

void Castle::RestoreGarrisonCommander() { army_.SetCommander(isBuild(BUILD_CAPTAIN) ? &captain_ : nullptr); }

std::int8_t Castle::GetAttackModifier(std::string*) const { return 0; }

std::int8_t Castle::GetDefenseModifier(std::string*) const { return 0; }

std::int8_t Castle::GetKnowledgeModifier(std::string*) const { return 0; }

std::int8_t Castle::GetPowerModifier(std::string* text) const {
  if (race_ == Race::NECROMANCER && isBuild(BUILD_SPEC)) return Modifier(2, BUILD_SPEC, race_, text);
  return 0;
}

std::int8_t Castle::GetLuckModifier(std::string* text) const {
  if (race_ == Race::SORCERESS && isBuild(BUILD_SPEC)) return Modifier(2, BUILD_SPEC, race_, text);
  return 0;
}

// Bonuses add up: a Barbarian with both the tavern and the special building gets 1 + 2 = 3, with
// two lines of text.
std::int8_t Castle::GetMoraleModifier(std::string* text) const {
  std::int8_t sum = 0;
  if (isBuild(BUILD_TAVERN)) sum = static_cast<std::int8_t>(sum + Modifier(1, BUILD_TAVERN, race_, text));
  if (race_ == Race::BARBARIAN && isBuild(BUILD_SPEC))
    sum = static_cast<std::int8_t>(sum + Modifier(2, BUILD_SPEC, race_, text));
  return sum;
}
