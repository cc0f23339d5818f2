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

// The whole stream. `limit` is the most that the caller's format can inflate to: a stream that would
// inflate past it is refused before more memory is taken. False for an empty source, a corrupt or
// truncated stream, or one past the limit; with debug, the zlib error is named on standard error.
bool UnCompress(std::vector<uint8_t>& dst, const void* src, size_t size, size_t limit, bool debug = false);
bool UnCompress(std::vector<uint8_t>& dst, const std::string& src, size_t limit, bool debug = false);
bool UnCompress(std::vector<uint8_t>& dst, const std::vector<uint8_t>& src, size_t limit, bool debug = false);

// Only the first `length` bytes that the stream inflates to (all of a shorter stream), for a header
// that should not cost the body. A source cut short is no fault here; false when the bytes that were
// inflated are not a zlib stream.
bool UnCompressPrefix(std::vector<uint8_t>& dst, const void* src, size_t size, size_t length);
}  // namespace ZLib
