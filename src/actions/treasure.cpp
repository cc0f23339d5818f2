/*
 * Gives the hero what a map tile holds: chests, artifacts, lamps, flotsam, wagons, skeletons and
 * loose resources. The handlers decode the tile's quantity bytes, whose meaning changes with the
 * object, into Funds, an Artifact or a monster count, then show a dialog and hand the find over.
 * Funds go to the kingdom of the hero's color, artifacts and experience to the hero. Decoding has
 * to come before the tile is cleared, because the bytes and the object type are the only record of
 * the find. Objects that are used up leave through TakeObjectOff or similar steps, while wagons,
 * skeletons and signs stay on the map.
 */
#include "actions/treasure.h"

#include <algorithm>
#include <iterator>

#include "actions/action_effects.h"
#include "actions/adventure_view.h"
#include "actions/dwellings.h"
#include "actions/fights.h"
#include "actions/object_actions.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "dialogs/action_dialogs.h"
#include "dialogs/hero_dialogs.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "gui/message_dialog.h"
#include "resources/agg.h"
#include "rules/army.h"
#include "rules/monster.h"
#include "rules/skill.h"
#include "town/recruit_dialog.h"
#include "world/ground.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

// Tiles store gold in hundreds so that it fits a byte: 15 stands for 1500, and the largest value,
// 255, for 25500.
constexpr std::int32_t kGoldUnit = 100;
// What the peasants' experience falls short of the gold: a chest of 1500 gold is worth 1000
// experience.
constexpr std::uint32_t kChestExperienceDiscount = 500;

void Message(const std::string& header, const std::string& text) {
  Dialog::TextMessage(header, text, Font::NORMAL, Answer::OK);
}

Kingdom& KingdomOf(const Heroes& hero) { return world.GetKingdom(hero.GetColor()); }

// Takes the text by value, so the replacement works on a copy and the caller's string keeps its
// marker.
std::string WithArtifact(std::string text, const char* pattern, const Artifact& artifact) {
  String::Replace(text, pattern, artifact.GetName());
  return text;
}

// An artifact message under the object's name, then into the bag; the object goes when the bag took it.
void TakeArtifact(Heroes& hero, const Artifact& artifact, std::int32_t dst) {
  // When the bag refuses, nothing on the tile has been touched yet, and the artifact stays on the
  // map with its condition.
  if (!hero.PickupArtifact(artifact)) return;
  Maps::Tiles& tile = world.GetTiles(dst);
  PlayPickupSound();
  FadeOutMapObject(tile);
  TakeObjectOff(tile, true);
}

// The name of the guards' first troop, with its count.
std::string GuardsName(const Maps::Tiles& tile) {
  Army guards;
  guards.SetFromTile(tile);
  return guards.GetFirstValid().GetName();
}

}  // namespace

// Only gold is scaled: an amount of 5 gives 500 gold, but 5 units of any other resource.
Funds ResourceFunds(std::uint8_t kind, std::uint8_t amount) {
  return Funds(kind, kind == Resource::GOLD ? amount * kGoldUnit : amount);
}

// Chooses by the object type on the tile, so it must run before that type is set to OBJ_ZERO;
// afterwards it would return empty funds.
Funds PickupFunds(const Maps::Tiles& tile) {
  switch (tile.GetObject()) {
    case MP2::OBJ_CAMPFIRE: {
      // The second byte counts twice for a campfire: an amount of 4 gives 4 units of the named
      // resource and 400 gold. The gold is added rather than assigned, so it would also build on a
      // resource that is itself gold.
      Funds funds = ResourceFunds(tile.GetQuantity1(), tile.GetQuantity2());
      funds.gold += tile.GetQuantity2() * kGoldUnit;
      return funds;
    }
    case MP2::OBJ_RESOURCE:
      return ResourceFunds(tile.GetQuantity1(), tile.GetQuantity2());
    default:
      // A bottle ends up here, which lets ActOnPickupResource add the funds without a special
      // case.
      return {};
  }
}

