/*
 * Checks how kingdoms take in money, count their days, lose, and choose or place heroes. The
 * fixture tests use a kingdom of their own with one castle, whose funds start at zero so that a
 * payment can be read off directly. The others mostly use kingdoms and heroes of the global world,
 * which BlueOnGrass or GrassMap prepares first. ResetCastleWorld sets the date, and the test then
 * calls BeginDay or BeginWeek itself.
 */
#include <gtest/gtest.h>

#include "actors/castle.h"
#include "actors/castle_fixture.h"
#include "actors/hero_table.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "actors/recruit_pair.h"
#include "rules/artifact.h"
#include "rules/monster.h"
#include "rules/payments.h"
#include "rules/race.h"
#include "world/events.h"
#include "world/file_info.h"
#include "world/mp2.h"

namespace {
// A kingdom in play with one castle of its colour; nothing else in the world pays it.
class KingdomWithCastle : public ::testing::Test {
 protected:
  void SetUp() override {
    // Dated events live in the global world, so one left there would pay this kingdom too.
    world.GetDatedEvents().clear();
    kingdom_.Init(Color::BLUE);
    // Drops whatever Init granted, which lets the tests compare the funds with exact amounts.
    kingdom_.SetFunds(Funds());
    castle_.ChangeColor(Color::BLUE);
    // Castle and statue provide the daily gold; the dwelling is there for the weekly growth.
    castle_.SetBuildings(BUILD_CASTLE | BUILD_STATUE | DWELLING_MONSTER1);
    kingdom_.AddCastle(&castle_);
  }
  void TearDown() override { world.GetDatedEvents().clear(); }

  Kingdom kingdom_;
  Castle castle_{5, 5, Race::WARLOCK};
};

// The blue kingdom in play on a 36 x 36 world of grass.
Kingdom& BlueOnGrass() {
  GrassMap(36);
  Kingdom& kingdom = world.GetKingdom(Color::BLUE);
  kingdom.Init(Color::BLUE);
  return kingdom;
}

// A castle of the world, built as a castle, held by the kingdom.
Castle& HeldCastle(Kingdom& kingdom, Point at, std::uint8_t race) {
  // The world's list takes ownership, and the kingdom is given only a pointer to the same castle.
  Castle& castle = world.GetCastles().Add(std::make_unique<Castle>(at.x, at.y, race));
  castle.ChangeColor(kingdom.GetColor());
  castle.SetBuildings(BUILD_CASTLE);
  kingdom.AddCastle(&castle);
  return castle;
}
}  // namespace

TEST_F(KingdomWithCastle, EveryDayAfterTheFirstPaysTheCastles) {
  // On day 1 a castle pays nothing, and from day 2 on it pays its 1250 gold.
  ResetCastleWorld(1, 1);
  kingdom_.BeginDay();
  EXPECT_EQ(kingdom_.GetFunds(), Funds());
  ResetCastleWorld(2, 1);
  kingdom_.BeginDay();
  EXPECT_EQ(kingdom_.GetFunds(), Funds(Resource::GOLD, 1250));
  EXPECT_TRUE(castle_.Modes(Castle::BUILDTODAY));
}

TEST_F(KingdomWithCastle, DatedEventsPayOnTheFirstDayToo) {
  DatedEvent event;
  // The last amount would take an empty treasury below zero; it has to stop at 0 while the 5 is
  // still paid in.
  event.resources = Funds(0, 5, 0, 0, 0, 0, -300);
  event.colors = Color::BLUE;
  event.first = 1;
  world.GetDatedEvents().push_back(event);
  ResetCastleWorld(1, 1);
  kingdom_.BeginDay();
  EXPECT_EQ(kingdom_.GetFunds(), Funds(0, 5, 0, 0, 0, 0, 0));
}

TEST_F(KingdomWithCastle, WeeksAndMonthsForgetTheirVisits) {
  kingdom_.SetVisited(3, MP2::OBJ_MAGICWELL);
  kingdom_.SetVisited(4, MP2::OBJ_WINDMILL);
  ResetCastleWorld(8, 2);
  kingdom_.BeginDay();
  // Visits last for different times: a new day clears the well, while the windmill stays visited
  // until BeginWeek, even though the date is already day 8.
  EXPECT_FALSE(kingdom_.isVisited(MP2::OBJ_MAGICWELL));
  EXPECT_TRUE(kingdom_.isVisited(MP2::OBJ_WINDMILL));
  kingdom_.BeginWeek();
  EXPECT_FALSE(kingdom_.isVisited(MP2::OBJ_WINDMILL));
  // BeginWeek also reaches the castles: the dwelling now holds one week's growth of centaurs.
  EXPECT_EQ(castle_.GetDwellingAvailable(DWELLING_MONSTER1), Monster(Monster::CENTAUR).GetGrown());
}

