#include "actions/guarded_sites.h"
#include "actions/treasure.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "ai/ai_object_actions.h"
#include "config/settings.h"
#include "engine/rand.h"
#include "rules/army.h"
#include "rules/artifact.h"
#include "rules/funds.h"
#include "rules/game_static.h"
#include "rules/monster.h"
#include "rules/race.h"
#include "rules/skill.h"
#include "rules/spell.h"
#include "world/events.h"
#include "world/ground.h"
#include "world/hero_path.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

constexpr std::int32_t kGoldUnit = 100;
constexpr std::uint16_t kOasisMovePoints = 800;
constexpr std::uint16_t kWateringHoleMovePoints = 400;
constexpr std::uint16_t kStablesMovePoints = 400;
constexpr std::uint32_t kGazeboExperience = 1000;
constexpr std::int32_t kMagellanPrice = 1000;
constexpr std::uint8_t kShrineWisdomLevel = 3;

Kingdom& KingdomOf(const Heroes& hero) { return world.GetKingdom(hero.GetColor()); }

void AddGold(const Heroes& hero, std::int32_t gold) { KingdomOf(hero).AddFunds(Funds(Resource::GOLD, gold)); }

// An event at the index that still fires for some colour.
bool HasEventLeft(std::int32_t dst) {
  for (const TileEvent& event : world.GetTileEvents())
    if (event.GetIndex() == dst && event.colors != 0) return true;
  return false;
}

// The primary skill each race takes first at an Arena, while it is at most the limit.
struct ArenaChoice {
  std::uint8_t skill;
  std::uint8_t limit;
};
struct ArenaRow {
  std::uint8_t races;
  ArenaChoice choices[4];
};
// clang-format off
constexpr ArenaRow kArenaChoices[] = {
  // races                               first choice                       ...                                   last choice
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
    default:
      return hero.GetKnowledge();
  }
}

std::uint8_t ObjectPrimarySkill(const Heroes& hero, std::uint8_t object) {
  switch (object) {
    case MP2::OBJ_FORT:
      return Skill::Primary::DEFENSE;
    case MP2::OBJ_STANDINGSTONES:
      return Skill::Primary::POWER;
    case MP2::OBJ_WITCHDOCTORSHUT:
      return Skill::Primary::KNOWLEDGE;
    case MP2::OBJ_MERCENARYCAMP:
      return Skill::Primary::ATTACK;
    default:
      return AIHeroesChooseArenaSkill(hero);
  }
}

Funds TreeOfKnowledgePrice(const Maps::Tiles& tile) {
  switch (tile.GetQuantity2()) {
    case 10:
      return Funds(Resource::GEMS, 10);
    case 20:
      return Funds(Resource::GOLD, 2000);
    default:
      return {};
  }
}

bool MayEnterXanadu(const Heroes& hero) {
  const std::uint8_t level = hero.GetLevel();
  switch (hero.GetSecondarySkillLevel(Skill::Secondary::DIPLOMACY)) {
    case Skill::Level::BASIC:
      return level >= 8;
    case Skill::Level::ADVANCED:
      return level >= 6;
    case Skill::Level::EXPERT:
      return level >= 4;
    default:
      return level >= 10;
  }
}

}  // namespace

std::uint8_t AIHeroesChooseArenaSkill(const Heroes& hero) {
  for (const ArenaRow& row : kArenaChoices) {
    if ((row.races & hero.GetRace()) == 0) continue;
    for (const ArenaChoice& choice : row.choices)
      if (PrimarySkillValue(hero, choice.skill) <= choice.limit) return choice.skill;
    break;
  }
  return static_cast<std::uint8_t>(Rand::Get(Skill::Primary::ATTACK, Skill::Primary::KNOWLEDGE));
}

