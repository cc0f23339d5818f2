// Every random choice of the game, also what is only seen or heard, draws from the one sequence that the seed fixes.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "actions/action_effects.h"
#include "battle/screen/battle_screen.h"
#include "config/settings.h"
#include "dialogs/quick_info.h"
#include "engine/rand.h"
#include "resources/mus.h"
#include "world/world.h"

namespace {
constexpr unsigned kSeed = 20261230;
constexpr int kDraws = 8;

std::vector<std::uint32_t> GameDraws(const std::function<void()>& between) {
  std::srand(kSeed);
  std::vector<std::uint32_t> draws;
  for (int i = 0; i < kDraws; ++i) {
    draws.push_back(Rand::Get(1, 100));
    between();
  }
  return draws;
}

// Each of these takes one number of the game's sequence, as one more draw of the game's own would.
TEST(RandomNumbers, WhatIsOnlySeenOrHeardDrawsFromTheGamesSequence) {
  SCOPED_TRACE(testing::Message() << "seed " << kSeed);
  Settings::Get().ResetSound();
  const struct {
    const char* what;
    std::function<void()> call;
  } kLooks[] = {
      {"the battle music", [] { MUS::GetBattleRandom(); }},
      {"the pickup sound", [] { PlayPickupSound(); }},
      {"a shaking picture", [] { Battle2::ShakeOffset(0, 2); }},
      {"a scouted size", [] { ScoutedCountText(100, 1); }},
  };
  const std::vector<std::uint32_t> one_more = GameDraws([] { Rand::Get(1, 10); });
  ASSERT_NE(GameDraws([] {}), one_more);
  for (const auto& looks : kLooks) EXPECT_EQ(GameDraws(looks.call), one_more) << looks.what;
  Settings::Get() = Settings();
}

// The rumour is a draw of the game's: it follows the game's seed, so it changes from run to run.
TEST(RandomNumbers, TheTavernsRumourFollowsTheGamesSeed) {
  world.GetRumors() = {"The dragon sleeps.", "The mine is haunted.", "Gold lies in the marsh."};
  std::set<std::string> told;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::srand(seed);
    const std::string first = *world.GetRandomRumor();
    std::srand(seed);
    EXPECT_EQ(*world.GetRandomRumor(), first) << "seed " << seed;
    told.insert(first);
  }
  EXPECT_EQ(told.size(), 3u);
  world.GetRumors().clear();
}

// Start-up seeds the sequence from the clock, so games differ from run to run; a seeded run repeats its own.
TEST(RandomNumbers, StartUpSeedsTheSequenceAndASeededRunRepeatsIt) {
  SCOPED_TRACE(testing::Message() << "seed " << kSeed);
  const auto draws = [] {
    std::vector<std::uint32_t> drawn;
    for (int i = 0; i < kDraws; ++i) drawn.push_back(Rand::Get(0, 1'000'000));
    return drawn;
  };
  Rand::Seed(kSeed);
  const std::vector<std::uint32_t> seeded = draws();
  Rand::Seed(kSeed);
  EXPECT_EQ(draws(), seeded);
  Rand::Seed(kSeed);
  Rand::Init();
  EXPECT_NE(draws(), seeded);
  Rand::Seed(kSeed);
}
}  // namespace