// Here the first byte is an amount and not a resource kind: bytes 5 and 10 give 500 gold and 10
// wood.
Funds FlotsamFunds(const Maps::Tiles& tile) {
  Funds funds;
  funds.gold = tile.GetQuantity1() * kGoldUnit;
  funds.wood = tile.GetQuantity2();
  return funds;
}

// The third byte is read as a spell only for a scroll; for any other artifact it is ignored.
Artifact ArtifactOfTile(const Maps::Tiles& tile) {
  Artifact artifact(tile.GetQuantity1());
  if (artifact.GetID() == Artifact::SPELL_SCROLL) artifact.SetSpell(tile.GetQuantity3());
  return artifact;
}

namespace {
// What a leprechaun asks: gold, and so many of the resource the tile names.
struct LeprechaunAsk {
  std::uint8_t condition;
  std::int32_t gold;
  // Zero when the leprechaun wants gold alone; LeprechaunPrice then leaves the tile's resource
  // byte unread.
  std::int32_t resources;
};
// clang-format off
constexpr LeprechaunAsk kLeprechaunAsks[] = {
    // condition                        gold  resources
    {ArtifactCondition::LEPRECHAUN_GOLD, 2000, 0},
    {ArtifactCondition::LEPRECHAUN_3,    2500, 3},
    {ArtifactCondition::LEPRECHAUN_5,    3000, 5},
};
// clang-format on

const LeprechaunAsk* LeprechaunAskOf(std::uint8_t condition) {
  // The projection compares just the condition field. A condition outside the table gives null,
  // which both callers test for.
  const auto* ask = std::ranges::find(kLeprechaunAsks, condition, &LeprechaunAsk::condition);
  return ask != std::end(kLeprechaunAsks) ? ask : nullptr;
}
}  // namespace

Funds LeprechaunPrice(const Maps::Tiles& tile) {
  const LeprechaunAsk* ask = LeprechaunAskOf(tile.GetQuantity2());
  if (!ask) return Funds();
  // The fourth byte names the resource and is used only when some are asked. For LEPRECHAUN_3 the
  // price starts as 3 of that resource, and the next line adds 2500 gold to it. A condition that
  // is not a leprechaun's has already returned an empty price.
  Funds price = ask->resources ? Funds(tile.GetQuantity4(), ask->resources) : Funds();
  price.gold += ask->gold;
  return price;
}

// The subtraction is unsigned, so less than 500 gold would wrap to a huge number. OpenLandChest
// calls it only for gold that has reached kChestExperienceThreshold; 2000 gold gives 1500.
std::uint32_t ChestExperience(std::uint32_t gold) { return gold - kChestExperienceDiscount; }

// With reset_quantity false the quantity bytes stay on a tile that no longer has an object, and
// the caller decides what becomes of them.
void TakeObjectOff(Maps::Tiles& tile, bool reset_quantity) {
  tile.RemoveObjectSprite();
  tile.SetObject(MP2::OBJ_ZERO);
  if (reset_quantity) tile.ResetQuantity();
}

