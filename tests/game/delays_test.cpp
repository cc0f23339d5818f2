/*
 * Checks the timers of Game against a virtual clock, so that no test really waits. The fixture
 * resets the clock, sets the three speeds to 5 and calls InitDelays; a test then advances the
 * clock or changes a speed and looks at the result. A changed speed takes effect only through
 * UpdateMoveDelays or UpdateBattleDelays.
 */
#include "game/delays.h"

#include <gtest/gtest.h>

#include <array>

#include "config/settings.h"
#include "engine/local_event.h"
#include "support/scripted_input.h"
#include "support/virtual_sdl.h"

namespace {
class Delays : public ::testing::Test {
 protected:
  void SetUp() override {
    VirtualSdl::Reset();
    Settings& conf = Settings::Get();
    conf.SetHeroesMoveSpeed(5);
    conf.SetAIMoveSpeed(5);
    conf.SetBattleSpeed(5);
    // Comes after the speeds, because the walking and battle periods are derived from them.
    Game::InitDelays();
  }
};
}  // namespace

TEST_F(Delays, ADelayExpiresOnceItsLimitHasPassedAndThenWaitsAWholePeriodAgain) {
  EXPECT_FALSE(Game::DelayExpired(Game::MAIN_MENU_DELAY));
  VirtualSdl::Advance(399);
  EXPECT_FALSE(Game::DelayExpired(Game::MAIN_MENU_DELAY));
  VirtualSdl::Advance(1);
  EXPECT_TRUE(Game::DelayExpired(Game::MAIN_MENU_DELAY));
  // The successful check above has started a new period, so 399 is again one short of 400.
  VirtualSdl::Advance(399);
  EXPECT_FALSE(Game::DelayExpired(Game::MAIN_MENU_DELAY));
  // A restart makes the next frame wait a whole period from now.
  Game::DelayRestart(Game::MAIN_MENU_DELAY);
  VirtualSdl::Advance(399);
  EXPECT_FALSE(Game::DelayExpired(Game::MAIN_MENU_DELAY));
}

TEST_F(Delays, AWrappedTickCounterDelaysNoFrameLongerThanItsPeriod) {
  VirtualSdl::Advance(0xFFFFFFFFu - 100);
  Game::DelayRestart(Game::SCROLL_DELAY);
  // From 4294967195 the 32-bit counter runs on to 49, yet the unsigned difference is still 150.
  VirtualSdl::Advance(150);  // past the wrap
  EXPECT_TRUE(Game::DelayExpired(Game::SCROLL_DELAY));
}

TEST_F(Delays, WalkingPeriodsFollowTheMoveSpeedsAndZeroAlwaysExpires) {
  // Speeds 1 to 9 give (10 - speed) * 12, such as 60 for speed 5; speeds 0 and 10 give no delay.
  constexpr std::array<std::uint32_t, 11> kLimits = {0, 108, 96, 84, 72, 60, 48, 36, 24, 12, 0};
  Settings& conf = Settings::Get();
  for (std::uint8_t speed = 0; speed <= 10; ++speed) {
    conf.SetHeroesMoveSpeed(speed);
    // Opposite speeds reveal a mix-up of the two periods.
    conf.SetAIMoveSpeed(std::uint8_t(10 - speed));
    Game::UpdateMoveDelays();
    EXPECT_EQ(Game::delays[Game::CURRENT_HERO_DELAY].Limit(), kLimits[speed]) << int(speed);
    EXPECT_EQ(Game::delays[Game::CURRENT_AI_DELAY].Limit(), kLimits[10 - speed]) << int(speed);
  }
  conf.SetHeroesMoveSpeed(0);
  Game::UpdateMoveDelays();
  EXPECT_TRUE(Game::DelayExpired(Game::CURRENT_HERO_DELAY));
  EXPECT_TRUE(Game::DelayExpired(Game::CURRENT_HERO_DELAY));
}

TEST_F(Delays, BattlePeriodsFollowTheBattleSpeed) {
  const auto limit = [](Game::delay_t id) { return Game::delays[id].Limit(); };
  EXPECT_EQ(limit(Game::BATTLE_FRAME_DELAY), 80u);
  EXPECT_EQ(limit(Game::BATTLE_SPELL_DELAY), 90u);
  EXPECT_EQ(limit(Game::BATTLE_DISRUPTING_DELAY), 20u);
  Settings::Get().SetBattleSpeed(10);
  Game::UpdateBattleDelays();
  // Stepping by one relies on the battle delays having consecutive ids.
  for (Game::delay_t id = Game::BATTLE_FRAME_DELAY; id <= Game::BATTLE_BRIDGE_DELAY; id = Game::delay_t(id + 1))
    EXPECT_EQ(limit(id), 5u) << int(id);
  // The idle periods keep their limits.
  EXPECT_EQ(limit(Game::BATTLE_IDLE_DELAY), 3000u);
}

TEST_F(Delays, AnIdleLoopWakesExactlyWhenItsWatchIsDueWithFewerPasses) {
  ScriptedInput::Reset();  // the clock at 0, input just now
  Game::InitDelays();
  LocalEvent& le = LocalEvent::Get();
  int passes = 0;
  // Nothing here advances the clock directly; it moves on while HandleEvents waits. Ending at
  // exactly 400 means that no wait overshot the period.
  while (!Game::DelayExpired(Game::MAIN_MENU_DELAY)) {
    le.HandleEvents();
    ++passes;
  }
  EXPECT_EQ(VirtualSdl::Now(), 400u);
  EXPECT_LT(passes, 300);  // not one pass a millisecond once input has rested
  ScriptedInput::Reset();
}
