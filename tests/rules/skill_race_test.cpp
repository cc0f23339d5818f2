/*
 * Checks how a race shapes a hero: the starting skills and spell, the primary values, and the
 * skills offered on a new level. The race profile holds weights that drive the random offers, so
 * several tests fix a seed, draw many times and compare the shares with the weights. Later tests
 * cover how a skill list takes new entries and reads them from a map record. Random state is
 * shared by the whole program, which is why those tests call Seed first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include "rules/race.h"
#include "rules/skill.h"

namespace {

using Skill::Secondary;
using Skill::Level::ADVANCED;
using Skill::Level::BASIC;
using Skill::Level::EXPERT;

void Seed(unsigned seed) {
  std::printf("random seed %u\n", seed);
  std::srand(seed);
}

// A concrete Primary that hands out the raw fields, so the tests read exactly what LoadDefaults
// and LevelUp wrote, with no bonus added.
class Commander : public Skill::Primary {
 public:
  uint8_t GetAttack() const override { return attack; }
  uint8_t GetDefense() const override { return defense; }
  uint8_t GetPower() const override { return power; }
  uint8_t GetKnowledge() const override { return knowledge; }
  int8_t GetMorale() const override { return 0; }
  int8_t GetLuck() const override { return 0; }
  Race::race_t GetRace() const override { return Race::NONE; }
  uint8_t GetType() const override { return 2; }
};

std::string Skills(const SecondarySkillList& list) { return list.String(); }

TEST(RaceSkills, OnlyPlayableRacesHaveAProfile) {
  for (uint8_t race : {0, 3, 64, 128}) {
    EXPECT_EQ(Skill::GetRaceStats(race), nullptr) << int(race);
    EXPECT_TRUE(SecondarySkillList(race).empty());
    EXPECT_EQ(Skill::GetWeightForRace(race, Secondary::WISDOM), 0);
    EXPECT_EQ(Skill::GetInitialSpell(race), Spell::NONE);
  }
  EXPECT_STREQ(Skill::GetRaceStats(Race::WARLOCK)->key, "warlock");
}

TEST(RaceSkills, NewHeroesStartWithTheirRaceSkills) {
  EXPECT_EQ(Skills(SecondarySkillList(Race::SORCERESS)), "Advanced Navigation, Basic Wisdom, ");
  EXPECT_EQ(Skills(SecondarySkillList(Race::KNIGHT)), "Basic Ballistics, Basic Leadership, ");
  EXPECT_EQ(Skills(SecondarySkillList(Race::BARBARIAN)), "Advanced Pathfinding, ");
  EXPECT_EQ(Skills(SecondarySkillList(Race::WARLOCK)), "Advanced Scouting, Basic Wisdom, ");
  EXPECT_EQ(Skills(SecondarySkillList(Race::NECROMANCER)), "Basic Necromancy, Basic Wisdom, ");
  EXPECT_EQ(Skill::GetInitialSpell(Race::SORCERESS), Spell::BLESS);
  EXPECT_EQ(Skill::GetInitialSpell(Race::WIZARD), Spell::STONESKIN);
  EXPECT_EQ(Skill::GetInitialSpell(Race::NECROMANCER), Spell::HASTE);
  EXPECT_EQ(Skill::GetInitialSpell(Race::KNIGHT), Spell::NONE);
}

TEST(RaceSkills, WeightsFollowTheSkillNotItsPlaceInTheRow) {
  EXPECT_EQ(Skill::GetWeightForRace(Race::KNIGHT, Secondary::LEADERSHIP), 5);
  EXPECT_EQ(Skill::GetWeightForRace(Race::KNIGHT, Secondary::BALLISTICS), 4);
  EXPECT_EQ(Skill::GetWeightForRace(Race::KNIGHT, Secondary::NECROMANCY), 0);
  EXPECT_EQ(Skill::GetWeightForRace(Race::BARBARIAN, Secondary::SCOUTING), 4);
  EXPECT_EQ(Skill::GetWeightForRace(Race::WARLOCK, Secondary::WISDOM), 5);
  EXPECT_EQ(Skill::GetWeightForRace(Race::WIZARD, Secondary::MYSTICISM), 4);
  EXPECT_EQ(Skill::GetWeightForRace(Race::NECROMANCER, Secondary::NECROMANCY), 5);
  EXPECT_EQ(Skill::GetWeightForRace(Race::NECROMANCER, Secondary::LEADERSHIP), 0);
  EXPECT_EQ(Skill::GetWeightForRace(Race::KNIGHT, 0), 0);
  EXPECT_EQ(Skill::GetWeightForRace(Race::KNIGHT, 15), 0);
  // The shift walks the six race bits from Knight to Necromancer. The weights of each race add up
  // to 32, so a weight of 5 means a chance of 5 in 32.
  for (uint8_t race = Race::KNIGHT; race <= Race::NECROMANCER; race <<= 1) {
    int sum = 0;
    for (Secondary::skill_t skill : Secondary::GetAllSkills()) sum += Skill::GetWeightForRace(race, skill);
    EXPECT_EQ(sum, 32) << int(race);
  }
}

TEST(RaceSkills, DefaultsForCaptainsAndHeroes) {
  Commander hero;
  // Type 2 loads the values of a hero and type 1 those of a captain: the Warlock hero gets power
  // 3, the captain 2.
  Skill::Primary::LoadDefaults(2, Race::WARLOCK, hero);
  EXPECT_EQ(hero.GetAttack(), 0);
  EXPECT_EQ(hero.GetDefense(), 0);
  EXPECT_EQ(hero.GetPower(), 3);
  EXPECT_EQ(hero.GetKnowledge(), 2);
  Commander captain;
  Skill::Primary::LoadDefaults(1, Race::WARLOCK, captain);
  EXPECT_EQ(captain.GetPower(), 2);
  EXPECT_EQ(captain.GetKnowledge(), 2);
  Skill::Primary::LoadDefaults(2, Race::BARBARIAN, hero);
  EXPECT_EQ(hero.GetAttack(), 3);
  EXPECT_EQ(hero.GetDefense(), 1);
  // Type 3 and race MULTI have no defaults, so both calls must leave the object as it was: attack
  // is still the Barbarian's 3.
  Skill::Primary::LoadDefaults(3, Race::KNIGHT, hero);
  Skill::Primary::LoadDefaults(2, Race::MULTI, hero);
  EXPECT_EQ(hero.GetAttack(), 3);
}

TEST(RaceSkills, PrimaryRaiseFollowsTheOddsOfTheLevel) {
  Seed(505);
  std::map<int, int> below, above;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    // A new commander in each round starts from zeros, so a raise shows up as a single 1 in the
    // field that LevelUp names.
    Commander barbarian;
    const Skill::Primary::skill_t raised = barbarian.LevelUp(Race::BARBARIAN, 9);
    ++below[raised];
    const uint8_t values[] = {barbarian.GetAttack(), barbarian.GetDefense(), barbarian.GetPower(),
                              barbarian.GetKnowledge()};
    for (int skill = Skill::Primary::ATTACK; skill <= Skill::Primary::KNOWLEDGE; ++skill)
      ASSERT_EQ(values[skill - 1], skill == raised ? 1 : 0);
    // Level 10 uses other odds than level 9. The second raise lands on the same commander, so just
    // the returned id is counted.
    ++above[barbarian.LevelUp(Race::BARBARIAN, 10)];
  }
  // At 4000 draws the standard deviation for 0.55 is about 0.008, so the margin of 0.03 leaves
  // room for chance but not for the 0.30 expected at level 10.
  EXPECT_NEAR(below[Skill::Primary::ATTACK] / double(kDraws), 0.55, 0.03);
  EXPECT_NEAR(below[Skill::Primary::KNOWLEDGE] / double(kDraws), 0.05, 0.02);
  EXPECT_NEAR(above[Skill::Primary::ATTACK] / double(kDraws), 0.30, 0.03);
  EXPECT_NEAR(above[Skill::Primary::DEFENSE] / double(kDraws), 0.30, 0.03);
  Commander multi;
  EXPECT_EQ(multi.LevelUp(Race::MULTI, 5), Skill::Primary::UNKNOWN);
  EXPECT_EQ(multi.GetAttack(), 0);
}

TEST(RaceSkills, LevelUpOffersFollowTheRaceWeights) {
  Seed(606);
  std::map<int, int> knight, necromancer;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    Secondary first, second;
    SecondarySkillList().FindSkillsForLevelUp(Race::KNIGHT, first, second);
    ASSERT_NE(first.GetSkill(), second.GetSkill());
    ASSERT_TRUE(first.isLevel(BASIC) && second.isLevel(BASIC));
    ++knight[first.GetSkill()];
    ++knight[second.GetSkill()];
    SecondarySkillList().FindSkillsForLevelUp(Race::NECROMANCER, first, second);
    // Just the first offer is counted here. The second is drawn without the first skill, so its
    // odds are no longer plain weight / 32.
    ++necromancer[first.GetSkill()];
  }
  EXPECT_EQ(knight.count(Secondary::NECROMANCY), 0u);
  EXPECT_EQ(necromancer.count(Secondary::LEADERSHIP), 0u);
  // 13 is the 14 skills less Necromancy, whose weight for a knight is 0.
  EXPECT_EQ(knight.size(), 13u);
  // Leadership weighs 5 of 32 for a knight, Luck 1 of 32.
  EXPECT_GT(knight[Secondary::LEADERSHIP], 3 * knight[Secondary::LUCK]);
  EXPECT_NEAR(necromancer[Secondary::NECROMANCY] / double(kDraws), 5 / 32.0, 0.03);
}

TEST(RaceSkills, LevelUpOffersTheNextLevelOfKnownSkills) {
  Seed(707);
  SecondarySkillList list;
  list.AddSkill(Secondary(Secondary::WISDOM, ADVANCED));
  // Guards the loop: without it the test would pass even if Wisdom never came up and EXPERT was
  // never checked.
  bool wisdom_offered = false;
  for (int i = 0; i < 200; ++i) {
    Secondary first, second;
    list.FindSkillsForLevelUp(Race::WIZARD, first, second);
    for (const Secondary& offer : {first, second}) {
      if (offer.isSkill(Secondary::WISDOM)) {
        wisdom_offered = true;
        EXPECT_TRUE(offer.isLevel(EXPERT));
      } else {
        EXPECT_TRUE(offer.isLevel(BASIC));
      }
    }
  }
  EXPECT_TRUE(wisdom_offered);
}

TEST(RaceSkills, AHeroWithEightSkillsIsOfferedOnlyThose) {
  Seed(808);
  const Secondary::skill_t eight[] = {Secondary::PATHFINDING, Secondary::ARCHERY,   Secondary::LOGISTICS,
                                      Secondary::SCOUTING,    Secondary::DIPLOMACY, Secondary::NAVIGATION,
                                      Secondary::WISDOM,      Secondary::MYSTICISM};
  SecondarySkillList list;
  // Eight skills fill the list, so no new one may be offered, and at EXPERT the known ones cannot
  // rise: both offers come back invalid.
  for (Secondary::skill_t skill : eight) list.AddSkill(Secondary(skill, EXPERT));
  Secondary first, second;
  list.FindSkillsForLevelUp(Race::KNIGHT, first, second);
  EXPECT_FALSE(first.isValid());
  EXPECT_FALSE(second.isValid());

  // AddSkill lowers Logistics again, which leaves one skill that can rise; it takes the first
  // offer and the second stays invalid.
  list.AddSkill(Secondary(Secondary::LOGISTICS, ADVANCED));
  for (int i = 0; i < 20; ++i) {
    list.FindSkillsForLevelUp(Race::KNIGHT, first, second);
    EXPECT_TRUE(first.isSkill(Secondary::LOGISTICS) && first.isLevel(EXPERT));
    EXPECT_FALSE(second.isValid());
  }
}

TEST(RaceSkills, AddSkillReplacesTheLevelOrFillsAFreePlace) {
  SecondarySkillList list;
  list.AddSkill(Secondary(Secondary::LOGISTICS, EXPERT));
  list.AddSkill(Secondary(Secondary::LOGISTICS, BASIC));
  EXPECT_EQ(list.size(), 1u);
  EXPECT_EQ(list.GetLevel(Secondary::LOGISTICS), BASIC);
  EXPECT_EQ(list.GetValue(Secondary::LOGISTICS), 10);
  list.push_back(Secondary());
  list.AddSkill(Secondary(Secondary::ESTATES, ADVANCED));
  list.AddSkill(Secondary(Secondary::LUCK, BASIC));
  EXPECT_EQ(Skills(list), "Basic Logistics, Advanced Estates, Basic Luck, ");
  EXPECT_EQ(list.GetLevel(Secondary::WISDOM), 0);
  EXPECT_EQ(list.GetValue(Secondary::WISDOM), 0);
}

TEST(RaceSkills, MapRecordsStoreSkillIdsLessOne) {
  // The first eight bytes are skill ids less one, the next eight their levels. 0 with level 2
  // becomes skill 1, Advanced Pathfinding. 255 wraps to 0, while 14 and 200 become 15 and 201,
  // past the range, so those are skipped, as are the entries with level 0 and level 4.
  const uint8_t bytes[16] = {0, 255, 13, 14, 7, 3, 9, 200, 2, 3, 3, 1, 0, 4, 3, 1};
  SecondarySkillList list;
  // This entry is replaced by the record: had it stayed, Luck would come first in the text.
  list.AddSkill(Secondary(Secondary::LUCK, BASIC));
  list.ReadFromMP2(bytes);
  EXPECT_EQ(Skills(list), "Advanced Pathfinding, Expert Estates, Expert Luck, ");
}

TEST(RaceSkills, WitchHutNeverTeachesLeadershipOrNecromancy) {
  Seed(909);
  std::set<int> taught;
  for (int i = 0; i < 1000; ++i) taught.insert(Secondary::RandForWitchHut());
  EXPECT_EQ(taught.size(), 12u);
  EXPECT_EQ(taught.count(Secondary::LEADERSHIP) + taught.count(Secondary::NECROMANCY), 0u);
}

}  // namespace
