/*
 * Fights one seeded battle for each creature from PEASANT to WATER_ELEMENTAL, then fights it again
 * from the same armies. The first pass drives a Battlefield round by round and checks the stacks
 * after each round. The second pass hands the refilled armies to RunBattle and checks only how the
 * battle ends. The castle in the global world is shared by the sieges, so it is built before the
 * loop and cleared after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>

#include "actors/castle.h"
#include "battle/battle_hero.h"
#include "battle/battlefield.h"
#include "battle/board.h"
#include "battle/outcome.h"
#include "battle/run_battle.h"
#include "battle/stats.h"
#include "engine/rand.h"
#include "rules/building.h"
#include "rules/color.h"
#include "rules/spell.h"
#include "world/world.h"

namespace {
constexpr unsigned kSeed = 6601;
constexpr std::uint16_t kRoundsWatched = 60;
// Column 5, row 5 on a map 36 cells wide, which is 185. It must match the position and map width
// used where the castle is created.
constexpr std::int32_t kCastleIndex = 5 + 5 * 36;

// Stronger creatures come in smaller stacks: a level 2 creature gets 15, and anything above level
// 3 gets 2.
std::uint32_t CountFor(const Monster& monster) {
  switch (monster.GetLevel()) {
    case 1:
      return 30;
    case 2:
      return 15;
    case 3:
      return 6;
    default:
      return 2;
  }
}

Monster RandomCreature() { return Monster(Rand::Get(Monster::PEASANT, Monster::WATER_ELEMENTAL)); }

// A commander with a book of every battle spell and points for many casts.
void GiveSpells(BattleHero& hero) {
  hero.power = 3;
  hero.GiveSpellBook();
  // The id range also spans spells that are not for combat, so each one is tested before it goes
  // into the book.
  for (std::uint8_t id = Spell::FIREBALL; id <= Spell::STONE; ++id)
    if (Spell(id).isCombat()) hero.AddSpellToBook(Spell(id), true);
  hero.SetSpellPoints(500);
}

void Fill(Army& army, const Monster& first) {
  // Slot 0 holds the creature under test and slots 1 to 3 hold random company, so four of the five
  // slots are filled.
  army.Import({{first, CountFor(first)}});
  for (std::uint32_t slot = 1; slot < 4; ++slot) {
    const Monster other = RandomCreature();
    army.GetTroop(slot).Set(other, CountFor(other));
  }
}

// Between rounds: every living stack on its own cells, on the board, and a count that fits its hit points.
void CheckTroops(const Army& attacker, const Army& defender, int creature, std::uint16_t round) {
  // One set serves both armies, so a stack standing on an enemy's cell is caught as well as one on
  // a friend's.
  std::set<std::uint16_t> taken;
  for (const Army* army : {&attacker, &defender}) {
    for (std::uint32_t slot = 0; slot < army->Size(); ++slot) {
      const Army::Troop& troop = army->GetTroop(slot);
      const Battle2::Stats* stats = troop.GetBattleStats();
      if (!stats) continue;
      SCOPED_TRACE(testing::Message() << "creature " << creature << " round " << round << " slot " << slot << " "
                                      << stats->GetName());
      EXPECT_LE(stats->GetCount(), troop.GetCount());
      // The qualified call picks the version in Monster, even if Troop has a function of the same
      // name.
      EXPECT_EQ(stats->GetCount(), troop.Monster::GetCountFromHitPoints(stats->GetHitPoints()));
      EXPECT_LE(stats->GetDead(), stats->GetDeaths());
      // The count checks above also cover stacks that are no longer valid, but their cells are not
      // claimed, so a living stack may stand there.
      if (!stats->isValid()) continue;
      EXPECT_LT(stats->GetPosition(), Battle2::kBoardSize);
      EXPECT_TRUE(taken.insert(stats->GetPosition()).second) << "head on a taken cell " << stats->GetPosition();
      if (stats->isWide()) {
        EXPECT_NE(stats->GetTailCell(), Battle2::kNoCell);
        // Head and tail go into the same set, so this also fails if a wide stack has both on one
        // cell.
        EXPECT_TRUE(taken.insert(stats->GetTailCell()).second) << "tail on a taken cell " << stats->GetTailCell();
      }
    }
  }
}
}  // namespace

TEST(BattleSweep, ComputerBattlesOfEveryCreatureEndSoundly) {
  // A red castle with walls, moat and both turrets; every third battle is its siege.
  world.CreateBlank(36, 36);
  Castle& castle = world.GetCastles().Add(std::make_unique<Castle>(5, 5, Race::WARLOCK));
  castle.ChangeColor(Color::RED);
  castle.SetBuildings(BUILD_CASTLE | BUILD_MOAT | BUILD_LEFTTURRET | BUILD_RIGHTTURRET);

  for (int creature = Monster::PEASANT; creature <= Monster::WATER_ELEMENTAL; ++creature) {
    const std::int32_t map_index = creature % 3 == 0 ? kCastleIndex : -1;
    // Each creature has its own seed, and the trace prints it so that a failure names the battle
    // to repeat.
    const unsigned seed = kSeed + creature;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::srand(seed);
    BattleHero attacker(Color::BLUE);
    GiveSpells(attacker);
    Fill(attacker.GetArmy(), Monster(creature));
    // Every other battle is against a hero with a book, the others against neutral creatures.
    BattleHero hero(Color::RED);
    GiveSpells(hero);
    Army neutral;
    // Odd creatures meet the hero's army and even ones the neutral army. With the castle rule
    // above, creature 3 besieges a hero and creature 6 besieges neutrals.
    Army& defender = creature % 2 ? hero.GetArmy() : neutral;
    Fill(defender, RandomCreature());
    // Copies are taken before the first battle, because the second one needs the full stacks
    // again.
    const Army attacker_start = attacker.GetArmy();
    const Army defender_start = defender;

    {
      // The inner block destroys the battlefield before BattleQuit is called on the armies it was
      // given.
      Battle2::Battlefield arena(attacker.GetArmy(), defender, map_index, false);
      ASSERT_EQ(arena.GetCastle() != nullptr, map_index == kCastleIndex);
      Battle2::Outcome outcome;
      // The watch stops after 60 rounds even if nobody has won, so the outcome is not checked
      // here.
      for (std::uint16_t round = 1; round <= kRoundsWatched && !outcome.isEnded(); ++round) {
        arena.RunRound(round, outcome);
        CheckTroops(attacker.GetArmy(), defender, creature, round);
      }
    }
    attacker.GetArmy().BattleQuit();
    defender.BattleQuit();

    // The same armies once more, to the end.
    for (std::uint32_t slot = 0; slot < 5; ++slot) {
      // Slots are restored one by one, so the Army objects held by the two heroes stay in place.
      attacker.GetArmy().GetTroop(slot) = attacker_start.GetTroop(slot);
      defender.GetTroop(slot) = defender_start.GetTroop(slot);
    }
    attacker.SetSpellPoints(500);
    hero.SetSpellPoints(500);
    const Battle2::Outcome outcome = Battle2::RunBattle(attacker.GetArmy(), defender, map_index);
    EXPECT_TRUE(outcome.isEnded());
    // This rules out two winners but accepts a battle that neither side wins.
    EXPECT_FALSE(outcome.isAttackerWinner() && outcome.isDefenderWinner());
  }
  world.Clear();
}
