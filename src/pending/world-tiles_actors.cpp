/*
 * Answers tile queries about heroes and castles with a log line: both dumps are empty, and no
 * castle has defenders.
 */
#include <cstdint>
#include <cstdio>
#include <string>

// A forward declaration is enough, since the hero is only taken by reference and never read.
class Heroes;

std::string TileHeroDump(const Heroes&) {
  std::fprintf(stderr, "pending: Heroes::DebugDump\n");
  return {};
}

std::string TileCastleDump(std::int32_t) {
  std::fprintf(stderr, "pending: Castle::DebugDump\n");
  return {};
}

bool TileCastleHasDefenders(std::int32_t) {
  std::fprintf(stderr, "pending: Castle::GetArmy\n");
  return false;
}
