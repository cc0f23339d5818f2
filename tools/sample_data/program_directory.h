#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace SampleData {

// The first line of the configuration this tool writes: a file that starts
// with it may be written again, any other is the player's and is kept.
inline constexpr std::string_view kConfigHeader = "# Tarvex sample configuration: rewritten by tarvex-sample-data";

std::string SampleConfig();

struct WriteReport {
  std::vector<std::string> written;  // paths with their sizes, for the user
  std::vector<std::string> kept;     // the player's own files, left alone
};

// Writes tarvex.cfg, data/ostrand.agg, data/ostrandx.agg and maps/ under dir.
// Throws std::runtime_error when a file cannot be written.
WriteReport WriteProgramDirectory(const std::filesystem::path& dir);

// True when path holds an archive with the sample marker chunk; only such an
// archive is replaced.
bool isSampleArchive(const std::filesystem::path& path);

}  // namespace SampleData
