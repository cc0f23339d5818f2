#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ZLib {
// A zlib stream at the default level; false for an empty source.
bool Compress(std::vector<uint8_t>& dst, const void* src, size_t size);
bool Compress(std::vector<uint8_t>& dst, const std::string& src);
bool Compress(std::vector<uint8_t>& dst, const std::vector<uint8_t>& src);

// False for an empty source, a corrupt or truncated stream, or one that inflates past the
// size limit; with debug, the zlib error is named on standard error.
bool UnCompress(std::vector<uint8_t>& dst, const void* src, size_t size, bool debug = false);
bool UnCompress(std::vector<uint8_t>& dst, const std::string& src, bool debug = false);
bool UnCompress(std::vector<uint8_t>& dst, const std::vector<uint8_t>& src, bool debug = false);
}  // namespace ZLib
