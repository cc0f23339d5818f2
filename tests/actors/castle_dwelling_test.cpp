/*
 * Checks how a castle's dwellings fill with creatures over weeks and months, how recruiting
 * empties them against the kingdom's treasury, and how hired heroes, guild spells and a neutral
 * garrison follow from the castle's state. The growth tests first put a date and a kind of week
 * into the global world, then call BeginWeek or BeginMonth, whose results depend on both. Counters
 * are carried from call to call, so later expectations within a test include the growth of earlier
 * ones. Most expected numbers are computed from the monster's own growth and cost rather than
 * written out.
 */
#include <gtest/gtest.h>

#include "actors/castle.h"
#include "actors/castle_fixture.h"
#include "actors/heroes.h"
#include "rules/monster.h"
#include "rules/payments.h"
#include "rules/race.h"
#include "rules/spell_list.h"

namespace {
// Goes into ResetCastleWorld as the current week. The month tests pass the same value, because
// BeginMonth also takes its favoured monster from there.
WeekInfo MonsterWeek(Monster::monster_t monster) {
  WeekInfo week;
  week.type = WeekInfo::MONSTERS;
  week.monster = monster;
  return week;
}

WeekInfo Plague() {
  WeekInfo week;
  week.type = WeekInfo::PLAGUE;
  return week;
}
}  // namespace

TEST(CastleDwelling, WellsAddToTheWeeklyGrowth) {
  Castle castle(5, 5, Race::KNIGHT);
  castle.SetBuildings(DWELLING_MONSTER1 | DWELLING_MONSTER2 | BUILD_WELL | BUILD_WEL2);
  // The well gives 2 to both dwellings asked about here, while BUILD_WEL2 gives its 8 to dwelling
  // 1 and nothing to dwelling 2.
  EXPECT_EQ(castle.GetDwellingGrowth(DWELLING_MONSTER1), Monster(Monster::PEASANT).GetGrown() + 2 + 8);
  EXPECT_EQ(castle.GetDwellingGrowth(DWELLING_MONSTER2), Monster(Monster::ARCHER).GetGrown() + 2);
  // SetBuildings replaces the whole set, so both wells are gone here and no bonus is left. With
  // the upgrade built, asking for the plain dwelling gives the growth of the upgraded monster, the
  // ranger.
  castle.SetBuildings(DWELLING_MONSTER2 | DWELLING_UPGRADE2);
  EXPECT_EQ(castle.GetDwellingGrowth(DWELLING_MONSTER2), Monster(Monster::RANGER).GetGrown());
}

TEST(CastleDwelling, CountersMapDwellingsAndTheirUpgradesToOneSlot) {
  Castle castle(5, 5, Race::WARLOCK);
  castle.SetBuildings(DWELLING_MONSTER6 | DWELLING_UPGRADE7);
  // Slot 5 is the sixth dwelling: dwelling 6 and its upgrades 6 and 7 all draw on this one number.
  castle.GetDwellingCounters()[5] = 7;
  // GetDwellingAvailable reads the shared slot even for an upgrade that isn't built.
  // GetDwellingCounter is stricter and gives a pointer only for a built dwelling, so its result
  // must be checked for null before use.
  EXPECT_EQ(castle.GetDwellingAvailable(DWELLING_UPGRADE6), 7);
  EXPECT_EQ(castle.GetDwellingCounter(DWELLING_UPGRADE6), nullptr);  // not built
  ASSERT_NE(castle.GetDwellingCounter(DWELLING_UPGRADE7), nullptr);
  EXPECT_EQ(*castle.GetDwellingCounter(DWELLING_UPGRADE7), 7);
  // The well is no dwelling and has no slot: the pointer is null and the amount is 0.
  EXPECT_EQ(castle.GetDwellingCounter(BUILD_WELL), nullptr);
  EXPECT_EQ(castle.GetDwellingAvailable(BUILD_WELL), 0);
}

