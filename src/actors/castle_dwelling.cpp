/*
 * Runs the castle's dwellings through the calendar and sells their creatures, recruits heroes and
 * teaches guild spells. Six counters of available creatures are the shared state: weekly and
 * monthly steps raise them, recruiting lowers them, and a dwelling and its upgrades share one
 * counter. Recruiting also draws on the owner's kingdom funds and puts the creatures into the army
 * that GetArmy selects. Spell teaching passes through one helper, used for heroes and captain
 * alike.
 */
#include <algorithm>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "engine/rand.h"
#include "rules/game_static.h"
#include "rules/monster.h"
#include "rules/payments.h"
#include "rules/race.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
// Counters never grow past what a map stack of creatures may hold.
constexpr std::uint32_t kMaxDwellingCount = Maps::Tiles::kMaxMonsterCount;

// Ordered from lowest to highest; RecruitAllMonsters walks it backwards and relies on that order.
constexpr std::uint32_t kPlainDwellings[] = {DWELLING_MONSTER1, DWELLING_MONSTER2, DWELLING_MONSTER3,
                                             DWELLING_MONSTER4, DWELLING_MONSTER5, DWELLING_MONSTER6};

// Searched in this order for the creature of a monster week or month; dwelling 6 never takes part.
constexpr std::uint32_t kMonsterWeekDwellings[] = {DWELLING_MONSTER1, DWELLING_UPGRADE2, DWELLING_UPGRADE3,
                                                   DWELLING_UPGRADE4, DWELLING_UPGRADE5, DWELLING_MONSTER2,
                                                   DWELLING_MONSTER3, DWELLING_MONSTER4, DWELLING_MONSTER5};

bool isPlainDwelling(std::uint32_t dwelling) {
  return std::find(std::begin(kPlainDwellings), std::end(kPlainDwellings), dwelling) != std::end(kPlainDwellings);
}

// The sum is formed in 32 bits and capped before it is narrowed, so a large growth cannot wrap the
// 16-bit counter.
void Grow(std::uint16_t& counter, std::uint32_t amount) {
  counter = static_cast<std::uint16_t>(std::min<std::uint32_t>(counter + amount, kMaxDwellingCount));
}

// Both parts must hold: a week such as 1, 5 or 9, and a day such as 1, 8 or 15.
bool isFirstDayOfMonth() { return world.GetWeek() % 4 == 1 && world.GetDay() % 7 == 1; }
}  // namespace

// Maps a dwelling and its upgrades to one counter, with both upgrades of dwelling 6 on index 5.
// Anything else gives -1, which must not be used as an index.
int Castle::DwellingIndex(std::uint32_t dwelling) {
  switch (dwelling) {
    case DWELLING_MONSTER1:
      return 0;
    case DWELLING_MONSTER2:
    case DWELLING_UPGRADE2:
      return 1;
    case DWELLING_MONSTER3:
    case DWELLING_UPGRADE3:
      return 2;
    case DWELLING_MONSTER4:
    case DWELLING_UPGRADE4:
      return 3;
    case DWELLING_MONSTER5:
    case DWELLING_UPGRADE5:
      return 4;
    case DWELLING_MONSTER6:
    case DWELLING_UPGRADE6:
    case DWELLING_UPGRADE7:
      return 5;
    default:
      return -1;
  }
}

// Null unless this very dwelling is built. Otherwise the pointer leads into the castle's own
// counters, so writing through it changes the stock.
std::uint16_t* Castle::GetDwellingCounter(std::uint32_t dwelling) {
  const int index = DwellingIndex(dwelling);
  return index >= 0 && isBuild(dwelling) ? &dwelling_[index] : nullptr;
}

// Reads the counter whether or not the dwelling is built, and gives 0 for a value that is no
// dwelling.
std::uint16_t Castle::GetDwellingAvailable(std::uint32_t dwelling) const {
  const int index = DwellingIndex(dwelling);
  return index >= 0 ? dwelling_[index] : 0;
}

std::uint8_t Castle::GetGrownWell() { return GameStatic::GetCastleGrownWell(); }
std::uint8_t Castle::GetGrownWel2() { return GameStatic::GetCastleGrownWel2(); }
std::uint8_t Castle::GetGrownWeekOf() { return GameStatic::GetCastleGrownWeekOf(); }
std::uint8_t Castle::GetGrownMonthOf() { return GameStatic::GetCastleGrownMonthOf(); }

// Starts from the growth of the creature the dwelling currently yields, upgrade included. The well
// adds to every dwelling, while BUILD_WEL2 adds to the first one only.
std::uint8_t Castle::GetDwellingGrowth(std::uint32_t dwelling) const {
  std::uint8_t growth = Monster(race_, GetCurrentDwelling(dwelling)).GetGrown();
  if (isBuild(BUILD_WELL)) growth = static_cast<std::uint8_t>(growth + GetGrownWell());
  if (dwelling == DWELLING_MONSTER1 && isBuild(BUILD_WEL2)) growth = static_cast<std::uint8_t>(growth + GetGrownWel2());
  return growth;
}

