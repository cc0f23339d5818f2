#pragma once

#include <cstdint>

// The first frame of a direction's walking cycle in the hero's body, flag and froth sprite files, which is also
// its standing pose; mirrored directions share it. -1 for no direction.
int WalkCycleStart(std::uint16_t direction);
