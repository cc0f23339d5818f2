#include "ai/ai_object_value.h"

bool AIHeroesValidObject2(const Heroes& hero, std::int32_t index) { return AIHeroesWorthVisiting(hero, index); }
