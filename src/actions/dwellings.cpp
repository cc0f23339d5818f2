/*
 * Lets a hero gain creatures from dwellings on the map, by three routes: free ones join as a
 * whole, paid ones are bought in a chosen number, and guarded ones must be fought for before they
 * sell. The tile's monster count is the stock shared by all heroes, and each successful join
 * lowers it. For guarded dwellings the capture colour and quantity4 also remember that the guards
 * are beaten. The functions that change army, tile and funds show no dialogs; the ActOn handlers
 * wrap them in questions, sounds and the visited mark.
 */
#include "actions/dwellings.h"

#include <algorithm>
#include <string>

#include "actions/action_effects.h"
#include "actions/fights.h"
#include "actions/object_actions.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "gui/answer.h"
#include "gui/message_dialog.h"
#include "resources/agg.h"
#include "rules/army.h"
#include "town/recruit_dialog.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

// Messages of one paid dwelling. The challenge pointer doubles as the mark of a guarded dwelling,
// so a new row must fill both last fields or leave both null. The texts are stored untranslated
// and pass through _() when shown.
struct DwellingTexts {
  std::uint8_t object;
  const char* empty;
  const char* offer;
  // Guarded dwellings only.
  const char* challenge;
  const char* after_victory;
};

// clang-format off
constexpr DwellingTexts kTexts[] = {
  {MP2::OBJ_DESERTTENT,
   "A group of tattered tents, billowing in the sandy wind, beckons you. The tents are unoccupied. Perhaps more Nomads will be here later.",
   "A group of tattered tents, billowing in the sandy wind, beckons you. Do you wish to have any Nomads join you during your travels?",
   nullptr, nullptr},
  {MP2::OBJ_WAGONCAMP,
   "A colorful Rogues' wagon stands empty here. Perhaps more Rogues will be here later.",
   "Distant sounds of music and laughter draw you to a colorful wagon housing Rogues. Do you wish to have any Rogues join your army?",
   nullptr, nullptr},
  {MP2::OBJ_TREECITY,
   "You've found a Sprite Tree City. Unfortunately, none of the Sprites living there wish to join an army. Maybe next week.",
   "Some of the Sprites living in the tree city are willing to join your army for a price. Do you want to recruit Sprites?",
   nullptr, nullptr},
  {MP2::OBJ_RUINS,
   "You search the ruins, but the Medusas that used to live here are gone. Perhaps there will be more next week.",
   "You've found some Medusas living in the ruins. They are willing to join your army for a price. Do you want to recruit Medusas?",
   nullptr, nullptr},
  {MP2::OBJ_BARROWMOUNDS,
   "This burial site is deathly still.",
   "Restless spirits of long dead warriors seeking their final resting place offer to join you in hopes of finding peace. Do you wish to recruit ghosts?",
   nullptr, nullptr},
  {MP2::OBJ_FIREALTAR,
   "No Fire Elementals approach you from the lava pool.",
   "Beneath a structure that serves to hold in heat, Fire Elementals move about in a fiery pool of molten lava. A group of them approach you and offer their services. Would you like to recruit Fire Elementals?",
   nullptr, nullptr},
  {MP2::OBJ_AIRALTAR,
   "You enter the structure of white stone pillars, and find nothing.",
   "White stone pillars support a roof that rises up to the sky. As you enter the structure, the dead air of the outside gives way to a whirling gust that almost pushes you back out. The air current materializes into a barely visible form. The creature asks, in what can only be described as a loud whisper: \"Why have you come? Are you here to call upon the forces of the air?\"",
   nullptr, nullptr},
  {MP2::OBJ_EARTHALTAR,
   "The pit of mud bubbles for a minute and then lies still.",
   "As you approach the bubbling pit of mud, creatures begin to climb out and position themselves around it. In unison they say: \"Mother Earth would like to offer you a few of her troops. Do you want to recruit Earth Elementals?\"",
   nullptr, nullptr},
  {MP2::OBJ_WATERALTAR,
   "A face forms in the water for a moment, and then is gone.",
   "Crystalline structures cast shadows over a small reflective pool of water. You peer into the pool, and a face that is not your own peers back. It asks: \"Would you like to call upon the powers of water?\"",
   nullptr, nullptr},
  {MP2::OBJ_DRAGONCITY,
   "The Dragon city has no Dragons willing to join you this week. Perhaps a Dragon will become available next week.",
   "The Dragon city is willing to offer some Dragons for your army for a price. Do you wish to recruit Dragons?",
   "You stand before the Dragon City, a place off-limits to mere humans. Do you wish to violate this rule and challenge the Dragons to a fight?",
   "Having defeated the Dragon champions, the city's leaders agree to supply some Dragons to your army for a price. Do you wish to recruit Dragons?"},
  {MP2::OBJ_CITYDEAD,
   "The City of the Dead is empty of life, and empty of unlife as well. Perhaps some undead will move in next week.",
   "Some Liches living here are willing to join your army for a price. Do you want to recruit Liches?",
   "You've found the ruins of an ancient city, now inhabited solely by the undead. Will you search?",
   "Some of the surviving Liches are impressed by your victory over their fellows, and offer to join you for a price. Do you want to recruit Liches?"},
  {MP2::OBJ_TROLLBRIDGE,
   "You've found one of those bridges that Trolls are so fond of living under, but there are none here. Perhaps there will be some next week.",
   "Some Trolls living under a bridge are willing to join your army, but for a price. Do you want to recruit Trolls?",
   "Trolls living under the bridge challenge you. Will you fight them?",
   "A few Trolls remain, cowering under the bridge. They approach you and offer to join your forces as mercenaries. Do you want to buy any Trolls?"},
};
// clang-format on

