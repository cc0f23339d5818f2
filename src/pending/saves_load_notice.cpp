#include <cstdio>

namespace Game {
// A qualified definition outside the namespace needs this earlier declaration to compile.
void ShowLoadMapsText();
}

void Game::ShowLoadMapsText() { std::fprintf(stderr, "pending: Game::ShowLoadMapsText\n"); }
