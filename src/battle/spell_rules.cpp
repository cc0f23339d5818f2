/*
 * Tells whether the current commander can cast a spell now, creates summoned elementals and
 * decides which fallen stacks can be raised. isDisableCastSpell combines hero, castle and
 * summoning rules with a search of the board for a possible target, using AllowSpell and the
 * graveyard check. Summoned troops are recognised by MODE_SUMMONED, which CreateElemental sets and
 * both summoning checks look for.
 */
#include "actors/hero_base.h"
#include "battle/army_stats.h"
#include "battle/battlefield.h"
#include "battle/stats.h"
#include "engine/translation.h"
#include "rules/army.h"
#include "rules/artifact.h"
#include "rules/monster.h"
#include "rules/spell.h"

namespace {
// Callers pass the untranslated text and may pass a null reason if they only want the answer.
void SetReason(std::string* reason, const char* text) {
  if (reason) *reason = _(text);
}

// The first summoned troop of the army, while the battle lasts.
const Battle2::Stats* FindSummoned(Army& army) { return Battle2::ArmyStats(army).FindWithMode(Battle2::MODE_SUMMONED); }
}  // namespace

// True means the spell cannot be cast, and the first obstacle found supplies the reason.
bool Battle2::Battlefield::isDisableCastSpell(const Spell& spell, std::string* reason) const {
  const Artifact sphere(Artifact::SPHERE_OF_NEGATION);
  // A sphere on either side stops both heroes.
  for (const Army* army : {attacker_, defender_}) {
    const HeroBase* commander = army->GetCommander();
    if (commander && commander->HasArtifact(sphere)) {
      SetReason(reason, "The Sphere of Negation artifact is in effect for this battle, disabling all combat spells.");
      return true;
    }
  }
  const HeroBase* commander = GetCurrentCommander();
  if (!commander) return false;
  if (commander->Modes(HeroBase::SPELLCAST)) {
    SetReason(reason, "You have already cast a spell this round.");
    return true;
  }
  if (spell == Spell(Spell::EARTHQUAKE) && !castle_) {
    SetReason(reason, "That spell will affect no one!");
    return true;
  }
  if (spell.isSummon()) {
    // The cast is there because the search takes a non-const Army; nothing is changed here. More
    // of the same elemental is allowed, another type is not.
    const Stats* summoned = FindSummoned(*const_cast<Army*>(GetArmy(current_color_)));
    if (summoned && summoned->GetMonster().GetID() != Monster(spell).GetID()) {
      SetReason(reason, "You may only summon one type of elemental per combat.");
      return true;
    }
    if (GetFreePositionNearHero(current_color_) < 0) {
      SetReason(reason, "There is no open space adjacent to your hero to summon an Elemental to.");
      return true;
    }
    // A summons has no target, so the board search below must not decide about it.
    return false;
  }
  if (!spell.isValid()) return false;

  // One possible target is enough. The graveyard is asked only where no living troop stands.
  for (std::uint16_t cell = 0; cell < kBoardSize; ++cell) {
    if (const Stats* troop = GetTroopByCell(cell)) {
      if (troop->AllowSpell(spell, commander)) return false;
    } else if (isAllowResurrectFromGraveyard(spell, cell)) {
      return false;
    }
  }
  SetReason(reason, "That spell will affect no one!");
  return true;
}

// Repeats the place and type checks because ExecuteCast does not go through isDisableCastSpell.
// Each failure returns null before a troop is added.
Battle2::Stats* Battle2::Battlefield::CreateElemental(const Spell& spell) {
  HeroBase* caster = GetCurrentCommander();
  const std::int16_t place = GetFreePositionNearHero(current_color_);
  if (!caster || place < 0) return nullptr;

  Army* army = GetArmy(caster->GetColor());
  if (!army) return nullptr;
  const Monster elemental(spell);
  if (!elemental.isValid()) return nullptr;
  const Stats* summoned = FindSummoned(*army);
  if (summoned && summoned->GetMonster().GetID() != elemental.GetID()) return nullptr;

  // An extra value of 3 and power 4 give 12 elementals, or 24 with the book.
  std::uint16_t count = static_cast<std::uint16_t>(spell.ExtraValue() * caster->GetPower());
  if (caster->HasArtifact(Artifact(Artifact::BOOK_OF_ELEMENTS))) count = static_cast<std::uint16_t>(count * 2);

  ArmyStats list(*army);
  Stats* troop = list.AddExtraTroop(elemental, count);
  if (!troop) return nullptr;
  troop->SetPosition(static_cast<std::uint16_t>(place));
  troop->SetBattlefield(this);
  if (army == defender_) troop->SetFacingLeft(true);
  // Without this mode FindSummoned would miss the troop, and a second type could be summoned.
  troop->SetModes(MODE_SUMMONED);
  return troop;
}

bool Battle2::Battlefield::isAllowResurrectFromGraveyard(const Spell& spell, std::uint16_t cell) const {
  if (!spell.isResurrect() || graveyard_.find(cell) == graveyard_.end()) return false;
  const HeroBase* commander = GetCurrentCommander();
  const Stats* dead = GetLastTroopFromGraveyard(cell);
  if (!commander || !dead) return false;
  // Every cell the stack lay on must be free again, or it would rise onto a living troop.
  for (const std::uint16_t body : {dead->GetPosition(), dead->GetTailCell()}) {
    // The tail matters only for a two-cell stack; for others it is skipped unless it equals the
    // position.
    if (body == kNoCell || (body != dead->GetPosition() && !dead->isWide())) continue;
    if (body >= kBoardSize || !board_[body].isPassable(true)) return false;
  }
  // A free grave is not enough: side, immunity and artifacts count for the dead as for the living.
  return dead->AllowSpell(spell, commander);
}
