// A resource archive: its directory, then every chunk that a known name finds.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "resources/agg_file.h"
#include "resources/icn.h"
#include "resources/m82.h"
#include "resources/til.h"
#include "resources/xmi_ids.h"

// Writes the input to a file, since the archive opens by path, and then asks for every known name,
// whether or not the input holds it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  AGG::File archive;
  // An archive that does not open ends the run; no chunk is asked for.
  if (!archive.Open(Fuzz::WriteInput(data, size, "fuzz.agg"))) return 0;
  std::vector<std::uint8_t> chunk;
  // One buffer serves every Read.
  for (int id = 0; id < ICN::UNKNOWN; ++id) archive.Read(ICN::GetString(static_cast<ICN::icn_t>(id)), chunk);
  for (int id = 0; id < TIL::UNKNOWN; ++id) archive.View(TIL::GetString(static_cast<TIL::til_t>(id)));
  for (int id = 0; id < M82::UNKNOWN; ++id) archive.View(M82::GetString(static_cast<M82::m82_t>(id)));
  for (int id = 0; id < XMI::UNKNOWN; ++id) archive.View(XMI::GetString(static_cast<XMI::xmi_t>(id)));
  return 0;
}
