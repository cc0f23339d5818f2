/*
 * Reads chunks by name from an archive with its entry records at the front and the names at the
 * very end. Open loads both tables into a map and keeps the file open; View later fetches a
 * chunk's bytes on request. Just the latest chunk is held, so asking for the same name again costs
 * no file access, and Read makes a copy for callers that need the bytes longer.
 */
#include "resources/agg_file.h"

#include <algorithm>

#include "engine/byte_reader.h"

namespace AGG {
namespace {

constexpr size_t kCountSize = 2;
constexpr size_t kRecordSize = 12;
constexpr size_t kNameSize = 15;

}  // namespace

std::string FAT::Info() const {
  return "crc: " + std::to_string(crc) + ", offset: " + std::to_string(offset) + ", size: " + std::to_string(size);
}

bool File::Open(const std::string& path) {
  // Everything from an earlier archive goes first, or its cached chunk could answer for the new
  // one.
  filename_ = path;
  directory_.clear();
  count_ = 0;
  last_name_.clear();
  last_chunk_.clear();
  file_ = std::make_unique<System::PlainFile>(path);
  if (!file_->isOpen()) {
    file_.reset();
    return false;
  }
  length_ = file_->Size();

  std::vector<uint8_t> head(kCountSize);
  if (!file_->ReadAt(0, head)) return true;  // no entries: opened, not good
  const uint16_t count = ByteReader(head).ReadLE16();
  if (count == 0) return true;

  // For 100 entries the records end at byte 1202 and the names take 1500, so the file needs at
  // least 2702 bytes. Checking this before allocating stops a wrong count early.
  const uint64_t records = kCountSize + kRecordSize * uint64_t(count);
  const uint64_t names = kNameSize * uint64_t(count);
  if (records + names > length_) {
    file_.reset();
    return false;
  }
  std::vector<uint8_t> record_bytes(records - kCountSize), name_bytes(names);
  if (!file_->ReadAt(kCountSize, record_bytes) || !file_->ReadAt(length_ - names, name_bytes)) {
    file_.reset();
    return false;
  }

  ByteReader record_reader(record_bytes);
  for (size_t i = 0; i < count; ++i) {
    const auto field = std::span<const uint8_t>(name_bytes).subspan(kNameSize * i, kNameSize);
    const auto nul = std::find(field.begin(), field.end(), uint8_t(0));
    FAT& fat = directory_[std::string(field.begin(), nul)];  // a name listed twice keeps its later entry
    fat.crc = record_reader.ReadLE32();
    fat.offset = record_reader.ReadLE32();
    fat.size = record_reader.ReadLE32();
  }
  // Set last, so isGood stays false after any earlier return.
  count_ = count;
  return true;
}

bool File::isGood() const { return file_ && count_ > 0; }

std::optional<std::span<const uint8_t>> File::View(const std::string& name) {
  if (!isGood()) return std::nullopt;
  const auto it = directory_.find(name);
  if (it == directory_.end() || it->second.size == 0) return std::nullopt;
  const FAT& fat = it->second;
  // Summed in 64 bits, since two large 32-bit values would wrap and pass.
  if (uint64_t(fat.offset) + fat.size > length_) return std::nullopt;
  if (name != last_name_) {
    // The name is cleared before the read and set after it, so a failed read is not taken for a
    // cached chunk.
    last_name_.clear();
    last_chunk_.resize(fat.size);
    ++chunk_reads_;
    if (!file_->ReadAt(fat.offset, last_chunk_)) {
      last_chunk_.clear();
      return std::nullopt;
    }
    last_name_ = name;
  }
  return std::span<const uint8_t>(last_chunk_);
}

bool File::Read(const std::string& name, std::vector<uint8_t>& out) {
  const auto chunk = View(name);
  if (!chunk) return false;
  out.assign(chunk->begin(), chunk->end());
  return true;
}

}  // namespace AGG
