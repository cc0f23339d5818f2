/*
 * Applies a spell to a troop. ApplySpell asks AllowSpell first, then sends the spell down one of
 * three paths: damage, restoring, or modes. The caster's power sets the size of damage and
 * healing, but the number of rounds for modes, and artifacts adjust it on each path. Timed effects
 * go into the mode bits and durations_ together, and the timers are left for the round start to
 * run down.
 */
#include <algorithm>
#include <iterator>

#include "actors//hero_base.h"
#include "battle/battlefield.h"
#include "battle/stats.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "rules/artifact.h"
#include "rules/spell.h"

namespace {
// Stands in for a hero's power, so it acts as a multiplier for damage and healing and as a number
// of rounds for modes.
constexpr std::uint8_t kPowerWithoutCaster = 3;
// Blood lust ignores both power and the duration artifacts.
constexpr std::uint8_t kBloodLustRounds = 3;

// A missing hero simply has no artifacts, so callers need no null check of their own.
bool Has(const HeroBase* hero, Artifact::artifact_t artifact) { return hero && hero->HasArtifact(Artifact(artifact)); }

std::uint32_t ArtifactPercent(Artifact::artifact_t artifact) { return Artifact(artifact).ExtraValue(); }

// A spell that sets one mode for its duration, ending the opposite mode first (0: none).
struct SpellMode {
  Spell::spell_t spell;
  std::uint32_t mode;
  // Kept apart from mode so that opposites such as haste and slow are never both left on a troop.
  std::uint32_t ends;
};
// clang-format off
constexpr SpellMode kSpellModes[] = {
    // spell                 mode                           ends
    {Spell::HASTE,         Battle2::SPELL_HASTE,         Battle2::SPELL_SLOW},
    {Spell::MASS_HASTE,    Battle2::SPELL_HASTE,         Battle2::SPELL_SLOW},
    {Spell::SLOW,          Battle2::SPELL_SLOW,          Battle2::SPELL_HASTE},
    {Spell::MASS_SLOW,     Battle2::SPELL_SLOW,          Battle2::SPELL_HASTE},
    {Spell::BLIND,         Battle2::SPELL_BLIND,         0},
    {Spell::BLESS,         Battle2::SPELL_BLESS,         Battle2::SPELL_CURSE},
    {Spell::MASS_BLESS,    Battle2::SPELL_BLESS,         Battle2::SPELL_CURSE},
    {Spell::STONESKIN,     Battle2::SPELL_STONESKIN,     Battle2::SPELL_STEELSKIN},
    {Spell::STEELSKIN,     Battle2::SPELL_STEELSKIN,     Battle2::SPELL_STONESKIN},
    {Spell::CURSE,         Battle2::SPELL_CURSE,         Battle2::SPELL_BLESS},
    {Spell::MASS_CURSE,    Battle2::SPELL_CURSE,         Battle2::SPELL_BLESS},
    {Spell::BERSERKER,     Battle2::SPELL_BERSERKER,     0},
    {Spell::PARALYZE,      Battle2::SPELL_PARALYZE,      0},
    {Spell::DRAGON_SLAYER, Battle2::SPELL_DRAGON_SLAYER, 0},
    {Spell::SHIELD,        Battle2::SPELL_SHIELD,        0},
    {Spell::MASS_SHIELD,   Battle2::SPELL_SHIELD,        0},
    {Spell::STONE,         Battle2::SPELL_STONE,         0},
};
// clang-format on

// The spell's damage against this creature, before the artifacts.
std::uint32_t ApplyMonsterWeakness(Monster::monster_t monster, Spell::spell_t spell, std::uint32_t damage) {
  // Golems take half, rounded down, so 75 becomes 37. Each elemental takes double from the spells
  // opposed to it, and any other pairing leaves the damage alone.
  switch (monster) {
    case Monster::IRON_GOLEM:
    case Monster::STEEL_GOLEM:
      switch (spell) {
        case Spell::FIREBALL:
        case Spell::FIREBLAST:
        case Spell::LIGHTNING_BOLT:
        case Spell::CHAIN_LIGHTNING:
        case Spell::ARMAGEDDON:
        case Spell::ELEMENTAL_STORM:
        case Spell::COLD_RAY:
        case Spell::COLD_RING:
          return damage >> 1;
        default:
          return damage;
      }
    case Monster::AIR_ELEMENTAL:
      return spell == Spell::LIGHTNING_BOLT || spell == Spell::CHAIN_LIGHTNING || spell == Spell::ELEMENTAL_STORM
                 ? damage * 2
                 : damage;
    case Monster::FIRE_ELEMENTAL:
      return spell == Spell::COLD_RAY || spell == Spell::COLD_RING ? damage * 2 : damage;
    case Monster::WATER_ELEMENTAL:
      return spell == Spell::FIREBALL || spell == Spell::FIREBLAST ? damage * 2 : damage;
    default:
      return damage;
  }
}
}  // namespace

