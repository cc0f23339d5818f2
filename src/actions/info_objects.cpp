/*
 * Handles objects that inform a kingdom or test its hero: obelisks, Magi huts, towers, sea maps,
 * tents and barriers, the Sphinx and map events. Most of the work is split in two: small rule
 * functions read and change marks, funds, fog and puzzle, and the ActOn functions add the dialogs
 * and sounds around them. Knowledge is kept per kingdom, found through the hero's colour, so what
 * one hero learns serves the others of that colour. Where a visit can pay only once, the visit
 * mark or the riddle's or event's own state prevents a second payment.
 */
#include "actions/info_objects.h"

#include <algorithm>
#include <string>

#include "actions/action_effects.h"
#include "actions/object_actions.h"
#include "actions/treasure.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "battle/outcome.h"
#include "dialogs/hero_dialogs.h"
#include "dialogs/marketplace.h"
#include "dialogs/text_input.h"
#include "dialogs/thieves_guild.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/focus.h"
#include "gui/answer.h"
#include "gui/message_dialog.h"
#include "resources/agg.h"
#include "rules/artifact.h"
#include "rules/funds.h"
#include "rules/game_static.h"
#include "world/events.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

// Hands out a kingdom that can be changed even from a const hero, which is how BuyMagellanMaps
// spends money without altering the hero.
Kingdom& KingdomOf(const Heroes& hero) { return world.GetKingdom(hero.GetColor()); }

void Message(const std::string& header, const std::string& text) {
  Dialog::TextMessage(header, text, Font::NORMAL, Answer::OK);
}

// The riddle's reward as the player sees it: one picture for gold and an artifact, else the resources and then the
// artifact.
void ShowSphinxReward(const Funds& funds, const Artifact& artifact) {
  const std::string text =
      _("Looking somewhat disappointed, the Sphinx sighs. You've answered my riddle so here's your reward. Now "
        "begone.");
  // The number of resource kinds that are not 0. One kind together with non-zero gold therefore
  // means gold and nothing else: 500 gold with an artifact fits one picture, while 500 gold, 5
  // wood and an artifact take two dialogs with the same text.
  const std::uint8_t kinds = funds.GetValidItems();
  if (kinds == 1 && funds.gold != 0 && artifact.isValid()) {
    ShowArtifactGoldMessage("", text, artifact, static_cast<std::uint32_t>(funds.gold), Answer::OK);
    return;
  }
  if (kinds != 0) Dialog::FundsMessage("", text, funds, Answer::OK);
  if (artifact.isValid()) Dialog::ArtifactMessage("", text, artifact, Answer::OK);
}

}  // namespace

bool VisitObelisk(Heroes& hero, std::int32_t dst) {
  // Asked for this very tile, unlike the Magi hut, because each obelisk counts separately towards
  // the puzzle.
  if (hero.isVisited(world.GetTiles(dst), Visit::GLOBAL)) return false;
  // Marked before the count below, so that this obelisk is already part of it: the third of eight
  // updates the puzzle with 3 and 8.
  hero.SetVisited(dst, Visit::GLOBAL);
  Kingdom& kingdom = KingdomOf(hero);
  const std::uint16_t total = world.CountObelisks();
  // More marks than obelisks (a map changed under a saved game) still open the puzzle at most whole.
  const std::uint16_t visited = std::min(kingdom.CountVisits(MP2::OBJ_OBELISK), total);
  kingdom.GetPuzzle().Update(visited, total);
  return true;
}

bool VisitHutOfMagi(Heroes& hero, std::int32_t dst) {
  // Asked by object kind, so a mark from one hut also holds for all others.
  if (hero.isVisited(MP2::OBJ_HUTMAGI, Visit::GLOBAL)) return false;
  hero.SetVisited(dst, Visit::GLOBAL);
  world.RevealEyesOfMagi(hero.GetColor());
  return true;
}

// Clears around the tower's tile, not the hero's, and keeps no mark, so a repeated visit clears
// the same area again.
void RevealFromTower(const Heroes& hero, std::int32_t dst) {
  Maps::ClearFog(dst, GameStatic::GetOverviewDistance(GameStatic::OVERVIEW_OBSERVATION_TOWER), hero.GetColor());
}

bool BuyMagellanMaps(const Heroes& hero) {
  Kingdom& kingdom = KingdomOf(hero);
  // Exactly 1000 gold is enough. The test comes before SpendFunds, so a kingdom that cannot pay
  // loses nothing.
  if (kingdom.GetFunds().gold < kMagellanMapsPrice) return false;
  kingdom.SpendFunds(Funds(Resource::GOLD, kMagellanMapsPrice));
  world.ClearFogOnWater(hero.GetColor());
  return true;
}

