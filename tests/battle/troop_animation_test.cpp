/*
 * Checks the lookups that give a creature its sprite, sounds, missile and frame ranges, and then
 * the troop that plays those ranges. StartAnimation picks the range of a state, StepAnimation
 * moves through it, and isAnimationDone tells when its end is reached. Creatures without known
 * frames, ids without a sprite and states without frames must all still get a usable answer.
 */
#include <gtest/gtest.h>

#include "battle/battle_hero.h"
#include "battle/battle_sprites.h"
#include "battle/stats.h"

using Battle2::AnimationFrames;
using Battle2::Stats;

TEST(BattleSprites, TheKnownRowsAndTheFallback) {
  struct Row {
    Monster::monster_t monster;
    int icn;
    int attack_sound;
    bool fallback;
  };
  // The last row carries the fallback flag: a Ranger uses the ARCHER2 sprite and the same attack
  // sound, 5, as the Archer's row.
  const Row rows[] = {
      {Monster::PEASANT, 469, 218, false},      {Monster::ARCHER, 11, 5, false},
      {Monster::SPRITE, 603, 239, false},       {Monster::PHOENIX, 471, 197, false},
      {Monster::RED_DRAGON, 209, 50, false},    {Monster::GHOST, 266, 92, false},
      {Monster::RANGER, ICN::ARCHER2, 5, true},
  };
  for (const Row& row : rows) {
    const Battle2::BattleSpriteRow& sprites = Battle2::GetBattleSpriteRow(row.monster);
    EXPECT_EQ(sprites.icn, row.icn) << int(row.monster);
    EXPECT_EQ(sprites.sounds[Battle2::SOUND_ATTACK], row.attack_sound) << int(row.monster);
    EXPECT_EQ(sprites.fallback, row.fallback) << int(row.monster);
  }
  // An id without a sprite gets a row of UNKNOWN. The lookup returns a reference, so that row has
  // to exist as well.
  EXPECT_EQ(Battle2::GetBattleSpriteRow(0).icn, ICN::UNKNOWN);
  EXPECT_EQ(Battle2::GetBattleSpriteRow(71).sounds[Battle2::SOUND_WINCE], M82::UNKNOWN);
  EXPECT_EQ(Battle2::GetBattleSpriteRow(200).icn, ICN::UNKNOWN);
  EXPECT_EQ(Battle2::GetBattleSpriteRow(Monster::RED_DRAGON).sounds[Battle2::SOUND_WINCE], M82::DRGNWNCE);

  // A creature without known frames has one frame for each state it needs.
  const auto frames = [](Monster::monster_t monster, std::uint8_t state) {
    return Battle2::GetAnimationFrames(monster, state).count;
  };
  EXPECT_EQ(frames(Monster::RANGER, Battle2::AS_MOVE), 1);
  EXPECT_EQ(frames(Monster::RANGER, Battle2::AS_SHOT2), 1);
  EXPECT_EQ(frames(Monster::RANGER, Battle2::AS_FLY2), 0);
  EXPECT_EQ(frames(Monster::GRIFFIN, Battle2::AS_FLY2), 1);
  EXPECT_EQ(frames(Monster::GRIFFIN, Battle2::AS_MOVE), 0);
  EXPECT_EQ(frames(Monster::GRIFFIN, Battle2::AS_SHOT1), 0);
  // Out of range states give the idle one.
  EXPECT_EQ(Battle2::GetAnimationFrames(Monster::ARCHER, 99).start, 1);
  EXPECT_EQ(Battle2::GetAnimationFrames(Monster::ARCHER, 99).count, 4);
}

