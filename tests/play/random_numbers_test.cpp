// What is only seen or heard draws from a generator of its own, so that a seed plays the same game whether music
// plays, how long a battle stays on screen and how often the player looks at a monster's size.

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

TEST(RandomNumbers, WhatIsOnlySeenOrHeardLeavesTheGamesNumbersAlone) {
  SCOPED_TRACE(testing::Message() << "seed " << kSeed);
  Settings::Get().ResetSound();
  const struct {
    const char* what;
    std::function<void()> call;
  } kCosmetic[] = {
      {"the battle music", [] { MUS::GetBattleRandom(); }},      {"the pickup sound", [] { PlayPickupSound(); }},
      {"a shaking picture", [] { Battle2::ShakeOffset(0, 2); }}, {"a scouted size", [] { ScoutedCountText(100, 1); }},
      {"a cosmetic draw", [] { Rand::GetCosmetic(1, 10); }},
  };
  const std::vector<std::uint32_t> alone = GameDraws([] {});
  for (const auto& cosmetic : kCosmetic) EXPECT_EQ(GameDraws(cosmetic.call), alone) << cosmetic.what;
  Settings::Get() = Settings();
}

// The rumour is a draw of the game's: it follows the game's seed, so it changes from run to run, and no
// cosmetic draw between two visits changes which one a seed tells.
TEST(RandomNumbers, TheTavernsRumourFollowsTheGamesSeed) {
  world.GetRumors() = {"The dragon sleeps.", "The mine is haunted.", "Gold lies in the marsh."};
  std::set<std::string> told;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::srand(seed);
    const std::string first = *world.GetRandomRumor();
    for (int i = 0; i < 5; ++i) Rand::GetCosmetic(1, 10);
    std::srand(seed);
    EXPECT_EQ(*world.GetRandomRumor(), first) << "seed " << seed;
    told.insert(first);
  }
  EXPECT_EQ(told.size(), 3u);
  world.GetRumors().clear();
}

std::vector<std::uint32_t> CosmeticDraws() {
  std::vector<std::uint32_t> draws;
  for (int i = 0; i < kDraws; ++i) draws.push_back(Rand::GetCosmetic(0, 1'000'000));
  return draws;
}

// Idle animations, music and estimates differ from run to run: start-up seeds the cosmetic generator from the
// clock, and a seeded run repeats its own.
TEST(RandomNumbers, StartUpSeedsTheCosmeticDrawsAndASeededRunRepeatsThem) {
  SCOPED_TRACE(testing::Message() << "seed " << kSeed);
  Rand::Seed(kSeed);
  const std::vector<std::uint32_t> seeded = CosmeticDraws();
  Rand::Seed(kSeed);
  EXPECT_EQ(CosmeticDraws(), seeded);
  Rand::Seed(kSeed);
  Rand::Init();
  EXPECT_NE(CosmeticDraws(), seeded);
  Rand::Seed(kSeed);
}

TEST(RandomNumbers, CosmeticDrawsStayInTheirClosedRange) {
  std::set<std::uint32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(Rand::GetCosmetic(0), 0u);
    EXPECT_EQ(Rand::GetCosmetic(3, 3), 3u);
    seen.insert(Rand::GetCosmetic(1, 6));
  }
  EXPECT_EQ(seen, (std::set<std::uint32_t>{1, 2, 3, 4, 5, 6}));
}
}  // namespace
