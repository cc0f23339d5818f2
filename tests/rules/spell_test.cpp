/*
 * Checks the spell table and the rules built on it: names, costs, descriptions, target classes,
 * race limits and random draws. Ids beyond the table turn into NONE, which is also what a draw
 * returns for a level outside 1 to 5. Costs can depend on a commander's artifacts, so a small
 * HeroBase subclass supplies a bag and little else. The range test changes static values of Spell
 * and sets them back to 0 for the tests that follow.
 */
#include "rules/spell.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "actors/hero_base.h"
#include "rules/army.h"
#include "rules/race.h"

namespace {

void Seed(unsigned seed) {
  // Prints the seed so that a failing run can be repeated with the same draws.
  std::printf("random seed %u\n", seed);
  std::srand(seed);
}

// A commander that holds artifacts and nothing else.
class Caster : public HeroBase {
 public:
  // army_ is given a pointer to a commander that is still being built, but the HeroBase part is
  // complete, so its bag can be filled in the body.
  explicit Caster(std::initializer_list<Artifact::artifact_t> artifacts) : army_(this) {
    for (Artifact::artifact_t artifact : artifacts) bag_artifacts_.PushArtifact(artifact);
  }
  // The zeros keep skills and stats out of the results, so a lower cost can come from the
  // artifacts alone.
  uint8_t GetAttack() const override { return 0; }
  uint8_t GetDefense() const override { return 0; }
  uint8_t GetPower() const override { return 0; }
  uint8_t GetKnowledge() const override { return 0; }
  int8_t GetMorale() const override { return 0; }
  int8_t GetLuck() const override { return 0; }
  Race::race_t GetRace() const override { return Race::WIZARD; }
  uint8_t GetType() const override { return TYPE_HEROES; }
  std::string GetName() const override { return "caster"; }
  uint32_t GetColor() const override { return 0; }
  uint8_t GetControl() const override { return 0; }
  bool isPresent() const override { return true; }
  const Army& GetArmy() const override { return army_; }
  Army& GetArmy() override { return army_; }
  uint16_t GetMaxSpellPoints() const override { return 0; }
  uint8_t GetSecondarySkillLevel(uint8_t) const override { return 0; }
  uint32_t GetSecondarySkillValue(uint8_t) const override { return 0; }
  void AfterBattle() override {}
  void BeforeBattle() override {}
  Castle* inCastle() override { return nullptr; }

