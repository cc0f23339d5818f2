#pragma once

#include <cstdint>

#include "resources/icn.h"

class Army;
class Monster;

namespace Game {
// The developer tests of the option -t: 1 and 2 print their name, 3 fights a prepared battle on the
// first map found, 9 plays a monster's battle sprites frame by frame; any other number does nothing.
void RunTest(std::uint8_t test);
void TestBattle();
void MonsterAnimationViewer();

// The battle sprite file of a monster.
ICN::icn_t MonsterBattleICN(const Monster& monster);
// The battle of two armies at a map index; the outcome is not used here.
void RunTestBattle(Army& attacker, Army& defender, std::int32_t index);
}  // namespace Game
