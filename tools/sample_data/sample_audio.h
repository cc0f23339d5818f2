#pragma once

#include <string_view>

#include "agg_writer.h"

namespace SampleData {

// A short synthesized effect whose kind follows the sound's name: attacks
// buzz, deaths fall, steps patter, ambient loops rustle, spells glide.
Bytes SoundFor(std::string_view name);
// A short tune for the n-th music chunk (1 to 17), in major or minor by its mood.
Bytes TuneFor(int track);

}  // namespace SampleData
