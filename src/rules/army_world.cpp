// The army rules that read the map, the kingdoms and the castles.

#include <array>

#include "actors/castle.h"
#include "actors/hero_base.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "battle/stats.h"
#include "engine/rand.h"
#include "rules/army.h"
#include "rules/artifact.h"
#include "rules/players.h"
#include "rules/skill.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
// The join condition of a monster tile.
enum join_condition_t : std::uint8_t {
  // GetJoinSolution compares these with the tile's fourth quantity. A nonzero value with no
  // enumerator, such as 3, takes the same path as JOIN_CONDITION_FOR_GOLD.
  JOIN_CONDITION_NEVER = 0,
  JOIN_CONDITION_FOR_GOLD = 1,
  JOIN_CONDITION_FREE = 2,
  JOIN_CONDITION_ALWAYS = 5,
};

constexpr float kJoinRatio = 2;  // an army this many times stronger may be joined
constexpr float kFleeRatio = 5;  // a stack facing this many times its hit points flees

struct GuardRow {
  Monster::monster_t monster;
  std::uint32_t count;
};

// Fixed guards by slot; an empty row ends a list.
using Guards = std::array<GuardRow, 5>;

// clang-format off
constexpr Guards kDaemonCave{{
  {Monster::EARTH_ELEMENTAL, 2}, {Monster::EARTH_ELEMENTAL, 2}, {Monster::EARTH_ELEMENTAL, 2},
  {Monster::EARTH_ELEMENTAL, 2}, {Monster::UNKNOWN, 0}}};
constexpr Guards kDragonCity{{
  {Monster::GREEN_DRAGON, 3}, {Monster::RED_DRAGON, 2}, {Monster::BLACK_DRAGON, 1},
  {Monster::UNKNOWN, 0}, {Monster::UNKNOWN, 0}}};
constexpr Guards kPyramid{{
  {Monster::ROYAL_MUMMY, 10}, {Monster::VAMPIRE_LORD, 10}, {Monster::ROYAL_MUMMY, 10},
  {Monster::VAMPIRE_LORD, 10}, {Monster::ROYAL_MUMMY, 10}}};
constexpr Guards kCityOfTheDead{{
  {Monster::ZOMBIE, 20}, {Monster::VAMPIRE_LORD, 5}, {Monster::POWER_LICH, 5},
  {Monster::VAMPIRE_LORD, 5}, {Monster::ZOMBIE, 20}}};
constexpr Guards kTrollBridge{{
  {Monster::TROLL, 4}, {Monster::WAR_TROLL, 4}, {Monster::TROLL, 4},
  {Monster::WAR_TROLL, 4}, {Monster::TROLL, 4}}};

// The guards of an artifact by its condition, from the first guarded condition on.
constexpr std::uint8_t kFirstGuardedArtifact = 6;
// Indexed by the condition minus kFirstGuardedArtifact, so condition 7 picks row 1, a single
// genie, and condition 13 picks the last row.
constexpr std::array<GuardRow, 8> kArtifactGuards{{
  // condition 6 to 13
  {Monster::ROGUE, 50}, {Monster::GENIE, 1}, {Monster::PALADIN, 1}, {Monster::CYCLOPS, 1},
  {Monster::PHOENIX, 1}, {Monster::GREEN_DRAGON, 1}, {Monster::TITAN, 1}, {Monster::BONE_DRAGON, 1},
}};
// clang-format on

constexpr GuardRow kGraveyard{Monster::MUTANT_ZOMBIE, 100};
constexpr GuardRow kDerelictShip{Monster::SKELETON, 200};
}  // namespace

Army::Troop::Troop(const Maps::Tiles& tile) : Monster(tile.GetQuantity3()), count_(tile.GetMonsterCount()) {}

// A commander decides first, then the kingdom of the army's color; an army with neither counts as
// computer controlled.
std::uint8_t Army::GetControl() const {
  if (commander_) return commander_->GetControl();
  if (color_) return world.GetKingdom(color_).GetControl();
  return Game::CONTROL_AI;
}

