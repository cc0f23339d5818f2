/*
 * Checks the captain as a view onto his castle, and the castle's own part in a battle. Name,
 * colour, place and army come from the castle, and whether he is present depends on its buildings,
 * so the tests change the castle and then ask the captain. The defence tests follow who leads and
 * who fights: the garrison alone, the garrison under its captain, or a visiting hero who may take
 * over troops.
 */
#include "actors/captain.h"

#include <gtest/gtest.h>

#include <string>

#include "actors/castle.h"
#include "actors/castle_fixture.h"
#include "actors/heroes.h"
#include "config/settings.h"
#include "rules/monster.h"
#include "rules/race.h"

TEST(Captain, AnswersFromItsCastle) {
  ResetCastleWorld();
  Castle castle(7, 3, Race::BARBARIAN);
  castle.SetName("Axe Hold");
  castle.ChangeColor(Color::RED);
  // Taken once and kept: the later change of buildings must show through this same reference.
  const Captain& captain = castle.GetCaptain();
  EXPECT_EQ(captain.GetCenter(), Point(7, 3));
  EXPECT_EQ(captain.GetName(), "Axe Hold");
  EXPECT_EQ(captain.GetColor(), Color::RED);
  EXPECT_EQ(captain.GetRace(), Race::BARBARIAN);
  EXPECT_EQ(captain.GetType(), HeroBase::TYPE_CAPTAIN);
  EXPECT_FALSE(captain.isPresent());
  // Compares addresses, because the captain leads the garrison itself and not a copy of it.
  EXPECT_EQ(&captain.GetArmy(), &castle.GetGarrison());
  EXPECT_EQ(castle.GetCaptain().inCastle(), &castle);
  castle.SetBuildings(BUILD_CAPTAIN);
  EXPECT_TRUE(captain.isPresent());
}

TEST(Captain, SpellPointsComeFromThePlainKnowledgeAndRefillAroundBattles) {
  Castle castle(5, 5, Race::WARLOCK);
  castle.SetBuildings(BUILD_CASTLE | BUILD_CAPTAIN);
  castle.ActivateCaptain();
  Captain& captain = castle.GetCaptain();
  const std::uint16_t maximum = captain.GetMaxSpellPoints();
  EXPECT_GT(maximum, 0);
  EXPECT_EQ(maximum % 10, 0);
  // Starts from 0 here and from 1 below, so a battle hook that did nothing would be noticed. Both
  // hooks must fill up to the maximum.
  captain.SetSpellPoints(0);
  captain.BeforeBattle();
  EXPECT_EQ(captain.GetSpellPoints(), maximum);
  captain.SetSpellPoints(1);
  captain.AfterBattle();
  EXPECT_EQ(captain.GetSpellPoints(), maximum);
}

// The sum is read as a signed byte before it is limited to -3..3. So 255 becomes -1 and stays
// there, while 130 becomes -126 and ends at -3; a plain 7 ends at 3.
TEST(Captain, MoraleAndLuckStayWithinThree) {
  const std::pair<int, int> cases[] = {{-2, -2}, {2, 2}, {3, 3}, {7, 3}, {-4, -3}, {0, 0}, {255, -1}, {130, -3}};
  for (const auto& [sum, clamped] : cases) EXPECT_EQ(ClampMoraleLuck(sum), clamped) << sum;
}

