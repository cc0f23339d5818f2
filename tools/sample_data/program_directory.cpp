/*
 * Fills a program directory with a config, two archives and a set of maps, creating the data and
 * maps folders first. Before it replaces an existing config or archive, it looks for a mark of its
 * own: the header line in the config, the marker chunk in an archive. Files without the mark stay
 * untouched and are listed as kept; the rest pass through one write helper that lists them as
 * written.
 */
#include "program_directory.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "agg_writer.h"
#include "engine/file_write.h"
#include "resources/agg_file.h"
#include "sample_archive.h"
#include "sample_maps.h"

namespace SampleData {

namespace {

namespace fs = std::filesystem;

// Only the whole first line counts, so a config that still has its header is rewritten, later
// edits included.
bool StartsWithHeader(const fs::path& path) {
  std::ifstream in(path);
  std::string first;
  std::getline(in, first);
  return first == kConfigHeader;
}

// The entry is added only after a successful write. A failure throws, which ends the run and loses
// the report, while files already written stay.
void Write(const fs::path& path, std::span<const uint8_t> bytes, WriteReport& report) {
  if (!File::Write(path.string(), bytes)) throw std::runtime_error("cannot write " + path.string());
  report.written.push_back(path.string() + " (" + std::to_string(bytes.size()) + " bytes)");
}

}  // namespace

std::string SampleConfig() {
  std::string cfg(kConfigHeader);
  // The text opens with a line break, so the header stands alone on the line that StartsWithHeader
  // compares.
  cfg += R"(
#
# One "key = value" a line; a line that starts with '#' is a comment. Keys are
# read without regard to case. On and off are written "on" and "off".

# Where the archives and the scenarios are, below this directory.
data = data
maps = maps

# The window: "<width>x<height>", or "auto" for the largest the display offers.
videomode = 640x480
fullscreen = off
# Colour depth of pictures: 8, 16, 24 or 32.
default depth = 16

# Sound effects and music are off; switch them on here. Music is "midi"
# (the archive's tunes through the player command below), "ext" (your own
# numbered tracks in files/music/) or "off".
sound = off
music = off
sound volume = 6
music volume = 6
# playmus command = timidity

# Speeds from 0 to 10; scrolling 1 to 4.
ai speed = 6
heroes speed = 6
battle speed = 6
scroll speed = 2

# Debug output: 0 to 9 choose a preset.
# debug = 0
)";
  return cfg;
}

bool isSampleArchive(const fs::path& path) {
  AGG::File agg;
  if (!agg.Open(path.string()) || !agg.isGood()) return false;
  std::vector<uint8_t> marker;
  return agg.Read(std::string(kMarkerChunk), marker);
}

WriteReport WriteProgramDirectory(const fs::path& dir) {
  WriteReport report;
  fs::create_directories(dir / "data");
  fs::create_directories(dir / "maps");

  const fs::path cfg = dir / "tarvex.cfg";
  if (fs::exists(cfg) && !StartsWithHeader(cfg)) {
    report.kept.push_back(cfg.string());
  } else {
    const std::string text = SampleConfig();
    Write(cfg, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), report);
  }

  const struct {
    const char* name;
    Bytes (*build)();
  } kArchives[] = {{"ostrand.agg", BuildBaseArchive}, {"ostrandx.agg", BuildExpansionArchive}};
  for (const auto& a : kArchives) {
    const fs::path path = dir / "data" / a.name;
    if (fs::exists(path) && !isSampleArchive(path)) {
      report.kept.push_back(path.string());
      continue;
    }
    Write(path, a.build(), report);
  }
  // Maps get no check for an existing file, unlike the config and archives.
  for (const SampleMap& map : BuildSampleMaps()) Write(dir / "maps" / map.file_name, map.bytes, report);
  return report;
}

}  // namespace SampleData
