/*
 * Runs the computer's turn for a single castle and reads its decision from the buildings, the
 * garrison and the guest hero. A test sets the day, the gold, the garrison, nearby heroes and the
 * capital flag, then calls AICastleTurn once for each case. Most tests with several cases make a
 * new map and empty the computer tables for each one, and castle_ must then be pointed at a newly
 * added castle before it is used.
 */
#include "ai/ai_castle_turn.h"

#include <gtest/gtest.h>

#include "ai/ai_fixture.h"
#include "ai/ai_kingdom.h"

namespace {
// Red has a castle with its entrance at (10, 10) and 100000 gold before a test starts, so money
// limits a choice only where a test lowers it.
class AICastleTurnTest : public AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    castle_ = &AddCastle(Color::RED, {10, 10});
    SetGold(Color::RED, 100000);
  }

  // The week is fixed at 2, so the day should lie between 8 and 14 to agree with it; 14 is the
  // last day of that week.
  void SetDay(std::uint16_t day) { world.SetDate(day, 2, 1, WeekInfo(), WeekInfo()); }
  // A dwelling with creatures waiting.
  void StockDwelling() {
    // The dwelling is added to the present buildings, so a town keeps its tent.
    castle_->SetBuildings(castle_->GetBuildings() | DWELLING_MONSTER1);
    *castle_->GetDwellingCounter(DWELLING_MONSTER1) = 10;
  }
  // AddCastle empties the garrison, so where a test adds no troops itself, those found after the
  // turn were recruited.
  bool Recruited() const { return castle_->GetGarrison().isValid(); }
  Heroes* Guest() const { return castle_->GetHeroPair().guest; }

  Castle* castle_ = nullptr;
};

