/*
 * Lets a castle's captain act as a commander by combining his own skills with facts asked of his
 * castle. Race, name, colour, control and army are forwarded on each call, so a change of owner
 * needs no update here. Skill getters add modifiers to the stored values, while spell points come
 * from the stored knowledge alone and are refilled both before and after a battle.
 */
#include "actors/captain.h"

#include "actors/castle.h"
#include "resources/agg.h"
#include "resources/icn.h"
#include "rules/race.h"

Captain::Captain(Castle& home) : HeroBase(TYPE_CAPTAIN, home.GetRace()), home_(home) { SetCenter(home.GetCenter()); }

// Limits apply after the sum becomes a signed byte: 5 gives 3, −7 gives −3, and 2 stays 2.
std::int8_t ClampMoraleLuck(int sum) {
  const std::int8_t value = static_cast<std::int8_t>(sum);
  return value < -3 ? -3 : (value > 3 ? 3 : value);
}

std::uint8_t Captain::GetAttack() const { return static_cast<std::uint8_t>(attack + GetAttackModifiers()); }

std::uint8_t Captain::GetDefense() const { return static_cast<std::uint8_t>(defense + GetDefenseModifiers()); }

std::uint8_t Captain::GetPower() const { return static_cast<std::uint8_t>(power + GetPowerModifiers()); }

std::uint8_t Captain::GetKnowledge() const { return static_cast<std::uint8_t>(knowledge + GetKnowledgeModifiers()); }

std::int8_t Captain::GetMorale() const { return ClampMoraleLuck(GetMoraleModifiers(false)); }

std::int8_t Captain::GetLuck() const { return ClampMoraleLuck(GetLuckModifiers(false)); }

Race::race_t Captain::GetRace() const { return static_cast<Race::race_t>(home_.GetRace()); }

std::string Captain::GetName() const { return home_.GetName(); }

std::uint32_t Captain::GetColor() const { return home_.GetColor(); }

std::uint8_t Captain::GetControl() const { return home_.GetControl(); }

bool Captain::isPresent() const { return home_.isBuild(BUILD_CAPTAIN); }

// This is the castle's choice of army, so with a guardian hero present it is the guardian's and
// not the garrison.
const Army& Captain::GetArmy() const { return home_.GetArmy(); }

Army& Captain::GetArmy() { return home_.GetArmy(); }

std::uint16_t Captain::GetMaxSpellPoints() const { return static_cast<std::uint16_t>(knowledge * 10); }

void Captain::AfterBattle() { SetSpellPoints(GetMaxSpellPoints()); }

void Captain::BeforeBattle() { SetSpellPoints(GetMaxSpellPoints()); }

Castle* Captain::inCastle() { return &home_; }

// A race without an index (a negative column) gets the first big portrait at every size, as does
// an unknown size.
const Sprite& Captain::GetPortraitSprite(std::uint8_t race, std::uint8_t size) {
  const int column = Race::GetIndex(race);
  switch (size) {
    case PORT_BIG:
      // Relies on the big portraits following PORT0090 in race index order: index 2 takes the
      // second icon set after it.
      return AGG::GetICN(static_cast<ICN::icn_t>(ICN::PORT0090 + (column < 0 ? 0 : column)), 0);
    case PORT_MEDIUM:
    case PORT_SMALL:
      if (column >= 0) return AGG::GetICN(ICN::MINICAPT, static_cast<std::uint16_t>(column));
      break;
    default:
      break;
  }
  return AGG::GetICN(ICN::PORT0090, 0);
}