// Sets starting stock by assignment, not addition, and uses the creature's bare growth without the
// well bonuses.
void Castle::SetDwellingsToGrowth() {
  // A later step overwrites an earlier one on the same counter.
  constexpr std::uint32_t kOrder[] = {DWELLING_MONSTER1, DWELLING_MONSTER2, DWELLING_UPGRADE2, DWELLING_MONSTER3,
                                      DWELLING_UPGRADE3, DWELLING_MONSTER4, DWELLING_UPGRADE4, DWELLING_MONSTER5,
                                      DWELLING_UPGRADE5, DWELLING_MONSTER6, DWELLING_UPGRADE6, DWELLING_UPGRADE7};
  // With dwelling 2 and its upgrade both built, index 1 first gets the plain creature's growth and
  // then ends with the upgraded creature's.
  for (const std::uint32_t dwelling : kOrder)
    if (isBuild(dwelling)) dwelling_[DwellingIndex(dwelling)] = Monster(race_, dwelling).GetGrown();
}

void Castle::BeginDay() {
  TeachCommanders();
  SetModes(BUILDTODAY);
}

void Castle::BeginWeek() {
  const WeekInfo& week = world.GetWeekType();
  // A plague week brings no growth at all; the halving of the stock belongs to BeginMonth.
  if (week.type == WeekInfo::PLAGUE) return;
  const bool first_of_month = isFirstDayOfMonth();

  for (const std::uint32_t dwelling : kPlainDwellings) {
    if (!isBuild(dwelling)) continue;
    std::uint32_t growth = GetDwellingGrowth(dwelling);
    // An unowned town grows at half rate, rounded down, so 7 becomes 3; on the first day of a
    // month it gets the full amount.
    if (color_ == 0 && !first_of_month) growth /= 2;
    Grow(dwelling_[DwellingIndex(dwelling)], growth);
  }

  // On the first day of a month the weekly creature bonus is skipped, as BeginMonth applies a
  // bonus of its own.
  if (week.type != WeekInfo::MONSTERS || first_of_month) return;
  const Monster monster(week.monster);
  for (const std::uint32_t dwelling : kMonsterWeekDwellings) {
    if (!isBuild(dwelling) || Monster(race_, dwelling) != monster) continue;
    // This comes on top of the growth already added above: either the dwelling's full growth once
    // more or a fixed amount, depending on the setting.
    const std::uint32_t bonus =
        Settings::Get().ExtWorldNewVersionWeekOf() ? GetDwellingGrowth(dwelling) : GetGrownWeekOf();
    Grow(dwelling_[DwellingIndex(dwelling)], bonus);
    // One matching dwelling is enough; going on could pay the bonus again into a counter shared
    // with an upgrade.
    break;
  }
}

void Castle::BeginMonth() {
  const WeekInfo& week = world.GetWeekType();
  if (week.type == WeekInfo::PLAGUE) {
    // Halves all six counters, rounding down, so 9 becomes 4.
    for (std::uint16_t& counter : dwelling_) counter = static_cast<std::uint16_t>(counter >> 1);
    return;
  }
  if (week.type != WeekInfo::MONSTERS) return;
  const Monster monster(week.monster);
  for (const std::uint32_t dwelling : kMonsterWeekDwellings) {
    if (!isBuild(dwelling) || Monster(race_, dwelling) != monster) continue;
    std::uint8_t extra = GetDwellingGrowth(dwelling);
    if (color_ == 0 && !isFirstDayOfMonth()) extra = static_cast<std::uint8_t>(extra / 2);
    std::uint16_t& counter = dwelling_[DwellingIndex(dwelling)];
    const std::uint32_t sum = std::min<std::uint32_t>(counter + extra, kMaxDwellingCount);
    // The percentage applies to the stock including the extra growth. With 20 in stock, 5 extra
    // and a rate of 50, the sum is 25 and the result 25 + 12 = 37, then capped again.
    counter =
        static_cast<std::uint16_t>(std::min<std::uint32_t>(sum + sum * GetGrownMonthOf() / 100, kMaxDwellingCount));
    break;
  }
}

// Adds one of four random mixes of the first three plain creatures to the garrison, on top of the
// troops already there.
void Castle::GrowNeutralGarrison() {
  const Monster m1(race_, DWELLING_MONSTER1);
  const Monster m2(race_, DWELLING_MONSTER2);
  const Monster m3(race_, DWELLING_MONSTER3);
  // Each call rolls a new number, so counts differ between creatures and between calls.
  const auto count = [](const Monster& monster) -> std::uint32_t { return monster.GetRandomCount(false); };
  switch (Rand::Get(1, 4)) {
    case 1:
      army_.JoinTroop(m1, 3 * count(m1));
      army_.JoinTroop(m2, count(m2));
      break;
    case 2:
      army_.JoinTroop(m1, 2 * count(m1));
      army_.JoinTroop(m2, 2 * count(m2));
      break;
    case 3:
      army_.JoinTroop(m1, 2 * count(m1));
      army_.JoinTroop(m2, count(m2));
      // Multiplying before dividing loses less: a roll of 5 gives 10 / 3 = 3, not 2.
      army_.JoinTroop(m3, 2 * count(m3) / 3);
      break;
    default:
      army_.JoinTroop(m1, count(m1));
      army_.JoinTroop(m3, count(m3));
      break;
  }
}

