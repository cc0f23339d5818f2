#pragma once

// What the fuzz targets share: their input as a file, and a running game to test accepted inputs in.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Fuzz {
// The days an accepted scenario or saved game is played for: a whole day of every kingdom and the change
// to the next, at the cost of a second or so on the largest sample map under the sanitizers.
constexpr std::uint16_t kDaysPlayed = 2;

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
// What an accepted scenario or saved game must survive: the game's own day loop, with every turn played by
// the computer. The colours a human holds still count as the human's, so that the game goes on while they
// are in play, as it would for a player. Once the given number of days has begun, the game is asked to
// close, as a window's close button does; the loop must answer, so a day loop that never reads input runs
// until the round's timeout.
void PlayDays(std::uint16_t days);
// Sends the close request that PlayDays asks for once its day has come; called whenever the game reads
// input.
void CloseWhenDue();
}  // namespace Fuzz
