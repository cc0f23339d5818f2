#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <map>

class Castle;
class Heroes;

// What a computer kingdom remembers: its capital and the objects it saw at the start of its turn. One per kingdom
// slot, process-wide, not saved.
struct AIKingdom {
  // Carries Castle::CAPITAL while it is the capital; not owned.
  Castle* capital = nullptr;
  // Map index to the MP2::object_t seen there, rebuilt each turn and consumed as heroes take destinations.
  std::map<std::int32_t, std::uint8_t> objects;

  void Reset();

  // Slots follow the kingdom table: one per colour, anything else the last.
  static AIKingdom& Get(std::uint32_t color);
};

// What a computer hero plans across turns. One per hero id, process-wide, not saved.
struct AIHero {
  std::list<std::int32_t> scheduled_visits;
  // A castle or hero to attack, or a castle to return to; -1 for none.
  std::int32_t primary_target = -1;
  // Tasks in a row that kept an unfinished route.
  std::uint8_t task_counter = 0;

  void Reset();

  static AIHero& Get(const Heroes& hero);
};

// Both tables back to their defaults, for a new or loaded game.
void AIResetTables();
