#pragma once

namespace Game {
// The whole program: configuration, SDL, the archives and the menu loop.
// Returns the process's exit status.
int Main(int argc, char** argv);
}  // namespace Game
