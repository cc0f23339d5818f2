/*
 * Runs the fights that start on the adventure map and settles what follows for heroes, monster
 * stacks and castles. The ActOn handlers decide whether there is a fight, a meeting, a visit or a
 * peaceful end; the Fight functions run the battle and then apply losses, experience and
 * ownership. What a loss means is passed in as a callback, which lets the same rules serve
 * different kinds of player. Colours, castle defenders and ship states are read before the battle,
 * because a beaten hero loses its colour and place. Hero and castle handlers call each other when
 * a hero stands at a castle gate.
 */
#include "actions/fights.h"

#include "actions/action_effects.h"
#include "actions/adventure_view.h"
#include "actions/object_actions.h"
#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "battle/run_battle.h"
#include "config/settings.h"
#include "engine/mixer.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "gui/message_dialog.h"
#include "resources/agg.h"
#include "rules/funds.h"
#include "rules/heading.h"
#include "world/hero_path.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

// A monster whose join condition is 2 joins for nothing; 1 asks for gold.
constexpr std::uint8_t kJoinFree = 2;
// Compared with quantity4 of the monster's tile in KeepMonsterSurvivors, which turns the free
// condition into this one.
constexpr std::uint8_t kJoinForGold = 1;

std::string LowerPlural(const Monster& monster) { return String::Lower(monster.GetMultiName()); }

void RefusalAttack() {
  Dialog::TextMessage("", _("Insulted by your refusal of their offer, the monsters attack!"), Font::NORMAL, Answer::OK);
}

// Picks one of three texts. A stack of 1 gets the singular one; 10 with an offer of 10 gets the
// "All" text; 10 with an offer of 4 reads "4 of the 10". All placeholders are replaced afterwards,
// though just the last text holds %{total}.
std::string JoinForGoldText(std::uint32_t stack, std::uint32_t offer, const Monster& monster, std::int32_t gold) {
  std::string text;
  if (stack == 1) {
    text =
        _("The creature is swayed by your diplomatic tongue, and offers to join your army for the sum of %{gold} "
          "gold.\nDo you accept?");
  } else {
    text = _("The creatures are swayed by your diplomatic\ntongue, and make you an offer:\n \n");
    text += offer == stack ? _("All %{offer} of the %{monster} will join your army for the sum of %{gold} gold.\nDo "
                               "you accept?")
                           : _("%{offer} of the %{total} %{monster} will join your army, and the rest will leave you "
                               "alone, for the sum of %{gold} gold.\nDo you accept?");
  }
  String::Replace(text, "%{offer}", static_cast<std::int32_t>(offer));
  String::Replace(text, "%{total}", static_cast<std::int32_t>(stack));
  String::Replace(text, "%{monster}", String::Lower(monster.GetNameForCount(offer)));
  String::Replace(text, "%{gold}", gold);
  return text;
}

// The human's removal: the stack vanishes with a sound and a fade.
void FadeOutMonster(std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  // Without a monster sprite there is nothing to fade, so neither sound nor fade is played and the
  // tile stays as it is.
  if (!tile.FindObjectAddon(MP2::OBJ_MONSTER)) return;
  AGG::PlaySound(M82::KILLFADE);
  FadeOutMapObject(tile);
  RemoveMonsterStack(dst);
}

}  // namespace

// A plain function around the member function, because BattleLoss is an ordinary function pointer
// and cannot point to a method.
void HeroLosesBattle(Heroes& hero, const Battle2::Outcome& outcome, bool was_attacker, std::uint32_t winner) {
  hero.ApplyBattleLoss(outcome, was_attacker, winner);
}

bool FightOnMap(Heroes& hero, Army& defender, std::int32_t dst, BattleLoss lost) {
  // The defender is passed by reference, and callers such as FightMonsterStack and
  // ClearCaptureGuardians count its survivors after a lost fight.
  const Battle2::Outcome outcome = Battle2::RunBattle(hero.GetArmy(), defender, dst);
  if (outcome.isAttackerWinner()) {
    hero.AddExperience(outcome.GetAttackerExperience());
    return true;
  }
  // Anything but a win counts as a loss, a battle without a winner included. The winner's colour
  // is 0 because the defenders here are not led by a hero.
  lost(hero, outcome, true, 0);
  return false;
}

bool FightTileGuards(Heroes& hero, std::int32_t dst, BattleLoss lost) {
  Army guards;
  guards.SetFromTile(world.GetTiles(dst));
  return FightOnMap(hero, guards, dst, lost);
}

