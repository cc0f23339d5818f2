/*
 * Hands the command line to Game::Main and returns its result as the exit code.
 */
#include "game/game_main.h"

int main(int argc, char** argv) { return Game::Main(argc, argv); }