// False means the spell was not allowed and nothing changed. True means it was applied, even if it
// healed or hurt nothing.
bool Battle2::Stats::ApplySpell(const Spell& spell, const HeroBase* caster, TargetInfo& target) {
  if (!AllowSpell(spell, caster)) return false;
  const std::uint8_t power = caster ? caster->GetPower() : kPowerWithoutCaster;
  if (spell.isDamage())
    ApplySpellDamage(spell, power, caster, target);
  else if (spell.isRestore())
    ApplySpellRestore(spell, power, caster);
  else
    ApplySpellModes(spell, power, caster);
  return true;
}

// The duration artifacts add up, and a hero with both gets both bonuses. They are applied before
// the spell is looked at, so the cases below start from the extended duration.
void Battle2::Stats::ApplySpellModes(const Spell& spell, std::uint8_t duration, const HeroBase* caster) {
  if (Has(caster, Artifact::WIZARDS_HAT))
    duration = static_cast<std::uint8_t>(duration + ArtifactPercent(Artifact::WIZARDS_HAT));
  if (Has(caster, Artifact::ENCHANTED_HOURGLASS))
    duration = static_cast<std::uint8_t>(duration + ArtifactPercent(Artifact::ENCHANTED_HOURGLASS));

  // Bit and timer go together; a timer left behind would later expire and clear a bit set by a
  // newer casting.
  const auto end = [this](std::uint32_t mode) {
    ResetModes(mode);
    durations_.RemoveDuration(mode);
  };
  const auto set = [this](std::uint32_t mode, std::uint16_t rounds) {
    SetModes(mode);
    durations_.SetDuration(mode, rounds);
  };

  // Spells that just switch a mode on are found in the table; those needing their own steps fall
  // through to the switch.
  const auto* simple = std::ranges::find(kSpellModes, spell.GetID(), &SpellMode::spell);
  if (simple != std::end(kSpellModes)) {
    if (simple->ends) end(simple->ends);
    set(simple->mode, duration);
    return;
  }
  switch (spell.GetID()) {
    case Spell::ANTI_MAGIC:
      // Helpful spells go as well. The reset has to come before the new mode is set, because
      // ALL_SPELL_MODES includes the anti-magic bit and would wipe it out.
      ResetModes(ALL_SPELL_MODES);
      set(SPELL_ANTI_MAGIC, duration);
      break;
    case Spell::DISPEL_MAGIC:
    case Spell::MASS_DISPEL:
      if (Modes(ALL_SPELL_MODES)) {
        ResetModes(ALL_SPELL_MODES);
        durations_.RemoveDuration(ALL_SPELL_MODES);
      }
      break;
    // The watch doubles the duration after the other artifacts have added to it: 5 rounds extended
    // by 2 become 14.
    case Spell::HYPNOTIZE:
      set(SPELL_HYPNOTIZE, Has(caster, Artifact::GOLD_WATCH) ? duration * 2 : duration);
      break;
    case Spell::DISRUPTING_RAY:
      // A count rather than a timed mode: castings pile up, none has a timer, and GetDefense
      // subtracts the ray's value once for each.
      ++disrupt_;
      break;
    case Spell::BLOOD_LUST:
      set(SPELL_BLOOD_LUST, kBloodLustRounds);
      break;
    case Spell::MIRROR_IMAGE:
      // Only a timer is set on this troop, not the mode bit. When it runs out, StartRound returns
      // the image linked through mirror_.
      durations_.SetDuration(MODE_MIRROR_IMAGE, duration);
      break;
    default:
      break;
  }
}

