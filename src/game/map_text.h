#pragma once

#include <string>

namespace Game {
// A text read from a scenario file, as the game shows it.
std::string TranslateMapText(const char* text);
}  // namespace Game
