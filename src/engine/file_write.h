#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace File {
// The one checked write of a file that a player would miss: the bytes go to a new temporary
// beside the target, every write is checked, the data is flushed to disk and the temporary is
// renamed over the old file. False on any failure, and then the old file is untouched.
// Missing parent directories are not created.
bool Write(const std::string& path, std::span<const uint8_t> bytes);
bool Write(const std::string& path, std::string_view text);
}  // namespace File