// Starts from power times the spell's damage, adjusts for the creature, then for the artifacts of
// both heroes. The adjustments run in sequence on whole numbers, so changing their order can
// change the rounding.
void Battle2::Stats::ApplySpellDamage(const Spell& spell, std::uint8_t power, const HeroBase* caster,
                                      TargetInfo& target) {
  const Spell::spell_t id = spell.GetID();
  std::uint32_t damage =
      ApplyMonsterWeakness(GetMonster().GetID(), id, static_cast<std::uint32_t>(power) * spell.Damage());

  // Without a casting hero the whole block is skipped, so the defending hero's artifacts do not
  // count either.
  if (caster) {
    const HeroBase* defender = GetCommander();
    switch (id) {
      case Spell::FIREBALL:
      case Spell::FIREBLAST:
        if (Has(caster, Artifact::EVERHOT_LAVA_ROCK))
          damage += damage * ArtifactPercent(Artifact::EVERHOT_LAVA_ROCK) / 100;
        if (Has(defender, Artifact::FIRE_CLOAK)) damage >>= 1;
        // With a value of 50, this would turn 75 into 75 - 37 = 38, as the part taken off is
        // rounded down. The opposite heart doubles the damage instead.
        if (Has(defender, Artifact::HEART_OF_FIRE)) damage -= damage * ArtifactPercent(Artifact::HEART_OF_FIRE) / 100;
        if (Has(defender, Artifact::HEART_OF_ICE)) damage *= 2;
        break;
      case Spell::LIGHTNING_BOLT:
        if (Has(caster, Artifact::LIGHTNING_ROD)) damage += damage * ArtifactPercent(Artifact::LIGHTNING_ROD) / 100;
        if (Has(defender, Artifact::LIGHTNING_HELM)) damage >>= 1;
        break;
      case Spell::CHAIN_LIGHTNING:
        // The chain gets a fixed extra half here, not the artifact's own percentage used for the
        // single bolt.
        if (Has(caster, Artifact::LIGHTNING_ROD)) damage += damage >> 1;
        if (Has(defender, Artifact::LIGHTNING_HELM)) damage >>= 1;
        // The spell command passes the target's place in the chain.
        if (target.damage >= 1 && target.damage <= 3) damage >>= target.damage;
        break;
      case Spell::ARMAGEDDON:
      case Spell::ELEMENTAL_STORM:
        if (Has(defender, Artifact::BROACH_OF_SHIELDING)) damage >>= 1;
        break;
      case Spell::COLD_RAY:
      case Spell::COLD_RING:
        if (Has(caster, Artifact::EVERCOLD_ICICLE)) damage += damage * ArtifactPercent(Artifact::EVERCOLD_ICICLE) / 100;
        if (Has(defender, Artifact::ICE_CLOAK)) damage >>= 1;
        if (Has(defender, Artifact::HEART_OF_ICE)) damage -= damage * ArtifactPercent(Artifact::HEART_OF_ICE) / 100;
        if (Has(defender, Artifact::HEART_OF_FIRE)) damage *= 2;
        break;
      default:
        break;
    }
  }

  // With nothing to deal, the target's record and any blindness stay as they were.
  if (damage == 0) return;
  // From here the field holds the real damage. It must not be written earlier, because the chain
  // case reads the target's place from it.
  target.damage = damage;
  target.killed = TakeDamage(damage);
  CureBlindness();
}

std::uint32_t Battle2::Stats::ApplySpellRestore(const Spell& spell, std::uint8_t power, const HeroBase* caster) {
  switch (spell.GetID()) {
    case Spell::CURE:
    case Spell::MASS_CURE: {
      if (Modes(BAD_SPELL_MODES)) {
        ResetModes(BAD_SPELL_MODES);
        durations_.RemoveDuration(BAD_SPELL_MODES);
      }
      // Full health is for the creatures still alive, so a cure never brings back the dead.
      const std::uint32_t full = count_ * GetMonster().GetHitPoints();
      // The inner comparison keeps the unsigned difference from wrapping. 5 creatures of 10 points
      // with 43 left can regain 7, even if the spell offers 15.
      const std::uint32_t healed =
          std::min(static_cast<std::uint32_t>(power) * spell.Restore(), full > hit_points_ ? full - hit_points_ : 0);
      hit_points_ += healed;
      return healed;
    }
    case Spell::RESURRECT:
    case Spell::RESURRECT_TRUE:
    case Spell::ANIMATE_DEAD: {
      // A wiped-out stack leaves the graveyard and stands up before Revive runs, since once
      // creatures are back this test could no longer tell that it had been dead.
      if (!isValid()) {
        if (arena_) arena_->GetGraveyard().RemoveTroop(*this);
        StartAnimation(AS_IDLE);
      }
      std::uint32_t points = static_cast<std::uint32_t>(power) * spell.Restore();
      if (Has(caster, Artifact::ANKH)) points *= 2;
      // Plain resurrection is the one spell that passes true for the last argument.
      const std::uint32_t added = Revive(points, false, spell.GetID() == Spell::RESURRECT);
      if (arena_ && arena_->HasScreen()) {
        std::string text = _("%{count} %{name} rise(s) from the dead!");
        String::Replace(text, "%{count}", static_cast<std::int32_t>(added));
        // The name is taken after the revival, so it follows the stack's new count and not the
        // number that rose.
        String::Replace(text, "%{name}", GetName());
        arena_->View().AddLogMessage(text);
      }
      return added;
    }
    default:
      return 0;
  }
}