// Tents and barriers keep their colour in the same quantity, so learning at a tent and passing at
// a barrier compare like with like.
std::uint8_t BarrierColor(const Maps::Tiles& tile) { return tile.GetQuantity1(); }

void LearnTentColor(const Heroes& hero, const Maps::Tiles& tent) { KingdomOf(hero).SetVisitedTent(BarrierColor(tent)); }

bool MayPassBarrier(const Heroes& hero, const Maps::Tiles& barrier) {
  return KingdomOf(hero).isVisitedTent(BarrierColor(barrier));
}

// False does not make the event empty: it may still carry a message or an artifact, which
// ActOnEvent handles separately.
bool GainEventResources(Kingdom& kingdom, const TileEvent& event) {
  if (event.resources.GetValidItems() == 0) return false;
  kingdom.AddFunds(event.resources);
  return true;
}

void LeaveTileEvent(Heroes& hero, std::int32_t dst) {
  const std::list<TileEvent>& events = world.GetTileEvents();
  // Several events may share a tile. One with any colour left keeps the mark in place, even if the
  // event just visited is used up.
  const bool pending = std::any_of(events.begin(), events.end(), [dst](const TileEvent& event) {
    return event.GetIndex() == dst && event.colors != 0;
  });
  // The save object belongs to the tile the hero stands on, so it is cleared only if that is the
  // event's tile.
  if (!pending && hero.GetIndex() == dst) hero.SetSaveObject(MP2::OBJ_ZERO);
}

void ActOnOracle(Heroes&, std::uint8_t, std::int32_t) { Dialog::ThievesGuild(true); }

void ActOnTradingPost(Heroes&, std::uint8_t object, std::int32_t) {
  PlayVisitSound(object, M82::TREASURE);
  Dialog::Marketplace(true);
}

void ActOnTravellersTent(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  Message(MP2::String(object),
          _("You enter the tent and see an old woman gazing into a magic gem. She looks up and says,\n\"In my travels, "
            "I have learned much in the way of arcane magic. A great oracle taught me his skill. I have the answer you "
            "seek.\""));
  // There is no check for an earlier visit: coming back shows the same text and learns the same
  // colour again.
  LearnTentColor(hero, world.GetTiles(dst));
}

void ActOnBarrier(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  // The test depends on the kingdom, so a colour learned by any of its heroes opens the barrier
  // for this one.
  if (!MayPassBarrier(hero, tile)) {
    Message(MP2::String(object),
            _("A magical barrier stands tall before you, blocking your way. Runes on the arch read,\n\"Speak the key "
              "and you may pass.\"\nYou speak, and nothing happens."));
    return;
  }
  Message(MP2::String(object),
          _("A magical barrier stands tall before you, blocking your way. Runes on the arch read,\n\"Speak the key and "
            "you may pass.\"\nAs you speak the magic word, the glowing barrier dissolves into nothingness."));
  // The fade needs the barrier still on the tile, so it runs before the object is taken off.
  FadeOutMapObject(tile);
  TakeObjectOff(tile, false);
}

void ActOnSphinx(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  SphinxRiddle* riddle = world.GetSphinxRiddle(dst);
  // Covers both a tile without a riddle and a riddle already used up, and shields the later lines
  // from a null pointer.
  if (!riddle || !riddle->isValid()) {
    Message(MP2::String(object), _("You come across a giant Sphinx. The Sphinx remains strangely quiet."));
    return;
  }
  // Anything but YES leaves with the riddle untouched, so the hero may come back and accept it
  // later.
  if (Dialog::TextMessage("",
                          _("\"I have a riddle for you,\" the Sphinx says. \"Answer correctly, and you shall be "
                            "rewarded. Answer incorrectly, and you shall be eaten. Do you accept the challenge?\""),
                          Font::NORMAL, Answer::YES | Answer::NO) != Answer::YES)
    return;

  std::string prompt = _("The Sphinx asks you the following riddle: %{riddle}. Your answer?");
  String::Replace(prompt, "%{riddle}", riddle->message);
  std::string answer;
  // Cancelling the answer leaves what was typed, and that is judged.
  Dialog::InputText(prompt, answer);

  // A wrong answer does not deactivate the riddle, so it stays open to another hero.
  if (!riddle->CheckAnswer(answer)) {
    Message("",
            _("\"You guessed incorrectly,\" the Sphinx says, smiling. The Sphinx swipes at you with a paw, knocking "
              "you to the ground. Another blow makes the world go black, and you know no more."));
    // As with the cave demon, no battle is fought: the hero is entered as the attacker who lost.
    Battle2::Outcome outcome;
    outcome.attacker_result = Battle2::OUTCOME_LOSS;
    hero.ApplyBattleLoss(outcome, true, 0);
    return;
  }
  // Both rewards are copied out before Deactivate, so what that call does to the riddle cannot
  // change what is shown and paid.
  const Funds funds = riddle->resources;
  const Artifact artifact = riddle->artifact;
  ShowSphinxReward(funds, artifact);
  riddle->Deactivate();
  hero.SetVisited(dst, Visit::GLOBAL);
  if (artifact.isValid()) hero.PickupArtifact(artifact);
  if (funds.GetValidItems() != 0) KingdomOf(hero).AddFunds(funds);
}

