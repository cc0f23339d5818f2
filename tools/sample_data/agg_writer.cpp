/*
 * Chunks gathered by name become one byte buffer. Build walks the same sorted pointer list for the
 * directory, the data and the names, so the three sections match by position, and it leaves the
 * stored chunks as they are.
 */
#include "agg_writer.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace SampleData {

void PutLE16(Bytes& out, uint16_t value) {
  out.push_back(value & 0xFF);
  out.push_back(value >> 8);
}

void PutLE32(Bytes& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back((value >> shift) & 0xFF);
}

void AggWriter::Add(const std::string& name, Bytes chunk) {
  if (name.empty() || name.size() > kNameField) throw std::invalid_argument("archive chunk name: " + name);
  auto it = std::find_if(chunks_.begin(), chunks_.end(), [&](const Chunk& c) { return c.name == name; });
  if (it != chunks_.end())
    it->data = std::move(chunk);
  else
    chunks_.push_back({name, std::move(chunk)});
}

Bytes AggWriter::Build() const {
  if (chunks_.size() > std::numeric_limits<uint16_t>::max()) throw std::length_error("archive: too many chunks");
  std::vector<const Chunk*> order;
  for (const Chunk& c : chunks_) order.push_back(&c);
  std::sort(order.begin(), order.end(), [](const Chunk* a, const Chunk* b) { return a->name < b->name; });

  const size_t count = order.size();
  size_t total = 2 + 12 * count + kNameField * count;
  for (const Chunk* c : order) total += c->data.size();
  // Checked before the narrowing casts below, so that offsets and sizes fit their 32-bit fields.
  if (total > std::numeric_limits<uint32_t>::max()) throw std::length_error("archive: larger than 4 GiB");

  Bytes out;
  out.reserve(total);
  PutLE16(out, static_cast<uint16_t>(count));
  // Offsets count from the start of the archive: with two chunks the first one's data lies at 2 +
  // 24 = 26.
  uint32_t offset = static_cast<uint32_t>(2 + 12 * count);
  for (const Chunk* c : order) {
    const uint32_t crc = crc32(0L, c->data.data(), static_cast<uInt>(c->data.size()));
    PutLE32(out, crc);
    PutLE32(out, offset);
    PutLE32(out, static_cast<uint32_t>(c->data.size()));
    offset += static_cast<uint32_t>(c->data.size());
  }
  for (const Chunk* c : order) out.insert(out.end(), c->data.begin(), c->data.end());
  for (const Chunk* c : order) {
    out.insert(out.end(), c->name.begin(), c->name.end());
    // Zeros fill the field; a name of exactly 15 bytes has no terminator.
    out.insert(out.end(), kNameField - c->name.size(), 0);
  }
  return out;
}

}  // namespace SampleData
