/*
 * Gives computer heroes the rewards of adventure map objects, with no dialog in between. The
 * handlers share one signature: the hero, the object's type and the map index of its tile, whose
 * two quantity values often hold what is on offer. Gold, resources and prices go through the
 * hero's kingdom, while artifacts, skills, spells and experience go to the hero. A handler then
 * settles whether the reward can be had again: it takes the object off the map, clears the
 * quantities or marks a visit. Several return early and leave the object as it was when the hero
 * can't take or pay for it.
 */
#include "actions/dwellings.h"
#include "actions/guarded_sites.h"
#include "actions/info_objects.h"
#include "actions/morale_luck_objects.h"
#include "actions/skill_objects.h"
#include "actions/spell_objects.h"
#include "actions/treasure.h"
#include "actions/weekly_producers.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "ai/ai_object_actions.h"
#include "engine/rand.h"
#include "rules/army.h"
#include "rules/artifact.h"
#include "rules/funds.h"
#include "rules/monster.h"
#include "rules/race.h"
#include "rules/skill.h"
#include "rules/spell.h"
#include "world/events.h"
#include "world/ground.h"
#include "world/hero_path.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

// Chest gold is kept on the tile in hundreds: a second quantity of 15 is worth 15 * 100 = 1500
// gold.
constexpr std::int32_t kGoldUnit = 100;

Kingdom& KingdomOf(const Heroes& hero) { return world.GetKingdom(hero.GetColor()); }

void AddGold(const Heroes& hero, std::int32_t gold) { KingdomOf(hero).AddFunds(Funds(Resource::GOLD, gold)); }

// The primary skill each race takes first at an Arena, while it is at most the limit.
struct ArenaChoice {
  std::uint8_t skill;
  std::uint8_t limit;
};
struct ArenaRow {
  // A bit mask, so that one row can serve two races; it is tested against the hero's race with &.
  std::uint8_t races;
  ArenaChoice choices[4];
};
// clang-format off
constexpr ArenaRow kArenaChoices[] = {
  // races                               the choices in order, each with the value it is taken at or below
  {Race::KNIGHT,                         {{Skill::Primary::DEFENSE, 4},   {Skill::Primary::ATTACK, 4},   {Skill::Primary::KNOWLEDGE, 2}, {Skill::Primary::POWER, 2}}},
  {Race::BARBARIAN,                      {{Skill::Primary::ATTACK, 4},    {Skill::Primary::DEFENSE, 4},  {Skill::Primary::POWER, 2},     {Skill::Primary::KNOWLEDGE, 2}}},
  {Race::SORCERESS | Race::WIZARD,       {{Skill::Primary::KNOWLEDGE, 4}, {Skill::Primary::POWER, 4},    {Skill::Primary::DEFENSE, 2},   {Skill::Primary::ATTACK, 2}}},
  {Race::WARLOCK | Race::NECROMANCER,    {{Skill::Primary::POWER, 4},     {Skill::Primary::KNOWLEDGE, 4}, {Skill::Primary::ATTACK, 2},   {Skill::Primary::DEFENSE, 2}}},
};
// clang-format on

std::uint8_t PrimarySkillValue(const Heroes& hero, std::uint8_t skill) {
  switch (skill) {
    case Skill::Primary::ATTACK:
      return hero.GetAttack();
    case Skill::Primary::DEFENSE:
      return hero.GetDefense();
    case Skill::Primary::POWER:
      return hero.GetPower();
    // Whatever is not one of the three cases above is read as knowledge.
    default:
      return hero.GetKnowledge();
  }
}

}  // namespace

// Walks the row of the hero's race from left to right and takes the first skill still at or below
// its limit. A knight with defense 5 and attack 4 fails the first choice, as 5 > 4, and gets
// attack. With defense 5, attack 5, knowledge 3 and power 3 no choice fits and the skill is drawn
// at random.
std::uint8_t AIHeroesChooseArenaSkill(const Heroes& hero) {
  for (const ArenaRow& row : kArenaChoices) {
    if ((row.races & hero.GetRace()) == 0) continue;
    for (const ArenaChoice& choice : row.choices)
      if (PrimarySkillValue(hero, choice.skill) <= choice.limit) return choice.skill;
    // A race whose limits are all passed goes on to the random draw, just like a race that no row
    // names.
    break;
  }
  // The draw counts on the primary skills having consecutive values, with these two at the ends.
  return static_cast<std::uint8_t>(Rand::Get(Skill::Primary::ATTACK, Skill::Primary::KNOWLEDGE));
}

