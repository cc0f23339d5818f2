/*
 * Settles what a computer hero does at objects it may have to fight for, from other heroes and
 * castles to monsters, mines, pyramids and artifacts. Each action first handles the cases that
 * need no battle, then hands the fight to a shared helper along with AIHeroesBattleLoss, which
 * deals with a beaten hero. Where guards hold a reward, it is taken only once the helper reports
 * success, and before the tile is emptied. Hero and castle fights pass into each other, since a
 * hero may stand in a castle's gate.
 */
#include "actions/capture.h"
#include "actions/fights.h"
#include "actions/guarded_sites.h"
#include "actions/spell_objects.h"
#include "actions/treasure.h"
#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "ai/ai_alliance.h"
#include "ai/ai_object_actions.h"
#include "battle/outcome.h"
#include "battle/run_battle.h"
#include "config/settings.h"
#include "rules/army.h"
#include "rules/artifact.h"
#include "rules/skill.h"
#include "rules/spell.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

// A stack the hero does not lead already is only welcome when it shoots or flies.
bool isWelcomeJoiner(const Heroes& hero, const Army::Troop& troop) {
  return hero.GetArmy().HasMonster(troop) || troop.isArchers() || troop.isFlying();
}

// The computer's removal: the stack just goes.
void RemoveStack(std::int32_t dst) { RemoveMonsterStack(dst); }

// A refused pickup leaves the artifact on the map.
void TakeArtifact(Heroes& hero, const Artifact& artifact, std::int32_t dst) {
  if (hero.PickupArtifact(artifact)) TakeObjectOff(world.GetTiles(dst), true);
}

}  // namespace

void AIHeroesBattleLoss(Heroes& hero, const Battle2::Outcome& outcome, bool attacker, std::uint32_t winner) {
  // The hero may have fought on either side, so its own side's result is picked here. SetFreeman
  // uses it last, after the experience and the winner's colour are dealt with.
  const std::uint8_t result = attacker ? outcome.GetAttackerResult() : outcome.GetDefenderResult();
  GiveSurrenderExperience(hero, outcome, attacker);
  hero.SetKillerColor(winner);
  hero.SetFreeman(result);
}

void AIHeroesMeeting(Heroes& hero, Heroes& other) {
  if (Settings::Get().ExtWorldEagleEyeAsScholar()) Heroes::ScholarAction(hero, other);
  // Hunters are asked before scouts, and the acting hero before the other, so of two hunters the
  // acting one gathers the strongest troops. When a scout meets a hunter, the hunter's rule
  // applies; two heroes with neither role trade no troops.
  if (hero.Modes(Heroes::HUNTER))
    hero.GetArmy().JoinStrongestFromArmy(other.GetArmy());
  else if (other.Modes(Heroes::HUNTER))
    other.GetArmy().JoinStrongestFromArmy(hero.GetArmy());
  else if (hero.Modes(Heroes::SCOUTER))
    hero.GetArmy().KeepOnlyWeakestTroops(other.GetArmy());
  else if (other.Modes(Heroes::SCOUTER))
    other.GetArmy().KeepOnlyWeakestTroops(hero.GetArmy());
}

void AIHeroesFightHero(Heroes& hero, std::uint8_t, std::int32_t dst) {
  Heroes* other = world.GetHeroes(dst);
  if (!other) return;
  // Both colours are taken now: a beaten hero has none.
  const std::uint32_t color = hero.GetColor();
  const std::uint32_t other_color = other->GetColor();
  const bool allied = isAllied(color, other_color);
  // A hero of the same kingdom is met whatever the setting says. An ally is met only with the
  // setting on, and is otherwise left alone by the next test.
  if (color == other_color || (Settings::Get().ExtUnionsAllowHeroesMeetings() && allied)) {
    AIHeroesMeeting(hero, *other);
    return;
  }
  if (allied || !hero.MayFight(true) || !other->MayFight(false)) return;

  // A gate holding a guest and a guardian stays a fight of the two heroes, which the castle fight hands back here.
  if (isFoughtWithCastle(*other, dst)) {
    AIHeroesAttackCastle(hero, MP2::OBJ_CASTLE, dst);
    return;
  }

  FightHero(hero, *other, dst, AIHeroesBattleLoss);
}

void AIHeroesAttackCastle(Heroes& hero, std::uint8_t, std::int32_t dst) {
  Castle* castle = world.GetCastle(dst);
  if (!castle) return;
  const std::uint32_t color = hero.GetColor();
  const std::uint32_t castle_color = castle->GetColor();
  const bool allied = isAllied(color, castle_color);
  if (castle_color == color || (Settings::Get().ExtUnionsAllowCastleVisiting() && allied)) {
    castle->TeachMageGuildSpells(hero);
    // AIHeroesValidTarget reads this mark, so that a hunter does not pick the same castle again
    // for its garrison.
    hero.SetVisited(dst, Visit::LOCAL);
  }
  if (castle_color == color || allied) return;

  const CastleHeroPair pair = castle->GetHeroPair();
  // The counterpart of the isFoughtWithCastle test in AIHeroesFightHero: with both places taken
  // that test has to be false, or the two functions would call each other without end.
  if (pair.guest && pair.guardian) {
    AIHeroesFightHero(hero, MP2::OBJ_HEROES, dst);
    return;
  }
  FightForCastle(hero, *castle, dst, AIHeroesBattleLoss);
}

