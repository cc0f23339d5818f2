/*
 * Scales std::rand to inclusive ranges and builds a weighted draw on it: weights become
 * percentages, a number up to their total is drawn, and the first entry whose running sum reaches
 * it wins.
 */
#include "engine/rand.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

void Rand::Init() { std::srand(static_cast<unsigned>(std::time(nullptr))); }

void Rand::Seed(unsigned seed) { std::srand(seed); }

uint32_t Rand::Get(uint32_t from, uint32_t to) {
  const uint32_t base = to == 0 ? 0 : from;
  const uint32_t span = to == 0 ? from : to - from;
  // Adding 1 in double keeps a span of 4294967295 from wrapping to 0.
  const double r = std::rand() / 2147483648.0;
  return base + static_cast<uint32_t>((static_cast<double>(span) + 1.0) * r);
}

void Rand::Queue::Push(int32_t value, uint32_t weight) {
  if (weight) emplace_back(value, weight);
}

int32_t Rand::Queue::Get() {
  uint64_t sum = 0;
  for (const auto& entry : *this) sum += entry.second;

  uint32_t total = 0;
  for (auto& entry : *this) {
    if (sum == 0) break;
    // Three weights of 1 become 33 each: draws 0 to 33 pick the first entry, 34 to 66 the second,
    // 67 to 99 the third.
    entry.second = static_cast<uint32_t>(uint64_t{entry.second} * 100 / sum);
    total += entry.second;
  }

  const uint32_t draw = Rand::Get(total);
  uint32_t running = 0;
  for (const auto& entry : *this) {
    running += entry.second;
    if (running >= draw) return entry.first;
  }
  std::fprintf(stderr, "Rand::Queue::Get: weight not found, return 0\n");
  return 0;
}
