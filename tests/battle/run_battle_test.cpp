/*
 * Plays whole battles through RunBattle without a screen and checks what they leave behind: result
 * bytes, experience, the armies and the current colour. The AfterBattle tests skip the fighting
 * and call the follow-up actions for artifacts, spells and skeletons on prepared heroes. The last
 * test watches one troop's luck over many rounds. Tests that depend on chance seed std::rand
 * first, so that a run can be repeated.
 */
#include "battle/run_battle.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "battle/battle_hero.h"
#include "battle/outcome.h"
#include "battle/stats.h"
#include "battle/troop_field.h"
#include "config/settings.h"
#include "rules/color.h"
#include "rules/spell_list.h"
#include "support/virtual_sdl.h"

using Battle2::Outcome;

TEST(RunBattle, TheStrongerSideWinsAndEarnsTheValueOfTheLosses) {
  std::srand(7);
  BattleHero left(Color::BLUE);
  left.Troops({{Monster::BLACK_DRAGON, 20}});
  Army monsters;
  monsters.Import({{Monster::ARCHER, 3}, {Monster::PEASANT, 10}});
  // Green is not the attacker's colour, so the check at the end shows whether the battle put the
  // current colour back.
  Settings::Get().SetCurrentColor(Color::GREEN);

  const Outcome outcome = Battle2::RunBattle(left.GetArmy(), monsters, -1);
  EXPECT_EQ(outcome.attacker_result, Battle2::OUTCOME_WIN);
  EXPECT_EQ(outcome.defender_result, Battle2::OUTCOME_LOSS);
  // Experience adds up the fallen: 3 archers at 10 and 10 peasants at 1 make 40. No hero's value
  // comes on top, because the beaten army has no commander.
  EXPECT_EQ(outcome.GetAttackerExperience(), 3u * 10 + 10u);
  EXPECT_FALSE(monsters.isValid());
  // Once RunBattle returns, the troops of the beaten and of the winning army alike have no battle
  // stats, so a pointer to them must not be kept beyond the battle.
  EXPECT_EQ(monsters.GetTroop(0).GetBattleStats(), nullptr);
  EXPECT_EQ(left.GetArmy().GetTroop(0).GetBattleStats(), nullptr);
  EXPECT_EQ(Settings::Get().CurrentColor(), Color::GREEN);
}

TEST(RunBattle, ABattleWithoutScreenNeverSleeps) {
  std::srand(10);
  BattleHero left(Color::BLUE);
  left.Troops({{Monster::ARCHER, 10}, {Monster::PIKEMAN, 10}, {Monster::GRIFFIN, 5}});
  BattleHero right(Color::RED);
  right.Troops({{Monster::ORC, 10}, {Monster::WOLF, 5}, {Monster::TROLL, 3}});
  const std::uint32_t start = VirtualSdl::Now();
  EXPECT_TRUE(Battle2::RunBattle(left.GetArmy(), right.GetArmy(), -1).isEnded());
  // The virtual clock has not moved over a whole battle, which shows that nothing waited.
  EXPECT_EQ(VirtualSdl::Now(), start);
}

TEST(RunBattle, ALostHeroKeepsOnlyADefaultArmy) {
  std::srand(8);
  BattleHero left(Color::BLUE);
  left.Troops({{Monster::PEASANT, 1}});
  BattleHero right(Color::RED);
  right.Troops({{Monster::BLACK_DRAGON, 5}});
  const Outcome outcome = Battle2::RunBattle(left.GetArmy(), right.GetArmy(), -1);
  EXPECT_EQ(outcome.GetAttackerResult(), Battle2::OUTCOME_LOSS);
  EXPECT_TRUE(outcome.isDefenderWinner());
  // The hero's value counts too.
  EXPECT_EQ(outcome.GetDefenderExperience(), 1u + 500);
  // The lone peasant is lost, yet the army is valid again because a beaten hero gets default
  // troops. A valid army therefore does not tell who won.
  EXPECT_TRUE(left.GetArmy().isValid());
  EXPECT_EQ(right.GetArmy().GetCountMonsters(Monster::BLACK_DRAGON), 5u);
}

