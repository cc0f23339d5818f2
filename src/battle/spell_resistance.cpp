/*
 * Decides whether a spell may touch a troop and how likely the troop is to resist it.
 * GetSpellResistance gives a percentage: 0 is none, 100 is immunity, and anything between is a
 * chance that the caster's side of the code rolls. AllowSpell makes the yes or no decision from
 * that immunity, the troop's modes, the two colors and the artifacts of the troop's own commander.
 * It ignores partial resistance, so an allowed troop can still resist later.
 */
#include <algorithm>
#include <initializer_list>

#include "actors/hero_base.h"
#include "battle/stats.h"
#include "config/settings.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "rules/artifact.h"
#include "rules/spell.h"

namespace {
// The value isSpellImmune compares against; partial resistances have to stay below it.
constexpr std::uint32_t kImmune = 100;
constexpr std::uint32_t kDwarfResistance = 25;
constexpr std::uint32_t kArchmageResistance = 20;
constexpr std::uint32_t kSameMagicResistance = 20;

// Pairs one spell with one artifact that blocks it. An artifact that stops two spells needs two
// rows.
struct ProtectionRow {
  Spell::spell_t spell;
  Artifact::artifact_t artifact;
};

// clang-format off
constexpr ProtectionRow kProtections[] = {
  // spell                 artifact
  {Spell::BLIND,          Artifact::SEEING_EYE_PENDANT},
  {Spell::CURSE,          Artifact::HOLY_PENDANT},
  {Spell::MASS_CURSE,     Artifact::HOLY_PENDANT},
  {Spell::HOLY_WORD,      Artifact::PENDANT_OF_DEATH},
  {Spell::HOLY_SHOUT,     Artifact::PENDANT_OF_DEATH},
  {Spell::DISPEL_MAGIC,   Artifact::WAND_OF_NEGATION},
  {Spell::BERSERKER,      Artifact::SERENITY_PENDANT},
  {Spell::PARALYZE,       Artifact::KINETIC_PENDANT},
  {Spell::HYPNOTIZE,      Artifact::PENDANT_OF_FREE_WILL},
  {Spell::DEATH_RIPPLE,   Artifact::PENDANT_OF_LIFE},
  {Spell::DEATH_WAVE,     Artifact::PENDANT_OF_LIFE},
};
// clang-format on

bool isAnyOf(Spell::spell_t spell, std::initializer_list<Spell::spell_t> spells) {
  return std::find(spells.begin(), spells.end(), spell) != spells.end();
}

// The resistance that the creature itself has.
std::uint32_t GetMonsterResistance(Monster::monster_t monster, const Spell& spell) {
  const Spell::spell_t id = spell.GetID();
  // Dwarves and archmages resist only these spells, so helpful ones reach them without a roll.
  const bool hostile = spell.isDamage() || spell.isApplyToEnemies();
  switch (monster) {
    case Monster::CRUSADER:
      return isAnyOf(id, {Spell::CURSE, Spell::MASS_CURSE}) ? kImmune : 0;
    case Monster::DWARF:
    case Monster::BATTLE_DWARF:
      return hostile ? kDwarfResistance : 0;
    case Monster::PHOENIX:
      return isAnyOf(id, {Spell::FIREBALL, Spell::FIREBLAST, Spell::LIGHTNING_BOLT, Spell::CHAIN_LIGHTNING,
                          Spell::ELEMENTAL_STORM, Spell::COLD_RAY, Spell::COLD_RING})
                 ? kImmune
                 : 0;
    case Monster::GREEN_DRAGON:
    case Monster::RED_DRAGON:
    case Monster::BLACK_DRAGON:
      // Covers helpful spells too, not just hostile ones.
      return kImmune;
    case Monster::ARCHMAGE:
      return hostile && Settings::Get().ExtBattleArchmageResistBadSpells() ? kArchmageResistance : 0;
    case Monster::EARTH_ELEMENTAL:
      return isAnyOf(id, {Spell::LIGHTNING_BOLT, Spell::CHAIN_LIGHTNING, Spell::METEOR_SHOWER}) ? kImmune : 0;
    case Monster::AIR_ELEMENTAL:
      return id == Spell::METEOR_SHOWER ? kImmune : 0;
    case Monster::FIRE_ELEMENTAL:
      return isAnyOf(id, {Spell::FIREBALL, Spell::FIREBLAST}) ? kImmune : 0;
    case Monster::WATER_ELEMENTAL:
      return isAnyOf(id, {Spell::COLD_RAY, Spell::COLD_RING}) ? kImmune : 0;
    default:
      return 0;
  }
}
}  // namespace