TEST_F(AICastleTurnTest, ATownRecruitsWhenThreatenedElseBuildsItsCastleEarlyInTheWeekAndRecruitsOnItsLastDay) {
  // Days 8 and 9 still count as early. On day 10 an ordinary town neither builds nor recruits,
  // while the capital still builds. A threat on day 8 turns building into recruiting.
  struct Case {
    std::uint16_t day;
    bool threat, capital, castle_built, recruited;
  };
  // clang-format off
  const Case cases[] = {
  //   day  threat capital built  recruited
      {8,   false, false,  true,  false},
      {9,   false, false,  true,  false},
      {10,  false, false,  false, false},
      {10,  false, true,   true,  false},
      {14,  false, false,  false, true},
      {8,   true,  false,  false, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    MakeMap(kSize);
    AIReset();
    castle_ = &AddCastle(Color::RED, {10, 10}, Race::BARBARIAN, true);
    SetGold(Color::RED, 100000);
    StockDwelling();
    SetDay(c.day);
    if (c.capital) castle_->SetModes(Castle::CAPITAL);
    // The enemy stands two tiles diagonally from the castle entrance.
    if (c.threat) Place(Heroes::LORDKILBURN, Color::BLUE, {12, 12});
    AICastleTurn(castle_);
    EXPECT_EQ(castle_->isCastle(), c.castle_built) << c.day;
    EXPECT_EQ(Recruited(), c.recruited) << c.day;
  }
}

TEST_F(AICastleTurnTest, ACastleOtherThanTheCapitalBuildsOnlyWithMoreThan8000Gold) {
  struct Case {
    std::int32_t gold;
    bool capital, built;
  };
  // The limit is strict: 8000 gold is not enough and 8001 is. The capital builds with 3000.
  for (const Case c : {Case{8000, false, false}, Case{8001, false, true}, Case{3000, true, true}}) {
    // The same castle serves all three cases, so the capital flag, the permission to build today
    // and the buildings are put back before each.
    castle_->ResetModes(Castle::CAPITAL);
    castle_->SetModes(Castle::BUILDTODAY);
    castle_->SetBuildings(BUILD_CASTLE);
    if (c.capital) castle_->SetModes(Castle::CAPITAL);
    SetGold(Color::RED, c.gold);
    AICastleTurn(castle_);
    // The statue heads the order of a castle in peace.
    EXPECT_EQ(castle_->isBuild(BUILD_STATUE), c.built) << c.gold;
    // With the two known bits masked out nothing may remain, so one turn puts up no second
    // building.
    EXPECT_EQ(castle_->GetBuildings() & ~(BUILD_CASTLE | BUILD_STATUE), 0u) << c.gold;
  }
}

TEST_F(AICastleTurnTest, ForeignHeroesAlliesIncludedThreatenTheCastleAndItsOwnDoNot) {
  // Yellow becomes red's ally, and the yellow case still expects a defence: what counts is whether
  // the hero is red's own, not whether it is friendly.
  Players::Get(Color::RED)->friends |= Color::YELLOW;
  struct Case {
    std::uint32_t color;
    bool defends;
  };
  for (const Case c : {Case{Color::RED, false}, Case{Color::YELLOW, true}, Case{Color::BLUE, true}}) {
    MakeMap(kSize);
    AIReset();
    castle_ = &AddCastle(Color::RED, {10, 10});
    castle_->SetModes(Castle::CAPITAL);
    SetGold(Color::RED, 100000);
    Place(Heroes::ASTRA, c.color, {13, 8});
    AICastleTurn(castle_);
    // A castle under threat starts with its left turret; in peace with its statue.
    EXPECT_EQ(castle_->isBuild(BUILD_LEFTTURRET), c.defends) << c.color;
    EXPECT_EQ(castle_->isBuild(BUILD_STATUE), !c.defends) << c.color;
  }
}

TEST_F(AICastleTurnTest, AGarrisonThatBeatsTheThreatGetsAHiredHunterAndAWeakOneNobody) {
  for (const bool strong : {true, false}) {
    MakeMap(kSize);
    AIReset();
    castle_ = &AddCastle(Color::RED, {10, 10});
    // AIReset has emptied the table, so the capital is entered there as well as flagged on the
    // castle. The next test shows that a capital in peace hires nobody for its strong garrison, so
    // a hire here is the answer to the enemy.
    AIKingdom::Get(Color::RED).capital = castle_;
    castle_->SetModes(Castle::CAPITAL);
    SetGold(Color::RED, 100000);
    // Thirty orcs beat the 20 peasants of the enemy hero, one orc does not.
    castle_->GetGarrison().JoinTroop(Monster(Monster::ORC), strong ? 30 : 1);
    Place(Heroes::LORDKILBURN, Color::BLUE, {12, 12}, 20);
    AICastleTurn(castle_);
    if (!strong) {
      EXPECT_EQ(Guest(), nullptr);
      continue;
    }
    ASSERT_NE(Guest(), nullptr);
    EXPECT_TRUE(Guest()->Modes(Heroes::HUNTER));
    EXPECT_EQ(Guest()->GetColor(), Color::RED);
  }
}

TEST_F(AICastleTurnTest, AStrongGarrisonOfACastleOtherThanTheCapitalGoesOutWithAHiredHero) {
  struct Case {
    std::uint32_t hit_points;
    bool capital, hires;
  };
  // The garrison must have more than 150 hit points: 151 hires and 150 does not. With the same 151
  // the capital keeps its troops at home.
  for (const Case c : {Case{151, false, true}, Case{150, false, false}, Case{151, true, false}}) {
    MakeMap(kSize);
    AIReset();
    castle_ = &AddCastle(Color::RED, {10, 10});
    Castle& capital = AddCastle(Color::RED, {25, 25});
    AIKingdom::Get(Color::RED).capital = c.capital ? castle_ : &capital;
    SetGold(Color::RED, 100000);
    Army& garrison = castle_->GetGarrison();
    garrison.JoinTroop(Monster(Monster::GOBLIN), 10);
    garrison.JoinTroop(Monster(Monster::ORC), 2);
    // A peasant adds one hit point, so the missing number of peasants gives the exact total. The
    // difference is unsigned, so the first two stacks must stay below the wanted total.
    garrison.JoinTroop(Monster(Monster::PEASANT), c.hit_points - garrison.GetHitPoints());
    ASSERT_EQ(garrison.GetHitPoints(), c.hit_points);
    AICastleTurn(castle_);
    EXPECT_EQ(Guest() != nullptr, c.hires) << c.hit_points << " " << c.capital;
    if (Guest()) {
      EXPECT_TRUE(Guest()->Modes(Heroes::HUNTER) && Guest()->Modes(Heroes::SCOUTER));
    }
  }
}

TEST_F(AICastleTurnTest, BeforeABattleTheDefendingHeroTakesTheStrongestOfTheGarrison) {
  // Standing on the castle's centre makes the hero its guest, which the next line checks.
  Heroes* guest = Place(Heroes::THUNDAX, Color::RED, castle_->GetCenter(), 5);
  ASSERT_EQ(Guest(), guest);
  castle_->GetGarrison().JoinTroop(Monster(Monster::BLACK_DRAGON), 2);
  AICastleBeforeBattle(*castle_);
  // Both dragons change over, the hero keeps its own five peasants and the garrison is left empty.
  EXPECT_EQ(guest->GetArmy().GetCountMonsters(Monster(Monster::BLACK_DRAGON)), 2u);
  EXPECT_EQ(guest->GetArmy().GetCountMonsters(Monster(Monster::PEASANT)), 5u);
  EXPECT_FALSE(castle_->GetGarrison().isValid());
}
}  // namespace
