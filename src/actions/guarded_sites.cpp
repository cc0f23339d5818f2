/*
 * Plays out visits to the jail, the Daemon Cave, graveyards and wrecks, and the two forts that
 * upgrade troops. The ActOn functions ask the questions, play the sounds and show the results, and
 * they lean on plain rule functions that open no dialog of their own. What a guarded site holds
 * lives in its tile's two quantity values, which choose the dialog, set the reward and tell a full
 * site from an emptied one, so they must be read before they are cleared. Gold goes to the
 * kingdom, artifacts and experience to the hero.
 */
#include "actions/guarded_sites.h"

#include <array>

#include "actions/action_effects.h"
#include "actions/fights.h"
#include "actions/object_actions.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "battle/outcome.h"
#include "battle/run_battle.h"
#include "config/settings.h"
#include "dialogs/hero_dialogs.h"
#include "engine/string_tools.h"
#include "engine/surface.h"
#include "engine/translation.h"
#include "gui/message_dialog.h"
#include "gui/troop_strip.h"
#include "resources/agg.h"
#include "resources/icn.h"
#include "resources/sprite.h"
#include "rules/artifact.h"
#include "rules/funds.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

// Outside the ship wreck, a site's second quantity counts gold in hundreds: a stored 15 pays 15 *
// 100 = 1500.
constexpr std::int32_t kGoldUnit = 100;
// Two places must agree on this value: the table below pays its gold, and GetSiteArtifact lets a
// wreck give an artifact at this tier alone.
constexpr std::uint8_t kWreckTopTier = 50;

// The ship wreck's reward tiers.
struct WreckTier {
  // Compared for equality with the tile's second quantity; it is neither an index nor a lower
  // bound.
  std::uint8_t tier;
  std::uint32_t gold;
};
// Gold does not rise all the way: tier 25 pays 5000 and the top tier 2000, but the top tier can
// add an artifact.
constexpr WreckTier kWreckTiers[] = {{10, 1000}, {15, 2000}, {25, 5000}, {kWreckTopTier, 2000}};

// STRIP sprites of the fort's picture.
constexpr std::uint16_t kStripFrame = 12;
// Offset of the race background from the frame's left and top edges. A portrait adds its own
// sprite offset to this.
constexpr int kPortraitInset = 6;
// Space between neighbouring frames; n frames have n - 1 such gaps.
constexpr int kPortraitGap = 4;

// Drops the dialog's answer, so it suits texts that leave nothing to decide; a question goes
// through Ask.
void Message(const std::string& header, const std::string& text, std::uint16_t buttons = Answer::OK) {
  Dialog::TextMessage(header, text, Font::NORMAL, buttons);
}

// True for YES alone; whatever else the dialog returns counts as a refusal.
bool Ask(const std::string& header, const std::string& text) {
  return Dialog::TextMessage(header, text, Font::NORMAL, Answer::YES | Answer::NO) == Answer::YES;
}

// Pays the kingdom of the hero's present colour, so it has to run while the hero still belongs to
// the kingdom that earned the gold.
void AddGold(const Heroes& hero, std::int32_t gold) {
  world.GetKingdom(hero.GetColor()).AddFunds(Funds(Resource::GOLD, gold));
}

// Draws one framed portrait per upgraded creature, left to right in list order. The list must not
// be empty: with n = 0 the width formula goes below zero before it is cast to an unsigned type.
Surface FortPicture(const std::vector<Monster>& upgraded) {
  const Sprite& frame = AGG::GetICN(ICN::STRIP, kStripFrame);
  const int n = static_cast<int>(upgraded.size());
  // For three creatures and a frame of width w this is 3 * w + 2 * 4, with no gap after the last
  // frame.
  Surface picture(static_cast<std::uint16_t>(n * frame.GetWidth() + (n - 1) * kPortraitGap), frame.GetHeight());
  picture.SetDefaultColorKey();
  int x = 0;
  for (const Monster& monster : upgraded) {
    // Drawing order matters: the frame lies at the bottom, the race background covers its inside
    // and the portrait comes last.
    picture.Blit(frame, static_cast<std::int16_t>(x), 0);
    picture.Blit(AGG::GetICN(ICN::STRIP, RaceBackground(monster.GetRace())),
                 static_cast<std::int16_t>(x + kPortraitInset), kPortraitInset);
    const Sprite& portrait = AGG::GetICN(monster.GetICNMonh(), 0);
    // The portrait sprite carries its own x and y offsets, which place it within the background;
    // without them portraits of different sizes would sit wrongly.
    picture.Blit(portrait, static_cast<std::int16_t>(portrait.x + x + kPortraitInset),
                 static_cast<std::int16_t>(portrait.y + kPortraitInset));
    // The second frame starts at w + 4, the third at 2 * (w + 4), which matches the width computed
    // above.
    x += frame.GetWidth() + kPortraitGap;
  }
  return picture;
}

}  // namespace

