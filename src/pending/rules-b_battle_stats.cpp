/*
 * Wraps an army troop for battle. The constructor copies the count and works out the total hit
 * points, which later queries read back, while speed, attack and defense are fetched from the
 * troop on each call.
 */
#include <cstdio>

#include "battle/battle_stats.h"

// The total is one creature's hit points times the count: 10 creatures with 4 each give 40. The
// troop is held by address and must outlive this object.
Battle2::Stats::Stats(Army::Troop& of)
    : troop(&of), hit_points(of.Monster::GetHitPoints() * of.GetCount()), count(of.GetCount()) {
  std::fprintf(stderr, "pending: Battle2::Stats::Stats\n");
}

Battle2::Stats::~Stats() = default;

bool Battle2::Stats::isValid() const {
  std::fprintf(stderr, "pending: Battle2::Stats::isValid\n");
  return count != 0;
}

std::uint32_t Battle2::Stats::GetHitPoints() const {
  std::fprintf(stderr, "pending: Battle2::Stats::GetHitPoints\n");
  return hit_points;
}

std::uint8_t Battle2::Stats::GetSpeed(bool) const {
  std::fprintf(stderr, "pending: Battle2::Stats::GetSpeed\n");
  return troop->Monster::GetSpeed();
}

std::uint8_t Battle2::Stats::GetAttack() const {
  std::fprintf(stderr, "pending: Battle2::Stats::GetAttack\n");
  return troop->Monster::GetAttack();
}

std::uint8_t Battle2::Stats::GetDefense() const {
  std::fprintf(stderr, "pending: Battle2::Stats::GetDefense\n");
  return troop->Monster::GetDefense();
}