void AIActOnMonster(Heroes& hero, std::uint8_t, std::int32_t dst) {
  const Maps::Tiles& tile = world.GetTiles(dst);
  const Army::Troop troop(tile);
  std::uint32_t join = 0;
  std::int32_t gold = 0;
  switch (Army::GetJoinSolution(hero, tile, join, gold)) {
    case Army::JOIN_FIGHT:
      break;
    case Army::JOIN_FREE:
      // A stack that finds no room is fought rather than lost.
      if (isWelcomeJoiner(hero, troop) && hero.GetArmy().JoinTroop(troop)) {
        RemoveMonsterStack(dst);
        return;
      }
      break;
    case Army::JOIN_COST:
      // The welcome is checked first because JoinTroop already changes the army. Gold is spent
      // only after the troops found room, so a full army costs nothing.
      if (isWelcomeJoiner(hero, troop) && hero.GetArmy().JoinTroop(troop, join)) {
        world.GetKingdom(hero.GetColor()).SpendFunds(Funds(Resource::GOLD, gold));
        RemoveMonsterStack(dst);
        return;
      }
      break;
    default:
      // Any other answer clears the stack without a battle or a gain.
      RemoveMonsterStack(dst);
      return;
  }
  FightMonsterStack(hero, troop, dst, AIHeroesBattleLoss, RemoveStack);
}

void AIActOnCaptureObject(Heroes& hero, std::uint8_t, std::int32_t dst) {
  if (isHeldByFriend(hero, dst)) return;
  if (!ClearCaptureGuardians(hero, dst, AIHeroesBattleLoss)) return;
  world.CaptureObject(dst, hero.GetColor());
}

void AIActOnAbandonedMine(Heroes& hero, std::uint8_t, std::int32_t dst) {
  if (FightTileGuards(hero, dst, AIHeroesBattleLoss)) RestoreAbandonedMine(hero, dst);
}

void AIActOnGraveyardOrWreck(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  if (tile.GetQuantity1() == 0 && tile.GetQuantity2() == 0) {
    // The mark of an emptied site is what lowers the hero's morale.
    if (!hero.isVisited(object, Visit::LOCAL)) hero.SetVisited(dst, Visit::LOCAL);
    return;
  }
  if (!FightTileGuards(hero, dst, AIHeroesBattleLoss)) return;
  // The artifact and the gold are both worked out from the tile, so its quantities are zeroed only
  // afterwards. The two zeroes then tell the next visitor that the site is empty.
  const Artifact artifact(GetSiteArtifact(object, tile));
  if (artifact.isValid()) hero.PickupArtifact(artifact);
  world.GetKingdom(hero.GetColor())
      .AddFunds(Funds(Resource::GOLD, static_cast<std::int32_t>(GetSiteGold(object, tile))));
  tile.SetQuantity1(0);
  tile.SetQuantity2(0);
}

void AIActOnPyramid(Heroes& hero, std::uint8_t, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  if (!tile.HasGuardians()) {
    hero.SetVisited(dst, Visit::LOCAL);
    hero.SetVisited(dst, Visit::GLOBAL);
    return;
  }
  if (!FightTileGuards(hero, dst, AIHeroesBattleLoss)) return;
  // The spell has to be read before ResetQuantity. A hero without a book or the wisdom learns
  // nothing, yet the pyramid is emptied all the same.
  if (hero.HasSpellBook() && HasPyramidWisdom(hero)) hero.AddSpellToBook(ObjectSpell(tile));
  tile.ResetQuantity();
  hero.SetVisited(dst, Visit::GLOBAL);
}

void AIActOnArtifact(Heroes& hero, std::uint8_t, std::int32_t dst) {
  // A full bag turns the hero away before a price is paid or a guard fought.
  if (hero.isBagFull()) return;
  const Maps::Tiles& tile = world.GetTiles(dst);
  const Artifact artifact = ArtifactOfTile(tile);
  const std::uint8_t condition = tile.GetQuantity2();
  // The order of the tests matters: free artifacts go first, so the range up to LEPRECHAUN_5 is
  // left to the paid ones; then the two skills are singled out, and what remains up to
  // GUARDED_LAST is a fight.
  if (condition == ArtifactCondition::FREE || condition > ArtifactCondition::GUARDED_LAST) {
    TakeArtifact(hero, artifact, dst);
  } else if (condition <= ArtifactCondition::LEPRECHAUN_5) {
    const Funds price = LeprechaunPrice(tile);
    Kingdom& kingdom = world.GetKingdom(hero.GetColor());
    if (!kingdom.CanAfford(price)) return;
    kingdom.SpendFunds(price);
    TakeArtifact(hero, artifact, dst);
  } else if (condition == ArtifactCondition::WISDOM) {
    if (hero.isSkillLearned(Skill::Secondary::WISDOM)) TakeArtifact(hero, artifact, dst);
  } else if (condition == ArtifactCondition::LEADERSHIP) {
    if (hero.isSkillLearned(Skill::Secondary::LEADERSHIP)) TakeArtifact(hero, artifact, dst);
  } else if (FightTileGuards(hero, dst, AIHeroesBattleLoss)) {
    TakeArtifact(hero, artifact, dst);
  }
}
