/*
 * Runs one turn of a computer kingdom's castle and readies it for battle. A foreign hero close by
 * turns the castle to defence, otherwise it develops, and both spend through Build, which skips
 * what already stands. Hiring is weighed only after that spending, so it judges the castle and its
 * troops as they are by then. A hired hero is found again as the castle's guest, where it gets the
 * modes that steer its later moves.
 */
#include "ai/ai_castle_turn.h"

#include <cstdint>
#include <initializer_list>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "ai/ai_kingdom.h"
#include "ai/ai_state.h"
#include "rules/building.h"
#include "rules/game_static.h"
#include "rules/race.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
// A town without the castle building that is not a capital grows it on these days of the week only.
constexpr std::uint16_t kCastleBuildDays[] = {1, 2};
// A garrison this strong goes out with a hired hero.
constexpr std::uint8_t kFieldTroops = 3;
// The bound is exclusive: 150 hit points keep the garrison at home and 151 let it go, provided
// kFieldTroops is met as well.
constexpr std::uint32_t kFieldHitPoints = 150;
// Gold a kingdom keeps before a castle other than the capital builds.
constexpr std::int32_t kBuildReserve = 8000;

constexpr std::uint8_t kMageRaces = Race::SORCERESS | Race::WARLOCK | Race::WIZARD | Race::NECROMANCER;

// Because a standing building is skipped, a build order may name one twice, as the development
// does with the first mage guild.
void Build(Castle& castle, std::uint32_t building) {
  if (!castle.isBuild(building)) castle.BuyBuilding(building);
}

void BuildAll(Castle& castle, std::initializer_list<std::uint32_t> buildings) {
  for (std::uint32_t building : buildings) Build(castle, building);
}

bool isRace(const Castle& castle, std::uint8_t races) { return (castle.GetRace() & races) != 0; }

// The first foreign hero in the square around the castle, rows top to bottom.
Heroes* FindThreat(const Castle& castle) {
  const std::uint8_t radius =
      GameStatic::GetOverviewDistance(castle.isCastle() ? GameStatic::OVERVIEW_CASTLE : GameStatic::OVERVIEW_TOWN);
  const Point& center = castle.GetCenter();
  // A radius of 4 covers 9 by 9 tiles less the castle's own, which is 80. The radius widens to int
  // before the minus sign, so the loops do start below zero.
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      if (dx == 0 && dy == 0) continue;
      const auto x = static_cast<std::int16_t>(center.x + dx);
      const auto y = static_cast<std::int16_t>(center.y + dy);
      if (!Maps::isValidAbsPoint(x, y)) continue;
      const std::int32_t index = Maps::GetIndexFromAbsPoint(x, y);
      if (world.GetTiles(index).GetObject() != MP2::OBJ_HEROES) continue;
      Heroes* hero = world.GetHeroes(index);
      if (hero && hero->GetColor() != castle.GetColor()) return hero;
    }
  }
  return nullptr;
}

// The first of the tavern's heroes, else the second, as a guest of the castle.
Heroes* HireGuest(Castle& castle, Kingdom& kingdom) {
  RecruitPair& pair = kingdom.GetTavernRecruits();
  Heroes* hero = pair.GetFirstHero();
  return castle.RecruitHero(hero ? hero : pair.GetSecondHero());
}
}  // namespace

