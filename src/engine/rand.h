#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// One source for every random decision of the game: the system library's generator, seeded once at start-up.
namespace Rand {
// From the clock in seconds, so that no two runs draw alike.
void Init();
// From seed, for a run that must repeat itself: a soak, a fuzz input.
void Seed(unsigned seed);
// With to = 0 a value in [0, from]; otherwise in [from, to].
uint32_t Get(uint32_t from, uint32_t to = 0);

// Values chosen by weight: filled, asked once, dropped (Get rewrites the weights).
class Queue : public std::vector<std::pair<int32_t, uint32_t>> {
 public:
  explicit Queue(size_t room = 0) { reserve(room); }

  // A weight of 0 is ignored.
  void Push(int32_t value, uint32_t weight);
  // The weights become whole percentages, so the first entry wins one extra draw and weights
  // below one per cent become 0; that bias is kept on purpose.
  int32_t Get();
};
}  // namespace Rand