bool FightHero(Heroes& hero, Heroes& other, std::int32_t dst, BattleLoss lost) {
  // Both colours are taken now: a beaten hero has none.
  const std::uint32_t color = hero.GetColor();
  const std::uint32_t other_color = other.GetColor();
  const Battle2::Outcome outcome = Battle2::RunBattle(hero.GetArmy(), other.GetArmy(), dst);
  // The two tests are independent: if neither side wins, both heroes are beaten and nobody gets
  // the winner's experience. Each loser is given the colour of the opposite side, taken before the
  // battle.
  if (!outcome.isDefenderWinner()) lost(other, outcome, false, color);
  if (!outcome.isAttackerWinner()) lost(hero, outcome, true, other_color);
  if (outcome.isAttackerWinner())
    hero.AddExperience(outcome.GetAttackerExperience());
  else if (outcome.isDefenderWinner())
    other.AddExperience(outcome.GetDefenderExperience());
  return outcome.isAttackerWinner();
}

bool FightForCastle(Heroes& hero, Castle& castle, std::int32_t dst, BattleLoss lost) {
  Army& army = castle.GetDefendingArmy();
  // An undefended castle changes hands without a battle, so no loss is applied and no experience
  // is given.
  if (!army.isValid()) {
    CaptureCastle(hero, castle, dst);
    return true;
  }
  const std::uint32_t color = hero.GetColor();
  const std::uint32_t castle_color = castle.GetColor();
  // Null when the castle has neither guardian nor guest. The army then fights alone, and the loss
  // and experience of a defending hero are skipped.
  Heroes* defender = GetCastleDefender(castle);
  castle.BeforeBattle();
  const Battle2::Outcome outcome = Battle2::RunBattle(hero.GetArmy(), army, dst);
  castle.AfterBattle(outcome.isAttackerWinner());
  // A beaten defender is dealt with before CaptureCastle hands the castle over. Without a winner
  // both heroes lose, the castle keeps its owner and the result is false.
  if (!outcome.isDefenderWinner() && defender) lost(*defender, outcome, false, color);
  if (!outcome.isAttackerWinner()) lost(hero, outcome, true, castle_color);
  if (outcome.isAttackerWinner()) {
    CaptureCastle(hero, castle, dst);
    hero.AddExperience(outcome.GetAttackerExperience());
    return true;
  }
  if (outcome.isDefenderWinner() && defender) defender->AddExperience(outcome.GetDefenderExperience());
  return false;
}

void FightMonsterStack(Heroes& hero, const Army::Troop& troop, std::int32_t dst, BattleLoss lost,
                       void (*remove)(std::int32_t dst)) {
  Army defender;
  defender.JoinTroop(troop);
  defender.ArrangeForBattle();
  // The army is built from a copy of the stack, so the tile still shows the full number during the
  // battle. Afterwards either the stack is removed or the survivors are written back.
  if (FightOnMap(hero, defender, dst, lost))
    remove(dst);
  else
    KeepMonsterSurvivors(world.GetTiles(dst), defender, troop);
}

bool RemoveMonsterStack(std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  const Maps::TilesAddon* addon = tile.FindObjectAddon(MP2::OBJ_MONSTER);
  if (!addon) return false;
  // Copied out first, because the addon belongs to the tile and RemoveAddons would leave the
  // pointer dangling before the neighbour is handled.
  const std::uint32_t uniq = addon->uniq;
  tile.RemoveAddons(uniq);
  tile.SetObject(MP2::OBJ_ZERO);
  tile.ResetQuantity();
  // Sprite parts of one object share this number, and a part may reach into the tile on the left.
  // At the map's left edge there is no such tile to clear.
  if (Maps::isValidDirection(dst, Heading::LEFT))
    world.GetTiles(Maps::GetDirectionIndex(dst, Heading::LEFT)).RemoveAddons(uniq);
  return true;
}

void KeepMonsterSurvivors(Maps::Tiles& tile, const Army& defender, const Monster& monster) {
  if (!Settings::Get().ExtWorldSaveMonsterBattle()) return;
  // Of 20 monsters with 7 survivors the tile keeps 7, and a join condition of 2 drops to 1.
  // Without the option the stack stays at 20 with its old condition.
  tile.SetMonsterCount(static_cast<std::uint16_t>(defender.GetCountMonsters(monster)));
  if (tile.GetQuantity4() == kJoinFree) tile.SetQuantity4(kJoinForGold);
}

