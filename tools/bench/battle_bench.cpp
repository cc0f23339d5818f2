// Computer battles without a screen: five troops against five, to the end.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "battle/outcome.h"
#include "battle/run_battle.h"
#include "rules/army.h"
#include "rules/monster.h"

namespace {
void FiveAgainstFive(benchmark::State& state) {
  const std::uint32_t left[] = {Monster::PIKEMAN, Monster::ARCHER, Monster::CAVALRY, Monster::SWORDSMAN,
                                Monster::GRIFFIN};
  const std::uint32_t right[] = {Monster::ORC, Monster::WOLF, Monster::OGRE, Monster::TROLL, Monster::GOBLIN};
  for (auto _ : state) {
    Army attacker;
    Army defender;
    attacker.SetColor(0x01);
    defender.SetColor(0x04);
    for (int slot = 0; slot < 5; ++slot) {
      attacker.GetTroop(slot).Set(Monster(left[slot]), 10);
      defender.GetTroop(slot).Set(Monster(right[slot]), 12);
    }
    const Battle2::Outcome outcome = Battle2::RunBattle(attacker, defender, -1);
    benchmark::DoNotOptimize(outcome);
  }
}
BENCHMARK(FiveAgainstFive)->Unit(benchmark::kMillisecond);
}  // namespace
