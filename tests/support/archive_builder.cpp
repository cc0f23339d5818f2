/*
 * Builds resource archives, sprite files and tile sets as byte vectors, and gives tests a fixture
 * that reads them back through a real cache. Entries gather in the builder in the order added, and
 * Build lays them out without changing them, so more can be added afterwards. The fixture writes
 * the result below its temporary directory, to which its constructor has pointed the settings, and
 * OpenCache must come after the writes.
 */
#include "support/archive_builder.h"

#include <algorithm>

#include "config/settings.h"

namespace {

constexpr size_t kNameSize = 15;
constexpr size_t kRecordSize = 12;

}  // namespace

// Low byte first: 0x1234 becomes 34 12.
void PutLE16(Bytes& out, uint16_t value) {
  out.push_back(uint8_t(value));
  out.push_back(uint8_t(value >> 8));
}

void PutLE32(Bytes& out, uint32_t value) {
  PutLE16(out, uint16_t(value));
  PutLE16(out, uint16_t(value >> 16));
}

ArchiveBuilder& ArchiveBuilder::Add(const std::string& name, Bytes chunk) {
  entries_.push_back({name, std::move(chunk)});
  return *this;
}

ArchiveBuilder& ArchiveBuilder::AddRecord(const std::string& name, uint32_t offset, uint32_t size) {
  entries_.push_back({name, {}, true, offset, size});
  return *this;
}

Bytes ArchiveBuilder::Build() const {
  Bytes out;
  PutLE16(out, uint16_t(entries_.size()));
  // Chunks start after the two-byte count and the records; with two entries the first chunk is at
  // 2 + 12 * 2 = 26.
  uint32_t offset = uint32_t(2 + kRecordSize * entries_.size());
  for (const Entry& entry : entries_) {
    PutLE32(out, 0xC0FFEE);  // the crc is never checked
    PutLE32(out, entry.raw ? entry.offset : offset);
    PutLE32(out, entry.raw ? entry.size : uint32_t(entry.chunk.size()));
    // A raw record adds no bytes, so the chunks after it must not be shifted by its claimed size.
    if (!entry.raw) offset += uint32_t(entry.chunk.size());
  }
  for (const Entry& entry : entries_) out.insert(out.end(), entry.chunk.begin(), entry.chunk.end());
  for (const Entry& entry : entries_) {
    Bytes field(kNameSize, 0);
    // Names are cut to 15 bytes and padded with zeros; a name of 15 or more leaves no terminating
    // zero.
    std::copy_n(entry.name.begin(), std::min(entry.name.size(), kNameSize), field.begin());
    out.insert(out.end(), field.begin(), field.end());
  }
  return out;
}

std::string ArchiveBuilder::Text() const {
  const Bytes bytes = Build();
  return std::string(bytes.begin(), bytes.end());
}

Bytes IcnFile(const std::vector<IcnSprite>& sprites) {
  // Four two-byte fields, one zero byte and a four-byte offset.
  constexpr size_t kHeaderSize = 13;
  Bytes out, data;
  PutLE16(out, uint16_t(sprites.size()));
  // The size leaves out the six bytes of count and size before the headers. Stream offsets count
  // from the same place: with two sprites the first stream is at 26, which is byte 32 of the file.
  size_t total = kHeaderSize * sprites.size();
  for (const IcnSprite& sprite : sprites) total += sprite.stream.size();
  PutLE32(out, uint32_t(total));
  uint32_t offset = uint32_t(kHeaderSize * sprites.size());
  for (const IcnSprite& sprite : sprites) {
    PutLE16(out, uint16_t(sprite.x));
    PutLE16(out, uint16_t(sprite.y));
    PutLE16(out, sprite.width);
    PutLE16(out, sprite.height);
    out.push_back(0);
    PutLE32(out, offset);
    offset += uint32_t(sprite.stream.size());
    data.insert(data.end(), sprite.stream.begin(), sprite.stream.end());
  }
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

Bytes TilFile(uint16_t count, uint16_t w, uint16_t h, uint8_t first) {
  Bytes out;
  PutLE16(out, count);
  PutLE16(out, w);
  PutLE16(out, h);
  // The index wraps at 256: with first = 250, tile 6 is filled with 0.
  for (uint16_t i = 0; i < count; ++i) out.insert(out.end(), size_t(w) * h, uint8_t(first + i));
  return out;
}

ResourceTest::ResourceTest()
    : previous_depth_(Surface::GetDefaultDepth()), previous_prefix_(Settings::Get().LocalPrefix()) {
  Surface::SetDefaultDepth(8);
  Settings::Get().SetLocalPrefix(dir_.Path().c_str());
  Settings::Get().SetExpansionData(false);
}

ResourceTest::~ResourceTest() {
  // The cache goes while its directory still exists; dir_ is removed after this body.
  cache_.reset();
  Settings::Get().SetExpansionData(false);
  Settings::Get().SetLocalPrefix(previous_prefix_.c_str());
  Surface::SetDefaultDepth(previous_depth_);
}

void ResourceTest::WriteBase(const ArchiveBuilder& archive) const { dir_.Write("data/ostrand.agg", archive.Text()); }

void ResourceTest::WriteExpansion(const ArchiveBuilder& archive) const {
  dir_.Write("data/ostrandx.agg", archive.Text());
}

bool ResourceTest::OpenCache() {
  cache_ = std::make_unique<AGG::Cache>();
  return cache_->ReadDataDir();
}

int ResourceTest::Pixel(const Surface& surface, uint16_t x, uint16_t y) {
  surface.Lock();
  const uint32_t pixel = surface.GetPixel(x, y);
  surface.Unlock();
  // An opaque pixel whose index equals the color key also reads as kClear.
  return pixel == surface.GetColorKey() ? kClear : int(pixel);
}