namespace {
// The gold goes to the kingdom, the artifact to the bag; a full bag takes the fallback gold instead.
void OpenSeaChest(Heroes& hero, Kingdom& kingdom, std::uint32_t gold, std::uint8_t artifact_id) {
  const std::string header = _("Sea Chest");
  const std::string gold_text =
      _("After spending hours trying to fish the chest out of the sea, you open it and find "
        "%{gold} gold pieces.");
  // An id of 0 means that the chest holds no artifact, so that id can't be handed out from a
  // chest.
  if (artifact_id != 0) {
    const Artifact artifact(artifact_id);
    if (hero.PickupArtifact(artifact)) {
      std::string text =
          _("After spending hours trying to fish the chest out of the sea, you open it and find "
            "%{gold} gold and the %{art}.");
      String::Replace(text, "%{gold}", static_cast<std::int32_t>(gold));
      ShowArtifactGoldMessage(header, WithArtifact(text, "%{art}", artifact), artifact, gold, Answer::OK);
    } else {
      // Overwrites the chest's own gold, so the message and the AddFunds call after this branch
      // use the same amount. The original sum is not paid on top of the fallback.
      gold = kSeaFallbackGold;
      std::string text = gold_text;
      String::Replace(text, "%{gold}", static_cast<std::int32_t>(gold));
      ShowGoldMessage(header, text, gold, Answer::OK);
    }
    kingdom.AddFunds(Funds(Resource::GOLD, static_cast<std::int32_t>(gold)));
  } else if (gold > 0) {
    std::string text = gold_text;
    String::Replace(text, "%{gold}", static_cast<std::int32_t>(gold));
    ShowGoldMessage(header, text, gold, Answer::OK);
    kingdom.AddFunds(Funds(Resource::GOLD, static_cast<std::int32_t>(gold)));
  } else {
    Message(header, _("After spending hours trying to fish the chest out of the sea, you open it, only to find it "
                      "empty."));
  }
}

void OpenLandChest(Heroes& hero, Kingdom& kingdom, std::uint32_t gold, std::uint8_t artifact_id) {
  const std::string header = _("Treasure Chest");
  // An artifact takes precedence over gold: unlike at sea, gold stored beside it is not paid out.
  // A full bag turns the artifact into the fixed fallback sum.
  if (artifact_id != 0) {
    const Artifact artifact(artifact_id);
    if (hero.PickupArtifact(artifact)) {
      Dialog::ArtifactMessage(header,
                              WithArtifact(_("After scouring the area, you fall upon a hidden chest, containing the "
                                             "ancient artifact %{art}."),
                                           "%{art}", artifact),
                              artifact, Answer::OK);
    } else {
      std::string text =
          _("After scouring the area, you fall upon a hidden chest, containing the %{gold} gold pieces.");
      String::Replace(text, "%{gold}", kLandChestFallbackGold);
      ShowGoldMessage(header, text, kLandChestFallbackGold, Answer::OK);
      kingdom.AddFunds(Funds(Resource::GOLD, kLandChestFallbackGold));
    }
  } else if (gold >= kChestExperienceThreshold) {
    const std::uint32_t experience = ChestExperience(gold);
    // The dialog takes 16-bit numbers. Both fit, because gold made from one byte is at most 25500
    // and the experience is lower still.
    const bool keep_gold = Dialog::GoldOrExperience(
        header,
        _("After scouring the area, you fall upon a hidden treasure cache. You may take the gold or distribute the "
          "gold to the peasants for experience. Do you wish to keep the gold?"),
        static_cast<std::uint16_t>(gold), static_cast<std::uint16_t>(experience));
    // The player gets one or the other: the gold goes to the kingdom, the experience to this hero
    // alone.
    if (keep_gold) {
      kingdom.AddFunds(Funds(Resource::GOLD, static_cast<std::int32_t>(gold)));
    } else {
      hero.AddExperience(experience);
    }
  }
}
}  // namespace

void ActOnTreasureChest(Heroes& hero, std::uint8_t, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  // Both bytes are copied into locals up front, so the helpers need no access to the tile, and the
  // chest is taken off whatever they give.
  const std::uint32_t gold = tile.GetQuantity2() * kGoldUnit;
  const std::uint8_t artifact_id = tile.GetQuantity1();
  PlayPickupSound();
  FadeOutMapObject(tile);
  Kingdom& kingdom = KingdomOf(hero);
  // The same object serves land and sea; the ground under it decides which texts and rules apply.
  if (tile.GetGround() == Maps::Ground::WATER)
    OpenSeaChest(hero, kingdom, gold, artifact_id);
  else
    OpenLandChest(hero, kingdom, gold, artifact_id);
  TakeObjectOff(tile, true);
}