TEST(BattleSprites, ShotsMissilesAndEffects) {
  EXPECT_EQ(Battle2::GetShotSound(Monster::RANGER), M82::ARCHSHOT);
  EXPECT_EQ(Battle2::GetMissileICN(Monster::CENTAUR), ICN::ARCH_MSL);
  EXPECT_EQ(Battle2::GetMissileICN(Monster::ARCHMAGE), ICN::DRUIDMSL);
  EXPECT_EQ(Battle2::GetMissileICN(Monster::PEASANT), ICN::UNKNOWN);
  EXPECT_EQ(Battle2::GetMissileDrop(Monster::TITAN, Battle2::AS_SHOT1), -80);
  EXPECT_EQ(Battle2::GetMissileDrop(Monster::HALFLING, Battle2::AS_SHOT3), 20);
  // A Peasant gets a drop of -20 although it has no missile, so only GetMissileICN tells whether
  // there is anything to draw.
  EXPECT_EQ(Battle2::GetMissileDrop(Monster::PEASANT, Battle2::AS_SHOT1), -20);
  EXPECT_EQ(Battle2::GetEffectSound(Monster::VAMPIRE), M82::VAMPEXT1);
  EXPECT_EQ(Battle2::GetEffectSound(Monster::POWER_LICH), M82::LICHEXPL);
  EXPECT_EQ(Battle2::GetEffectSound(Monster::GHOST), M82::UNKNOWN);

  BattleHero hero(1);
  hero.Troops({{Monster::ARCHER, 5}});
  Stats& archers = Fighting(hero.GetArmy(), 0);
  EXPECT_EQ(archers.GetAttackSound(), M82::ARCHSHOT);  // nobody beside it: it shoots
  EXPECT_EQ(archers.GetWinceSound(), M82::ARCHWNCE);
}

TEST(TroopAnimation, StatesPlayForwardAndLoop) {
  BattleHero hero(1);
  hero.Troops({{Monster::ARCHER, 5}});
  Stats& archers = Fighting(hero.GetArmy(), 0);
  EXPECT_EQ(archers.GetAnimationState(), Battle2::AS_IDLE);
  EXPECT_EQ(archers.GetAnimationFrame(), 1);

  // The frames are 36, 37 and 38, so two steps reach the end. The starting frame does not count as
  // played.
  archers.StartAnimation(Battle2::AS_ATTK1);  // 36, 3 frames
  EXPECT_TRUE(archers.isAnimationAtStart());
  archers.StepAnimation(false);
  archers.StepAnimation(false);
  EXPECT_EQ(archers.GetAnimationFrame(), 38);
  EXPECT_TRUE(archers.isAnimationDone());
  EXPECT_EQ(archers.GetFramesPlayed(), 2);
  // The argument decides what happens at the end of the range: false holds frame 38, true goes
  // round to 36.
  archers.StepAnimation(false);
  EXPECT_EQ(archers.GetAnimationFrame(), 38);
  archers.StepAnimation(true);
  EXPECT_EQ(archers.GetAnimationFrame(), 36);

  // A state without frames is done at once.
  archers.StartAnimation(Battle2::AS_FLY2);
  EXPECT_TRUE(archers.isAnimationDone());
}

TEST(TroopAnimation, AFlyerWithoutLandingFramesPlaysItsTakeOffBackwards) {
  BattleHero hero(1);
  hero.Troops({{Monster::PHOENIX, 1}});
  Stats& phoenix = Fighting(hero.GetArmy(), 0);
  // The landing is answered with the take-off state and a step of -1, so GetAnimationState does
  // not return the state asked for. The frames run 3, 2, 1, and the end is now the lowest frame,
  // so the test for being done has to follow the direction.
  phoenix.StartAnimation(Battle2::AS_FLY3);
  EXPECT_EQ(phoenix.GetAnimationState(), Battle2::AS_FLY1);
  EXPECT_EQ(phoenix.GetAnimationStep(), -1);
  EXPECT_EQ(phoenix.GetAnimationFrame(), 3);  // 1, 3 frames: from the last
  EXPECT_EQ(phoenix.GetFirstFrame(), 3);
  phoenix.StepAnimation(false);
  phoenix.StepAnimation(false);
  EXPECT_EQ(phoenix.GetAnimationFrame(), 1);
  EXPECT_TRUE(phoenix.isAnimationDone());
}
