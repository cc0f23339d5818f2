/*
 * Builds the two sample archives in memory. A sprite file's name leads to its catalogue entry,
 * which is painted into bytes and added to the writer under that same name. For the base archive
 * the painting runs on worker threads, but one thread alone adds the chunks, in id order.
 */
#include "sample_archive.h"

#include <algorithm>
#include <string_view>
#include <thread>
#include <vector>

#include "art_catalogue.h"
#include "painters.h"
#include "palette_index.h"
#include "resources/icn.h"
#include "resources/m82.h"
#include "resources/til.h"
#include "resources/xmi_ids.h"
#include "sample_audio.h"
#include "tile_sets.h"

namespace SampleData {

namespace {

// Painting is spread over a few threads; every file lands in its own slot,
// so the archive is the same however the work was shared.
constexpr unsigned kWorkers = 3;

// A name without a dot comes back whole, since find then gives npos.
std::string_view StemOf(std::string_view chunk_name) { return chunk_name.substr(0, chunk_name.find('.')); }

// The expansion's artifact pictures carry a gold rim, so that the sprite the
// game always takes from the base archive can be told apart.
Sprite PaintExpansionArtifact(const SpriteFileSpec& file, int frame) {
  Sprite s = PaintArtifact(file, frame);
  s.canvas.Frame(0, 0, s.canvas.Width(), s.canvas.Height(), Colour::kGold, 2);
  return s;
}

constexpr std::string_view kMarkerText = "Tarvex sample data: our own art, sounds and music.\n";

void AddMarker(AggWriter& agg) { agg.Add(std::string(kMarkerChunk), Bytes(kMarkerText.begin(), kMarkerText.end())); }

std::vector<std::string> ArchiveSpriteFiles() {
  std::vector<std::string> names;
  for (int id = 0; id < ICN::kFirstGenerated; ++id) names.emplace_back(ICN::GetString(static_cast<ICN::icn_t>(id)));
  return names;
}

}  // namespace

Bytes BuildSpriteFileChunk(const std::string& chunk_name) {
  return PaintSpriteFile(FindSpriteFile(StemOf(chunk_name))).Build();
}

Bytes BuildBaseArchive() {
  const std::vector<std::string> icns = ArchiveSpriteFiles();
  std::vector<Bytes> chunks(icns.size());
  std::vector<std::thread> workers;
  for (unsigned w = 0; w < kWorkers; ++w)
    workers.emplace_back([&, w] {
      // Worker w takes files w, w + 3, w + 6 and so on, so no two threads touch the same slot and
      // no lock is needed while chunks keeps its size.
      for (size_t i = w; i < icns.size(); i += kWorkers) chunks[i] = BuildSpriteFileChunk(icns[i]);
    });
  // The slots may be moved from only after every worker has ended.
  for (std::thread& t : workers) t.join();

  AggWriter agg;
  for (size_t i = 0; i < icns.size(); ++i) agg.Add(icns[i], std::move(chunks[i]));
  agg.Add(TIL::GetString(TIL::GROUND32), BuildGroundTiles().Build());
  agg.Add(TIL::GetString(TIL::CLOF32), BuildFogTiles().Build());
  agg.Add(TIL::GetString(TIL::STON), BuildStoneTiles().Build());
  for (int id = 0; id < M82::UNKNOWN; ++id) {
    const char* name = M82::GetString(static_cast<M82::m82_t>(id));
    agg.Add(name, SoundFor(name));
  }
  for (int id = XMI::MIDI0002; id < XMI::kCount; ++id)
    agg.Add(XMI::GetString(static_cast<XMI::xmi_t>(id)), TuneFor(id));
  AddMarker(agg);
  return agg.Build();
}

Bytes BuildExpansionArchive() {
  AggWriter agg;
  AddMarker(agg);
  // This is a copy of the catalogue's entry, so the painter set below applies to this build alone.
  SpriteFileSpec artifacts = FindSpriteFile(StemOf(ICN::GetString(ICN::ARTIFACT)));
  artifacts.paint = PaintExpansionArtifact;
  agg.Add(ICN::GetString(ICN::ARTIFACT), PaintSpriteFile(artifacts).Build());
  for (ICN::icn_t icn : {ICN::X_LOC1, ICN::X_LOC2, ICN::X_LOC3})
    agg.Add(ICN::GetString(icn), BuildSpriteFileChunk(ICN::GetString(icn)));
  // MIDI0042 carries the tune of MIDI0043 here, while the base archive gives each id its own, so
  // the two chunks of that name differ.
  agg.Add(XMI::GetString(XMI::MIDI0042), TuneFor(XMI::MIDI0043));
  return agg.Build();
}

}  // namespace SampleData
