#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// One source for every random decision of the game: the system library's generator, seeded once at start-up.
namespace Rand {
// Both generators from the clock, so that no two runs draw alike.
void Init();
// Both generators from seed, for a run that must repeat itself: a soak, a fuzz input. Without Init or Seed,
// as in a test, the cosmetic generator starts from its fixed default.
void Seed(unsigned seed);
// With to = 0 a value in [0, from]; otherwise in [from, to].
uint32_t Get(uint32_t from, uint32_t to = 0);
// Like Get, for what is only seen or heard (an idle animation, a sound's variant, a shown estimate), from a generator
// of its own: how long a screen stays open, whether music plays, or whether there is a screen at all never changes
// the random numbers that play the game.
uint32_t GetCosmetic(uint32_t from, uint32_t to = 0);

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