TEST(KingdomTable, AnythingButOneColourIsTheNeutralSlot) {
  KingdomTable table;
  // Six colours and the neutral slot.
  EXPECT_EQ(table.size(), 7u);
  Kingdom& neutral = table.GetKingdom(0);
  // 64 is a single bit but no colour, and blue with red is two colours. Both lead to the neutral
  // kingdom.
  EXPECT_EQ(&table.GetKingdom(64), &neutral);
  EXPECT_EQ(&table.GetKingdom(Color::BLUE | Color::RED), &neutral);
  EXPECT_NE(&table.GetKingdom(Color::PURPLE), &neutral);
  EXPECT_NE(&table.GetKingdom(Color::PURPLE), &table.GetKingdom(Color::ORANGE));
}

TEST(KingdomTable, LostAndPlayingColoursSplitTheKingdomsInPlay) {
  KingdomTable table;
  table.Clear();
  table.GetKingdom(Color::BLUE).Init(Color::BLUE);
  table.GetKingdom(Color::RED).Init(Color::RED);
  Castle castle(5, 5, Race::KNIGHT);
  castle.ChangeColor(Color::RED);
  table.GetKingdom(Color::RED).AddCastle(&castle);
  // Both kingdoms are in play, but only red has a castle; blue has neither castle nor hero and
  // counts as lost.
  EXPECT_EQ(table.GetPlayingColors(), Color::RED);
  EXPECT_EQ(table.GetLostColors(), Color::BLUE);
}

TEST(KingdomDay, AKingdomWithoutTownsIsDefeatedTheDayAfterItsLastDay) {
  Kingdom& kingdom = BlueOnGrass();
  Heroes* hero = world.GetHeroesByID(Heroes::LORDKILBURN);
  // This hero keeps the kingdom in play once its only castle is gone.
  ASSERT_TRUE(hero->Recruit(Color::BLUE, Point(3, 3)));
  Castle castle(10, 10, Race::KNIGHT);
  castle.ChangeColor(Color::BLUE);
  kingdom.AddCastle(&castle);
  // Losing the last castle starts the countdown at 8 days.
  kingdom.RemoveCastle(&castle);
  ASSERT_TRUE(kingdom.Modes(Kingdom::INGAME));
  ASSERT_EQ(kingdom.GetDaysWithoutTown(), 8);

  std::uint16_t day = 2;
  // Eight calls, for days 2 to 9, bring the counter from 8 to 0, and the kingdom must survive the
  // day on which it reaches 0.
  for (; kingdom.GetDaysWithoutTown() > 0; ++day) {
    ResetCastleWorld(day, 1);
    kingdom.BeginDay();
    ASSERT_TRUE(kingdom.Modes(Kingdom::INGAME)) << day;
  }
  EXPECT_EQ(day, 10);
  ResetCastleWorld(day, 2);
  // The first day begun with the counter already at 0 ends the kingdom and sets its hero free.
  kingdom.BeginDay();
  EXPECT_FALSE(kingdom.Modes(Kingdom::INGAME));
  EXPECT_TRUE(hero->isFreeman());
  EXPECT_TRUE(kingdom.GetHeroes().empty());
}

TEST(KingdomDay, TheBestHeroIsTheEarliestOfEqualArmies) {
  Kingdom& kingdom = BlueOnGrass();
  Heroes* first = world.GetHeroesByID(Heroes::SIRGALLANTH);
  Heroes* second = world.GetHeroesByID(Heroes::ECTOR);
  ASSERT_TRUE(first->Recruit(Color::BLUE, Point(3, 3)));
  ASSERT_TRUE(second->Recruit(Color::BLUE, Point(5, 3)));
  for (Heroes* hero : {first, second}) {
    // The heroes' starting troops would make the armies unequal, so both get the same ten archers.
    hero->GetArmy().Clear();
    hero->GetArmy().JoinTroop(Monster(Monster::ARCHER), 10);
  }
  EXPECT_EQ(kingdom.GetBestHero(), first);
  // A single extra archer is enough, so recruiting order decides only between equal armies.
  second->GetArmy().JoinTroop(Monster(Monster::ARCHER), 1);
  EXPECT_EQ(kingdom.GetBestHero(), second);
}

TEST(KingdomDay, TavernsOfferTwoDifferentFreemenAndReplaceAHiredOne) {
  Kingdom& kingdom = BlueOnGrass();
  kingdom.UpdateTavernRecruits();
  RecruitPair& recruits = kingdom.GetTavernRecruits();
  Heroes* first = recruits.GetFirstHero();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(recruits.GetSecondHero(), nullptr);
  EXPECT_NE(first, recruits.GetSecondHero());
  ASSERT_TRUE(first->Recruit(Color::BLUE, Point(3, 3)));
  // The pair is asked for again after the hire, as the hired hero must have given up its place to
  // another free one.
  Heroes* replaced = kingdom.GetTavernRecruits().GetFirstHero();
  ASSERT_NE(replaced, nullptr);
  EXPECT_NE(replaced, first);
  EXPECT_TRUE(replaced->isFreeman());
}

