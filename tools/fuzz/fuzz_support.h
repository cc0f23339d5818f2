#pragma once

// What the fuzz targets share: their input as a file, and a running game to test accepted inputs in.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Fuzz {
// Writes the input to a file of this name in the process's own temporary folder and returns its path.
std::string WriteInput(const std::uint8_t* data, std::size_t size, const std::string& name);
// The process's temporary folder, made on first use and removed at exit.
const std::string& ScratchDir();
// The sample data opened in the cache and a 640 x 480 display on SDL's dummy driver; once per process.
// The program folder named by TARVEX_FUZZ_GAME is used when set, else the sample data is written anew.
// Called at the start of every input: the random generator and the answering keys start over too, so
// that an input run again plays the same day.
void OpenSampleGame();
// Whenever the game polls an empty queue it finds a key that answers a dialog, Return and Escape in
// turn, one per pass of its event loop. This starts them over.
void ResetAnswers();
// What an accepted scenario or saved game must survive: every kingdom goes to the computer, the view and
// the radar are drawn, and one day is played.
void DrawAndPlayADay();
}  // namespace Fuzz