namespace {
// A leprechaun sells the artifact for gold, or for gold and a resource.
void BuyFromLeprechaun(Heroes& hero, std::uint8_t object, std::int32_t dst, const Artifact& artifact) {
  const Maps::Tiles& tile = world.GetTiles(dst);
  const std::uint8_t condition = tile.GetQuantity2();
  // One price serves the offer text, the test of the kingdom's funds and the payment, so the
  // player pays what was quoted.
  const Funds price = LeprechaunPrice(tile);
  std::string offer =
      condition == ArtifactCondition::LEPRECHAUN_GOLD
          ? _("A leprechaun offers you the %{art} for the small price of %{gold} Gold.")
          : _("A leprechaun offers you the %{art} for the small price of %{gold} Gold and %{count} %{res}.");
  String::Replace(offer, "%{art}", artifact.GetName());
  String::Replace(offer, "%{gold}", price.gold);
  // The gold-only offer has no count or resource marker, so these two replacements find nothing to
  // change in it.
  if (const LeprechaunAsk* ask = LeprechaunAskOf(condition)) String::Replace(offer, "%{count}", ask->resources);
  String::Replace(offer, "%{res}", Resource::String(tile.GetQuantity4()));
  PlayVisitSound(object, M82::EXPERNCE);
  if (Dialog::ArtifactMessage(offer, _("Do you wish to buy this artifact?"), artifact, Answer::YES | Answer::NO) ==
      Answer::YES) {
    Kingdom& kingdom = KingdomOf(hero);
    // Tests gold and resource together before anything is spent. Neither a refusal nor an empty
    // purse changes the tile, so the hero can return to the same offer.
    if (kingdom.CanAfford(price)) {
      kingdom.SpendFunds(price);
      TakeArtifact(hero, artifact, dst);
    } else {
      PlayVisitSound(object, M82::OSK2MINE);
      Message("", _("You try to pay the leprechaun, but realize that you can't afford it. The leprechaun stamps his "
                    "foot and ignores you."));
    }
  } else {
    Message("", _("Insulted by your refusal of his generous offer, the leprechaun stamps his foot and ignores you."));
  }
}

// A hermit or a soldier gives the artifact to a hero who has learned wisdom or leadership.
void TakeForSkill(Heroes& hero, std::uint8_t object, std::int32_t dst, const Artifact& artifact) {
  const std::uint8_t condition = world.GetTiles(dst).GetQuantity2();
  const std::string header = MP2::String(object);
  const std::string found = std::string(_("You've found the artifact: ")) + artifact.GetName();
  // ActOnArtifact passes on only the WISDOM and LEADERSHIP conditions, which is why everything
  // that isn't WISDOM can count as leadership here.
  const std::uint8_t skill =
      condition == ArtifactCondition::WISDOM ? Skill::Secondary::WISDOM : Skill::Secondary::LEADERSHIP;
  // Asks just whether the skill is learned, not at which level. Without it the artifact stays
  // where it is for a later visit.
  if (hero.isSkillLearned(skill)) {
    PlayVisitSound(object, M82::TREASURE);
    Dialog::ArtifactMessage(header, found, artifact, Answer::OK);
    TakeArtifact(hero, artifact, dst);
  } else {
    PlayVisitSound(object, M82::OSK2MINE);
    Message("", WithArtifact(condition == ArtifactCondition::WISDOM
                                 ? _("You've found the humble dwelling of a withered hermit. The hermit tells you "
                                     "that he is willing to give the %{art} to the first wise person he meets.")
                                 : _("You've come across the spartan quarters of a retired soldier. The soldier "
                                     "tells you that he is willing to pass on the %{art} to the first true leader "
                                     "he meets."),
                             "%{art}", artifact));
  }
}

// Rogues or monsters guard the artifact: the hero fights them, monsters only when it chooses to.
void FightForArtifact(Heroes& hero, std::uint8_t object, std::int32_t dst, const Artifact& artifact) {
  const Maps::Tiles& tile = world.GetTiles(dst);
  const std::uint8_t condition = tile.GetQuantity2();
  const std::string header = MP2::String(object);
  PlayVisitSound(object, M82::EXPERNCE);
  // Rogues attack without asking, so this branch goes straight on to the battle; only the other
  // guards give the player a way out.
  if (condition == ArtifactCondition::ROGUES) {
    Message("", _("You come upon an ancient artifact. As you reach for it, a pack of Rogues leap out of the brush to "
                  "guard their stolen loot."));
  } else {
    std::string text =
        _("Through a clearing you observe an ancient artifact. Unfortunately, it's guarded by a nearby "
          "%{monster}. Do you want to fight the %{monster} for the artifact?");
    String::Replace(text, "%{monster}", GuardsName(tile));
    if (Dialog::TextMessage("", text, Font::NORMAL, Answer::YES | Answer::NO) != Answer::YES) {
      PlayVisitSound(object, M82::OSK2MINE);
      Message("", _("Discretion is the better part of valor, and you decide to avoid this fight for today."));
      return;
    }
  }
  // A fight that isn't won ends here, before the prize is shown or taken. The artifact was decoded
  // by the caller before the battle, so the lines below don't depend on what the fight leaves in
  // the tile's bytes.
  if (!FightTileGuards(hero, dst, HeroLosesBattle)) return;
  PlayVisitSound(object, M82::TREASURE);
  Dialog::ArtifactMessage(header, WithArtifact(_("Victorious, you take your prize, the %{art}."), "%{art}", artifact),
                          artifact, Answer::OK);
  TakeArtifact(hero, artifact, dst);
}
}  // namespace