void Army::SetFromTile(const Maps::Tiles& tile) {
  Reset(false);

  std::uint8_t object = tile.GetObject();
  // The color comes from the object on the tile itself, before a hero standing there is replaced
  // by the object saved with him.
  if (MP2::isCaptureObject(object)) color_ = world.GetCaptureColor(tile.GetIndex());
  bool hero_found = true;
  // With a hero on the tile, the guards are those of the object he saved. If no hero is found,
  // OBJ_ZERO is used, which has no case below and ends in the default branch.
  if (object == MP2::OBJ_HEROES) {
    const Heroes* hero = world.GetHeroes(tile.GetIndex());
    hero_found = hero != nullptr;
    if (hero) object = hero->GetSaveObject();
  }

  // Keeps each row in its own slot and stops at the first zero count. Unlike the other branches,
  // it does not call ArrangeForBattle, so the order in the table is the order of the slots.
  const auto place = [this](const Guards& guards) {
    for (std::size_t i = 0; i < guards.size() && guards[i].count; ++i)
      troops_[i].Set(guards[i].monster, guards[i].count);
  };
  const auto single = [this](const GuardRow& guard) {
    troops_[0].Set(guard.monster, guard.count);
    ArrangeForBattle();
  };

  switch (hero_found ? object : std::uint8_t{MP2::OBJ_ZERO}) {
    case MP2::OBJ_DAEMONCAVE:
      place(kDaemonCave);
      break;
    case MP2::OBJ_DRAGONCITY:
      place(kDragonCity);
      break;
    case MP2::OBJ_PYRAMID:
      place(kPyramid);
      break;
    case MP2::OBJ_CITYDEAD:
      place(kCityOfTheDead);
      break;
    case MP2::OBJ_TROLLBRIDGE:
      place(kTrollBridge);
      break;
    case MP2::OBJ_GRAVEYARD:
      single(kGraveyard);
      break;
    case MP2::OBJ_DERELICTSHIP:
      single(kDerelictShip);
      break;
    case MP2::OBJ_SHIPWRECK:
      single({Monster::GHOST, tile.GetQuantity2()});
      break;
    case MP2::OBJ_ARTIFACT: {
      const std::uint32_t condition = tile.GetQuantity2();
      // The upper bound is exclusive: 6 + 8 = 14, so conditions 6 to 13 are guarded. Any other
      // condition sets no troop here.
      if (condition >= kFirstGuardedArtifact && condition < kFirstGuardedArtifact + kArtifactGuards.size())
        troops_[0].Set(kArtifactGuards[condition - kFirstGuardedArtifact].monster,
                       kArtifactGuards[condition - kFirstGuardedArtifact].count);
      ArrangeForBattle();
      break;
    }
    default:
      troops_[0] = Troop(tile);
      ArrangeForBattle();
      break;
  }
}

// The out parameters count only together with the result: JOIN_FREE sets count alone, JOIN_COST
// sets both, and JOIN_FIGHT may come back with gold already written.
std::uint8_t Army::GetJoinSolution(const HeroBase& hero, const Maps::Tiles& tile, std::uint32_t& count,
                                   std::int32_t& gold) {
  const Troop troop(tile);
  if (!troop.isValid()) return JOIN_NONE;

  const Army& army = hero.GetArmy();
  // How many times over the army outweighs the stack, in whole times.
  const std::uint32_t whole_times = army.GetHitPoints() / troop.GetHitPoints();
  // The fraction is already gone: 250 hit points against 100 give 2 and reach kJoinRatio, while
  // 199 give 1 and do not.
  const float ratio = static_cast<float>(whole_times);
  const bool room = army.GetCount() < army.Size() || army.HasMonster(troop);
  const bool friendly = !hero.HasArtifact(Artifact(Artifact::HIDEOUS_MASK)) && hero.GetMorale() >= 0;
  const std::uint8_t condition = tile.GetQuantity4();

  // JOIN_CONDITION_ALWAYS overrides the mask, the morale and the ratio, but not the need for room.
  if (condition != JOIN_CONDITION_NEVER && room &&
      ((friendly && ratio >= kJoinRatio) || condition == JOIN_CONDITION_ALWAYS)) {
    if (condition == JOIN_CONDITION_FREE || condition == JOIN_CONDITION_ALWAYS) {
      count = troop.GetCount();
      return JOIN_FREE;
    }
    // Once a stack asks for gold it no longer flees: a missing skill, an empty offer or a lack of
    // funds ends in a fight, even at a ratio above kFleeRatio.
    if (hero.GetSecondarySkillLevel(Skill::Secondary::DIPLOMACY) == 0) return JOIN_FIGHT;
    // Deliberately the price of the whole stack, though only a share joins.
    gold = troop.GetCost().gold;
    // Multiplies before dividing by 100: 200 hit points at a skill value of 25 give 50, which are
    // then turned into a number of creatures.
    const std::uint32_t offer = troop.GetCountFromHitPoints(
        troop.GetHitPoints() * hero.GetSecondarySkillValue(Skill::Secondary::DIPLOMACY) / 100);
    if (offer == 0 || !world.GetKingdom(hero.GetColor()).CanAfford(Funds(Resource::GOLD, gold))) return JOIN_FIGHT;
    count = offer;
    return JOIN_COST;
  }
  if (ratio >= kFleeRatio) {
    // The control value is tested as a bit mask. For a computer hero a draw of 5 or more lets the
    // stack flee, and 4 or less makes it fight.
    if (hero.GetControl() & Game::CONTROL_AI) return Rand::Get(0, 10) > 4 ? JOIN_FLEE : JOIN_FIGHT;
    return JOIN_FLEE;
  }
  return JOIN_FIGHT;
}

// Goes through the slots in order and upgrades each stack at most once per call, paid by the
// castle owner's kingdom.
void Army::UpgradeTroops(const Castle& castle) {
  Kingdom& kingdom = world.GetKingdom(castle.GetColor());
  for (Troop& troop : troops_) {
    if (!troop.isValid() || !troop.HasUpgrade() || troop.Monster::GetRace() != castle.GetRace()) continue;
    if (!castle.isBuild(troop.GetUpgrade().GetDwelling())) continue;
    const Funds cost = troop.GetUpgradeCost();
    // Each stack is upgraded whole or not at all. One that is too dear is skipped without ending
    // the loop, so with 500 gold a 600 gold upgrade is passed over and a later one for 400 still
    // goes through.
    if (!kingdom.CanAfford(cost)) continue;
    kingdom.SpendFunds(cost);
    troop.Upgrade();
  }
}
