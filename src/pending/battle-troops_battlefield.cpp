/*
 * Answers battlefield and board queries with a stderr line and a neutral result: null for an army
 * or troop, 0 for the opposite color and an empty list for points. Adding a troop to the graveyard
 * records nothing.
 */
#include <cstdio>

#include "battle/battlefield.h"

Army* Battle2::Battlefield::GetArmy(std::uint32_t) {
  std::fprintf(stderr, "pending: Battle2::Battlefield::GetArmy\n");
  return nullptr;
}

std::uint32_t Battle2::Battlefield::GetOppositeColor(std::uint32_t) const {
  std::fprintf(stderr, "pending: Battle2::Battlefield::GetOppositeColor\n");
  return 0;
}

Battle2::Stats* Battle2::Battlefield::GetTroopByCell(std::uint16_t) const {
  std::fprintf(stderr, "pending: Battle2::Battlefield::GetTroopByCell\n");
  return nullptr;
}

// Hands the start index back, so a step in any direction stays on the same cell; isValidDirection
// refuses every direction to match.
std::uint16_t Battle2::Board::GetIndexDirection(std::uint16_t index, std::uint8_t) {
  std::fprintf(stderr, "pending: Battle2::Board::GetIndexDirection\n");
  return index;
}

std::vector<std::uint16_t> Battle2::Board::GetIndexesFromPoints(const std::vector<Point>&) const {
  std::fprintf(stderr, "pending: Battle2::Board::GetIndexesFromPoints\n");
  return {};
}

bool Battle2::Board::isValidDirection(std::uint16_t, std::uint8_t) {
  std::fprintf(stderr, "pending: Battle2::Board::isValidDirection\n");
  return false;
}

// Keeps the index and the arena pointer but ignores the rectangle, so no position is set here.
Battle2::Cell::Cell(std::uint16_t index, const Rect*, Battlefield* arena) : index_(index), arena_(arena) {
  std::fprintf(stderr, "pending: Battle2::Cell::Cell\n");
}

void Battle2::Graveyard::AddTroop(const Stats&) { std::fprintf(stderr, "pending: Battle2::Graveyard::AddTroop\n"); }