TEST(RunBattle, ArmiesWithoutTroopsBothLose) {
  Army left;
  Army right;
  // With nobody on either side, both get a loss and no experience; neither is named the winner by
  // default.
  const Outcome outcome = Battle2::RunBattle(left, right, -1);
  EXPECT_EQ(outcome.attacker_result, Battle2::OUTCOME_LOSS);
  EXPECT_EQ(outcome.defender_result, Battle2::OUTCOME_LOSS);
  EXPECT_EQ(outcome.GetAttackerExperience(), 0u);
  EXPECT_EQ(outcome.GetDefenderExperience(), 0u);
}

TEST(RunBattle, AStalemateWithoutScreenEndsWithTheAttackersRetreat) {
  std::srand(9);
  // Trolls heal fully each round and neither can kill the other.
  BattleHero left(Color::BLUE);
  left.Troops({{Monster::TROLL, 1}});
  Army right;
  right.Import({{Monster::TROLL, 1}});
  const Outcome outcome = Battle2::RunBattle(left.GetArmy(), right, -1);
  // The raw byte holds both bits, while GetAttackerResult answers the retreat alone, so the two
  // are compared with different values.
  EXPECT_EQ(outcome.attacker_result, Battle2::OUTCOME_RETREAT | Battle2::OUTCOME_LOSS);
  EXPECT_EQ(outcome.defender_result, Battle2::OUTCOME_WIN);
  EXPECT_EQ(outcome.GetAttackerResult(), Battle2::OUTCOME_RETREAT);
  EXPECT_EQ(right.GetCountMonsters(Monster::TROLL), 1u);
  // A hero that retreats keeps the default army of its race.
  EXPECT_FALSE(left.GetArmy().HasMonster(Monster::TROLL));
  EXPECT_TRUE(left.GetArmy().isValid());
}

TEST(AfterBattle, TheWinnerTakesTheLosersArtifacts) {
  BattleHero winner(Color::BLUE);
  BattleHero loser(Color::RED);
  loser.Carry(Artifact::ULTIMATE_CROWN).Carry(Artifact::MAGIC_BOOK).Carry(Artifact::GOLDEN_BOW);
  winner.Carry(Artifact::ANKH);
  // The three artifacts meet three fates: the bow changes hands, the crown leaves the loser
  // without reaching the winner, and the magic book stays with the loser.
  Battle2::PickupArtifactsAction(winner, loser, false);
  EXPECT_TRUE(winner.HasArtifact(Artifact(Artifact::GOLDEN_BOW)));
  EXPECT_TRUE(winner.HasArtifact(Artifact(Artifact::ANKH)));
  EXPECT_FALSE(winner.HasArtifact(Artifact(Artifact::ULTIMATE_CROWN)));
  EXPECT_FALSE(loser.HasArtifact(Artifact(Artifact::ULTIMATE_CROWN)));
  EXPECT_FALSE(loser.HasArtifact(Artifact(Artifact::GOLDEN_BOW)));
  EXPECT_TRUE(loser.HasArtifact(Artifact(Artifact::MAGIC_BOOK)));

  // A full bag: what finds no room is lost.
  BattleHero full(Color::BLUE);
  // Pushing until the bag refuses fills it whatever its capacity is.
  while (full.GetArtifactBag().PushArtifact(Artifact(Artifact::ANKH))) {
  }
  BattleHero other(Color::RED);
  other.Carry(Artifact::GOLDEN_BOW);
  Battle2::PickupArtifactsAction(full, other, false);
  EXPECT_FALSE(other.HasArtifact(Artifact(Artifact::GOLDEN_BOW)));
  EXPECT_FALSE(full.HasArtifact(Artifact(Artifact::GOLDEN_BOW)));
}

