#include "support/game_cache.h"

#include <new>

#include "resources/agg.h"

void ResetGameCache() {
  // The game reaches its cache through one static object; a new one in its place keeps every
  // reference to that object valid.
  AGG::Cache& cache = AGG::Cache::Get();
  cache.~Cache();
  new (&cache) AGG::Cache();
}