 private:
  Army army_;
};

TEST(Spell, TableRowsHoldTheirValues) {
  // A sample of rows that covers each level from 0 to 5. The space at the end of "Blind " belongs
  // to the expected name, and Stone has level and cost 0.
  struct {
    Spell::spell_t id;
    const char* name;
    int level, points, sprite, value;
  } const rows[] = {
      {Spell::FIREBALL, "Fireball", 3, 9, 8, 10},
      {Spell::CHAIN_LIGHTNING, "Chain Lightning", 4, 15, 5, 40},
      {Spell::SLOW, "Slow", 1, 3, 1, 0},
      {Spell::BLIND, "Blind ", 2, 6, 21, 0},
      {Spell::MASS_SHIELD, "Mass Shield", 4, 7, 15, 0},
      {Spell::MIRROR_IMAGE, "Mirror Image", 5, 25, 26, 0},
      {Spell::SUMMON_WATER_ELEMENTAL, "Summon Water Elemental", 5, 30, 59, 3},
      {Spell::EARTHQUAKE, "Earthquake", 3, 15, 33, 0},
      {Spell::VIEW_MINES, "View Mines", 1, 1, 39, 0},
      {Spell::VISIONS, "Visions", 2, 6, 50, 3},
      {Spell::SET_WATER_GUARDIAN, "Set Water Guardian", 4, 15, 55, 4},
      {Spell::STONE, "Stone", 0, 0, 0, 0},
  };
  for (const auto& row : rows) {
    const Spell spell(row.id);
    SCOPED_TRACE(row.name);
    EXPECT_STREQ(spell.GetName(), row.name);
    EXPECT_EQ(spell.Level(), row.level);
    EXPECT_EQ(spell.SpellPoint(), uint32_t(row.points));
    EXPECT_EQ(spell.GetIndexSprite(), row.sprite);
    EXPECT_EQ(spell.ExtraValue(), row.value);
    EXPECT_EQ(spell.MovePoint(), 0);
  }
}

TEST(Spell, IdsBeyondTheTableAreNone) {
  // 67 and 255 lie past the table and must end up as NONE, the same as id 0.
  for (uint8_t id : {0, 67, 255}) {
    const Spell spell(id);
    EXPECT_EQ(spell.GetID(), Spell::NONE);
    EXPECT_FALSE(spell.isValid());
    EXPECT_STREQ(spell.GetName(), "Unknown");
    EXPECT_STREQ(spell.GetDescription(), "Unknown spell.");
  }
}

TEST(Spell, EveryDescriptionIsPlainExceptTheFiveWithACount) {
  // These five texts come back with the %{count} mark unreplaced; in the other texts any percent
  // sign would be a mistake.
  const std::map<int, std::string> with_count = {
      {Spell::CURE,
       "Removes all negative spells cast upon one of your units, and restores up to %{count} HP per level of spell "
       "power."},
      {Spell::MASS_CURE,
       "Removes all negative spells cast upon your forces, and restores up to %{count} HP per level of spell power, "
       "per creature."},
      {Spell::HASTE, "Increases the speed of any creature by %{count}."},
      {Spell::MASS_HASTE, "Increases the speed of all of your creatures by %{count}."},
      {Spell::HYPNOTIZE,
       "Brings a single enemy unit under your control for one combat round if its hits are less than %{count} times "
       "the caster's spell power."},
  };
  for (int id = Spell::FIREBALL; id <= Spell::STONE; ++id) {
    const std::string text = Spell(id).GetDescription();
    SCOPED_TRACE(Spell(id).GetName());
    if (with_count.count(id)) {
      EXPECT_EQ(text, with_count.at(id));
    } else {
      EXPECT_EQ(text.find('%'), std::string::npos);
      EXPECT_GT(text.size(), 15u);
      EXPECT_NE(text, "Unknown spell.");
    }
  }
  EXPECT_STREQ(Spell(Spell::STONE).GetDescription(), "Stone spell from Medusa.");
}

TEST(Spell, ArtifactsHalveTheCostOfTheirSpells) {
  const Caster plain({});
  const Caster snake({Artifact::SNAKE_RING});
  const Caster all({Artifact::SNAKE_RING, Artifact::EVIL_EYE, Artifact::ELEMENTAL_RING, Artifact::SKULLCAP});
  EXPECT_EQ(Spell(Spell::BLESS).SpellPoint(nullptr), 3u);
  EXPECT_EQ(Spell(Spell::BLESS).SpellPoint(&plain), 3u);
  // Half is rounded down: 3 / 2 gives 1. The snake ring acts on the Bless spells and leaves Mass
  // Curse at 12; the commander with all four artifacts pays 6.
  EXPECT_EQ(Spell(Spell::BLESS).SpellPoint(&snake), 1u);
  EXPECT_EQ(Spell(Spell::MASS_BLESS).SpellPoint(&snake), 6u);
  EXPECT_EQ(Spell(Spell::MASS_CURSE).SpellPoint(&snake), 12u);
  EXPECT_EQ(Spell(Spell::MASS_CURSE).SpellPoint(&all), 6u);
  EXPECT_EQ(Spell(Spell::SUMMON_EARTH_ELEMENTAL).SpellPoint(&plain), 30u);
  EXPECT_EQ(Spell(Spell::SUMMON_EARTH_ELEMENTAL).SpellPoint(&all), 15u);
  EXPECT_EQ(Spell(Spell::HYPNOTIZE).SpellPoint(&all), 7u);
  EXPECT_EQ(Spell(Spell::BLIND).SpellPoint(&all), 3u);
  EXPECT_EQ(Spell(Spell::HASTE).SpellPoint(&all), 3u);
}

TEST(Spell, Classification) {
  EXPECT_TRUE(Spell(Spell::STONE).isCombat());
  EXPECT_TRUE(Spell(Spell::EARTHQUAKE).isCombat());
  EXPECT_TRUE(Spell(Spell::VIEW_MINES).isAdventure());
  // An empty spell counts as an adventure spell, so isAdventure does not prove that a spell is
  // valid; the random test below asks isValid as well.
  EXPECT_TRUE(Spell().isAdventure());

  EXPECT_EQ(Spell(Spell::RESURRECT).Restore(), 50);
  EXPECT_EQ(Spell(Spell::MASS_CURE).Restore(), 5);
  EXPECT_FALSE(Spell(Spell::HASTE).isRestore());
  EXPECT_TRUE(Spell(Spell::ANIMATE_DEAD).isResurrect());
  EXPECT_FALSE(Spell(Spell::CURE).isResurrect());
  EXPECT_EQ(Spell(Spell::DEATH_WAVE).Damage(), 10);
  EXPECT_FALSE(Spell(Spell::DISRUPTING_RAY).isDamage());

  for (Spell::spell_t id : {Spell::MASS_SHIELD, Spell::SUMMON_AIR_ELEMENTAL, Spell::EARTHQUAKE, Spell::HOLY_WORD})
    EXPECT_TRUE(Spell(id).isApplyWithoutTarget()) << Spell(id).GetName();
  EXPECT_FALSE(Spell(Spell::FIREBALL).isApplyWithoutTarget());

  EXPECT_TRUE(Spell(Spell::TELEPORT).isApplyToFriends());
  EXPECT_TRUE(Spell(Spell::MASS_SHIELD).isApplyToFriends());
  EXPECT_FALSE(Spell(Spell::CURSE).isApplyToFriends());
  EXPECT_TRUE(Spell(Spell::DISRUPTING_RAY).isApplyToEnemies());
  EXPECT_FALSE(Spell(Spell::FIREBALL).isApplyToEnemies());
  EXPECT_TRUE(Spell(Spell::MASS_DISPEL).isApplyToAnyTroops());
  EXPECT_TRUE(Spell(Spell::PARALYZE).isMindInfluence());
  EXPECT_TRUE(Spell(Spell::DEATH_RIPPLE).isAliveOnly());
  EXPECT_TRUE(Spell(Spell::HOLY_SHOUT).isUndeadOnly());

  EXPECT_EQ(Spell(Spell::SLOW).GetEffectIndex(), 1);
  EXPECT_EQ(Spell(Spell::MASS_SHIELD).GetEffectIndex(), 10);
  EXPECT_EQ(Spell(Spell::STEELSKIN).GetEffectIndex(), 14);
  EXPECT_EQ(Spell(Spell::FIREBALL).GetEffectIndex(), 0);
}

TEST(Spell, GuildsOfARace) {
  // Some spells are closed to a race: Animate Dead to knights, Mass Cure to necromancers. The
  // shift below walks the six race bits to show that Fireball is open to all of them.
  EXPECT_FALSE(Spell(Spell::ANIMATE_DEAD).isRaceCompatible(Race::KNIGHT));
  EXPECT_TRUE(Spell(Spell::ANIMATE_DEAD).isRaceCompatible(Race::NECROMANCER));
  EXPECT_FALSE(Spell(Spell::MASS_CURE).isRaceCompatible(Race::NECROMANCER));
  EXPECT_TRUE(Spell(Spell::HOLY_WORD).isRaceCompatible(Race::WIZARD));
  for (uint8_t race = Race::KNIGHT; race <= Race::NECROMANCER; race <<= 1)
    EXPECT_TRUE(Spell(Spell::FIREBALL).isRaceCompatible(race));
}

TEST(Spell, RandomSpellsOfALevel) {
  Seed(111);
  std::map<int, int> fifth;
  for (int i = 0; i < 2000; ++i) {
    ++fifth[Spell::RandAdventure(5).GetID()];
    for (uint8_t level = 1; level <= 5; ++level) {
      const Spell combat = Spell::RandCombat(level);
      ASSERT_TRUE(combat.isCombat() && combat.isLevel(level));
      ASSERT_NE(combat.GetID(), Spell::STONE);
      const Spell adventure = Spell::Rand(level, true);
      ASSERT_TRUE(adventure.isValid() && adventure.isAdventure() && adventure.isLevel(level));
    }
  }
  // Level 5 has two adventure spells, so each should take half of the 2000 draws. The standard
  // deviation is about 0.011, which puts the margin of 0.05 beyond four of them.
  ASSERT_EQ(fifth.size(), 2u);
  EXPECT_NEAR(fifth[Spell::DIMENSION_DOOR] / 2000.0, 0.5, 0.05);
  EXPECT_NEAR(fifth[Spell::TOWN_PORTAL] / 2000.0, 0.5, 0.05);
  // Level 0 does have a spell in the table, Stone, yet the draw must return NONE.
  EXPECT_EQ(Spell::Rand(0, false).GetID(), Spell::NONE);
  EXPECT_EQ(Spell::Rand(0, true).GetID(), Spell::NONE);
  EXPECT_EQ(Spell::RandAdventure(6).GetID(), Spell::NONE);
}

TEST(Spell, DimensionDoorRange) {
  // With the three dd_ values at 0 the range is fixed at 14, so this part must run before they are
  // set.
  EXPECT_EQ(Spell::CalculateDimensionDoorDistance(3, 1), 14);
  EXPECT_EQ(Spell::CalculateDimensionDoorDistance(0, 0), 14);
  Spell::dd_distance = 10;
  Spell::dd_sp = 1;
  Spell::dd_hp = 1;
  // Now the range grows with the first argument: 10 * 3 = 30. A result of 0 is raised to 1, and 10
  // * 100 = 1000 is held at 255.
  EXPECT_EQ(Spell::CalculateDimensionDoorDistance(3, 1), 30);
  EXPECT_EQ(Spell::CalculateDimensionDoorDistance(0, 1), 1);
  EXPECT_EQ(Spell::CalculateDimensionDoorDistance(100, 1), 255);
  // Zero hit points would mean a division by zero, so the fixed 14 comes back.
  EXPECT_EQ(Spell::CalculateDimensionDoorDistance(3, 0), 14);
  Spell::dd_sp = 2;
  // Hit points times dd_sp wrap to 0 in 32 bits: no division by zero.
  EXPECT_EQ(Spell::CalculateDimensionDoorDistance(3, 0x80000000u), 14);
  Spell::dd_distance = Spell::dd_sp = Spell::dd_hp = 0;
}

}  // namespace
