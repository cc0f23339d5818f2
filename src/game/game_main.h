#pragma once

#include <string>

class Settings;

namespace Game {
// The whole program: configuration, SDL, the archives and the menu loop.
// Returns the process's exit status: 0 after a normal end, -h or a closed window, 1 otherwise.
int Main(int argc, char** argv);

// The usage text on standard output; returns 0.
int ShowUsage(const char* program);
// The program directory: $TARVEX_DATA when set and not empty, else the program's own folder; its
// configuration file is read.
void FindConfigDirectory(Settings& conf, const std::string& program_dir);
// <dir>/tarvex.cfg when it exists; the options file is read in any case.
void ReadConfigFile(Settings& conf);
// The external music player's patches under <dir>/files/timidity, when they are there.
void SetTimidityPath(Settings& conf);
// The built-in picture that says the archives are missing, until a key or a click.
void ShowMissingDataScreen();
// The game-wide set-up after the video mode: input hooks, delays and hot keys.
void Init(char** argv);
// The replacement tables under <dir>/files/stats with the option "alt resource".
void LoadExternalStats(Settings& conf);
// Start-up hooks for a platform that needs its own set-up, empty here: the first runs once the archives are
// open, with the test mode asked for on the command line; the second once SDL is up, when unicode text is on.
void AfterResourcesHook(int test);
void UnicodeStartupHook(Settings& conf);
}  // namespace Game