TEST(AfterBattle, EagleEyeLearnsSpellsUpToItsLevel) {
  constexpr unsigned kSeed = 12;
  SCOPED_TRACE(testing::Message() << "seed " << kSeed);
  std::srand(kSeed);
  SpellList cast;
  cast.Append(Spell::BLESS);            // level 1
  cast.Append(Spell::FIREBALL);         // level 3
  cast.Append(Spell::CHAIN_LIGHTNING);  // level 4
  cast.Append(Spell::ARMAGEDDON);       // level 5
  for (const std::uint8_t level : {Skill::Level::BASIC, Skill::Level::EXPERT}) {
    BattleHero hero(Color::BLUE);
    hero.Skill(Skill::Secondary::EAGLE_EYE, level);
    Battle2::EagleEyeSkillAction(hero, cast, false);
    EXPECT_FALSE(hero.HasSpell(Spell::BLESS)) << "no book, no spells";
    hero.GiveSpellBook();
    // Each spell is learned by chance, battle after battle.
    for (int battle = 0; battle < 100; ++battle) Battle2::EagleEyeSkillAction(hero, cast, false);
    EXPECT_TRUE(hero.HasSpell(Spell::BLESS));
    EXPECT_EQ(hero.HasSpell(Spell::FIREBALL), level == Skill::Level::EXPERT);
    EXPECT_EQ(hero.HasSpell(Spell::CHAIN_LIGHTNING), level == Skill::Level::EXPERT);
    EXPECT_FALSE(hero.HasSpell(Spell::ARMAGEDDON));
  }
}

TEST(AfterBattle, NecromancyRaisesSkeletonsWhereThereIsRoom) {
  BattleHero hero(Color::BLUE);
  // The 10 acts as a percentage of the dead: 100 dead raise 10 skeletons and 0 dead raise none.
  hero.Skill(Skill::Secondary::NECROMANCY, Skill::Level::BASIC, 10);
  hero.Troops({{Monster::GHOST, 1}});
  Battle2::NecromancySkillAction(hero.GetArmy(), 0, false);
  EXPECT_EQ(hero.GetArmy().GetCountMonsters(Monster::SKELETON), 0u);
  Battle2::NecromancySkillAction(hero.GetArmy(), 100, false);
  EXPECT_EQ(hero.GetArmy().GetCountMonsters(Monster::SKELETON), 10u);

  // The Spade adds 10 percent.
  hero.Carry(Artifact::SPADE_OF_NECROMANCY);
  Battle2::NecromancySkillAction(hero.GetArmy(), 100, false);
  // The 10 skeletons from before plus 20 percent of 100 make 30.
  EXPECT_EQ(hero.GetArmy().GetCountMonsters(Monster::SKELETON), 30u);

  // Five other troops leave no room.
  BattleHero full(Color::BLUE);
  full.Skill(Skill::Secondary::NECROMANCY, Skill::Level::EXPERT, 30);
  full.Troops(
      {{Monster::GHOST, 1}, {Monster::ZOMBIE, 1}, {Monster::MUMMY, 1}, {Monster::LICH, 1}, {Monster::VAMPIRE, 1}});
  Battle2::NecromancySkillAction(full.GetArmy(), 100, false);
  // At 30 percent, 100 dead would give 30 skeletons; none appear, so they are dropped and do not
  // push out another troop.
  EXPECT_EQ(full.GetArmy().GetCountMonsters(Monster::SKELETON), 0u);
}

TEST(BoneDragon, TheEnemysDragonSpoilsLuck) {
  BattleHero left(Color::BLUE);
  left.luck = 1;
  left.Troops({{Monster::PEASANT, 1}});
  BattleHero right(Color::RED);
  right.Troops({{Monster::BONE_DRAGON, 1}});
  TroopField field(left.GetArmy(), right.GetArmy());
  std::srand(11);
  // StartRound settles luck anew, so one round without it proves little. With a luck of 1 it would
  // be expected to turn up somewhere in 2000 rounds if the bone dragon did not prevent it.
  for (int round = 0; round < 2000; ++round) {
    field.A(0).StartRound();
    ASSERT_FALSE(field.A(0).Modes(Battle2::MODE_LUCK));
  }
}
