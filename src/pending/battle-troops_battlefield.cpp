#include <cstdio>

#include "battle/stats.h"

std::uint8_t Battle2::Stats::GetColor() const {
  std::fprintf(stderr, "pending: Battle2::Stats::GetColor\n");
  return Modes(SPELL_BERSERKER) ? 0 : GetArmyColor();
}

bool Battle2::Stats::isOfAttackingArmy() const {
  std::fprintf(stderr, "pending: Battle2::Stats::isOfAttackingArmy\n");
  return false;
}

Rect Battle2::Stats::GetCellRect() const {
  std::fprintf(stderr, "pending: Battle2::Stats::GetCellRect\n");
  return {};
}

std::int32_t Battle2::Stats::GetCellQuality() const {
  std::fprintf(stderr, "pending: Battle2::Stats::GetCellQuality\n");
  return 0;
}

bool Battle2::Stats::HasAdjacentEnemy() const {
  std::fprintf(stderr, "pending: Battle2::Stats::HasAdjacentEnemy\n");
  return false;
}

bool Battle2::Stats::HasAdjacentEnemy(const Stats&) const {
  std::fprintf(stderr, "pending: Battle2::Stats::HasAdjacentEnemy\n");
  return false;
}

std::uint16_t Battle2::Stats::GetTailCell() const {
  std::fprintf(stderr, "pending: Battle2::Stats::GetTailCell\n");
  return 0xFFFF;
}

void Battle2::Stats::SetFacingLeft(bool left) {
  std::fprintf(stderr, "pending: Battle2::Stats::SetFacingLeft\n");
  reflect_ = left;
}

bool Battle2::Stats::TurnTowards(const Cell&) {
  std::fprintf(stderr, "pending: Battle2::Stats::TurnTowards\n");
  return false;
}

void Battle2::Stats::ResetFacing() { std::fprintf(stderr, "pending: Battle2::Stats::ResetFacing\n"); }

std::uint8_t Battle2::Stats::GetShotPenalty(const Stats&) const {
  std::fprintf(stderr, "pending: Battle2::Stats::GetShotPenalty\n");
  return 0;
}

void Battle2::Stats::AddToGraveyard() { std::fprintf(stderr, "pending: Battle2::Stats::AddToGraveyard\n"); }

void Battle2::Stats::ShowImageRemoved() { std::fprintf(stderr, "pending: Battle2::Stats::ShowImageRemoved\n"); }

void Battle2::Stats::ShowGenieHalving() { std::fprintf(stderr, "pending: Battle2::Stats::ShowGenieHalving\n"); }
