#pragma once

// What must hold of a running game between two turns: heroes, tiles, castles and kingdoms agree with each other.

#include <string>
#include <vector>

namespace Soak {
// One line per broken rule of the world as it stands; empty when everything agrees.
std::vector<std::string> CheckWorld();
}  // namespace Soak