void ActOnArtifact(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  const Maps::Tiles& tile = world.GetTiles(dst);
  const Artifact artifact = ArtifactOfTile(tile);
  // Tested before the condition, so that no hero pays a leprechaun or fights guards for an
  // artifact that there is no room to carry.
  if (hero.isBagFull()) {
    Message(artifact.GetName(), _("You have no room to carry another artifact!"));
    return;
  }
  const std::uint8_t condition = tile.GetQuantity2();
  // Codes above GUARDED_LAST count as free as well. The tests that follow rely on this one coming
  // first: the leprechaun test is a plain upper bound and would otherwise catch FREE if that code
  // is the lower one.
  if (condition == ArtifactCondition::FREE || condition > ArtifactCondition::GUARDED_LAST) {
    PlayVisitSound(object, M82::TREASURE);
    // The discovery text may be null; the dialog then falls back to a plain sentence with the
    // artifact's name.
    const char* story = artifact.GetDiscoveryText();
    Dialog::ArtifactMessage(
        MP2::String(object),
        story ? std::string(story) : std::string(_("You've found the artifact: ")) + "\n" + artifact.GetName(),
        artifact, Answer::OK);
    TakeArtifact(hero, artifact, dst);
  } else if (condition <= ArtifactCondition::LEPRECHAUN_5) {
    BuyFromLeprechaun(hero, object, dst, artifact);
  } else if (condition == ArtifactCondition::WISDOM || condition == ArtifactCondition::LEADERSHIP) {
    TakeForSkill(hero, object, dst, artifact);
  } else {
    // What remains is guarded, by rogues or by the monsters on the tile.
    FightForArtifact(hero, object, dst, artifact);
  }
}

