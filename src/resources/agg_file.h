#pragma once

// One resource archive: a directory of named chunks. All numbers in the file are little-endian:
//   0           2   entry count N
//   2 + 12 i    12  crc, offset from the start of the file, size of entry i
//   L - 15 (N - i)  15  name of entry i, padded with NUL bytes (a 15-character name has none)

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/system.h"

namespace AGG {

struct FAT {
  uint32_t crc = 0;  // stored in the file, never checked
  uint32_t offset = 0;
  uint32_t size = 0;

  std::string Info() const;
};

class File {
 public:
  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // False when the file cannot be opened or its directory does not fit inside it. An archive of
  // 0 entries opens but is not good.
  bool Open(const std::string& path);
  bool isGood() const;
  uint16_t CountItems() const { return count_; }
  const std::string& FileName() const { return filename_; }

  // Copies the chunk into out. False, out unchanged, for an unknown name, a chunk of size 0, a record
  // that reaches past the end of the file or a short read.
  bool Read(const std::string& name, std::vector<uint8_t>& out);
  // The same chunk without a copy; valid until the next read of another chunk.
  std::optional<std::span<const uint8_t>> View(const std::string& name);

  // How often the file itself was read for a chunk (the last chunk is kept in memory).
  uint32_t ChunkReads() const { return chunk_reads_; }

 private:
  std::string filename_;
  std::map<std::string, FAT> directory_;
  uint16_t count_ = 0;
  uint64_t length_ = 0;
  std::unique_ptr<System::PlainFile> file_;
  std::string last_name_;
  std::vector<uint8_t> last_chunk_;
  uint32_t chunk_reads_ = 0;
};

}  // namespace AGG