Heroes* GetCastleDefender(const Castle& castle) {
  const CastleHeroPair pair = castle.GetHeroPair();
  return pair.guardian ? pair.guardian : pair.guest;
}

bool isFoughtWithCastle(const Heroes& defender, std::int32_t dst) {
  // A hero on a tile hides the object below it, so the castle is looked for in the hero's saved
  // object.
  if (defender.GetSaveObject() != MP2::OBJ_CASTLE) return false;
  const Castle* castle = world.GetCastle(dst);
  if (!castle) return false;
  const CastleHeroPair pair = castle->GetHeroPair();
  return GetCastleDefender(*castle) == &defender && !(pair.guest && pair.guardian);
}

void CaptureCastle(Heroes& hero, Castle& castle, std::int32_t dst) {
  // The old owner is looked up through the castle's colour, so this must come before the castle
  // passes to the new kingdom.
  world.GetKingdom(castle.GetColor()).RemoveCastle(&castle);
  world.GetKingdom(hero.GetColor()).AddCastle(&castle);
  world.CaptureObject(dst, hero.GetColor());
  castle.ClearFogAround();
  RedrawCastleIcons();
}

void GiveSurrenderExperience(Heroes& hero, const Battle2::Outcome& outcome, bool was_attacker) {
  // Result and points are both taken from the hero's own side of the battle; reading the other
  // side would reward the wrong hero.
  const std::uint8_t result = was_attacker ? outcome.GetAttackerResult() : outcome.GetDefenderResult();
  if (!Settings::Get().ExtHeroesSurrenderingGiveExp() || result != Battle2::OUTCOME_SURRENDER) return;
  const std::uint32_t points = was_attacker ? outcome.GetAttackerExperience() : outcome.GetDefenderExperience();
  if (Settings::Get().CurrentColor() == hero.GetColor()) {
    std::string text = _("Hero %{name} also got a %{count} experience.");
    String::Replace(text, "%{name}", hero.GetName());
    String::Replace(text, "%{count}", static_cast<std::int32_t>(points));
    Dialog::TextMessage("", text, Font::NORMAL, Answer::OK);
  }
  hero.AddExperience(points);
}

// The order matters: surrender experience compares the hero's colour with the current player, so
// it comes before SetFreeman takes the colour away. The focus is reset last, when the hero has
// already left its kingdom.
void Heroes::ApplyBattleLoss(const Battle2::Outcome& outcome, bool was_attacker, std::uint32_t winner) {
  const std::uint8_t result = was_attacker ? outcome.GetAttackerResult() : outcome.GetDefenderResult();
  GiveSurrenderExperience(*this, outcome, was_attacker);
  AGG::PlaySound(M82::KILLFADE);
  FadeOut();
  SetKillerColor(winner);
  SetFreeman(result);
  ResetFocusAfterLoss();
}

void ActOnMonster(Heroes& hero, std::uint8_t, std::int32_t dst) {
  const Maps::Tiles& tile = world.GetTiles(dst);
  const Army::Troop troop(tile);
  std::uint32_t join = 0;
  std::int32_t gold = 0;
  // Fills join and gold by reference; they are used in the case where the monsters ask for
  // payment.
  const std::uint8_t solution = Army::GetJoinSolution(hero, tile, join, gold);

  switch (solution) {
    case Army::JOIN_FREE: {
      std::string text = _("A group of %{monster} with a desire for greater glory wish to join you.\nDo you accept?");
      String::Replace(text, "%{monster}", LowerPlural(troop));
      if (Dialog::TextMessage(_("Followers"), text, Font::NORMAL, Answer::YES | Answer::NO) == Answer::YES) {
        hero.GetArmy().JoinTroop(troop);
        FadeOutMonster(dst);
        return;
      }
      RefusalAttack();
      break;
    }
    case Army::JOIN_COST: {
      const Funds price(Resource::GOLD, gold);
      const std::string text = JoinForGoldText(troop.GetCount(), join, troop, gold);
      if (Dialog::FundsMessage("", text, price, Answer::YES | Answer::NO) == Answer::YES) {
        // Join creatures enter the army, but the whole stack leaves the map: with 4 of 10
        // accepted, the other 6 vanish as the text promised.
        hero.GetArmy().JoinTroop(troop, join);
        world.GetKingdom(hero.GetColor()).SpendFunds(price);
        FadeOutMonster(dst);
        return;
      }
      RefusalAttack();
      break;
    }
    case Army::JOIN_FLEE: {
      std::string text =
          _("The %{monster}, awed by the power of your forces, begin to scatter.\nDo you wish to "
            "pursue and engage them?");
      String::Replace(text, "%{monster}", LowerPlural(troop));
      // Here a no is the peaceful answer: the stack is let go and disappears. Pursuing falls out
      // of the switch into the fight, as a refused offer does.
      if (Dialog::TextMessage("", text, Font::NORMAL, Answer::YES | Answer::NO) == Answer::NO) {
        FadeOutMonster(dst);
        return;
      }
      break;
    }
    case Army::JOIN_NONE:
      FadeOutMonster(dst);
      return;
    default:
      break;
  }
  FightMonsterStack(hero, troop, dst, HeroLosesBattle, FadeOutMonster);
}

