/*
 * Keeps a hero's route as a list of steps and answers what the hero can do with it. Compute
 * empties the list and lets Find fill it, and PopFront drops steps from the front. The destination
 * is stored beside the steps, so a route that has run out can still point at a neighbouring tile
 * the hero is to act on. The queries read the hero's position and the world's tiles at each call,
 * so their answers change when monsters or heroes move, and Rescan then searches anew.
 */
#include "world/hero_path.h"

#include <array>

#include "actors/heroes.h"
#include "rules/heading.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
constexpr std::uint16_t kAnyLimit = 0xFFFF;
// Stands in the table where the next step would turn straight back, as in row 1, column 16;
// GetArrowSprite then returns 0.
constexpr std::uint8_t kNone = 0xFF;

// ROUTE sprite offsets by step direction (rows) and next direction (columns), in direction bit order.
// clang-format off
constexpr std::array<std::array<std::uint8_t, 8>, 8> kArrowOffsets = {{
//    1      2      4      8      16     32     64     128
    {15,    16,    17,    18,    kNone, 4,     5,     6},      // 1 top-left
    {7,     8,     17,    18,    19,    kNone, 5,     6},      // 2 top
    {7,     0,     9,     18,    19,    20,    kNone, 6},      // 4 top-right
    {7,     0,     1,     10,    19,    20,    21,    kNone},  // 8 right
    {kNone, 0,     1,     2,     11,    20,    21,    6},      // 16 bottom-right
    {16,    kNone, 1,     2,     3,     12,    21,    22},     // 32 bottom
    {23,    16,    kNone, 2,     3,     4,     13,    22},     // 64 bottom-left
    {23,    16,    17,    kNone, 3,     4,     5,     14},     // 128 left
}};
// clang-format on

int DirectionSlot(std::uint16_t direction) {
  // The slot is the number of the single bit set: 16 gives 4. Zero or several bits match nothing
  // and give -1.
  for (int slot = 0; slot < 8; ++slot)
    if (direction == (1u << slot)) return slot;
  return -1;
}

bool isStandingObstacle(std::uint8_t object) { return object == MP2::OBJ_MONSTER || object == MP2::OBJ_HEROES; }
}  // namespace

// Without the test, a step to the right from -1 would claim to reach tile 0.
std::int32_t PathStep::GetIndex() const { return from < 0 ? -1 : Maps::GetDirectionIndex(from, direction); }

bool PathStep::isBroken() const { return from < 0 || direction == Heading::NONE || direction == Heading::CENTER; }

// Only a reference to the hero is kept, so the hero must outlive the path. A destination equal to
// the hero's own tile means there is none.
HeroPath::HeroPath(const Heroes& hero) : hero_(hero), destination_(hero.GetIndex()) {}

bool HeroPath::Compute(std::int32_t dst, std::uint16_t limit) {
  clear();
  Find(this, hero_.GetIndex(), dst, limit, &hero_);
  // A failed search drops the destination too, so isValid is false afterwards.
  destination_ = empty() ? hero_.GetIndex() : dst;
  return !empty();
}

void HeroPath::Reset() {
  destination_ = hero_.GetIndex();
  if (!empty()) {
    clear();
    // A route that was already empty keeps its flag.
    hide_ = true;
  }
}

// The destination stays when the last step goes; isValid and GetDestinationIndex then rely on it.
void HeroPath::PopFront() {
  if (!empty()) pop_front();
}

void HeroPath::Rescan() {
  std::size_t position = 0;
  for (auto it = begin(); it != end(); ++it, ++position) {
    const std::int32_t reached = it->GetIndex();
    if (reached < 0 || !isStandingObstacle(world.GetTiles(reached).GetObject())) continue;
    // An obstacle on the last tile is the target itself, so the route stays.
    if (std::next(it) == end()) return;
    // Compute clears the list and with it the step that the iterator points to, so both values are
    // saved first.
    const std::size_t steps = size();
    const std::int32_t before_obstacle = it->from;
    Compute(destination_, kAnyLimit);
    // A detour more than twice as long is given up for a walk to the tile before the obstacle: for
    // 5 steps, 10 are accepted and 11 are not.
    if (!empty() && size() > 2 * steps) Compute(before_obstacle, kAnyLimit);
    return;
  }
}

