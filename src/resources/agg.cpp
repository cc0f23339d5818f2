/*
 * Serves sprites, sounds and tracks out of two archives, decoding each on demand and keeping the
 * result. GetICN looks in a per-file row of stored and mirrored sprites; on a miss LoadICN fills
 * the slot, either from the archive chunk or by building it from other sprites. Chunk lookups go
 * through ViewChunk, so ReadDataDir has to open the archives before the first archive sprite is
 * asked for. The purge methods differ in whether they keep a row's sprite count, and GetICN copes
 * with both states. The free functions at the end forward to the one shared cache.
 */
#include "resources/agg.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "config/settings.h"
#include "engine/byte_reader.h"
#include "engine/dir.h"
#include "engine/error.h"
#include "engine/mixer.h"
#include "engine/string_tools.h"

namespace AGG {
namespace {

constexpr size_t kRegistryRoom = 250;
constexpr size_t kIcnHeadSize = 6;  // sprite count and total size
constexpr uint16_t kArtifactUltimateStaffSprite = 6;

// Callers use the chunk right after their check, so this must not return to them.
[[noreturn]] void FailLoadICN(const char* name, const char* why) {
  std::fprintf(stderr, "AGG::Cache::LoadICNSprite: %s: %s\n", name, why);
  Error::Except("load icn");
}

// The count at the head of a sprite file, cut to the headers that the file holds.
uint16_t ReadSpriteCount(ByteReader& reader) {
  const uint16_t count = reader.ReadLE16();
  // The length is tested first because the subtraction is unsigned: a chunk shorter than 6 bytes
  // would wrap to a huge header count. It gives 0 instead, which the callers treat as a failure.
  const size_t headers = reader.Length() < kIcnHeadSize ? 0 : (reader.Length() - kIcnHeadSize) / ICN::Header::kSize;
  return uint16_t(std::min<size_t>(count, headers));
}

// All sprite files but these carry an alpha channel; their shadow runs stay transparent.
bool HasAlphaChannel(ICN::icn_t icn) {
  switch (icn) {
    case ICN::BOOK:
    case ICN::BUYBUILD:
    case ICN::BUYBUILE:
    case ICN::SYSTEM:
    case ICN::SYSTEME:
      return false;
    default:
      return true;
  }
}

}  // namespace

Cache& Cache::Get() {
  static Cache cache;
  return cache;
}

Cache::Cache() {
  registry_.reserve(kRegistryRoom);
  // UNKNOWN gets one empty slot up front, so GetICN can return a reference for it without an
  // archive. The purges skip this row because nothing would rebuild it.
  MakeArrays(icn_cache_[ICN::UNKNOWN], 1);
}

// The body runs before the members are destroyed, so the mixer lets go of the samples while their
// buffers still exist.
Cache::~Cache() { Mixer::ReleaseSamples(); }

// Both arrays get the same length, since one count guards indexes into either. Sprites already in
// the row are destroyed.
void Cache::MakeArrays(icn_cache_t& row, uint16_t count) {
  row.normal = std::make_unique<Sprite[]>(count);
  row.mirrored = std::make_unique<Sprite[]>(count);
  row.count = count;
}

bool Cache::ReadDataDir() {
  const Settings& conf = Settings::Get();
  Dir dir;
  dir.Read(conf.DataDirectory(), ".agg", false);
  dir.Read(conf.LocalPrefix() + "/" + conf.DataDirectory(), ".agg", false);
  if (dir.empty()) return false;

  // The test is on the whole path, so a directory name can match too.
  for (const std::string& path : dir) {
    const std::string lower = String::Lower(path);
    // The two names cannot be confused: "ostrandx.agg" has an x before the dot and so does not
    // contain "ostrand.agg". The first good match wins, while a match that fails to open leaves
    // the way free for a later one.
    if (lower.find("ostrand.agg") != std::string::npos && !base_.isGood()) base_.Open(path);
    if (lower.find("ostrandx.agg") != std::string::npos && !expansion_.isGood()) expansion_.Open(path);
  }
  // The expansion is optional: it sets a flag that sprite loading and animation ask for, but the
  // result depends on the base archive alone.
  if (expansion_.isGood()) Settings::Get().SetExpansionData(true);
  return base_.isGood();
}

std::optional<std::span<const uint8_t>> Cache::ViewChunk(const std::string& name) {
  // A name that the expansion lacks, or whose chunk it cannot deliver, falls through to the base
  // archive.
  if (expansion_.isGood())
    if (auto chunk = expansion_.View(name)) return chunk;
  if (base_.isGood()) return base_.View(name);
  return std::nullopt;
}

bool Cache::ReadChunk(const std::string& name, std::vector<uint8_t>& out) {
  const auto chunk = ViewChunk(name);
  if (!chunk) return false;
  out.assign(chunk->begin(), chunk->end());
  return true;
}

void Cache::LoadICNSprite(Sprite& sprite, ICN::icn_t icn, uint16_t index, bool reflect) {
  const char* name = ICN::GetString(icn);
  auto chunk = ViewChunk(name);
  if (!chunk) FailLoadICN(name, "no such chunk");
  // With expansion data this one sprite comes from the base archive, and the expansion's chunk
  // stays in use if the base has none. Each archive has its own buffer, so the second view does
  // not disturb the first.
  if (icn == ICN::ARTIFACT && index == kArtifactUltimateStaffSprite && Settings::Get().ExpansionData())
    if (auto base = base_.View(name)) chunk = base;

  ByteReader reader(*chunk);
  const uint16_t count = ReadSpriteCount(reader);
  const uint32_t total = reader.ReadLE32();
  if (!reader.isValid() || count == 0) FailLoadICN(name, "no sprites");
  if (index >= count) {
    ++indexes_past_end_;
    index = 0;
  }

  ICN::Header header;
  reader.Seek(kIcnHeadSize + ICN::Header::kSize * size_t(index));
  header.Load(reader);
  // A sprite's data ends where the next one's begins, or at the total for the last sprite. Offsets
  // count from byte 6. With offsets 100 and 260 and a total of 500, sprite 0 has 160 bytes from
  // byte 106 and sprite 1 has 240 bytes from byte 266.
  uint32_t end = total;
  if (index + 1 < count) {
    ICN::Header next;
    // Headers lie back to back, so the reader already stands at the next one.
    next.Load(reader);
    end = next.offset;
  }
  if (!reader.isValid()) FailLoadICN(name, "header past the end");
  if (header.width > ICN::kMaxSide || header.height > ICN::kMaxSide) FailLoadICN(name, "too large");
  // Must precede the slice, whose length is an unsigned difference and would wrap.
  if (header.offset > end) FailLoadICN(name, "sprite data of negative length");
  const auto data = reader.Slice(kIcnHeadSize + size_t(header.offset), size_t(end - header.offset));
  if (!data) FailLoadICN(name, "sprite data past the end");

  sprite.Set(header.width, header.height, HasAlphaChannel(icn));
  sprite.SetOffset(header.x, header.y);
  sprite.SetDefaultColorKey();
  Sprite::DrawICN(sprite, *data, reflect);
  // Effects come last because they work on the finished picture.
  sprite.ApplyICNEffects(icn, index);
}

const Sprite& Cache::GetICN(ICN::icn_t icn, uint16_t index, bool reflect) {
  icn_cache_t& row = icn_cache_[icn];
  if (icn == ICN::UNKNOWN) return reflect ? row.mirrored[0] : row.normal[0];  // never read from the archive

  // A count of 0 means never loaded or freed by FreeICN; loading first gives the index check below
  // a real count. For a file of 10 sprites, index 12 makes LoadICN decode sprite 0, then the check
  // counts the miss and answers with that sprite.
  if (row.count == 0) LoadICN(icn, index, reflect);
  if (index >= row.count) {
    ++indexes_past_end_;
    index = 0;
  }
  const Sprite* sprites = reflect ? row.mirrored.get() : row.normal.get();
  // Catches a row emptied by ClearAllICN, which keeps its count, and a slot not decoded yet. The
  // pointer is fetched again after the load because the load may have allocated the arrays.
  if (!sprites || !sprites[index].isValid()) {
    LoadICN(icn, index, reflect);
    sprites = reflect ? row.mirrored.get() : row.normal.get();
  }
  return sprites[index];
}

uint16_t Cache::GetSpriteCount(ICN::icn_t icn) {
  // A row emptied by ClearAllICN still knows its count and is not decoded again for this.
  if (icn_cache_[icn].count == 0) GetICN(icn, 0, false);
  return icn_cache_[icn].count;
}

void Cache::LoadICN(ICN::icn_t icn, uint16_t index, bool reflect) {
  icn_cache_t& row = icn_cache_[icn];
  const Sprite* sprites = reflect ? row.mirrored.get() : row.normal.get();
  // Nothing to do for a decoded slot or, once the arrays exist, for an index past the end.
  if (sprites && (index >= row.count || sprites[index].isValid())) return;

  if (ICN::isGenerated(icn))
    BuildGeneratedICN(icn, index, reflect);
  else
    LoadICNChunkSprite(icn, index, reflect);

  // An index that turns out to lie past the file's end was decoded as sprite 0, and halved as that.
  if (index >= row.count) index = 0;
  Sprite& built = (reflect ? row.mirrored : row.normal)[index];
  // Halving happens here and not in LoadICNSprite, so code that calls the latter directly gets the
  // full-size picture.
  if (built.isValid() && Settings::Get().SmallScreen() && ICN::NeedMinify(icn, index)) built.ScaleMinifyByTwo();
  // The search keeps one entry per file, however many of its sprites are loaded.
  if (registry_on_ && std::find(registry_.begin(), registry_.end(), icn) == registry_.end()) registry_.push_back(icn);
}

void Cache::LoadICNChunkSprite(ICN::icn_t icn, uint16_t index, bool reflect) {
  icn_cache_t& row = icn_cache_[icn];
  // The arrays are made and dropped together, so testing one is enough. LoadICNSprite views the
  // same chunk again below, which the archive answers from its kept copy.
  if (!row.normal) {
    const char* name = ICN::GetString(icn);
    const auto chunk = ViewChunk(name);
    if (!chunk) FailLoadICN(name, "no such chunk");
    ByteReader reader(*chunk);
    const uint16_t count = ReadSpriteCount(reader);
    if (!reader.isValid() || count == 0) FailLoadICN(name, "no sprites");
    MakeArrays(row, count);
  }
  if (index >= row.count) index = 0;
  Sprite& sprite = (reflect ? row.mirrored : row.normal)[index];
  LoadICNSprite(sprite, icn, index, reflect);
  // A sprite that LoadICN is about to halve stays in its decoded format, as does an 8-bit one.
  const bool halve = Settings::Get().SmallScreen() && ICN::NeedMinify(icn, index);
  if (sprite.GetDepth() != 8 && !halve) sprite.SetDisplayFormat();
}

void Cache::FreeICN(ICN::icn_t icn) {
  if (icn == ICN::UNKNOWN) return;
  icn_cache_t& row = icn_cache_[icn];
  row.normal.reset();
  row.mirrored.reset();
  // Unlike ClearAllICN this forgets the count, so the next request takes it from the source again.
  row.count = 0;
}

void Cache::FreeRegisteredICNs() {
  // FreeICN does not touch the registry, so the loop may call it while iterating.
  for (ICN::icn_t icn : registry_)
    if (icn != ICN::ADVMCO && icn != ICN::CMSECO && icn != ICN::SPELCO) FreeICN(icn);
}

void Cache::ClearAllICN() {
  for (int id = 0; id < ICN::UNKNOWN; ++id) {
    icn_cache_[id].normal.reset();
    icn_cache_[id].mirrored.reset();
  }
}

void Cache::ClearAllWAV() {
  Mixer::ReleaseSamples();
  loop_sounds_.clear();
  // The vectors are emptied and not erased, so references to them stay valid.
  for (auto& [m82, sample] : wav_cache_) sample.clear();
}

void Cache::ClearAllMID() {
  for (auto& [xmi, track] : mid_cache_) track.clear();
}

void Cache::ClearWAV(M82::m82_t m82) {
  // Every channel stops, even though one sample is cleared. The lookup below adds an empty entry
  // for a sound not cached yet, which Dump leaves out.
  Mixer::ReleaseSamples();
  wav_cache_[m82].clear();
}

void Cache::ClearMID(XMI::xmi_t xmi) { mid_cache_[xmi].clear(); }

std::string Cache::Dump() const {
  std::string report;
  for (int id = 0; id < ICN::UNKNOWN; ++id) {
    const icn_cache_t& row = icn_cache_[id];
    if (row.count == 0) continue;
    uint32_t bytes = 0;
    // A purged row that kept its count is listed with 0 bytes.
    for (uint16_t i = 0; row.normal && i < row.count; ++i)
      bytes += row.normal[i].GetMemoryUsage() + row.mirrored[i].GetMemoryUsage();
    report += std::string(ICN::GetString(ICN::icn_t(id))) + "(" + std::to_string(row.count) + ", " +
              std::to_string(bytes) + "), ";
  }
  for (int id = 0; id < TIL::UNKNOWN; ++id) {
    const til_cache_t& row = til_cache_[id];
    if (row.count == 0) continue;
    uint32_t bytes = 0;
    // The count here is of slots for all four shapes, so a set with a capacity of 36 shows 144.
    for (uint16_t i = 0; row.tiles && i < row.count; ++i) bytes += row.tiles[i].GetMemoryUsage();
    report += std::string(TIL::GetString(TIL::til_t(id))) + "(" + std::to_string(row.count) + ", " +
              std::to_string(bytes) + "), ";
  }
  for (const auto& [m82, sample] : wav_cache_)
    if (!sample.empty()) report += std::string(M82::GetString(m82)) + "(" + std::to_string(sample.size()) + ",) ";
  for (const auto& [xmi, track] : mid_cache_)
    if (!track.empty()) report += std::string(XMI::GetString(xmi)) + "(" + std::to_string(track.size()) + "), ";
  return report;
}

const Sprite& GetICN(ICN::icn_t icn, uint16_t index, bool reflect) { return Cache::Get().GetICN(icn, index, reflect); }

uint16_t GetSpriteCount(ICN::icn_t icn) { return Cache::Get().GetSpriteCount(icn); }

const Sprite& GetGlyph(uint8_t ch, int font) {
  constexpr int kBig = 2, kBigYellow = 4, kSmallYellow = 8;
  constexpr uint8_t kFirstGlyph = 32;
  // For example 'A' (65) gives sprite 33, and 10 gives 65514.
  const uint16_t index = uint16_t(ch - kFirstGlyph);  // below 32 wraps past the end: sprite 0
  switch (font) {
    case kBig:
      return GetICN(ICN::FONT, index);
    case kBigYellow:
      return GetICN(ICN::FONT_YELLOW, index);
    case kSmallYellow:
      return GetICN(ICN::SMALFONT_YELLOW, index);
    default:
      return GetICN(ICN::SMALFONT, index);
  }
}

void PrefetchICN(ICN::icn_t, bool) {}

void LoadTIL(TIL::til_t til) { Cache::Get().LoadTIL(til); }

const Surface& GetTIL(TIL::til_t til, uint16_t index, uint8_t shape) { return Cache::Get().GetTIL(til, index, shape); }

void SetICNRegistry(bool on) { Cache::Get().SetICNRegistry(on); }

void FreeRegisteredICNs() { Cache::Get().FreeRegisteredICNs(); }

void FreeICN(ICN::icn_t icn) { Cache::Get().FreeICN(icn); }

void FreeTIL(TIL::til_t til) { Cache::Get().FreeTIL(til); }

}  // namespace AGG
