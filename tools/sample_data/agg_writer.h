#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SampleData {

using Bytes = std::vector<uint8_t>;

// A resource archive: a count, a directory of crc, offset and size, the chunks,
// and the chunk names in the last 15 bytes per entry. Little-endian throughout.
class AggWriter {
 public:
  static constexpr size_t kNameField = 15;

  // Names longer than the field are refused; a repeated name replaces the chunk.
  void Add(const std::string& name, Bytes chunk);
  size_t Count() const { return chunks_.size(); }
  // Entries in byte-wise name order, so that the same chunks give the same file.
  Bytes Build() const;

 private:
  struct Chunk {
    std::string name;
    Bytes data;
  };
  std::vector<Chunk> chunks_;
};

void PutLE16(Bytes& out, uint16_t value);
void PutLE32(Bytes& out, uint32_t value);

}  // namespace SampleData
