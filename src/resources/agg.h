#pragma once

// The resource cache: the owner of the two opened archives and of everything decoded from them.
// Resources are decoded on their first request and stay until a purge or the end of the program;
// a reference handed out stays valid until its row is purged.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "resources/agg_file.h"
#include "resources/icn.h"
#include "resources/m82.h"
#include "resources/sprite.h"
#include "resources/til.h"
#include "resources/xmi_ids.h"

namespace AGG {

// One sprite file: its sprites as stored and mirrored left to right. A sprite without picture has
// not been decoded yet.
struct icn_cache_t {
  std::unique_ptr<Sprite[]> normal;
  std::unique_ptr<Sprite[]> mirrored;
  uint16_t count = 0;  // kept by a purge, so the arrays may be null with a count
};

// One tile set: four blocks of capacity slots, the stored tiles and their three shapes.
struct til_cache_t {
  std::unique_ptr<Surface[]> tiles;
  uint16_t count = 0;
};

// One ambient sound channel in use; UNKNOWN marks a free record.
struct loop_sound_t {
  M82::m82_t sound = M82::UNKNOWN;
  int channel = -1;

  bool isM82(M82::m82_t m82) const { return sound == m82; }
};

class Cache {
 public:
  static Cache& Get();
  // The game uses the one of Get; a cache of its own serves tools and tests.
  Cache();
  ~Cache();
  Cache(const Cache&) = delete;
  Cache& operator=(const Cache&) = delete;

  // Finds and opens the archives; true when the base archive is good.
  bool ReadDataDir();
  // The expansion archive first, then the base archive.
  bool ReadChunk(const std::string& name, std::vector<uint8_t>& out);
  // The same without a copy; valid until that archive reads another chunk.
  std::optional<std::span<const uint8_t>> ViewChunk(const std::string& name);

  const Sprite& GetICN(ICN::icn_t icn, uint16_t index, bool reflect);
  uint16_t GetSpriteCount(ICN::icn_t icn);
  // Decodes one sprite of a file into sprite; a missing or damaged file is fatal ("load icn").
  void LoadICNSprite(Sprite& sprite, ICN::icn_t icn, uint16_t index, bool reflect);
  void FreeICN(ICN::icn_t icn);

  void LoadTIL(TIL::til_t til);
  const Surface& GetTIL(TIL::til_t til, uint16_t index, uint8_t shape);
  void FreeTIL(TIL::til_t til);

  void SetICNRegistry(bool on) { registry_on_ = on; }
  // Frees every registered file but the cursor files; the registry stays as it is.
  void FreeRegisteredICNs();

  // Frees the sprites of every file but UNKNOWN, keeping the counts.
  void ClearAllICN();
  // Stops every mixer channel first: the audio thread reads the samples while it plays them.
  void ClearAllWAV();
  void ClearAllMID();
  void ClearWAV(M82::m82_t m82);
  void ClearMID(XMI::xmi_t xmi);
  // A text report of what the cache holds.
  std::string Dump() const;

  // How often an index past a file's end was answered with its sprite 0.
  uint32_t IndexesPastEnd() const { return indexes_past_end_; }

  // Sounds and music.
  std::vector<uint8_t>& GetWAV(M82::m82_t m82);
  std::vector<uint8_t>& GetMID(XMI::xmi_t xmi);
  void UpdateLoopSounds(const uint16_t volumes[M82::kLoopCount]);
  std::vector<loop_sound_t>& LoopSounds() { return loop_sounds_; }

 private:
  void LoadICN(ICN::icn_t icn, uint16_t index, bool reflect);
  void LoadICNChunkSprite(ICN::icn_t icn, uint16_t index, bool reflect);
  void BuildGeneratedICN(ICN::icn_t icn, uint16_t index, bool reflect);
  void MakeArrays(icn_cache_t& row, uint16_t count);
  void LoadWAV(M82::m82_t m82);
  void LoadMID(XMI::xmi_t xmi);

  File base_;
  File expansion_;
  std::array<icn_cache_t, ICN::kCount> icn_cache_;
  std::array<til_cache_t, TIL::UNKNOWN + 1> til_cache_;
  std::vector<loop_sound_t> loop_sounds_;
  std::map<M82::m82_t, std::vector<uint8_t>> wav_cache_;
  std::map<XMI::xmi_t, std::vector<uint8_t>> mid_cache_;
  std::vector<ICN::icn_t> registry_;
  bool registry_on_ = false;
  uint32_t indexes_past_end_ = 0;
};

const Sprite& GetICN(ICN::icn_t icn, uint16_t index, bool reflect = false);
// Loads sprite 0 first when the file is not known yet.
uint16_t GetSpriteCount(ICN::icn_t icn);
// The glyph of ch in font 2 (big), 4 (big yellow), 8 (small yellow) or any other (small).
const Sprite& GetGlyph(uint8_t ch, int font);
// A preload hook before a screen draws a file; loading happens on the first GetICN.
void PrefetchICN(ICN::icn_t icn, bool reflect = false);
void LoadTIL(TIL::til_t til);
const Surface& GetTIL(TIL::til_t til, uint16_t index, uint8_t shape);
void SetICNRegistry(bool on);
void FreeRegisteredICNs();
void FreeICN(ICN::icn_t icn);
void FreeTIL(TIL::til_t til);

void ResetSounds();
void PlaySound(M82::m82_t m82);
void PlayMusic(MUS::mus_t track, bool loop = true);

}  // namespace AGG
