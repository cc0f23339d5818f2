#include "engine/zlib_tools.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>

namespace {
// A stream that claims to inflate to more than this is refused rather than exhausting memory.
constexpr size_t kMaxInflated = size_t{1} << 30;
constexpr size_t kStartRatio = 20;
}  // namespace

bool ZLib::Compress(std::vector<uint8_t>& dst, const void* src, size_t size) {
  if (!src || size == 0) return false;
  uLongf length = compressBound(static_cast<uLong>(size));
  dst.resize(length);
  const int result = compress(dst.data(), &length, static_cast<const Bytef*>(src), static_cast<uLong>(size));
  dst.resize(result == Z_OK ? length : 0);
  return result == Z_OK;
}

bool ZLib::Compress(std::vector<uint8_t>& dst, const std::string& src) { return Compress(dst, src.data(), src.size()); }

bool ZLib::Compress(std::vector<uint8_t>& dst, const std::vector<uint8_t>& src) {
  return Compress(dst, src.data(), src.size());
}

// One inflating pass over the whole input; the output starts at 20 times the input and doubles
// whenever it is full.
bool ZLib::UnCompress(std::vector<uint8_t>& dst, const void* src, size_t size, bool debug) {
  if (!src || size == 0) return false;

  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  stream.next_in = const_cast<Bytef*>(static_cast<const Bytef*>(src));
  stream.avail_in = static_cast<uInt>(size);

  dst.resize(size < kMaxInflated / kStartRatio ? size * kStartRatio : kMaxInflated);
  size_t produced = 0;
  int result = Z_OK;
  while (true) {
    if (produced == dst.size()) {
      if (dst.size() >= kMaxInflated) {
        result = Z_BUF_ERROR;
        break;
      }
      dst.resize(std::min(dst.size() * 2, kMaxInflated));
    }
    stream.next_out = dst.data() + produced;
    stream.avail_out = static_cast<uInt>(dst.size() - produced);
    result = inflate(&stream, Z_NO_FLUSH);
    produced = dst.size() - stream.avail_out;
    if (result == Z_STREAM_END) break;
    if (result == Z_BUF_ERROR && stream.avail_out == 0) continue;
    if (result == Z_BUF_ERROR) result = Z_DATA_ERROR;
    if (result != Z_OK) break;
    // Input used up without the end of the stream: truncated.
    if (stream.avail_in == 0 && stream.avail_out != 0) {
      result = Z_DATA_ERROR;
      break;
    }
  }
  inflateEnd(&stream);
  dst.resize(produced);

  if (result == Z_STREAM_END) return true;
  if (result == Z_NEED_DICT) result = Z_DATA_ERROR;
  if (debug && (result == Z_MEM_ERROR || result == Z_DATA_ERROR))
    std::fprintf(stderr, "ZLib::UnCompress: %s\n", result == Z_MEM_ERROR ? "Z_MEM_ERROR" : "Z_DATA_ERROR");
  return false;
}

bool ZLib::UnCompress(std::vector<uint8_t>& dst, const std::string& src, bool debug) {
  return UnCompress(dst, src.data(), src.size(), debug);
}

bool ZLib::UnCompress(std::vector<uint8_t>& dst, const std::vector<uint8_t>& src, bool debug) {
  return UnCompress(dst, src.data(), src.size(), debug);
}