// Does not check the hero limit itself. ActOnJail asks MayRecruitHero first, because the jail is
// taken off the tile here before Recruit is tried and is not put back if that fails.
void FreeJailedHero(const Heroes& hero, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  // The jail leaves the tile before the prisoner is recruited onto it, so clearing the object
  // cannot wipe out anything Recruit puts there.
  tile.RemoveObjectSprite();
  tile.SetObject(MP2::OBJ_ZERO);
  // A jail whose prisoner could not be read holds nobody: it opens all the same.
  Heroes* prisoner = world.GetJailedHero(dst);
  // The tile index becomes a column and a row: on a map 72 wide, 149 gives 149 % 72 = 5 and 149 /
  // 72 = 2. The JAIL mode is lifted only after Recruit has succeeded.
  if (prisoner && prisoner->Recruit(hero.GetColor(), Point(dst % world.w(), dst / world.w())))
    prisoner->ResetModes(Heroes::JAIL);
}

// Must be asked before the tile's quantities are reset, since the amount is worked out from them
// on each call.
std::uint32_t GetSiteGold(std::uint8_t object, const Maps::Tiles& tile) {
  if (object != MP2::OBJ_SHIPWRECK) return tile.GetQuantity2() * kGoldUnit;
  // Exact match: a second quantity of 25 pays 5000, while 24 matches no row and falls through to
  // 0.
  for (const WreckTier& tier : kWreckTiers)
    if (tier.tier == tile.GetQuantity2()) return tier.gold;
  return 0;
}

// The result is an artifact id that may be no artifact at all, so callers wrap it in Artifact and
// test isValid before giving it.
std::uint8_t GetSiteArtifact(std::uint8_t object, const Maps::Tiles& tile) {
  if (object == MP2::OBJ_GRAVEYARD || (object == MP2::OBJ_SHIPWRECK && tile.GetQuantity2() == kWreckTopTier))
    return tile.GetQuantity1();
  return Artifact::UNKNOWN;
}

// The order here is also the order of names and portraits in the fort's dialog. Any other object
// gets an empty list, so nothing is upgraded.
std::vector<Monster> GetFortMonsters(std::uint8_t object) {
  if (object == MP2::OBJ_HILLFORT) return {Monster(Monster::DWARF), Monster(Monster::ORC), Monster(Monster::OGRE)};
  if (object == MP2::OBJ_FREEMANFOUNDRY)
    return {Monster(Monster::PIKEMAN), Monster(Monster::SWORDSMAN), Monster(Monster::IRON_GOLEM)};
  return {};
}

// Appends to both strings rather than replacing them, so one pair can collect a whole fort visit.
// When the army lacks the monster, neither the army nor the strings change.
bool UpgradeArmyMonster(Army& army, const Monster& monster, std::string& names, std::string& upgraded_names) {
  if (!army.HasMonster(monster)) return false;
  army.UpgradeMonsters(monster);
  // The comma goes in only when a name is already there: two upgrades read "A, B", a single one
  // just "A". Both lists grow together, so the nth name in one belongs to the nth in the other.
  if (!names.empty()) names += ", ";
  names += monster.GetMultiName();
  if (!upgraded_names.empty()) upgraded_names += ", ";
  upgraded_names += monster.GetUpgrade().GetMultiName();
  return true;
}

// No battle is run. An outcome is filled in by hand with the hero as the losing attacker, so the
// death takes the same route as a lost fight.
void KilledByDemon(Heroes& hero) {
  Battle2::Outcome outcome;
  outcome.attacker_result = Battle2::OUTCOME_LOSS;
  hero.ApplyBattleLoss(outcome, true, 0);
}