TEST(CastleDwelling, NeutralCastlesGrowByHalfExceptInTheFirstWeekOfAMonth) {
  // The two castles differ only in their owner, so any difference in growth comes from the colour.
  Castle neutral(5, 5, Race::KNIGHT);
  neutral.SetBuildings(DWELLING_MONSTER1);
  Castle owned(5, 5, Race::KNIGHT);
  owned.SetBuildings(DWELLING_MONSTER1);
  owned.ChangeColor(Color::BLUE);
  const int grown = Monster(Monster::PEASANT).GetGrown();

  ResetCastleWorld(8, 2);  // second week
  neutral.BeginWeek();
  owned.BeginWeek();
  // The half is an integer division, so an odd growth loses its remainder: 9 would give 4.
  EXPECT_EQ(neutral.GetDwellingAvailable(DWELLING_MONSTER1), grown / 2);
  EXPECT_EQ(owned.GetDwellingAvailable(DWELLING_MONSTER1), grown);

  // The fixture passes the same third argument to SetDate for each date, so day 29 and week 5
  // alone mark the new month. With four weeks of seven days, day 29 opens the fifth week.
  ResetCastleWorld(29, 5);  // first day of the second month
  neutral.BeginWeek();
  EXPECT_EQ(neutral.GetDwellingAvailable(DWELLING_MONSTER1), grown / 2 + grown);

  ResetCastleWorld(15, 3, Plague());
  neutral.BeginWeek();
  // A plague week adds nothing, so the sum from the two earlier weeks stands unchanged.
  EXPECT_EQ(neutral.GetDwellingAvailable(DWELLING_MONSTER1), grown / 2 + grown);
}

TEST(CastleDwelling, AMonsterWeekFavoursOneDwellingOnlyAndNeverTheSixth) {
  // Wolves come from the Barbarian's dwelling 3 and from its upgrade alike.
  Castle castle(5, 5, Race::BARBARIAN);
  // An owner is needed for full growth: in week 2 a neutral castle would get half, and the sums
  // below would not hold.
  castle.ChangeColor(Color::BLUE);
  castle.SetBuildings(DWELLING_MONSTER3 | DWELLING_UPGRADE3 | DWELLING_MONSTER6);
  ResetCastleWorld(8, 2, MonsterWeek(Monster::WOLF));
  castle.BeginWeek();
  const int wolf = Monster(Monster::WOLF).GetGrown();
  // The week's bonus is added once, although both the plain and the upgraded dwelling are built
  // and yield wolves.
  EXPECT_EQ(castle.GetDwellingAvailable(DWELLING_MONSTER3), wolf + Castle::GetGrownWeekOf());

  ResetCastleWorld(8, 2, MonsterWeek(Monster::CYCLOPS));
  castle.BeginWeek();
  // The first week already left one plain growth in the sixth counter. The Cyclops week adds a
  // second plain one, so exactly twice the growth shows that no bonus came on top.
  EXPECT_EQ(castle.GetDwellingAvailable(DWELLING_MONSTER6), 2 * Monster(Monster::CYCLOPS).GetGrown());
}

TEST(CastleDwelling, MonthsHalveInAPlagueAndDoubleTheMonthsMonster) {
  Castle castle(5, 5, Race::KNIGHT);
  castle.ChangeColor(Color::BLUE);
  castle.SetBuildings(DWELLING_MONSTER1 | DWELLING_MONSTER2 | DWELLING_MONSTER3);
  // This is a reference to the castle's own counters: assigning to it changes the castle, and the
  // results of BeginMonth can be read through it.
  auto& counters = castle.GetDwellingCounters();
  counters = {0, 1, 9, 0, 0, 0};
  ResetCastleWorld(29, 5, Plague());
  castle.BeginMonth();
  EXPECT_EQ(counters[0], 0);
  EXPECT_EQ(counters[1], 0);
  // Halving rounds down, so 9 becomes 4 and a lone creature, 1, becomes 0. No growth is added in a
  // plague month.
  EXPECT_EQ(counters[2], 4);

  counters = {10, 0, 0, 0, 0, 0};
  ResetCastleWorld(29, 5, MonsterWeek(Monster::PEASANT));
  castle.BeginMonth();
  // The growth is added before the doubling, so the newcomers count twice too. With a growth of 12
  // this would be 2 * (10 + 12) = 44, not 2 * 10 + 12 = 32.
  EXPECT_EQ(counters[0], 2 * (10 + Monster(Monster::PEASANT).GetGrown()));
}

TEST(CastleDwelling, GrowthStopsAt65280) {
  Castle castle(5, 5, Race::KNIGHT);
  castle.ChangeColor(Color::BLUE);
  castle.SetBuildings(DWELLING_MONSTER1);
  auto& counters = castle.GetDwellingCounters();
  // Only 10 below the cap, so the peasants' weekly growth has to be at least 10 for the sum to
  // reach it.
  counters[0] = 65270;
  ResetCastleWorld(8, 2);
  castle.BeginWeek();
  EXPECT_EQ(counters[0], 65280);
  // Doubling 40000 gives at least 80000, more than 16 bits can hold. The result must stop at the
  // cap and not wrap round to a small number.
  counters[0] = 40000;
  ResetCastleWorld(29, 5, MonsterWeek(Monster::PEASANT));
  castle.BeginMonth();
  EXPECT_EQ(counters[0], 65280);
}