void ActOnGenieLamp(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  const std::uint32_t count = tile.GetMonsterCount();
  PlayVisitSound(object, M82::TREASURE);
  if (Dialog::TextMessage(MP2::String(object),
                          _("You stumble upon a dented and tarnished lamp lodged deep in the earth. Do you wish to rub "
                            "the lamp?"),
                          Font::NORMAL, Answer::YES | Answer::NO) != Answer::YES)
    return;
  const Monster genie(Monster::GENIE);
  // Caps the dialog's answer at the number in the lamp. Zero means that nothing was bought, and
  // the lamp stays as it was.
  const std::uint32_t bought = std::min(Dialog::RecruitMonsters(genie, count), count);
  if (bought == 0) return;
  // Fails when the army has no place for the genies; the lamp is then left on the map.
  if (!RecruitDwellingCreatures(hero, tile, object, bought)) {
    Message(genie.GetName(), _("You are unable to recruit at this time, your ranks are full."));
    return;
  }
  // Asks the tile again, because the local count still holds the number from before the purchase.
  // The lamp disappears only when no genie is left in it.
  if (tile.GetMonsterCount() == 0) {
    PlayPickupSound();
    FadeOutMapObject(tile);
    TakeObjectOff(tile, false);
  }
}

void ActOnShipwreckSurvivor(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  const Artifact artifact(tile.GetQuantity1());
  const std::string header = MP2::String(object);
  PlayVisitSound(object, M82::TREASURE);
  // The bag decides the reward: the artifact if it fits, otherwise kSeaFallbackGold for the
  // kingdom. The survivor leaves the map in both cases.
  if (hero.PickupArtifact(artifact)) {
    Dialog::ArtifactMessage(header,
                            WithArtifact(_("You've pulled a shipwreck survivor from certain death in an unforgiving "
                                           "ocean. Grateful, he rewards you for your act of kindness by giving you "
                                           "the %{art}."),
                                         "%{art}", artifact),
                            artifact, Answer::OK);
  } else {
    const std::string text = std::string(_("You've pulled a shipwreck survivor from certain death in an unforgiving "
                                           "ocean. Grateful, he says, ")) +
                             "\"" + _("I would give you an artifact as a reward, but you're all full.") + "\"";
    ShowGoldMessage(header, text, kSeaFallbackGold, Answer::OK);
    KingdomOf(hero).AddFunds(Funds(Resource::GOLD, kSeaFallbackGold));
  }
  FadeOutMapObject(tile);
  TakeObjectOff(tile, false);
  // TakeObjectOff was told to keep the quantities, so the artifact's id is cleared by hand.
  tile.SetQuantity1(0);
}

void ActOnFlotsam(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  const Funds funds = FlotsamFunds(tile);
  // Both amounts are tested first, since either of the single tests would also match a find of
  // wood and gold.
  const char* text = funds.gold && funds.wood ? _("You search through the flotsam, and find some wood and some gold.")
                     : funds.gold             ? _("You search through the flotsam, and find some gold.")
                     : funds.wood             ? _("You search through the flotsam, and find some wood.")
                                              : _("You search through the flotsam, but find nothing.");
  PlayPickupSound();
  FadeOutMapObject(tile);
  const std::string header = MP2::String(object);
  // Empty funds get a plain message instead of a funds dialog, but the flotsam is removed all the
  // same.
  if (funds.GetValidItems()) {
    Dialog::FundsMessage(header, text, funds, Answer::OK);
    KingdomOf(hero).AddFunds(funds);
  } else {
    Message(header, text);
  }
  TakeObjectOff(tile, false);
}