void ActOnHeroes(Heroes& hero, std::uint8_t, std::int32_t dst) {
  Heroes* other = world.GetHeroes(dst);
  if (!other) return;
  const std::uint32_t color = hero.GetColor();
  const std::uint32_t other_color = other->GetColor();
  const Settings& settings = Settings::Get();
  // Heroes of one colour always meet, allies under the option. Allies without the option stop at
  // the next test, so they neither meet nor fight.
  if (color == other_color ||
      (settings.ExtUnionsAllowHeroesMeetings() &&
       settings.isUnion(static_cast<std::uint8_t>(color), static_cast<std::uint8_t>(other_color)))) {
    hero.MeetingDialog(*other);
    return;
  }
  if (settings.isUnion(static_cast<std::uint8_t>(color), static_cast<std::uint8_t>(other_color))) return;
  if (!hero.MayFight(true) || !other->MayFight(false)) return;

  // Hands a lone defender at the gate to the castle handler. That handler sends a gate with both
  // guest and guardian back here, and isFoughtWithCastle is false for such a gate, so the two do
  // not call each other endlessly.
  if (isFoughtWithCastle(*other, dst)) {
    ActOnCastle(hero, MP2::OBJ_CASTLE, dst);
    return;
  }

  // Worked out before the fight, while the other hero still has its ship or castle. In these cases
  // the winner stays on its own tile.
  const bool stay_back = hero.isShipMaster() || other->isShipMaster() || other->inCastle() != nullptr ||
                         hero.GetSaveObject() == MP2::OBJ_STONELITHS;
  if (FightHero(hero, *other, dst, HeroLosesBattle) && settings.ExtHeroesAfterBattleMoveToTarget() && !stay_back) {
    // The tile's object is read after the fight, when the beaten hero has gone. The path is reset
    // because it was planned from the old position.
    hero.JumpToIndex(dst, hero.GetSaveObject(), world.GetTiles(dst).GetObject());
    hero.GetPath().Reset();
  }
}

void ActOnCastle(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  Castle* castle = world.GetCastle(dst);
  if (!castle) return;
  const std::uint32_t color = hero.GetColor();
  const std::uint32_t castle_color = castle->GetColor();
  const Settings& settings = Settings::Get();
  const bool allied = settings.isUnion(static_cast<std::uint8_t>(color), static_cast<std::uint8_t>(castle_color));
  if (castle_color == color || (settings.ExtUnionsAllowCastleVisiting() && allied)) {
    Mixer::FadeOut();
    // Under the option spells are not taught at the visit; otherwise the hero learns them before
    // the castle screen opens.
    if (!settings.ExtHeroesLearnSpellsWithDay()) castle->TeachMageGuildSpells(hero);
    OpenCastleScreen(*castle);
    Mixer::FadeIn();
    return;
  }
  // An ally's castle is never attacked; without the visiting option the hero's action ends here.
  if (allied) return;

  const CastleHeroPair pair = castle->GetHeroPair();
  if (pair.guest && pair.guardian) {
    ActOnHeroes(hero, MP2::OBJ_HEROES, dst);
    return;
  }

  if (FightForCastle(hero, *castle, dst, HeroLosesBattle) && settings.ExtHeroesAfterBattleMoveToTarget()) {
    hero.JumpToIndex(dst, hero.GetSaveObject(), MP2::OBJ_CASTLE);
    hero.GetPath().Reset();
    // The second call finds a castle of the hero's own colour and therefore opens its screen
    // instead of starting another fight.
    ActOnCastle(hero, object, dst);
  }
}