void AIActOnTreasureChest(Heroes& hero, std::uint8_t, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  std::uint32_t gold = tile.GetQuantity2() * kGoldUnit;
  const std::uint8_t artifact = tile.GetQuantity1();
  // At sea an artifact comes on top of the tile's gold, but one the hero can't pick up swaps that
  // gold for kSeaFallbackGold. On land an artifact stands in for the gold, and the tile's own
  // amount is not paid.
  if (tile.GetGround() == Maps::Ground::WATER) {
    if (artifact != 0 && !hero.PickupArtifact(Artifact(artifact))) gold = kSeaFallbackGold;
    AddGold(hero, static_cast<std::int32_t>(gold));
  } else if (artifact != 0) {
    if (!hero.PickupArtifact(Artifact(artifact))) AddGold(hero, kLandChestFallbackGold);
  } else if (gold >= kChestExperienceThreshold) {
    // A coin toss replaces the player's choice, so the hero gets either the gold or the
    // experience, not both.
    if (Rand::Get(1) != 0)
      AddGold(hero, static_cast<std::int32_t>(gold));
    else
      hero.AddExperience(ChestExperience(gold));
  }
  TakeObjectOff(tile, true);
}

void AIActOnShipwreckSurvivor(Heroes& hero, std::uint8_t, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  if (!hero.PickupArtifact(Artifact(tile.GetQuantity1()))) AddGold(hero, kSeaFallbackGold);
  TakeObjectOff(tile, false);
  // Cleared last, because the pickup above still reads the artifact's id from this value.
  tile.SetQuantity1(0);
}

void AIActOnFlotsam(Heroes& hero, std::uint8_t, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  // The funds are worked out before the object is taken off, while the tile still describes it.
  const Funds funds = FlotsamFunds(tile);
  if (funds.GetValidItems()) KingdomOf(hero).AddFunds(funds);
  TakeObjectOff(tile, false);
}

void AIActOnWagon(Heroes& hero, std::uint8_t, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  // The first quantity is zero for an empty wagon. Otherwise a zero second quantity makes the
  // first an artifact id, and any other makes the pair a resource and its amount.
  if (tile.GetQuantity1() == 0) return;
  if (tile.GetQuantity2() == 0) {
    // An artifact that is not picked up stays in the wagon, so a later visit can try again.
    if (hero.PickupArtifact(Artifact(tile.GetQuantity1()))) tile.SetQuantity1(0);
    return;
  }
  KingdomOf(hero).AddFunds(ResourceFunds(tile.GetQuantity1(), tile.GetQuantity2()));
  // With both values at zero the next visit ends at the first test, and the resources can't be
  // paid out twice.
  tile.SetQuantity1(0);
  tile.SetQuantity2(0);
}

void AIActOnSkeleton(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  // Unlike a human, the computer leaves an artifact its bag cannot hold.
  if (tile.GetQuantity1() != 0 && tile.GetQuantity2() == 0 && hero.PickupArtifact(Artifact(tile.GetQuantity1()))) {
    tile.SetQuantity1(0);
    tile.SetQuantity2(0);
  }
  // The tile itself is marked also where no sprite shows the skeleton's extent.
  hero.SetVisited(dst, Visit::GLOBAL);
  hero.SetVisitedWideObject(dst, object, Visit::GLOBAL);
}

void AIActOnPickupResource(Heroes& hero, std::uint8_t, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  KingdomOf(hero).AddFunds(PickupFunds(tile));
  TakeObjectOff(tile, false);
  // The hero's remaining route is dropped once the pile is gone.
  hero.GetPath().Reset();
}

void AIActOnWeeklyProducer(Heroes& hero, std::uint8_t, std::int32_t dst) {
  const Funds stock = TakeWeeklyProducerStock(world.GetTiles(dst));
  if (stock.GetValidItems()) KingdomOf(hero).AddFunds(stock);
}

void AIActOnEvent(Heroes& hero, std::uint8_t, std::int32_t dst) {
  // No event for this colour gives null; LeaveTileEvent below runs in both cases.
  if (TileEvent* event = world.GetTileEvent(hero.GetColor(), dst)) {
    GainEventResources(KingdomOf(hero), *event);
    if (event->artifact.isValid()) hero.PickupArtifact(event->artifact);
    // Marked even when the hero could not take the artifact, so the event's resources are not tied
    // to the state of the bag.
    event->SetVisited(hero.GetColor());
  }
  LeaveTileEvent(hero, dst);
}

void AIActOnDaemonCave(Heroes& hero, std::uint8_t, std::int32_t dst) {
  TakeDaemonCaveReward(hero, world.GetTiles(dst));
}

void AIActOnRecruitDwelling(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  const std::uint32_t count = tile.GetMonsterCount();
  // All or nothing: the computer buys the whole stock or none of it.
  if (count == 0 || !KingdomOf(hero).CanAfford(DwellingPrice(object, count))) return;
  // The lamp goes only after a successful recruitment; other dwellings stay on the map.
  if (RecruitDwellingCreatures(hero, tile, object, count) && object == MP2::OBJ_GENIELAMP) TakeObjectOff(tile, false);
}

void AIActOnJoinDwelling(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  if (tile.GetMonsterCount() != 0) JoinDwellingCreatures(hero, tile, object);
}

void AIActOnUpgradeFort(Heroes& hero, std::uint8_t object, std::int32_t) {
  for (const Monster& monster : GetFortMonsters(object)) hero.GetArmy().UpgradeMonsters(monster);
}

void AIActOnStables(Heroes& hero, std::uint8_t, std::int32_t dst) { VisitStables(hero, dst); }