void AIActOnTreasureChest(Heroes& hero, std::uint8_t, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  std::uint32_t gold = tile.GetQuantity2() * kGoldUnit;
  const std::uint8_t artifact = tile.GetQuantity1();
  if (tile.GetGround() == Maps::Ground::WATER) {
    if (artifact != 0 && !hero.PickupArtifact(Artifact(artifact))) gold = kSeaFallbackGold;
    AddGold(hero, static_cast<std::int32_t>(gold));
  } else if (artifact != 0) {
    if (!hero.PickupArtifact(Artifact(artifact))) AddGold(hero, kLandChestFallbackGold);
  } else if (gold >= kChestExperienceThreshold) {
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
  tile.SetQuantity1(0);
}

void AIActOnFlotsam(Heroes& hero, std::uint8_t, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  const Funds funds = FlotsamFunds(tile);
  if (funds.GetValidItems()) KingdomOf(hero).AddFunds(funds);
  TakeObjectOff(tile, false);
}

void AIActOnWagon(Heroes& hero, std::uint8_t, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  if (tile.GetQuantity1() == 0) return;
  if (tile.GetQuantity2() == 0) {
    if (hero.PickupArtifact(Artifact(tile.GetQuantity1()))) tile.SetQuantity1(0);
    return;
  }
  KingdomOf(hero).AddFunds(ResourceFunds(tile.GetQuantity1(), tile.GetQuantity2()));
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
  hero.SetVisitedWideObject(dst, object, Visit::GLOBAL);
}

void AIActOnPickupResource(Heroes& hero, std::uint8_t, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  KingdomOf(hero).AddFunds(PickupFunds(tile));
  TakeObjectOff(tile, false);
  hero.GetPath().Reset();
}

void AIActOnWeeklyProducer(Heroes& hero, std::uint8_t, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  const Funds stock = ResourceFunds(tile.GetQuantity1(), tile.GetQuantity2());
  if (stock.GetValidItems()) KingdomOf(hero).AddFunds(stock);
  tile.SetQuantity1(0);
  tile.SetQuantity2(0);
}

void AIActOnEvent(Heroes& hero, std::uint8_t, std::int32_t dst) {
  if (TileEvent* event = world.GetTileEvent(hero.GetColor(), dst)) {
    if (event->resources.GetValidItems()) KingdomOf(hero).AddFunds(event->resources);
    if (event->artifact.isValid()) hero.PickupArtifact(event->artifact);
    event->SetVisited(hero.GetColor());
  }
  // The event stays on the map while it still fires for another colour.
  if (!HasEventLeft(dst)) hero.SetSaveObject(MP2::OBJ_ZERO);
}

void AIActOnDaemonCave(Heroes& hero, std::uint8_t, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  switch (tile.GetQuantity2()) {
    case DaemonCave::EXPERIENCE:
      hero.AddExperience(DaemonCave::kExperience);
      break;
    case DaemonCave::ARTIFACT: {
      const Artifact artifact(tile.GetQuantity1());
      if (artifact.isValid()) hero.PickupArtifact(artifact);
      hero.AddExperience(DaemonCave::kExperience);
      tile.SetQuantity1(Artifact::UNKNOWN);
      break;
    }
    case DaemonCave::GOLD:
      hero.AddExperience(DaemonCave::kExperience);
      AddGold(hero, DaemonCave::kGold);
      break;
    default:
      return;
  }
  tile.SetQuantity2(DaemonCave::EMPTY);
}

void AIActOnRecruitDwelling(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  const std::uint32_t count = tile.GetMonsterCount();
  if (count == 0) return;
  const Monster monster = Monster::FromObject(object);
  const Funds price = monster.GetCost() * count;
  Kingdom& kingdom = KingdomOf(hero);
  if (!kingdom.CanAfford(price) || !hero.GetArmy().JoinTroop(monster, count)) return;
  tile.SetMonsterCount(0);
  kingdom.SpendFunds(price);
  if (object == MP2::OBJ_GENIELAMP) TakeObjectOff(tile, false);
}

void AIActOnJoinDwelling(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  const std::uint32_t count = tile.GetMonsterCount();
  if (count != 0 && hero.GetArmy().JoinTroop(Monster::FromObject(object), count)) tile.SetMonsterCount(0);
}

void AIActOnUpgradeFort(Heroes& hero, std::uint8_t object, std::int32_t) {
  for (const Monster& monster : GetFortMonsters(object)) hero.GetArmy().UpgradeMonsters(monster);
}

void AIActOnStables(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  if (!hero.isVisited(object, Visit::LOCAL)) {
    hero.SetVisited(dst, Visit::LOCAL);
    hero.AddMovePoints(kStablesMovePoints);
  }
  hero.GetArmy().UpgradeMonsters(Monster(Monster::CAVALRY));
}

void AIActOnSign(Heroes& hero, std::uint8_t, std::int32_t dst) { hero.SetVisited(dst, Visit::LOCAL); }

void AIActOnLuckObject(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  if (!hero.isVisited(object, Visit::LOCAL)) hero.SetVisited(dst, Visit::LOCAL);
}

void AIActOnMoraleObject(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  if (hero.isVisited(object, Visit::LOCAL)) return;
  hero.SetVisited(dst, Visit::LOCAL);
  if (object == MP2::OBJ_OASIS) hero.AddMovePoints(kOasisMovePoints);
  if (object == MP2::OBJ_WATERINGHOLE) hero.AddMovePoints(kWateringHoleMovePoints);
  hero.SetVisitedWideObject(dst, object, Visit::LOCAL);
}

void AIActOnGazebo(Heroes& hero, std::uint8_t, std::int32_t dst) {
  if (hero.isVisited(world.GetTiles(dst), Visit::LOCAL)) return;
  hero.SetVisited(dst, Visit::LOCAL);
  hero.AddExperience(kGazeboExperience);
}

void AIActOnPrimarySkillObject(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  const std::uint8_t skill = ObjectPrimarySkill(hero, object);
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
  if (!kingdom.CanAfford(price)) return;
  kingdom.SpendFunds(price);
  hero.SetVisited(dst, Visit::LOCAL);
  hero.AddExperience(Heroes::ExperienceForLevel(hero.GetLevel()) - hero.GetExperience());
}

void AIActOnXanadu(Heroes& hero, std::uint8_t, std::int32_t dst) {
  if (hero.isVisited(world.GetTiles(dst), Visit::LOCAL) || !MayEnterXanadu(hero)) return;
  for (const std::uint8_t skill :
       {Skill::Primary::ATTACK, Skill::Primary::DEFENSE, Skill::Primary::KNOWLEDGE, Skill::Primary::POWER})
    hero.RaisePrimarySkill(skill);
  hero.SetVisited(dst, Visit::LOCAL);
}

void AIActOnShrine(Heroes& hero, std::uint8_t, std::int32_t dst) {
  const Spell spell(world.GetTiles(dst).GetQuantity1());
  if (!hero.HasSpellBook() || hero.HasSpell(spell, true)) return;
  if (spell.Level() == kShrineWisdomLevel && !hero.isSkillLearned(Skill::Secondary::WISDOM)) return;
  hero.AddSpellToBook(spell);
  hero.SetVisited(dst, Visit::LOCAL);
}

void AIActOnWitchsHut(Heroes& hero, std::uint8_t, std::int32_t dst) {
  const Skill::Secondary skill(world.GetTiles(dst).GetQuantity1(), Skill::Level::BASIC);
  if (skill.isValid() && !hero.isSecondarySkillsFull() && !hero.isSkillLearned(skill.GetSkill()))
    hero.LearnSecondarySkill(skill);
  hero.SetVisited(dst, Visit::LOCAL);
}

void AIActOnMagicWell(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  if (hero.GetSpellPoints() == hero.GetMaxSpellPoints() || hero.isVisited(object, Visit::LOCAL)) return;
  hero.SetVisited(dst, Visit::LOCAL);
  hero.SetSpellPoints(hero.GetMaxSpellPoints());
}

void AIActOnArtesianSpring(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  const std::uint16_t doubled = static_cast<std::uint16_t>(2 * hero.GetMaxSpellPoints());
  if (hero.isVisited(object, Visit::LOCAL) || hero.GetSpellPoints() >= doubled) return;
  hero.SetSpellPoints(doubled);
  if (Settings::Get().ExtWorldArtesianSpringSeparately())
    hero.SetVisited(dst, Visit::LOCAL);
  else
    hero.SetVisitedWideObject(dst, object, Visit::LOCAL);
}

void AIActOnObelisk(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  if (hero.isVisited(world.GetTiles(dst), Visit::GLOBAL)) return;
  hero.SetVisited(dst, Visit::GLOBAL);
  Kingdom& kingdom = KingdomOf(hero);
  kingdom.GetPuzzle().Update(kingdom.CountVisits(object), world.CountObelisks());
}

void AIActOnMagellanMaps(Heroes& hero, std::uint8_t, std::int32_t dst) {
  Kingdom& kingdom = KingdomOf(hero);
  if (kingdom.GetFunds().gold < kMagellanPrice) return;
  kingdom.SpendFunds(Funds(Resource::GOLD, kMagellanPrice));
  hero.SetVisited(dst, Visit::GLOBAL);
  world.ClearFogOnWater(hero.GetColor());
}

void AIActOnObservationTower(Heroes& hero, std::uint8_t, std::int32_t dst) {
  Maps::ClearFog(dst, GameStatic::GetOverviewDistance(GameStatic::OVERVIEW_OBSERVATION_TOWER), hero.GetColor());
  hero.SetVisited(dst, Visit::GLOBAL);
}

void AIActOnTravellersTent(Heroes& hero, std::uint8_t, std::int32_t dst) {
  KingdomOf(hero).SetVisitedTent(world.GetTiles(dst).GetQuantity1());
}

void AIActOnBarrier(Heroes& hero, std::uint8_t, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  if (KingdomOf(hero).isVisitedTent(tile.GetQuantity1())) TakeObjectOff(tile, false);
}