bool TakeDaemonCaveReward(Heroes& hero, Maps::Tiles& tile) {
  const std::uint8_t state = tile.GetQuantity2();
  // Tested before anything is touched. FaceDemon relies on the false result to recognise a cave
  // that held no reward.
  if (state != DaemonCave::EXPERIENCE && state != DaemonCave::ARTIFACT && state != DaemonCave::GOLD) return false;
  if (state == DaemonCave::ARTIFACT) {
    // A cave that holds no artifact gives none: the bag is not even asked, so a full one says nothing.
    const Artifact artifact(tile.GetQuantity1());
    if (artifact.isValid()) hero.PickupArtifact(artifact);
    // Cleared whether or not the hero could take the artifact, as the result of PickupArtifact is
    // not used; an artifact that was not picked up does not wait in the cave.
    tile.SetQuantity1(Artifact::UNKNOWN);
  }
  // All three reward states earn the 1000 experience; ARTIFACT and GOLD give their gift in
  // addition to it.
  hero.AddExperience(DaemonCave::kExperience);
  if (state == DaemonCave::GOLD) AddGold(hero, DaemonCave::kGold);
  tile.SetQuantity2(DaemonCave::EMPTY);
  return true;
}

void ActOnJail(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  const Kingdom& kingdom = world.GetKingdom(hero.GetColor());
  const std::string header = MP2::String(object);
  // Asked before the sound, the fade and the release, so a kingdom at its limit leaves the jail
  // and its prisoner as they were.
  if (kingdom.MayRecruitHero(false, 0)) {
    PlayVisitSound(object, M82::TREASURE);
    Message(header, _("In a dazzling display of daring, you break into the local jail and free the hero imprisoned "
                      "there, who, in return, pledges loyalty to your cause."));
    // The fade needs the jail's picture still on the tile, and FreeJailedHero removes it, so the
    // fade comes first.
    FadeOutMapObject(world.GetTiles(dst));
    FreeJailedHero(hero, dst);
    return;
  }
  std::string text =
      _("You already have %{count} heroes, and regretfully must leave the prisoner in this jail to "
        "languish in agony for untold days.");
  String::Replace(text, "%{count}", Kingdom::GetHeroLimit());
  PlayVisitSound(object, M82::OSK2MINE);
  Message(header, text);
}

namespace {
// The hero faces the demon itself: the reward the cave holds is told, or the demon asks for the hero's life.
void FaceDemon(Heroes& hero, Maps::Tiles& tile, Kingdom& kingdom) {
  // The three reward cases below only tell the player what was won. The gift itself is handed over
  // by TakeDaemonCaveReward at the end, so paying it here as well would give it twice.
  const std::uint8_t state = tile.GetQuantity2();
  switch (state) {
    case DaemonCave::ARTIFACT: {
      const Artifact artifact(tile.GetQuantity1());
      std::string text =
          _("The Demon screams its challenge and attacks! After a short, desperate battle, you slay "
            "the monster and find the %{art} in the back of the cave.");
      String::Replace(text, "%{art}", artifact.GetName());
      // With an invalid artifact no dialog appears, yet the hero still gets the experience at the
      // end.
      if (artifact.isValid()) ShowArtifactExperienceMessage("", text, artifact, DaemonCave::kExperience, Answer::OK);
      break;
    }
    case DaemonCave::GOLD:
      // The amounts are written out in the translated text as well as passed as constants, so
      // changing kGold or kExperience means changing the text too.
      ShowGoldExperienceMessage("",
                                _("The Demon screams its challenge and attacks! After a short, desperate battle, "
                                  "you slay the monster and receive 1,000 experience points and 2,500 gold."),
                                DaemonCave::kGold, DaemonCave::kExperience, Answer::OK);
      break;
    case DaemonCave::EXPERIENCE:
      ShowExperienceMessage("",
                            _("The Demon screams its challenge and attacks! After a short, desperate battle, you "
                              "slay the monster and receive 1,000 experience points."),
                            DaemonCave::kExperience, Answer::OK);
      break;
    // Reached for DEMAND and for any unknown state; ActOnDaemonCave has already dealt with EMPTY.
    default:
      // The price is tested with a strict comparison: a kingdom with exactly 2500 gold is still
      // offered the bargain, one with 2499 is not.
      if (kingdom.GetFunds().gold < DaemonCave::kGold) {
        Message("", _("Seeing that you do not have 2500 gold, the demon slashes you with its claws, and the last "
                      "thing you see is a red haze."));
        KilledByDemon(hero);
      } else if (Ask("", _("The Demon leaps upon you and has its claws at your throat before you can even draw your "
                           "sword. \"Your life is mine,\" it says. \"I will sell it back to you for 2,500 gold.\""))) {
        kingdom.SpendFunds(Funds(Resource::GOLD, DaemonCave::kGold));
      } else {
        KilledByDemon(hero);
      }
      break;
  }
  // A demand ends with an empty cave as well, whether the hero paid or died, because the reward
  // function returns false without changing the tile.
  if (!TakeDaemonCaveReward(hero, tile)) tile.SetQuantity2(DaemonCave::EMPTY);
}
}  // namespace