TEST(KingdomDay, TheStartingHeroBelowTheCastleMovesIn) {
  Kingdom& kingdom = BlueOnGrass();
  Castle& castle = HeldCastle(kingdom, Point(10, 10), Race::KNIGHT);
  Heroes* hero = world.GetHeroesByID(Heroes::TYRO);
  // One row straight below the castle, where a starting hero is looked for.
  ASSERT_TRUE(hero->Recruit(Color::BLUE, Point(10, 11)));
  hero->SetModes(Heroes::PATROL);
  // Tiles are indexed as x + y * width, so (10, 11) on this map is 406. The move only makes sense
  // if the hero is marked there.
  ASSERT_EQ(world.GetTiles(10 + 11 * 36).GetObject(), MP2::OBJ_HEROES);
  kingdom.PlaceStartingHero();
  EXPECT_EQ(hero->GetCenter(), castle.GetCenter());
  EXPECT_EQ(hero->GetColor(), Color::BLUE);
  EXPECT_TRUE(hero->Modes(Heroes::PATROL));
  // The patrol centre has to move along with the hero, or it would still guard the tile outside.
  EXPECT_EQ(hero->GetPatrolCenter(), castle.GetCenter());
}

TEST(KingdomDay, ACastleOnTheBottomRowGetsAFreemanAndNoStrangerMovesIn) {
  GrassMap(36);
  // The destructor resets the flag even when a failed ASSERT leaves the test early, so later tests
  // do not inherit it.
  struct StartWithHeroes {
    StartWithHeroes() { Settings::Get().CurrentFileInfo().with_heroes = true; }
    ~StartWithHeroes() { Settings::Get().CurrentFileInfo().with_heroes = false; }
  } scenario;
  Kingdom& kingdom = world.GetKingdom(Color::BLUE);
  kingdom.Init(Color::BLUE);
  // Row 35 is the last one. The tile below would have index 20 + 36 * 36 = 1316, past the map's
  // 1296 tiles.
  const Castle& bottom = HeldCastle(kingdom, Point(20, 35), Race::WARLOCK);
  kingdom.PlaceStartingHero();  // no row below the castle: nobody to look for there
  ASSERT_EQ(kingdom.GetHeroes().size(), 1u);
  EXPECT_EQ(kingdom.GetHeroes().front()->GetCenter(), bottom.GetCenter());

  Kingdom& red = world.GetKingdom(Color::RED);
  red.Init(Color::RED);
  HeldCastle(red, Point(5, 5), Race::KNIGHT);
  Heroes* stranger = world.GetHeroesByID(Heroes::TYRO);
  // Blue's hero stands right below red's castle, the very place where red looks for its own.
  ASSERT_TRUE(stranger->Recruit(Color::BLUE, Point(5, 6)));
  red.PlaceStartingHero();
  EXPECT_EQ(stranger->GetCenter(), Point(5, 6));
  EXPECT_EQ(stranger->GetColor(), Color::BLUE);
  // Red still gets a hero, a free one, because the scenario starts with heroes.
  ASSERT_EQ(red.GetHeroes().size(), 1u);
  EXPECT_NE(red.GetHeroes().front(), stranger);
}

TEST(KingdomDay, HeroesAddTheirGoldArtifactsAndPayTheTaxLienInTheIncome) {
  Kingdom& kingdom = BlueOnGrass();
  Heroes* hero = world.GetHeroesByID(Heroes::JOJOSH);
  ASSERT_TRUE(hero->Recruit(Color::BLUE, Point(3, 3)));
  // Measured after the hire, so the difference below comes from the artifacts alone.
  const std::int32_t plain = kingdom.GetIncome();
  ASSERT_TRUE(hero->GetArtifactBag().PushArtifact(Artifact(Artifact::ENDLESS_SACK_OF_GOLD)));
  // A second sack counts in full, unlike a second copy of an artifact that raises a primary skill.
  ASSERT_TRUE(hero->GetArtifactBag().PushArtifact(Artifact(Artifact::ENDLESS_SACK_OF_GOLD)));
  ASSERT_TRUE(hero->GetArtifactBag().PushArtifact(Artifact(Artifact::TAX_LIEN)));
  // The tax is held as a positive amount and has to be subtracted.
  EXPECT_EQ(kingdom.GetIncome(), plain + 2 * Profits::FromArtifact(Artifact::ENDLESS_SACK_OF_GOLD).gold -
                                     Profits::FromArtifact(Artifact::TAX_LIEN).gold);
}
