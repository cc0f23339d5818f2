/*
 * Collects the headers of the scenario files in the map directories and reduces them to the list a
 * player may choose from. Entries already in the list passed in are sorted and filtered along with
 * the new ones.
 */
#include <algorithm>
#include <cstdio>

#include "config/settings.h"
#include "engine/dir.h"
#include "world/file_info.h"

bool Maps::ScanScenarioFiles(std::vector<FileInfo>& out, bool multi) {
  const Settings& settings = Settings::Get();

  Dir files;
  for (const std::string& dir : settings.MapsDirectories()) {
    const std::string local = settings.LocalPrefix() + "/" + dir;
    files.Read(dir, ".mp2", false);
    files.Read(local, ".mp2", false);
    if (settings.ExpansionData()) {
      files.Read(dir, ".mx2", false);
      files.Read(local, ".mx2", false);
    }
  }
  if (files.empty()) return false;

  // Sorted first because unique drops adjacent repeats only.
  files.sort();
  files.unique();

  out.reserve(out.size() + files.size());
  for (const std::string& path : files) {
    FileInfo info;
    if (!info.ReadHeader(path)) continue;
    if (info.isPlayable())
      out.push_back(std::move(info));
    else
      std::fprintf(stderr, "Maps::ScanScenarioFiles: %s, no kingdom that a human may lead\n", path.c_str());
  }

  // Scenarios of one name are offered once.
  std::ranges::stable_sort(out, &FileInfo::NameSorting);
  out.erase(std::unique(out.begin(), out.end(), &FileInfo::SameName), out.end());

  if (!multi) std::erase_if(out, [](const FileInfo& info) { return info.isMultiPlayerMap(); });
  // A preferred count of 0 means no filter by players.
  if (const std::uint8_t count = settings.PreferredCountPlayers(); count != 0)
    std::erase_if(out, [count](const FileInfo& info) { return !info.isAllowCountPlayers(count); });

  return !out.empty();
}
