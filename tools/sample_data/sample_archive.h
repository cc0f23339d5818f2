#pragma once

#include <string>
#include <string_view>

#include "agg_writer.h"

namespace SampleData {

// A chunk that marks both archives as sample data, so that a later run knows
// it may replace them. The game never asks for it.
inline constexpr std::string_view kMarkerChunk = "SAMPLE.TXT";

// The base archive: every sprite file of the game's id table, the three tile
// sets, every sound and every music chunk.
Bytes BuildBaseArchive();
// The expansion archive: a few chunks that replace the base archive's, the
// artifact pictures and the expansion's map objects among them.
Bytes BuildExpansionArchive();

// The chunk of one sprite file as the base archive holds it ("FONT.ICN").
Bytes BuildSpriteFileChunk(const std::string& chunk_name);

}  // namespace SampleData