const DwellingTexts* FindTexts(std::uint8_t object, bool guarded) {
  const DwellingTexts* row = FindObjectRow(kTexts, object);
  // A row of the wrong kind counts as missing. Asking for the Troll Bridge with guarded false
  // gives null, so ActOnRecruitDwelling cannot sell its creatures past the guards.
  if (!row || (row->challenge != nullptr) != guarded) return nullptr;
  return row;
}

constexpr char kRanksFull[] = "You are unable to recruit at this time, your ranks are full.";

void Notice(const std::string& header, const std::string& text) {
  Dialog::TextMessage(header, text, Font::NORMAL, Answer::OK);
}

bool Question(const std::string& header, const std::string& text) {
  return Dialog::TextMessage(header, text, Font::NORMAL, Answer::YES | Answer::NO) == Answer::YES;
}

// The player chooses how many to buy; the army takes them and the kingdom pays.
void RecruitStep(Heroes& hero, std::uint8_t object, std::int32_t dst, const std::string& full_header) {
  Maps::Tiles& tile = world.GetTiles(dst);
  const std::uint32_t waiting = tile.GetMonsterCount();
  // The dialog's answer is capped at the waiting number, so 5 waiting and an answer of 9 gives 5.
  // Zero ends the step with army, tile and funds untouched.
  const std::uint32_t count = std::min(Dialog::RecruitMonsters(DwellingMonster(object), waiting), waiting);
  if (count == 0) return;
  // With count already between 1 and waiting, a false result can just mean that the army had no
  // room, which is why the notice speaks of full ranks.
  if (!RecruitDwellingCreatures(hero, tile, object, count)) {
    Notice(full_header, _(kRanksFull));
    return;
  }
  // Relies on the caller having called SaveMovePointsRatio before the army changed; a new caller
  // of this step must do the same.
  if (Settings::Get().ExtHeroesRecalculateMovement()) hero.RescaleMovePoints();
}

}  // namespace

Funds DwellingPrice(std::uint8_t object, std::uint32_t count) { return DwellingMonster(object).GetCost() * count; }

bool AreDwellingGuardsBeaten(const Maps::Tiles& tile) {
  // Either sign is enough, and both treat 0 as nobody. With no capture recorded, a quantity4 of 0
  // means the guards still stand.
  return world.GetCaptureColor(tile.GetIndex()) != 0 || tile.GetQuantity4() != 0;
}

// The colour must not be 0, since AreDwellingGuardsBeaten reads 0 as unbeaten. The handler
// therefore takes it from the hero before the fight.
void OpenGuardedDwelling(Maps::Tiles& tile, std::uint32_t color) {
  world.CaptureObject(tile.GetIndex(), color);
  tile.SetQuantity4(static_cast<std::uint8_t>(color));
}

bool JoinDwellingCreatures(Heroes& hero, Maps::Tiles& tile, std::uint8_t object) {
  // All or nothing: the tile is emptied after the army has accepted the whole group, so a refusal
  // leaves the creatures waiting for a later visit.
  if (!hero.GetArmy().JoinTroop(DwellingMonster(object), tile.GetMonsterCount())) return false;
  tile.SetMonsterCount(0);
  return true;
}

