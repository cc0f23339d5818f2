/*
 * Holds the computer players' memory in two fixed tables that are built on first use and reached
 * through the Get functions.
 */
#include "ai/ai_state.h"

#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "rules/color.h"

namespace {
std::array<AIKingdom, KingdomTable::kSlots>& Kingdoms() {
  static std::array<AIKingdom, KingdomTable::kSlots> kingdoms;
  return kingdoms;
}

std::array<AIHero, Heroes::kCount>& HeroTableAI() {
  static std::array<AIHero, Heroes::kCount> heroes;
  return heroes;
}
}  // namespace

void AIKingdom::Reset() {
  capital = nullptr;
  objects.clear();
}

AIKingdom& AIKingdom::Get(std::uint32_t color) {
  auto& kingdoms = Kingdoms();
  const std::size_t slot = Color::GetIndex(color);
  // An index past the table shares the last entry, so the reference is valid for any colour.
  return kingdoms[slot < kingdoms.size() ? slot : kingdoms.size() - 1];
}

void AIHero::Reset() {
  primary_target = -1;
  scheduled_visits.clear();
  task_counter = 0;
}

AIHero& AIHero::Get(const Heroes& hero) {
  auto& heroes = HeroTableAI();
  const std::size_t id = hero.GetId();
  // An out-of-range id falls back to the last entry in the same way.
  return heroes[id < heroes.size() ? id : heroes.size() - 1];
}

void AIResetTables() {
  for (AIKingdom& kingdom : Kingdoms()) kingdom.Reset();
  for (AIHero& hero : HeroTableAI()) hero.Reset();
}