void AIActOnSign(Heroes& hero, std::uint8_t, std::int32_t dst) { hero.SetVisited(dst, Visit::LOCAL); }

void AIActOnLuckObject(Heroes& hero, std::uint8_t object, std::int32_t dst) { MarkVisit(hero, object, dst); }

void AIActOnMoraleObject(Heroes& hero, std::uint8_t object, std::int32_t dst) { VisitMoraleObject(hero, object, dst); }

void AIActOnGazebo(Heroes& hero, std::uint8_t, std::int32_t dst) {
  if (hero.isVisited(world.GetTiles(dst), Visit::LOCAL)) return;
  hero.SetVisited(dst, Visit::LOCAL);
  hero.AddExperience(kGazeboExperience);
}

void AIActOnPrimarySkillObject(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  const std::uint8_t skill =
      object == MP2::OBJ_ARENA ? AIHeroesChooseArenaSkill(hero) : std::uint8_t{ObjectPrimarySkill(object)};
  // The visit mark is what limits a hero to one raise at this place, as nothing else here checks
  // how high the skill already is.
  if (hero.isVisited(world.GetTiles(dst), Visit::LOCAL)) return;
  hero.RaisePrimarySkill(skill);
  hero.SetVisited(dst, Visit::LOCAL);
  hero.SetVisitedWideObject(dst, object, Visit::LOCAL);
}

void AIActOnTreeOfKnowledge(Heroes& hero, std::uint8_t, std::int32_t dst) {
  const Maps::Tiles& tile = world.GetTiles(dst);
  if (hero.isVisited(tile, Visit::LOCAL)) return;
  const Funds price = TreeOfKnowledgePrice(tile);
  Kingdom& kingdom = KingdomOf(hero);
  // A hero whose kingdom can't pay leaves no visit mark and may come back with more funds.
  if (!kingdom.CanAfford(price)) return;
  kingdom.SpendFunds(price);
  hero.SetVisited(dst, Visit::LOCAL);
  hero.AddExperience(TreeOfKnowledgeExperience(hero));
}

void AIActOnXanadu(Heroes& hero, std::uint8_t, std::int32_t dst) {
  // A hero who is turned away is not marked either, so the place stays open until the training has
  // been given.
  if (hero.isVisited(world.GetTiles(dst), Visit::LOCAL) || !MayEnterXanadu(hero)) return;
  TrainAtXanadu(hero);
  hero.SetVisited(dst, Visit::LOCAL);
}

void AIActOnShrine(Heroes& hero, std::uint8_t, std::int32_t dst) {
  const Spell spell = ObjectSpell(world.GetTiles(dst));
  // Each of these refusals leaves the shrine unvisited, so a hero who later gets a book or the
  // needed wisdom can still learn here.
  if (!hero.HasSpellBook() || hero.HasSpell(spell, true) || !HasShrineWisdom(hero, spell)) return;
  hero.AddSpellToBook(spell);
  hero.SetVisited(dst, Visit::LOCAL);
}

void AIActOnWitchsHut(Heroes& hero, std::uint8_t, std::int32_t dst) {
  const Skill::Secondary skill = WitchHutSkill(world.GetTiles(dst));
  if (MayLearnAtWitchHut(hero, skill)) hero.LearnSecondarySkill(skill);
  // Unlike at a shrine, the visit counts even when the hero learned nothing.
  hero.SetVisited(dst, Visit::LOCAL);
}

void AIActOnMagicWell(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  // The visit is looked up by kind of object, not by tile, so having used one well also counts at
  // another.
  if (hero.GetSpellPoints() == hero.GetMaxSpellPoints() || hero.isVisited(object, Visit::LOCAL)) return;
  hero.SetVisited(dst, Visit::LOCAL);
  hero.SetSpellPoints(hero.GetMaxSpellPoints());
}

void AIActOnArtesianSpring(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  const std::uint16_t doubled = SpringSpellPoints(hero);
  // Without the second test a hero who already has more points than the spring gives would be cut
  // down to its figure.
  if (hero.isVisited(object, Visit::LOCAL) || hero.GetSpellPoints() >= doubled) return;
  hero.SetSpellPoints(doubled);
  MarkArtesianSpring(hero, dst);
}

void AIActOnObelisk(Heroes& hero, std::uint8_t, std::int32_t dst) { VisitObelisk(hero, dst); }

void AIActOnMagellanMaps(Heroes& hero, std::uint8_t, std::int32_t dst) {
  // Marked only after a purchase, so the maps stay on offer to a kingdom that did not buy them.
  if (BuyMagellanMaps(hero)) hero.SetVisited(dst, Visit::GLOBAL);
}

void AIActOnObservationTower(Heroes& hero, std::uint8_t, std::int32_t dst) {
  RevealFromTower(hero, dst);
  hero.SetVisited(dst, Visit::GLOBAL);
}

void AIActOnTravellersTent(Heroes& hero, std::uint8_t, std::int32_t dst) { LearnTentColor(hero, world.GetTiles(dst)); }

void AIActOnBarrier(Heroes& hero, std::uint8_t, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  if (MayPassBarrier(hero, tile)) TakeObjectOff(tile, false);
}
