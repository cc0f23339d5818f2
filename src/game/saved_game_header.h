#pragma once

#include <string>

namespace Maps {
struct FileInfo;
}

namespace Game::IO {
// Describes a saved game from the first sections of its file; false when it cannot be read.
bool ReadHeader(const std::string& path, Maps::FileInfo& info);
}  // namespace Game::IO
