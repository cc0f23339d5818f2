/*
 * Packs and unpacks zlib streams held in memory, with byte vectors as output. Both ways of
 * inflating run through one loop that grows the output under a cap and ends in a zlib result code,
 * which the public functions reduce to a bool. The string and vector overloads only forward to the
 * pointer versions, where empty sources are refused.
 */
#include "engine/zlib_tools.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {
constexpr size_t kStartRatio = 20;

// Decides what a full buffer or an early end of input means: a failure for kWhole, success for
// kPrefix.
enum class Want { kWhole, kPrefix };

// One inflating pass. The output starts at 20 times the input and doubles whenever it is full, up to
// one byte past the limit, so that a stream of exactly the limit still ends inside the buffer.
int Inflate(std::vector<uint8_t>& dst, const void* src, size_t size, size_t limit, Want want) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return Z_MEM_ERROR;
  stream.next_in = const_cast<Bytef*>(static_cast<const Bytef*>(src));
  stream.avail_in = static_cast<uInt>(std::min<size_t>(size, std::numeric_limits<uInt>::max()));

  // A limit of the largest size_t gets no extra byte, since adding one would wrap to 0.
  const size_t room = want == Want::kPrefix || limit == std::numeric_limits<size_t>::max() ? limit : limit + 1;
  // Dividing room avoids an overflow in size * 20. With size 100 and limit 5000, room is 5001 and
  // the buffer grows 2000, 4000, 5001.
  dst.resize(std::min(size < room / kStartRatio ? size * kStartRatio : room, room));
  size_t produced = 0;
  int result = Z_OK;
  while (true) {
    if (produced == dst.size()) {
      if (dst.size() >= room) {
        result = want == Want::kPrefix ? Z_STREAM_END : Z_BUF_ERROR;
        break;
      }
      dst.resize(std::min(dst.size() * 2, room));
    }
    // Set anew on each pass, because resize may have moved the buffer.
    stream.next_out = dst.data() + produced;
    stream.avail_out = static_cast<uInt>(std::min<size_t>(dst.size() - produced, std::numeric_limits<uInt>::max()));
    const uInt offered = stream.avail_out;
    result = inflate(&stream, Z_NO_FLUSH);
    produced += offered - stream.avail_out;
    if (result == Z_STREAM_END) break;
    // A full output buffer is no error yet: the top of the loop grows it or gives up at room.
    if (result == Z_BUF_ERROR && stream.avail_out == 0) continue;
    if (result != Z_OK && result != Z_BUF_ERROR) break;
    // Input used up without the end of the stream: truncated, which a prefix may be.
    if (stream.avail_in == 0 && stream.avail_out != 0) {
      result = want == Want::kPrefix ? Z_STREAM_END : Z_DATA_ERROR;
      break;
    }
    // No progress although input and output space remain, so the stream counts as corrupt.
    if (result == Z_BUF_ERROR) {
      result = Z_DATA_ERROR;
      break;
    }
  }
  inflateEnd(&stream);
  // The extra byte was used: with limit 5000, a stream that ends at 5001 is refused.
  if (result == Z_STREAM_END && produced > limit) result = Z_BUF_ERROR;
  dst.resize(std::min(produced, limit));
  if (result == Z_NEED_DICT) return Z_DATA_ERROR;
  return result;
}
}  // namespace

bool ZLib::Compress(std::vector<uint8_t>& dst, const void* src, size_t size) {
  if (!src || size == 0) return false;
  // The worst-case size goes in; compress then replaces length with the real one.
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

bool ZLib::UnCompress(std::vector<uint8_t>& dst, const void* src, size_t size, size_t limit, bool debug) {
  if (!src || size == 0) return false;
  const int result = Inflate(dst, src, size, limit, Want::kWhole);
  if (result == Z_STREAM_END) return true;
  // A stream past the limit gives Z_BUF_ERROR, which returns false without a message even with
  // debug.
  if (debug && (result == Z_MEM_ERROR || result == Z_DATA_ERROR))
    std::fprintf(stderr, "ZLib::UnCompress: %s\n", result == Z_MEM_ERROR ? "Z_MEM_ERROR" : "Z_DATA_ERROR");
  return false;
}

bool ZLib::UnCompressPrefix(std::vector<uint8_t>& dst, const void* src, size_t size, size_t length) {
  if (!src || size == 0 || length == 0) return false;
  return Inflate(dst, src, size, length, Want::kPrefix) == Z_STREAM_END;
}

bool ZLib::UnCompress(std::vector<uint8_t>& dst, const std::string& src, size_t limit, bool debug) {
  return UnCompress(dst, src.data(), src.size(), limit, debug);
}

bool ZLib::UnCompress(std::vector<uint8_t>& dst, const std::vector<uint8_t>& src, size_t limit, bool debug) {
  return UnCompress(dst, src.data(), src.size(), limit, debug);
}