void ActOnWagon(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  // The first byte has two meanings, and the second tells which: with a nonzero second byte it is
  // a resource kind, otherwise an artifact id. Bytes of a gold kind and 5 give 500 gold. A zero
  // first byte means an empty wagon, so a kind must be nonzero to be found.
  if (tile.GetQuantity1() == 0) {
    PlayVisitSound(object, M82::RSBRYFZL);
    Message("", _("You come across an old wagon left by a trader who didn't quite make it to safe terrain.\n"
                  "Unfortunately, others have found it first, and the wagon is empty."));
  } else if (tile.GetQuantity2() != 0) {
    const Funds cargo = ResourceFunds(tile.GetQuantity1(), tile.GetQuantity2());
    KingdomOf(hero).AddFunds(cargo);
    PlayPickupSound();
    Dialog::FundsMessage("",
                         _("You come across an old wagon left by a trader who didn't quite make it to safe terrain.\n"
                           "Inside, you find some of the wagon's cargo still intact."),
                         cargo, Answer::OK);
    // Clearing both bytes makes the next visit take the empty branch; the wagon itself stays on
    // the map.
    tile.SetQuantity1(0);
    tile.SetQuantity2(0);
  } else {
    const Artifact artifact(tile.GetQuantity1());
    if (hero.PickupArtifact(artifact)) {
      PlayPickupSound();
      Dialog::ArtifactMessage("",
                              WithArtifact(_("You come across an old wagon left by a trader who didn't quite make it "
                                             "to safe terrain.\nSearching inside, you find the %{artifact}."),
                                           "%{artifact}", artifact),
                              artifact, Answer::OK);
      // Cleared only when the bag took the artifact, so with a full bag it stays in the wagon for
      // a later visit.
      tile.SetQuantity1(0);
    }
  }
  hero.SetVisited(dst, Visit::GLOBAL);
}

void ActOnSkeleton(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  if (tile.GetQuantity1() != 0) {
    const Artifact artifact(tile.GetQuantity1());
    // Validity is tested first, so an id that names no artifact never reaches the bag.
    if (artifact.isValid() && hero.PickupArtifact(artifact)) {
      PlayPickupSound();
      Dialog::ArtifactMessage("",
                              WithArtifact(_("You come upon the remains of an unfortunate adventurer.\nSearching "
                                             "through the tattered clothing, you find %{artifact}."),
                                           "%{artifact}", artifact),
                              artifact, Answer::OK);
    }
    // Deliberately emptied with a full bag too: the artifact is lost.
    tile.ResetQuantity();
  } else {
    PlayVisitSound(object, M82::RSBRYFZL);
    Message("", _("You come upon the remains of an unfortunate adventurer.\nSearching through the tattered clothing, "
                  "you find nothing."));
  }
  // Marks the object by its type and not just this tile, whether or not anything was found.
  hero.SetVisitedWideObject(dst, object, Visit::GLOBAL);
}

void ActOnPickupResource(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  // Has to come before the object type changes below, because PickupFunds switches on it.
  const Funds funds = PickupFunds(tile);
  const std::uint8_t kind = tile.GetQuantity1();
  // Used only for the message about a loose resource; the kingdom is paid from funds. The largest
  // gold count, 25500, fits the 16 bits.
  const std::uint16_t count = kind == Resource::GOLD ? tile.GetQuantity2() * kGoldUnit : tile.GetQuantity2();
  PlayPickupSound();
  FadeOutMapObject(tile);
  tile.RemoveObjectSprite();
  const std::string header = MP2::String(object);
  switch (object) {
    case MP2::OBJ_CAMPFIRE:
      // The type is cleared ahead of UpdateLoopSounds, so the sounds are worked out for a tile
      // without a campfire. Setting it again at the end changes nothing.
      tile.SetObject(MP2::OBJ_ZERO);
      UpdateLoopSounds();
      Dialog::FundsMessage(header, _("Ransacking an enemy camp, you discover a hidden cache of treasures."), funds,
                           Answer::OK);
      break;
    case MP2::OBJ_BOTTLE:
      // The bottle's text is looked up by tile index, the same way as a sign's.
      Message(header, world.GetSignText(dst));
      break;
    default:
      ShowFoundResource(kind, count);
      break;
  }
  // Shared by all three cases; for a bottle the funds are empty and the kingdom gains nothing.
  KingdomOf(hero).AddFunds(funds);
  tile.SetObject(MP2::OBJ_ZERO);
}

// Reading changes neither the hero nor the tile, so a sign can be read any number of times.
void ActOnSign(Heroes&, std::uint8_t object, std::int32_t dst) {
  PlayVisitSound(object, M82::EXPERNCE);
  Message(_("Sign"), world.GetSignText(dst));
}
