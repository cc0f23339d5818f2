#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace File {
// What the name of every saved game holds, in any case: the list of saved games takes any file whose name
// holds it, and a save may be written over any file listed.
inline constexpr const char* kSavedGameMark = ".sav";

// The one checked write of a file that a player would miss: the bytes go to a new temporary
// beside the target, every write is checked, the data is flushed to disk and the temporary is
// renamed over the old file. False on any failure, and then the old file is untouched, unless the
// temporary's name was taken over at the very moment of the rename. Whatever lies under the target's
// name, a link or a pipe, is replaced, never opened or followed.
// Missing parent directories are not created. A write of one of the game's own files first removes
// the temporaries that killed writes of that kind of file left in the target's directory.
bool Write(const std::string& path, std::span<const uint8_t> bytes);
bool Write(const std::string& path, std::string_view text);
// True for a name that Write gives the temporaries of the game's own files (saved games, the
// options, the high scores, screenshots, music): the target's name (cut before its ending where a
// file name would run too long), ".tmp", the process id, '-' and a count. One that a killed write
// left behind may hold a whole file.
bool isTemporary(std::string_view path);
// The folders where the game keeps its own files: the program folder (the options), the save folder (saved
// games, the high scores, screenshots) and the music folder (music for the external player).
enum class Folder { kProgram, kSave, kMusic };
// Removes from the folder the temporaries that killed writes left of the game's files kept there, as a
// write does beside its target: only a regular file still under its name whose lock no writer holds, in
// any process.
void RemoveAbandonedTemporaries(const std::string& folder, Folder kept);
}  // namespace File