void ActOnDaemonCave(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  // Refusing here ends the visit with no mark set; once the hero is inside, every path reaches
  // SetVisited at the end.
  if (!Ask(MP2::String(object), _("The entrance to the cave is dark, and a foul, sulfurous smell issues from the cave "
                                  "mouth. Will you enter?")))
    return;
  // The mark goes to the kingdom the hero belongs to now, also when it dies in the cave.
  const std::uint32_t color = hero.GetColor();
  Maps::Tiles& tile = world.GetTiles(dst);
  const std::uint8_t state = tile.GetQuantity2();
  Kingdom& kingdom = world.GetKingdom(color);

  if (state == DaemonCave::EMPTY) {
    Message("", _("Except for evidence of a terrible battle, the cave is empty."));
  } else if (Ask("", _("You find a powerful and grotesque Demon in the cave. \"Today,\" it rasps, \"you will fight and "
                       "surely die. But I will give you a choice of deaths. You may fight me, or you may fight my "
                       "servants. Do you prefer to fight my servants?\""))) {
    // Beating the servants pays 2500 gold whatever the cave's state was, and an artifact kept
    // there is not handed out. After a lost fight the state is left alone here, so the cave can be
    // entered again.
    if (FightTileGuards(hero, dst, HeroLosesBattle)) {
      ShowGoldMessage("", _("Upon defeating the daemon's servants, you find a hidden cache with 2500 gold."),
                      DaemonCave::kGold, Answer::OK);
      kingdom.AddFunds(Funds(Resource::GOLD, DaemonCave::kGold));
      tile.SetQuantity2(DaemonCave::EMPTY);
    }
  } else {
    FaceDemon(hero, tile, kingdom);
  }
  kingdom.SetVisited(dst, object);
}

