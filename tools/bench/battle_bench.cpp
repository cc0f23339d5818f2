/*
 * Measures complete battles between two computer-led armies of fixed make-up. BenchHero supplies
 * constant answers to what a battle asks of a leader, and the benchmark refills both armies and
 * their spell points before each run. No world is loaded and no map hero takes part.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "actors/hero_base.h"
#include "battle/outcome.h"
#include "battle/run_battle.h"
#include "rules/army.h"
#include "rules/color.h"
#include "rules/players.h"
#include "rules/race.h"

namespace {
// A computer hero with a book of battle spells.
class BenchHero : public HeroBase {
 public:
  // The army receives a pointer to a hero still under construction; color_ is declared before
  // army_, so it is already set by then. The book is given before spells are added, and isCombat()
  // filters the id range, both ends included.
  explicit BenchHero(std::uint32_t color) : color_(color), army_(this) {
    GiveSpellBook();
    for (std::uint8_t id = Spell::FIREBALL; id <= Spell::STONE; ++id)
      if (Spell(id).isCombat()) AddSpellToBook(Spell(id), true);
  }

  std::uint8_t GetAttack() const override { return 2; }
  std::uint8_t GetDefense() const override { return 2; }
  std::uint8_t GetPower() const override { return 2; }
  std::uint8_t GetKnowledge() const override { return 2; }
  std::int8_t GetMorale() const override { return 1; }
  std::int8_t GetLuck() const override { return 1; }
  Race::race_t GetRace() const override { return Race::KNIGHT; }
  std::uint8_t GetType() const override { return TYPE_HEROES; }
  std::string GetName() const override { return "Bench"; }
  std::uint32_t GetColor() const override { return color_; }
  std::uint8_t GetControl() const override { return Game::CONTROL_AI; }
  bool isPresent() const override { return true; }
  const Army& GetArmy() const override { return army_; }
  Army& GetArmy() override { return army_; }
  std::uint16_t GetMaxSpellPoints() const override { return 40; }
  std::uint8_t GetSecondarySkillLevel(std::uint8_t) const override { return 0; }
  std::uint32_t GetSecondarySkillValue(std::uint8_t) const override { return 0; }
  void AfterBattle() override {}
  void BeforeBattle() override {}
  // No castle, so neither side fights from behind walls.
  Castle* inCastle() override { return nullptr; }

 private:
  std::uint32_t color_;
  Army army_;
};

// Five stacks against five, two computer heroes with spells, in the open field without a screen.
void BM_BattleFiveAgainstFive(benchmark::State& state) {
  // Restarts the std::rand sequence, so that every run of this function begins from the same
  // state.
  std::srand(5);
  BenchHero attacker(Color::BLUE);
  BenchHero defender(Color::RED);
  const std::vector<Army::Troop> left{{Monster::ARCHER, 20},
                                      {Monster::PIKEMAN, 15},
                                      {Monster::SWORDSMAN, 10},
                                      {Monster::CAVALRY, 6},
                                      {Monster::PALADIN, 3}};
  const std::vector<Army::Troop> right{
      {Monster::ORC, 20}, {Monster::WOLF, 12}, {Monster::OGRE, 8}, {Monster::TROLL, 5}, {Monster::CYCLOPS, 3}};
  std::uint32_t ended = 0;
  for (auto _ : state) {
    // A battle uses up troops and spell points, so both are restored each time; otherwise later
    // iterations would measure smaller fights. This refill is part of the measured time.
    attacker.GetArmy().Import(left);
    defender.GetArmy().Import(right);
    attacker.SetSpellPoints(40);
    defender.SetSpellPoints(40);
    const Battle2::Outcome outcome = Battle2::RunBattle(attacker.GetArmy(), defender.GetArmy(), -1);
    if (outcome.isEnded()) ++ended;
    benchmark::DoNotOptimize(outcome);
  }
  // A total, not an average: it equals the iteration count when every battle reported its end.
  state.counters["ended"] = ended;
}
BENCHMARK(BM_BattleFiveAgainstFive)->Unit(benchmark::kMillisecond);
}  // namespace