void ActOnEyeOfMagi(Heroes&, std::uint8_t object, std::int32_t) {
  Message(MP2::String(object), _("This eye seems to be intently studying its surroundings."));
}

void ActOnHutOfMagi(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  Message(MP2::String(object),
          _("You enter a rickety hut and talk to the magician who lives there. He tells you of places near and far "
            "which may aid you in your journeys."));
  // The result is ignored on purpose of the dialog: the magician speaks on each visit, but the
  // Eyes are revealed on the kingdom's first one.
  VisitHutOfMagi(hero, dst);
}

void ActOnAlchemistsTower(Heroes&, std::uint8_t, std::int32_t) {
  Message("", _("You hear a voice from high above in the tower, \"Go away! I can't help you!\""));
}

void ActOnObelisk(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  // The rule runs first and brings the puzzle up to date, so the dialog at the end already shows
  // the new piece.
  if (!VisitObelisk(hero, dst)) {
    Message(MP2::String(object), _("You have already been to this obelisk."));
    return;
  }
  AGG::PlaySound(M82::EXPERNCE);
  Message(MP2::String(object),
          _("You come upon an obelisk made from a type of stone you have never seen before. Staring at it intensely, "
            "the smooth surface suddenly changes to an inscription. The inscription is a piece of a lost ancient map. "
            "Quickly you copy down the piece and the inscription vanishes as abruptly as it appeared."));
  KingdomOf(hero).GetPuzzle().ShowDialog();
}

void ActOnEvent(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  // The lookup takes the hero's colour as well as the tile. Without a matching event only the
  // clean-up at the end runs.
  if (TileEvent* event = world.GetTileEvent(hero.GetColor(), dst)) {
    hero.SetMoving(false);
    // The resources are booked before the dialog opens. The event's message is shown once: with
    // the funds if there are any, otherwise alone and only if it is not empty.
    if (GainEventResources(KingdomOf(hero), *event)) {
      PlayVisitSound(object, M82::TREASURE);
      Dialog::FundsMessage("", event->message, event->resources, Answer::OK);
    } else if (!event->message.empty()) {
      Message("", event->message);
    }
    // The find is announced only if the hero really took the artifact.
    if (event->artifact.isValid() && hero.PickupArtifact(event->artifact)) {
      std::string text = _("You find %{artifact}.");
      String::Replace(text, "%{artifact}", event->artifact.GetName());
      PlayPickupSound();
      Dialog::ArtifactMessage("", text, event->artifact, Answer::OK);
    }
    // Must come before LeaveTileEvent, which looks at the colours the events still have.
    event->SetVisited(hero.GetColor());
  }
  LeaveTileEvent(hero, dst);
}

void ActOnMagellanMaps(Heroes& hero, std::uint8_t object, std::int32_t) {
  // The same price test as in BuyMagellanMaps, made early so that a poor kingdom hears the refusal
  // instead of an offer.
  if (KingdomOf(hero).GetFunds().gold < kMagellanMapsPrice) {
    PlayVisitSound(object, M82::OSK2MINE);
    Message(MP2::String(object),
            _("The captain sighs. \"You don't have enough money, eh?  You can't expect me to give my maps away for "
              "free!\""));
    return;
  }
  PlayVisitSound(object, M82::EXPERNCE);
  if (Dialog::TextMessage(MP2::String(object),
                          _("A retired captain living on this refurbished fishing platform offers to sell you maps of "
                            "the sea he made in his younger days for 1,000 gold. Do you wish to buy the maps?"),
                          Font::NORMAL, Answer::YES | Answer::NO) == Answer::YES)
    BuyMagellanMaps(hero);
  // Redraws after a refusal too; after a purchase it is needed to show the sea that was uncovered.
  Game::Focus::Get().SetRedraw();
}

void ActOnObservationTower(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  PlayVisitSound(object, M82::EXPERNCE);
  Message(MP2::String(object), _("From the observation tower, you are able to see distant lands."));
  RevealFromTower(hero, dst);
}