TEST(CastleDwelling, RecruitingTakesAtMostTheCounterAndPaysForWhatItTakes) {
  ResetCastleWorld();
  Castle castle(5, 5, Race::KNIGHT);
  BlueCastle(castle, BUILD_CASTLE | DWELLING_MONSTER1);
  castle.GetDwellingCounters()[0] = 12;
  const Funds before = world.GetKingdom(Color::BLUE).GetFunds();
  // Asking for more than is there succeeds with what there is: 50 is cut to 12, and the price is
  // that of 12.
  ASSERT_TRUE(castle.RecruitFromDwelling(DWELLING_MONSTER1, 50));
  EXPECT_EQ(castle.GetDwellingAvailable(DWELLING_MONSTER1), 0);
  EXPECT_EQ(castle.GetGarrison().GetCountMonsters(Monster(Monster::PEASANT)), 12u);
  EXPECT_EQ(world.GetKingdom(Color::BLUE).GetFunds(), before - Monster(Monster::PEASANT).GetCost() * 12);
  // A building that is no dwelling is refused.
  EXPECT_FALSE(castle.RecruitFromDwelling(BUILD_WELL, 1));
}

TEST(CastleDwelling, RecruitingIsRefusedWithoutFundsAndTakesWhatCanBePaid) {
  ResetCastleWorld();
  Castle castle(5, 5, Race::KNIGHT);
  const Funds archer = Monster(Monster::ARCHER).GetCost();
  // The treasury holds the price of exactly three archers, so a fourth is out of reach and buying
  // three leaves every resource at zero.
  BlueCastle(castle, BUILD_CASTLE | DWELLING_MONSTER1 | DWELLING_MONSTER2, archer * 3);
  castle.GetDwellingCounters()[1] = 5;
  // The counter would allow 4, but the funds do not. A fixed number is not reduced to what can be
  // paid: the call fails and leaves counter and funds untouched.
  EXPECT_FALSE(castle.RecruitFromDwelling(DWELLING_MONSTER2, 4));
  EXPECT_EQ(castle.GetDwellingAvailable(DWELLING_MONSTER2), 5);
  EXPECT_EQ(world.GetKingdom(Color::BLUE).GetFunds(), archer * 3);

  // This call picks the number itself, the smaller of stock and purse: 5 waiting and money for 3
  // gives 3. It returns how many were taken, 0 once the treasury is empty.
  EXPECT_EQ(castle.RecruitAffordableFromDwelling(DWELLING_MONSTER2), 3u);
  EXPECT_EQ(castle.GetDwellingAvailable(DWELLING_MONSTER2), 2);
  EXPECT_EQ(world.GetKingdom(Color::BLUE).GetFunds(), Funds());
  EXPECT_EQ(castle.RecruitAffordableFromDwelling(DWELLING_MONSTER2), 0u);
}

TEST(CastleDwelling, RecruitingAllFillsTheGarrisonFromTheStrongestDwellingDown) {
  ResetCastleWorld();
  Castle castle(5, 5, Race::NECROMANCER);
  const Funds lich = Monster(Monster::LICH).GetCost();
  BlueCastle(castle, BUILD_CASTLE | DWELLING_MONSTER1 | DWELLING_MONSTER5, lich * 2);
  castle.GetDwellingCounters() = {10, 0, 0, 0, 4, 0};
  // The money covers two of the four liches. Starting with dwelling 1 would spend part of it on
  // the cheaper troops, so two liches and ten untouched creatures below prove the order.
  castle.RecruitAllMonsters();
  EXPECT_EQ(castle.GetGarrison().GetCountMonsters(Monster(Monster::LICH)), 2u);
  EXPECT_EQ(castle.GetDwellingAvailable(DWELLING_MONSTER1), 10);
}

TEST(CastleDwelling, GuildLevelIsTheHighestLevelBuilt) {
  Castle castle(5, 5, Race::WIZARD);
  EXPECT_EQ(castle.GetMageGuildLevel(), 0);
  castle.SetBuildings(BUILD_MAGEGUILD1 | BUILD_MAGEGUILD2 | BUILD_MAGEGUILD3);
  EXPECT_EQ(castle.GetMageGuildLevel(), 3);
  EXPECT_FALSE(castle.HasLibrary());
  castle.SetBuildings(BUILD_MAGEGUILD1 | BUILD_SPEC);
  // BUILD_SPEC stands for a different building in each race, so the Library needs both this bit
  // and the right race.
  EXPECT_TRUE(castle.HasLibrary());
  EXPECT_FALSE(Castle(5, 5, Race::KNIGHT).isLibraryRace());
}

