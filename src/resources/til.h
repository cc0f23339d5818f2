#pragma once

// Tile sets of the resource archives.

namespace TIL {

enum til_t {
  CLOF32,    // fog of war
  GROUND32,  // map grounds
  STON,
  UNKNOWN,  // no tile set
};

// The chunk name: "CLOF32.TIL", "GROUND32.TIL", "STON.TIL"; UNKNOWN has none.
const char* GetString(til_t til);

}  // namespace TIL