// The checks run in order and the first that applies gives the result, so moving one can change
// the outcome for troops that match several.
std::uint32_t Battle2::Stats::GetSpellResistance(const Spell& spell, std::uint8_t power) const {
  const Monster::monster_t monster = GetMonster().GetID();
  if (spell.isMindInfluence() &&
      (isUndead() || isElemental() || monster == Monster::GIANT || monster == Monster::TITAN))
    return kImmune;
  if (spell.isAliveOnly() && isUndead()) return kImmune;
  if (spell.isUndeadOnly() && !isUndead()) return kImmune;
  // Before any partial resistance, so that no stack above the limit can be hypnotized.
  if (spell.GetID() == Spell::HYPNOTIZE && static_cast<std::uint32_t>(power) * spell.ExtraValue() < hit_points_)
    return kImmune;

  // A match ends the search here, so the creature's own resistance is not looked up.
  if (Settings::Get().ExtBattleMagicTroopResist() && spell.GetID() == GetAttackSpell(true)) return kSameMagicResistance;

  // Zero means the creature has no say, and the checks for the single spells below still apply.
  if (const std::uint32_t resistance = GetMonsterResistance(monster, spell)) return resistance;

  switch (spell.GetID()) {
    case Spell::CURE:
    case Spell::MASS_CURE:
      if (isUndead()) return kImmune;
      // A cure needs something to do: lost health or a spell to remove. A healthy troop without
      // spell modes counts as immune, which keeps it out of the targets.
      if (isHurt()) return 0;
      return Modes(ALL_SPELL_MODES) ? 0 : kImmune;
    case Spell::DISPEL_MAGIC:
      return Modes(ALL_SPELL_MODES) ? 0 : kImmune;
    case Spell::RESURRECT:
    case Spell::RESURRECT_TRUE:
    case Spell::ANIMATE_DEAD:
      // An unhurt stack has nothing to bring back.
      return isHurt() ? 0 : kImmune;
    default:
      return 0;
  }
}

bool Battle2::Stats::isSpellImmune(const Spell& spell, std::uint8_t power) const {
  return GetSpellResistance(spell, power) >= kImmune;
}

// The message is filled only when an artifact is the cause; the other refusals leave it untouched.
bool Battle2::Stats::AllowSpell(const Spell& spell, const HeroBase* caster, std::string* message) const {
  // Blocks friendly spells as well, since it comes before the spell is looked at.
  if (Modes(SPELL_ANTI_MAGIC)) return false;
  // Holds for both partners, because CreateMirrorImage links them one to one and a further image
  // would break that pairing.
  if (Modes(MODE_MIRROR_OWNER | MODE_MIRROR_IMAGE) &&
      (spell.GetID() == Spell::ANTI_MAGIC || spell.GetID() == Spell::MIRROR_IMAGE))
    return false;

  std::uint8_t power = 0;
  // Without a caster the side checks are skipped and power stays 0.
  if (caster) {
    if (spell.isApplyToFriends() && GetColor() != caster->GetColor()) return false;
    if (spell.isApplyToEnemies() && GetColor() == caster->GetColor()) return false;
    power = caster->GetPower();
  }
  if (isSpellImmune(spell, power)) return false;

  // This is the hero who leads the troop, not the caster: the artifacts protect their owner's
  // army.
  const HeroBase* commander = GetCommander();
  if (!commander) return true;
  for (const ProtectionRow& row : kProtections) {
    // For MASS_CURSE the CURSE row is passed over and the next row decides, if the hero has the
    // pendant.
    if (row.spell != spell.GetID() || !commander->HasArtifact(Artifact(row.artifact))) continue;
    if (message) {
      *message = _("The %{artifact} artifact is in effect for this battle, disabling %{spell} spell.");
      // The names go in after translation, so translated texts must keep both placeholders.
      String::Replace(*message, "%{artifact}", Artifact(row.artifact).GetName());
      String::Replace(*message, "%{spell}", spell.GetName());
    }
    return false;
  }
  return true;
}
