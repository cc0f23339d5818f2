#include <cstdio>

#include "ai/ai_object_value.h"

// Until the computer values objects, nothing on the map is worth a visit.
bool AIHeroesWorthVisiting(const Heroes&, std::int32_t) {
  std::fprintf(stderr, "pending: AIHeroesWorthVisiting\n");
  return false;
}