void AICastleTurn(Castle* castle) {
  if (!castle || castle->GetColor() == 0) return;
  Heroes* threat = FindThreat(*castle);
  if (threat)
    AICastleDefense(*castle);
  else
    AICastleDevelopment(*castle);

  Kingdom& kingdom = world.GetKingdom(castle->GetColor());
  // Worked out after the building above and used for both hirings below; the second also asks for
  // an empty guest place, so a hero hired by the first rules it out.
  const bool may_hire = castle->isCastle() && kingdom.GetHeroes().size() < Kingdom::GetHeroLimit();

  const Army& troops = castle->GetArmy();
  if (threat && troops.isValid() && troops.isStrongerThan(threat->GetArmy())) {
    if (!castle->GetHeroPair().guest && may_hire) HireGuest(*castle, kingdom);
    // Read afresh, since the guest may have stood here before or just been hired, and is null when
    // no hero came.
    if (Heroes* guest = castle->GetHeroPair().guest) guest->SetModes(Heroes::HUNTER);
  }

  // The capital may hire against a threat, but beyond that its garrison stays at home.
  if (AIKingdom::Get(castle->GetColor()).capital == castle) return;

  if (troops.isValid() && !castle->GetHeroPair().guest && troops.GetCount() >= kFieldTroops &&
      troops.GetHitPoints() > kFieldHitPoints && may_hire) {
    HireGuest(*castle, kingdom);
    if (Heroes* guest = castle->GetHeroPair().guest) guest->SetModes(Heroes::HUNTER | Heroes::SCOUTER);
  }
}

void AICastleDefense(Castle& castle) {
  if (castle.isCastle()) {
    BuildAll(castle, {BUILD_LEFTTURRET, BUILD_RIGHTTURRET, BUILD_MOAT});
    if (!castle.GetHeroPair().guest) Build(castle, BUILD_CAPTAIN);
    if (isRace(castle, Race::KNIGHT)) Build(castle, BUILD_TAVERN);
    Build(castle, BUILD_SPEC);
  }
  // Towns recruit too. The buildings come earlier and so have first claim on the gold.
  castle.RecruitAllMonsters();
}

void AICastleDevelopment(Castle& castle) {
  const Kingdom& kingdom = world.GetKingdom(castle.GetColor());
  const std::uint16_t weekday = world.GetDay() % 7;
  if (castle.isCastle()) {
    // The reserve is tested once for the whole list: 8001 gold opens it, 8000 does not, and the
    // purchases that follow are not measured against it again. The capital skips the test.
    if (castle.Modes(Castle::CAPITAL) || kingdom.GetFunds().gold > kBuildReserve) {
      Build(castle, BUILD_STATUE);
      if (isRace(castle, Race::WARLOCK)) Build(castle, BUILD_SPEC);
      if (isRace(castle, Race::KNIGHT)) Build(castle, BUILD_TAVERN);
      if (isRace(castle, kMageRaces)) Build(castle, BUILD_MAGEGUILD1);
      BuildAll(castle, {BUILD_WELL, DWELLING_MONSTER1, DWELLING_MONSTER2, DWELLING_MONSTER3, DWELLING_MONSTER4});
      if (isRace(castle, Race::NECROMANCER)) Build(castle, BUILD_THIEVESGUILD);
      BuildAll(castle, {BUILD_MARKETPLACE, BUILD_MAGEGUILD1});
      if (isRace(castle, kMageRaces)) Build(castle, BUILD_MAGEGUILD2);
      BuildAll(castle, {DWELLING_UPGRADE2, DWELLING_UPGRADE3, DWELLING_UPGRADE4, BUILD_LEFTTURRET, BUILD_RIGHTTURRET,
                        BUILD_MOAT, BUILD_CAPTAIN, BUILD_MAGEGUILD2, DWELLING_MONSTER5, DWELLING_MONSTER6,
                        BUILD_MAGEGUILD3, DWELLING_UPGRADE5, DWELLING_UPGRADE6});
    }
  } else if (castle.Modes(Castle::CAPITAL) || weekday == kCastleBuildDays[0] || weekday == kCastleBuildDays[1]) {
    Build(castle, BUILD_CASTLE);
  }
  // Day 14 gives 0 and recruits; days 15 and 16 give 1 and 2, when a town may build its castle.
  if (weekday == 0) castle.RecruitAllMonsters();
}

void AICastleBeforeBattle(Castle& castle) {
  const CastleHeroPair heroes = castle.GetHeroPair();
  // The guardian goes before the guest, and only one of them takes troops from the garrison.
  Heroes* hero = heroes.guardian ? heroes.guardian : heroes.guest;
  if (hero && castle.GetGarrison().isValid()) hero->GetArmy().JoinStrongestFromArmy(castle.GetGarrison());
}

void AICastleAfterBattle(Castle&) {}
