#pragma once

#include <optional>
#include <vector>

#include "world/file_info.h"

namespace Dialog {
// The list of maps with their size, players and conditions; the chosen map, or none when cancelled.
// Opened only with at least one map.
std::optional<Maps::FileInfo> ScenarioChooser(const std::vector<Maps::FileInfo>& maps);
}  // namespace Dialog