bool RecruitDwellingCreatures(Heroes& hero, Maps::Tiles& tile, std::uint8_t object, std::uint32_t count) {
  const std::uint32_t waiting = tile.GetMonsterCount();
  count = std::min(count, waiting);
  // The join comes first because it is the step that can fail; tile and kingdom are touched once
  // it has succeeded. A count of 0, asked for or left after the cap, also returns false.
  if (count == 0 || !hero.GetArmy().JoinTroop(DwellingMonster(object), count)) return false;
  // With 8 waiting and 3 bought, the tile keeps 5 and the kingdom pays the price of 3. Since count
  // was capped at waiting, the subtraction cannot wrap below zero.
  tile.SetMonsterCount(static_cast<std::uint16_t>(waiting - count));
  world.GetKingdom(hero.GetColor()).SpendFunds(DwellingPrice(object, count));
  return true;
}

void ActOnJoinDwelling(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  if (tile.GetMonsterCount() == 0) {
    Notice("", _("As you approach the dwelling, you notice that there is no one here."));
  } else {
    // Saved before the question because the join below changes the army; RescaleMovePoints then
    // works from the state before it.
    hero.SaveMovePointsRatio();
    const Monster monster = DwellingMonster(object);
    std::string text = _("A group of %{monster} with a desire for greater glory wish to join you. Do you accept?");
    String::Replace(text, "%{monster}", monster.GetMultiName());
    // The free dwellings sound their welcome whatever the jingle.
    AGG::PlaySound(M82::EXPERNCE);
    if (Question(MP2::String(object), text)) {
      if (JoinDwellingCreatures(hero, tile, object)) {
        if (Settings::Get().ExtHeroesRecalculateMovement()) hero.RescaleMovePoints();
      } else {
        Notice(monster.GetName(), _(kRanksFull));
      }
    }
  }
  // The mark is set on every path through this handler: an empty dwelling, a refusal, full ranks
  // or a join.
  hero.SetVisited(dst, Visit::GLOBAL);
}

void ActOnRecruitDwelling(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  const DwellingTexts* texts = FindTexts(object, false);
  // Codes without a row and guarded dwellings end here, with no message and no visited mark.
  if (!texts) return;
  const std::string header = MP2::String(object);
  // Unlike the free dwellings, an empty paid one has its own text, and the visit is marked below
  // in this case too.
  if (world.GetTiles(dst).GetMonsterCount() == 0) {
    Notice(header, _(texts->empty));
  } else {
    hero.SaveMovePointsRatio();
    if (Question(header, _(texts->offer))) RecruitStep(hero, object, dst, header);
  }
  hero.SetVisited(dst, Visit::GLOBAL);
}

void ActOnGuardedDwelling(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  const DwellingTexts* texts = FindTexts(object, true);
  if (!texts) return;
  const std::string header = MP2::String(object);
  // Guarded dwellings put the creature's name above the full ranks notice, where the unguarded
  // paid ones use the dwelling's name.
  const std::string full_header = DwellingMonster(object).GetName();

  if (!AreDwellingGuardsBeaten(world.GetTiles(dst))) {
    Army guards;
    // The guards are built by the tile into a local army, separate from the monster count that is
    // later offered for sale.
    guards.SetFromTile(world.GetTiles(dst));
    PlayVisitSound(object, M82::EXPERNCE);
    // Turning down the challenge leaves the guards unbeaten, so the next visit asks again.
    if (!Question(header, _(texts->challenge))) return;
    // The colour goes with a beaten hero.
    const std::uint32_t color = hero.GetColor();
    if (!FightOnMap(hero, guards, dst, HeroLosesBattle)) return;
    // Recorded before the offer, so the victory stands even when the player then declines to buy:
    // later visits skip the fight and go to the plain offer below.
    OpenGuardedDwelling(world.GetTiles(dst), color);
    PlayVisitSound(object, M82::TREASURE);
    if (!Question(header, _(texts->after_victory))) return;
    if (world.GetTiles(dst).GetMonsterCount() > 0) {
      hero.SaveMovePointsRatio();
      RecruitStep(hero, object, dst, full_header);
    }
    hero.SetVisited(dst, Visit::GLOBAL);
    return;
  }

  if (world.GetTiles(dst).GetMonsterCount() == 0) {
    PlayVisitSound(object, M82::RSBRYFZL);
    Notice(header, _(texts->empty));
    return;
  }
  PlayVisitSound(object, M82::TREASURE);
  if (!Question(header, _(texts->offer))) return;
  // From here the steps match the purchase after a victory: ratio first, then the purchase, then
  // the visited mark. The mark is set even when nothing was bought in the dialog.
  hero.SaveMovePointsRatio();
  RecruitStep(hero, object, dst, full_header);
  hero.SetVisited(dst, Visit::GLOBAL);
}