// Takes plain dwelling values only and finds the upgraded creature itself. A request above the
// stock is cut down: asking for 20 with 12 available buys 12 and still returns true.
bool Castle::RecruitFromDwelling(std::uint32_t dwelling, std::uint32_t count) {
  if (!isPlainDwelling(dwelling)) return false;
  const Monster monster(race_, GetCurrentDwelling(dwelling));
  std::uint16_t& counter = dwelling_[DwellingIndex(dwelling)];
  const std::uint32_t n = std::min<std::uint32_t>(count, counter);
  const Funds price = monster.GetCost() * n;
  Kingdom& kingdom = world.GetKingdom(color_);
  // The army is tried only once the price is covered, and payment follows a successful join, so a
  // refusal leaves funds and counter untouched.
  if (!kingdom.CanAfford(price) || !GetArmy().JoinTroop(monster, n)) return false;
  kingdom.SpendFunds(price);
  counter = static_cast<std::uint16_t>(counter - n);
  return true;
}

std::uint32_t Castle::RecruitAffordableFromDwelling(std::uint32_t dwelling) {
  if (!isPlainDwelling(dwelling)) return 0;
  const Monster monster(race_, GetCurrentDwelling(dwelling));
  Army& army = GetArmy();
  // Asked up front because the loop below pays before it adds the troop and does not look at the
  // result of joining.
  if (!army.CanJoinTroop(monster)) return 0;
  std::uint16_t& counter = dwelling_[DwellingIndex(dwelling)];
  Kingdom& kingdom = world.GetKingdom(color_);
  // Counts down to the largest affordable number. With 10 in stock at 300 gold each and 2000 gold,
  // 10 to 7 are too dear, 6 cost 1800, and 4 stay behind.
  for (std::uint32_t n = counter; n > 0; --n) {
    const Funds price = monster.GetCost() * n;
    if (!kingdom.CanAfford(price)) continue;
    kingdom.SpendFunds(price);
    army.JoinTroop(monster, n);
    counter = static_cast<std::uint16_t>(counter - n);
    return n;
  }
  return 0;
}

// Goes from the highest dwelling down, so the strongest creatures get first call on funds and army
// slots.
void Castle::RecruitAllMonsters() {
  for (auto it = std::rbegin(kPlainDwellings); it != std::rend(kPlainDwellings); ++it)
    if (isBuild(*it)) RecruitAffordableFromDwelling(*it);
}

bool Castle::MayRecruitHero(const Heroes& hero) const {
  return !GetHeroPair().guest && world.GetKingdom(color_).MayRecruitHero(true, hero.GetLevel());
}

Heroes* Castle::RecruitHero(Heroes* hero) {
  // Recruit stands last in the chain, so it runs only after the other checks have passed, and
  // nothing is paid when it fails.
  if (!hero || !MayRecruitHero(*hero) || !hero->Recruit(*this)) return nullptr;
  Kingdom& kingdom = world.GetKingdom(color_);
  if (kingdom.GetLastLostHero() == hero) kingdom.ResetLastLostHero();
  kingdom.SpendFunds(Payments::RecruitHero(hero->GetLevel()));
  if (GetMageGuildLevel() > 0) TeachMageGuildSpells(*hero);
  return hero;
}

// Tests from the top, so the highest guild bit decides even if lower ones are not set.
std::uint8_t Castle::GetMageGuildLevel() const {
  if (isBuild(BUILD_MAGEGUILD5)) return 5;
  if (isBuild(BUILD_MAGEGUILD4)) return 4;
  if (isBuild(BUILD_MAGEGUILD3)) return 3;
  if (isBuild(BUILD_MAGEGUILD2)) return 2;
  if (isBuild(BUILD_MAGEGUILD1)) return 1;
  return 0;
}

bool Castle::isLibraryRace() const { return race_ == Race::WIZARD; }

// The race test is needed because each race uses the same BUILD_SPEC bit for a different building.
bool Castle::HasLibrary() const { return isLibraryRace() && isBuild(BUILD_SPEC); }

void Castle::TeachMageGuildSpells(HeroBase& commander) const {
  mageguild_.EducateHero(commander, GetMageGuildLevel(), HasLibrary());
}

// Guest, guardian and captain are taught separately, as any of them may be absent; without a guild
// nothing happens.
void Castle::TeachCommanders() {
  if (GetMageGuildLevel() == 0) return;
  const CastleHeroPair heroes = GetHeroPair();
  if (heroes.guest) TeachMageGuildSpells(*heroes.guest);
  if (heroes.guardian) TeachMageGuildSpells(*heroes.guardian);
  if (captain_.isPresent()) TeachMageGuildSpells(captain_);
}
