/*
 * Applies what a battle leaves to the winner: the loser's artifacts, spells picked up by watching,
 * and skeletons raised from the dead. The three actions do not depend on each other. Each changes
 * the hero or army directly, and show only decides whether sound and dialogs go with it, so the
 * result is the same for a battle nobody watches.
 */
#include <algorithm>

#include "actions/action_effects.h"
#include "actors/hero_base.h"
#include "actors/kingdom.h"
#include "battle/run_battle.h"
#include "dialogs/battle_dialogs.h"
#include "engine/rand.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "rules/army.h"
#include "rules/artifact.h"
#include "rules/skill.h"
#include "rules/spell_list.h"
#include "world/world.h"

namespace {
constexpr std::uint32_t kShrineBonus = 10;
constexpr std::uint32_t kSpadeBonus = 10;
// Caps shrines and spade together: five shrines and the spade give 50 + 10 = 60, and a sixth
// shrine adds nothing.
constexpr std::uint32_t kMaxBonus = 60;
constexpr std::uint32_t kMaxNecromancy = 90;
}  // namespace

void Battle2::PickupArtifactsAction(HeroBase& winner, HeroBase& loser, bool show) {
  ArtifactBag& spoils = loser.GetArtifactBag();
  ArtifactBag& bag = winner.GetArtifactBag();
  for (Artifact& artifact : spoils) {
    // Deliberately lost: the ultimate artifact goes with its owner's defeat.
    if (artifact.isUltimate()) {
      artifact = Artifact(Artifact::UNKNOWN);
      continue;
    }
    // Empty slots have nothing to give, and the spell book stays with the loser.
    if (artifact.GetID() == Artifact::UNKNOWN || artifact.GetID() == Artifact::MAGIC_BOOK) continue;
    // Copied before the slot is emptied, since artifact is a reference into the loser's bag.
    const Artifact taken = artifact;
    artifact = Artifact(Artifact::UNKNOWN);
    const auto free =
        std::find_if(bag.begin(), bag.end(), [](const Artifact& slot) { return slot.GetID() == Artifact::UNKNOWN; });
    // The loop goes on with a full bag, because the remaining artifacts still have to leave the
    // loser; those that find no slot go to nobody.
    if (free == bag.end()) continue;
    *free = taken;
    if (show) {
      PlayPickupSound();
      Dialog::BattleArtifactMessage(_("You have captured an enemy artifact!"), taken.GetName(), taken);
    }
  }
}

void Battle2::EagleEyeSkillAction(HeroBase& hero, const SpellList& spells, bool show) {
  if (spells.empty() || !hero.HasSpellBook()) return;
  const std::uint8_t level = hero.GetSecondarySkillLevel(Skill::Secondary::EAGLE_EYE);
  const std::uint32_t chance = Skill::Secondary(Skill::Secondary::EAGLE_EYE, level).GetValue();
  // Basic learns up to level 2, advanced 3, expert 4; level 5 never.
  const std::uint32_t max_level = level + 1u;

  SpellList learned;
  learned.reserve(10);
  for (const Spell& spell : spells) {
    if (hero.HasSpell(spell, false) || spell.Level() > max_level) continue;
    // Rolls run from 1 to 100, so a chance of 20 succeeds on 20 of them and a chance of 0 on none.
    if (chance >= Rand::Get(1, 100)) learned.push_back(spell);
  }

  if (show) {
    for (const Spell& spell : learned) {
      std::string text = _("Through eagle-eyed observation, %{name} is able to learn the magic spell %{spell}.");
      String::Replace(text, "%{name}", hero.GetName());
      String::Replace(text, "%{spell}", spell.GetName());
      PlayPickupSound();
      Dialog::BattleSpellMessage("", text, spell);
    }
  }
  hero.AddSpellsToBook(learned, true);
}

void Battle2::NecromancySkillAction(Army& army, std::uint32_t dead, bool show) {
  if (dead == 0) return;
  const Monster skeleton(Monster::SKELETON);
  // With every slot taken, the raised troop needs skeletons it can join.
  if (army.GetCount() == army.Size() && !army.HasMonster(skeleton)) return;
  const HeroBase* commander = army.GetCommander();
  if (!commander) return;

  std::uint32_t bonus = kShrineBonus * world.GetKingdom(army.GetColor()).CountNecromancerShrines();
  if (commander->HasArtifact(Artifact(Artifact::SPADE_OF_NECROMANCY))) bonus += kSpadeBonus;
  bonus = std::min(bonus, kMaxBonus);
  const std::uint32_t percent =
      std::min(commander->GetSecondarySkillValue(Skill::Secondary::NECROMANCY) + bonus, kMaxNecromancy);

  // Multiplies before dividing, so the percentage is not rounded away: 10 dead at 30 percent give
  // the hit points of 3 skeletons, which are then turned back into a count.
  const std::uint32_t raised = skeleton.GetCountFromHitPoints(dead * skeleton.GetHitPoints() * percent / 100);
  army.JoinTroop(skeleton, raised);

  if (show) {
    std::string text =
        _("Practicing the dark arts of necromancy, you are able to raise %{count} of the enemy's dead to return under "
          "your service as %{monster}");
    String::Replace(text, "%{count}", static_cast<std::int32_t>(raised));
    String::Replace(text, "%{monster}", skeleton.GetMultiName());
    PlayPickupSound();
    Dialog::BattleCreaturesMessage("", text, skeleton, raised);
  }
}