// BUILD_SPEC works differently for each race: morale for the barbarian, luck for the sorceress,
// power for the necromancer and none of these for the knight. For the barbarian the tavern's 1 and
// the coliseum's 2 add up to 3.
TEST(CastleDefence, TheCastleModifiersNameTheirBuildings) {
  struct Case {
    std::uint8_t race;
    std::uint32_t buildings;
    int morale;
    int luck;
    int power;
    const char* text;
  };
  const Case cases[] = {
      {Race::BARBARIAN, BUILD_TAVERN | BUILD_SPEC, 3, 0, 0, "Tavern +1\nColiseum +2\n"},
      {Race::SORCERESS, BUILD_SPEC, 0, 2, 0, "Rainbow +2\n"},
      {Race::NECROMANCER, BUILD_SPEC, 0, 0, 2, "Storm +2\n"},
      {Race::KNIGHT, BUILD_SPEC, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    Castle castle(5, 5, c.race);
    castle.SetBuildings(c.buildings);
    // All the getters append to this one string, so it also proves that a modifier of zero adds no
    // line.
    std::string text;
    EXPECT_EQ(castle.GetMoraleModifier(&text), c.morale);
    EXPECT_EQ(castle.GetLuckModifier(&text), c.luck);
    EXPECT_EQ(castle.GetPowerModifier(&text), c.power);
    EXPECT_EQ(castle.GetAttackModifier(&text) + castle.GetDefenseModifier(&text) + castle.GetKnowledgeModifier(&text),
              0);
    EXPECT_EQ(text, c.text) << int(c.race);
  }
}

TEST(CastleDefence, TheGarrisonIsLostOnlyWhenTheAttackerWins) {
  ResetCastleWorld();
  Castle castle(5, 5, Race::KNIGHT);
  castle.GetGarrison().JoinTroop(Monster(Monster::PIKEMAN), 20);
  // With no hero visiting, the garrison is the army that defends.
  EXPECT_EQ(&castle.GetDefendingArmy(), &castle.GetGarrison());
  // The flag says whether the attacker won. The troops survive a false and are gone after a true.
  castle.AfterBattle(false);
  EXPECT_TRUE(castle.GetGarrison().isValid());
  castle.AfterBattle(true);
  EXPECT_FALSE(castle.GetGarrison().isValid());
}

TEST(CastleDefence, ALoadedCastleWithQuartersGetsItsCaptainBackAtTheHead) {
  Castle castle;
  castle.SetBuildings(BUILD_CASTLE | BUILD_CAPTAIN);
  castle.RestoreGarrisonCommander();
  EXPECT_EQ(castle.GetGarrison().GetCommander(), &castle.GetCaptain());
  // SetBuildings replaces the whole set, so this takes the quarters away, and restoring must then
  // also remove the captain from the head of the garrison.
  castle.SetBuildings(BUILD_CASTLE);
  castle.RestoreGarrisonCommander();
  EXPECT_EQ(castle.GetGarrison().GetCommander(), nullptr);
}

// Needs the castle inside the world, since the hero is recruited there and becomes its guest. His
// army then defends in place of the garrison.
TEST(CastleDefence, TheVisitingHeroTakesTheStrongestTroopsWhenArmiesMerge) {
  GrassMap(36);
  world.GetKingdom(Color::BLUE).Init(Color::BLUE);
  Castle& castle = world.GetCastles().Add(std::make_unique<Castle>(10, 10, Race::KNIGHT));
  BlueCastle(castle, BUILD_CASTLE);
  Heroes* hero = world.GetHeroesByID(Heroes::RUBY);
  ASSERT_TRUE(hero->Recruit(castle));
  ASSERT_EQ(castle.GetHeroPair().guest, hero);
  hero->GetArmy().Clear();
  hero->GetArmy().JoinTroop(Monster(Monster::PEASANT), 5);
  castle.GetGarrison().JoinTroop(Monster(Monster::PALADIN), 2);
  EXPECT_EQ(&castle.GetDefendingArmy(), &hero->GetArmy());

  Settings& settings = Settings::Get();
  // Settings are shared by the whole program, so the old value is kept and put back at the end.
  // The ASSERT lines stand before the change, so none of them can leave the test with the setting
  // altered.
  const bool merge = settings.ExtBattleMergeArmies();
  settings.ExtResetModes(Settings::BATTLE_MERGE_ARMIES);
  castle.BeforeBattle();
  EXPECT_FALSE(hero->GetArmy().HasMonster(Monster(Monster::PALADIN)));
  settings.ExtSetModes(Settings::BATTLE_MERGE_ARMIES);
  castle.BeforeBattle();
  EXPECT_TRUE(hero->GetArmy().HasMonster(Monster(Monster::PALADIN)));
  // Troops move between the two armies but are neither made nor lost, so both counts together must
  // remain 2.
  EXPECT_EQ(hero->GetArmy().GetCountMonsters(Monster(Monster::PALADIN)) +
                castle.GetGarrison().GetCountMonsters(Monster(Monster::PALADIN)),
            2u);
  if (!merge) settings.ExtResetModes(Settings::BATTLE_MERGE_ARMIES);
}

TEST(Captain, TakesTheCastlesMoraleAndPower) {
  ResetCastleWorld();
  Castle barbarian(5, 5, Race::BARBARIAN);
  barbarian.SetBuildings(BUILD_CASTLE | BUILD_CAPTAIN | BUILD_TAVERN | BUILD_SPEC);
  barbarian.ActivateCaptain();
  barbarian.GetGarrison().JoinTroop(Monster(Monster::GOBLIN), 10);
  // The tavern gives 1 and the special building 2, which already reaches the upper limit of 3.
  EXPECT_EQ(barbarian.GetCaptain().GetMorale(), 3);

  Castle necromancer(5, 5, Race::NECROMANCER);
  necromancer.SetBuildings(BUILD_CASTLE | BUILD_CAPTAIN);
  necromancer.ActivateCaptain();
  const std::uint8_t power = necromancer.GetCaptain().GetPower();
  // The set is given in full again because the call replaces it. The only difference is the
  // special building, so the 2 extra points of power must come from there.
  necromancer.SetBuildings(BUILD_CASTLE | BUILD_CAPTAIN | BUILD_SPEC);
  EXPECT_EQ(necromancer.GetCaptain().GetPower(), power + 2);
}
