#include "engine/rand.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

namespace {
std::minstd_rand& Cosmetic() {
  static std::minstd_rand generator;
  return generator;
}
}  // namespace

void Rand::Init() {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  // The finest tick the clock has: two runs started within one second still look different.
  Cosmetic().seed(
      static_cast<std::minstd_rand::result_type>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

void Rand::Seed(unsigned seed) {
  std::srand(seed);
  Cosmetic().seed(seed);
}

namespace {
// r in [0, 1) to a value as Rand::Get gives it.
uint32_t Scale(uint32_t from, uint32_t to, double r) {
  const uint32_t base = to == 0 ? 0 : from;
  const uint32_t span = to == 0 ? from : to - from;
  return base + static_cast<uint32_t>((static_cast<double>(span) + 1.0) * r);
}
}  // namespace

uint32_t Rand::Get(uint32_t from, uint32_t to) { return Scale(from, to, std::rand() / 2147483648.0); }

uint32_t Rand::GetCosmetic(uint32_t from, uint32_t to) {
  const double r = static_cast<double>(Cosmetic()() - std::minstd_rand::min()) /
                   (static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min()) + 1.0);
  return Scale(from, to, r);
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