bool HeroPath::isValid() const {
  if (!empty()) return true;
  const std::int32_t own = hero_.GetIndex();
  return destination_ != own && Heading::GetFromIndexes(own, destination_) != Heading::NONE;
}

std::uint16_t HeroPath::GetFrontDirection() const {
  if (!empty()) return front().direction;
  const std::int32_t own = hero_.GetIndex();
  if (destination_ == own) return Heading::CENTER;
  // The way the hero faces to step onto the destination.
  return Heading::GetFromIndexes(own, destination_);
}

std::uint16_t HeroPath::GetFrontPenalty() const { return empty() ? 0 : front().penalty; }

std::int32_t HeroPath::GetLastIndex() const { return empty() ? -1 : back().GetIndex(); }

std::int32_t HeroPath::GetDestinationIndex() const { return empty() ? destination_ : GetLastIndex(); }

std::uint32_t HeroPath::GetTotalPenalty() const {
  // The sum needs 32 bits: 700 steps at 100 points already pass 65535.
  std::uint32_t total = 0;
  for (const PathStep& step : *this) total += step.penalty;
  return total;
}

std::uint16_t HeroPath::GetAllowedSteps() const {
  std::uint32_t points = hero_.GetMovePoints();
  std::uint16_t steps = 0;
  for (const PathStep& step : *this) {
    // Testing first keeps the unsigned subtraction from wrapping. With 250 points and steps of
    // 100, 144 and 100, 6 points remain after two steps, so the result is 2.
    if (step.penalty > points) break;
    points -= step.penalty;
    ++steps;
  }
  return steps;
}

bool HeroPath::HasBrokenStep() const {
  for (const PathStep& step : *this)
    if (step.isBroken()) return true;
  return false;
}

bool HeroPath::isBlocked() const {
  // The first test must precede std::next, which may not be applied to end().
  for (auto it = begin(); it != end() && std::next(it) != end(); ++it) {
    const std::int32_t reached = it->GetIndex();
    if (reached >= 0 && isStandingObstacle(world.GetTiles(reached).GetObject())) return true;
  }
  return false;
}

// The index is written only when the result is true.
bool HeroPath::FindGuardedStep(std::int32_t& index) const {
  for (const PathStep& step : *this) {
    const std::int32_t reached = step.GetIndex();
    if (reached < 0 || Maps::GetTileProtection(reached) == 0) continue;
    if (reached == GetLastIndex() && MP2::isPickupObject(world.GetTiles(reached).GetObject())) return false;
    index = reached;
    return true;
  }
  return false;
}

std::uint16_t HeroPath::GetArrowSprite(std::uint16_t direction, std::uint16_t next_direction, std::uint16_t penalty) {
  // Each base opens a block of 24 sprites, for the offsets 0 to 23. Penalty 200 with both
  // directions 8 gives 121 + 10 = 131. Penalties without a case, such as the 75 of a road, use the
  // first block.
  std::uint16_t base = 1;
  switch (penalty) {
    case 100:
      base = 25;
      break;
    case 125:
      base = 49;
      break;
    case 150:
      base = 73;
      break;
    case 175:
      base = 97;
      break;
    case 200:
      base = 121;
      break;
    default:
      break;
  }
  const int row = DirectionSlot(direction);
  const int column = DirectionSlot(next_direction);
  if (row < 0 || column < 0) return 0;
  const std::uint8_t offset = kArrowOffsets[row][column];
  return offset == kNone ? 0 : base + offset;
}

std::string HeroPath::String() const {
  std::string text = "from: " + std::to_string(hero_.GetIndex()) + ", to: " + std::to_string(GetLastIndex());
  text += ", obj: ";
  // SetDestination stores an index unchecked, so it is tested before the tile is looked up.
  text += Maps::isValidAbsIndex(destination_) ? MP2::String(world.GetTiles(destination_).GetObject())
                                              : MP2::String(MP2::OBJ_ZERO);
  text += ", dump: ";
  for (const PathStep& step : *this) {
    text += Heading::String(step.direction);
    text += '(' + std::to_string(step.penalty) + "), ";
  }
  text += "end";
  return text;
}