void ActOnGraveyardOrWreck(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  const std::string header = MP2::String(object);
  // Either value being non-zero means there is still something to win. Once both are 0, the lower
  // half handles the visit without a question or a fight.
  if (tile.GetQuantity1() != 0 || tile.GetQuantity2() != 0) {
    PlayVisitSound(object, M82::EXPERNCE);
    const char* question =
        object == MP2::OBJ_GRAVEYARD
            ? _("You tentatively approach the burial ground of ancient warriors. Do you want to search the graves?")
        : object == MP2::OBJ_SHIPWRECK ? _("The rotting hulk of a great pirate ship creaks eerily as it is pushed "
                                           "against the rocks. Do you wish to search the shipwreck?")
                                       : _("The rotting hulk of a great pirate ship creaks eerily as it is pushed "
                                           "against the rocks. Do you wish to search the ship?");
    // The fight starts only after a YES. A refusal or a defeat returns before any reward is given
    // or the quantities are reset.
    if (!Ask("", question) || !FightTileGuards(hero, dst, HeroLosesBattle)) return;
    PlayVisitSound(object, M82::TREASURE);
    // Both rewards are worked out before ResetQuantity below, which clears the values they come
    // from.
    const std::uint32_t gold = GetSiteGold(object, tile);
    const Artifact artifact(GetSiteArtifact(object, tile));
    const char* text = object == MP2::OBJ_GRAVEYARD
                           ? _("Upon defeating the zomies you search the graves and find something!")
                       : object == MP2::OBJ_SHIPWRECK
                           ? _("Upon defeating the Ghosts you sift through the debris and find something!")
                           : _("Upon defeating the Skeletons you sift through the debris and find something!");
    // A graveyard uses the artifact picture without a test, a ship wreck only when it really gives
    // one; a derelict ship shows gold alone.
    if (object == MP2::OBJ_GRAVEYARD || (object == MP2::OBJ_SHIPWRECK && artifact.isValid())) {
      ShowArtifactGoldMessage(header, text, artifact, gold, Answer::OK);
    } else {
      ShowGoldMessage(header, text, gold, Answer::OK);
    }
    if (artifact.isValid()) hero.PickupArtifact(artifact);
    AddGold(hero, static_cast<std::int32_t>(gold));
    // From now on the test at the top fails, so the next visitor finds the site searched.
    tile.ResetQuantity();
    return;
  }
  // The mark is looked up by object kind, not by tile: a hero already marked at one graveyard gets
  // neither text nor penalty from another empty one.
  if (hero.isVisited(object, Visit::LOCAL)) return;
  const char* text =
      object == MP2::OBJ_GRAVEYARD
          ? _("Upon defeating the Zombies you spend several hours searching the graves and find nothing. Such a "
              "despicable act reduces your army's morale.")
      : object == MP2::OBJ_SHIPWRECK
          ? _("Upon defeating the Ghosts you spend several hours sifting through the debris and find nothing. Such a "
              "despicable act reduces your army's morale.")
          : _("Upon defeating the Skeletons you spend several hours sifting through the debris and find nothing. Such "
              "a despicable act reduces your army's morale.");
  // The LOCAL mark is the one tested above and keeps the penalty from repeating. The function
  // changes no morale value itself; it sets the marks and announces a loss of 1.
  hero.SetVisited(dst, Visit::LOCAL);
  hero.SetVisited(dst, Visit::GLOBAL);
  AGG::PlaySound(M82::BADMRLE);
  ShowMoraleMessage(header, text, false, 1);
}

void ActOnUpgradeFort(Heroes& hero, std::uint8_t object, std::int32_t) {
  // Has to come before the upgrades, as RescaleMovePoints at the end works from the ratio the hero
  // had with the old army.
  hero.SaveMovePointsRatio();
  std::string names;
  std::string upgraded_names;
  std::vector<Monster> upgraded;
  // The creature joins the picture in its upgraded form, and only if the army had some of it, so
  // an empty list means that nothing was upgraded.
  for (const Monster& monster : GetFortMonsters(object))
    if (UpgradeArmyMonster(hero.GetArmy(), monster, names, upgraded_names)) upgraded.push_back(monster.GetUpgrade());

  const std::string header = MP2::String(object);
  if (upgraded.empty()) {
    PlayVisitSound(object, M82::OSK2MINE);
    Message(header, object == MP2::OBJ_HILLFORT
                        ? _("An unusual alliance of Orcs, Ogres, and Dwarves offer to train (upgrade) any such troops "
                            "brought to them. Unfortunately, you have none with you.")
                        : _("A blacksmith working at the foundry offers to convert all Pikemen and Swordsmen's "
                            "weapons brought to him from iron to steel. He also says that he knows a process that will "
                            "convert Iron Golems into Steel Golems.  Unfortunately, you have none of these troops in "
                            "your army, so he can't help you."));
  } else {
    std::string text = object == MP2::OBJ_HILLFORT
                           ? _("All of the %{monsters} you have in your army have been trained by the battle masters "
                               "of the fort. Your army now contains %{monsters2}.")
                           : _("All of your %{monsters} have been upgraded into %{monsters2}.");
    // The closing brace keeps the two placeholders apart, so neither replacement can hit the other
    // one.
    String::Replace(text, "%{monsters2}", upgraded_names);
    String::Replace(text, "%{monsters}", names);
    Dialog::SpriteMessage(header, text, FortPicture(upgraded), Answer::OK);
  }
  // Movement is rescaled only under this setting; otherwise the saved ratio goes unused here.
  if (Settings::Get().ExtHeroesRecalculateMovement()) hero.RescaleMovePoints();
}