TEST(CastleHeroes, AHeroIsHiredOnlyWhileNoGuestStandsInTheCastle) {
  GrassMap(36);
  // The kingdom is initialised before BlueCastle sets its funds, so the test starts from the
  // treasury given there.
  world.GetKingdom(Color::BLUE).Init(Color::BLUE);
  Castle castle(10, 10, Race::KNIGHT);
  BlueCastle(castle, BUILD_CASTLE | BUILD_TAVERN);
  Heroes* first = world.GetHeroesByID(Heroes::LUNA);
  Heroes* second = world.GetHeroesByID(Heroes::GEM);
  world.GetKingdom(Color::BLUE).SetLastLostHero(first);

  const Funds before = world.GetKingdom(Color::BLUE).GetFunds();
  ASSERT_EQ(castle.RecruitHero(first), first);
  EXPECT_EQ(first->GetCenter(), castle.GetCenter());
  EXPECT_EQ(world.GetKingdom(Color::BLUE).GetFunds(), before - Payments::RecruitHero(first->GetLevel()));
  // Hiring the hero remembered as last lost also clears that memory, so the kingdom does not go on
  // offering him.
  EXPECT_EQ(world.GetKingdom(Color::BLUE).GetLastLostHero(), nullptr);

  const Funds after = world.GetKingdom(Color::BLUE).GetFunds();
  // The first hero now stands in the castle. The refusal comes before any payment and leaves the
  // second hero free to be hired elsewhere.
  EXPECT_EQ(castle.RecruitHero(second), nullptr);
  EXPECT_EQ(world.GetKingdom(Color::BLUE).GetFunds(), after);
  EXPECT_TRUE(second->isFreeman());
  EXPECT_EQ(castle.RecruitHero(nullptr), nullptr);
}

TEST(CastleGuild, TheCaptainLearnsTheGuildsSpellsAsLevelsAreBuilt) {
  ResetCastleWorld();
  Castle castle(10, 10, Race::WIZARD);
  BlueCastle(castle, BUILD_CASTLE);
  ASSERT_TRUE(castle.BuyBuilding(BUILD_CAPTAIN));
  // The guild's spells can be read before a guild is built. The list must not be empty, or front()
  // would be undefined and the loop below would check nothing.
  const SpellList level1 = castle.GetMageGuild().GetSpells(1, false, 1);
  ASSERT_FALSE(level1.empty());
  EXPECT_FALSE(castle.GetCaptain().HasSpell(level1.front(), true));
  // A new day is begun before each further purchase.
  castle.BeginDay();
  ASSERT_TRUE(castle.BuyBuilding(BUILD_MAGEGUILD1));
  for (const Spell& spell : level1) EXPECT_TRUE(castle.GetCaptain().HasSpell(spell, true)) << spell.GetID();

  // The Library adds a spell per level, taught as soon as it stands.
  const SpellList with_library = castle.GetMageGuild().GetSpells(1, true, 1);
  ASSERT_GT(with_library.size(), level1.size());
  castle.BeginDay();
  ASSERT_TRUE(castle.BuyBuilding(BUILD_SPEC));
  for (const Spell& spell : with_library) EXPECT_TRUE(castle.GetCaptain().HasSpell(spell, true)) << spell.GetID();
}

TEST(CastleDwelling, ANeutralGarrisonGrowsFromTheFirstThreeDwellings) {
  ResetCastleWorld();
  for (int round = 0; round < 20; ++round) {
    Castle castle(10, 10, Race::SORCERESS);
    castle.GrowNeutralGarrison();
    const Army& garrison = castle.GetGarrison();
    // Sprites must turn up in each of the 20 castles, while dwarves and elves may be absent. Empty
    // slots are skipped below, as they hold no monster to compare.
    EXPECT_GT(garrison.GetCountMonsters(Monster(Monster::SPRITE)), 0u);
    for (std::uint32_t slot = 0; slot < garrison.Size(); ++slot) {
      const Army::Troop& troop = garrison.GetTroop(slot);
      if (!troop.isValid()) continue;
      EXPECT_TRUE(troop.isMonster(Monster(Monster::SPRITE)) || troop.isMonster(Monster(Monster::DWARF)) ||
                  troop.isMonster(Monster(Monster::ELF)))
          << troop.GetName();
    }
  }
}
