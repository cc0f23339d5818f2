#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SampleData {

struct SampleMap {
  std::string file_name;  // under maps/
  std::vector<std::uint8_t> bytes;
};

// The sample scenarios, the same bytes on every run: a small duel for a
// newcomer, a hot-seat island map, a tour of the map objects, a crowded
// six-kingdom land, one scenario for the expansion and a river land of the
// medium size.
std::vector<SampleMap> BuildSampleMaps();

}  // namespace SampleData
