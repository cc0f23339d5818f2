#pragma once

#include <cstdint>

namespace Game {
// The developer tests of the option -t: 1 and 2 print their name, 3 fights a prepared battle on the
// first map found, 9 plays a monster's battle sprites frame by frame; any other number does nothing.
void RunTest(std::uint8_t test);
void TestBattle();
void MonsterAnimationViewer();
}  // namespace Game
