/*
 * Converts between tile indexes, points and directions on the loaded world, and searches the tiles
 * around a place for objects, guards and ground. An index counts tiles row by row, so nearly
 * everything here depends on the world's current width. GetDirectionIndex does the bare arithmetic
 * and isValidDirection tells whether the step stays on the map; the neighbour searches pair the
 * two before they touch a tile. GetTileProtection builds on GetDirectionsToObject, and the ground
 * counts follow the same walk over direction bits. The animation counter is the only state kept
 * here.
 */
#include "world/maps.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "engine/translation.h"
#include "rules/heading.h"
#include "rules/players.h"
#include "world/ground.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace Maps {
namespace {
std::uint32_t animation_tick = 0;

constexpr std::uint16_t kTopSides = Heading::TOP_LEFT | Heading::TOP | Heading::TOP_RIGHT;

bool isWater(std::uint16_t ground) { return ground == Ground::WATER; }
}  // namespace

std::int32_t GetIndexFromAbsPoint(std::int16_t x, std::int16_t y) {
  // Only negative values are refused; the upper bounds are the task of isValidAbsPoint.
  if (x < 0 || y < 0) {
    std::printf("Maps::GetIndexFromAbsPoint: error coods, x: %d, y: %d\n", x, y);
    return -1;
  }
  return x + y * world.w();
}

std::int32_t GetIndexFromAbsPoint(const Point& point) { return GetIndexFromAbsPoint(point.x, point.y); }

bool isValidAbsPoint(std::int16_t x, std::int16_t y) { return 0 <= x && x < world.w() && 0 <= y && y < world.h(); }

bool isValidAbsPoint(const Point& point) { return isValidAbsPoint(point.x, point.y); }

bool isValidAbsIndex(std::int32_t index) { return 0 <= index && index < world.w() * world.h(); }

// No edge is checked: on a world 36 wide, a step right from tile 35 gives 36, the start of the
// next row. Ask isValidDirection first.
std::int32_t GetDirectionIndex(std::int32_t from, std::uint16_t direction) {
  const std::int32_t w = world.w();
  switch (direction) {
    case Heading::TOP_LEFT:
      return from - w - 1;
    case Heading::TOP:
      return from - w;
    case Heading::TOP_RIGHT:
      return from - w + 1;
    case Heading::RIGHT:
      return from + 1;
    case Heading::BOTTOM_RIGHT:
      return from + w + 1;
    case Heading::BOTTOM:
      return from + w;
    case Heading::BOTTOM_LEFT:
      return from + w - 1;
    case Heading::LEFT:
      return from - 1;
    default:
      return -1;
  }
}

bool isValidDirection(std::int32_t from, std::uint16_t direction) {
  const std::int32_t w = world.w();
  const std::int32_t h = world.h();
  // With no width there is no tile to step to, and the remainders below would divide by zero.
  if (w == 0) return false;
  // Each flag tells that there is a neighbour on that side. On a 36 by 36 world, tile 35 has none
  // at the top or right, so only BOTTOM, BOTTOM_LEFT and LEFT are valid.
  const bool top = from >= w;
  const bool bottom = from < w * (h - 1);
  const bool left = from % w != 0;
  const bool right = from % w < w - 1;
  switch (direction) {
    case Heading::TOP_LEFT:
      return top && left;
    case Heading::TOP:
      return top;
    case Heading::TOP_RIGHT:
      return top && right;
    case Heading::RIGHT:
      return right;
    case Heading::BOTTOM_RIGHT:
      return bottom && right;
    case Heading::BOTTOM:
      return bottom;
    case Heading::BOTTOM_LEFT:
      return bottom && left;
    case Heading::LEFT:
      return left;
    default:
      return false;
  }
}

std::uint16_t GetStepDistance(std::int32_t a, std::int32_t b) {
  const std::int32_t w = world.w();
  const std::int32_t dx = std::abs(a % w - b % w);
  const std::int32_t dy = std::abs(a / w - b / w);
  // A diagonal step covers a column and a row at once, so the larger difference counts: on a width
  // of 36, tiles 0 and 75 differ by 3 columns and 2 rows and are 3 steps apart.
  return static_cast<std::uint16_t>(std::max(dx, dy));
}

std::uint16_t GetDirectionsToObject(std::int32_t center, std::uint8_t object, std::uint16_t exclude) {
  if (!isValidAbsIndex(center)) return 0;
  std::uint16_t result = 0;
  // The walk takes one direction bit at a time and stops before CENTER, so the middle tile itself
  // is not tested.
  for (std::uint16_t d = Heading::TOP_LEFT; d < Heading::CENTER; d <<= 1) {
    if ((exclude & d) || !isValidDirection(center, d)) continue;
    if (world.GetTiles(GetDirectionIndex(center, d)).GetObject() == object) result |= d;
  }
  return result;
}

std::uint16_t GetTileProtection(std::int32_t index) {
  if (!isValidAbsIndex(index)) return 0;
  const std::uint16_t monsters = GetDirectionsToObject(index, MP2::OBJ_MONSTER, 0);
  if (monsters == 0) return 0;
  const Tiles& tile = world.GetTiles(index);
  const bool water = isWater(tile.GetGround());
  const std::uint8_t object = tile.ObjectUnderHero();
  // A monster above an action object entered from below does not guard it.
  const bool action = MP2::isLandActionObject(object);
  std::uint16_t result = 0;
  for (std::uint16_t d = Heading::TOP_LEFT; d < Heading::CENTER; d <<= 1) {
    // The set holds only directions that lead to a tile on the map, so the lookup below needs no
    // edge check.
    if (!(monsters & d)) continue;
    const bool neighbour_water = isWater(world.GetTiles(GetDirectionIndex(index, d)).GetGround());
    // A monster guards only across the same element, land to land or water to water. On a land
    // action object with land monsters above and to the left, only the left one counts.
    if (water == neighbour_water && (!(d & kTopSides) || !action)) result |= d;
  }
  return result;
}

bool FindObjectsInRadius(std::int32_t center, std::uint8_t object, std::uint16_t radius,
                         std::vector<std::int32_t>& out) {
  // Earlier content is dropped even when the centre turns out to be invalid.
  out.clear();
  if (!isValidAbsIndex(center)) return false;
  const std::int32_t w = world.w();
  const std::int32_t cx = center % w;
  const std::int32_t cy = center / w;
  // The search goes ring by ring, so nearer objects come first in the list, and it starts at 1, so
  // the centre is left out.
  for (std::int32_t r = 1; r <= radius; ++r) {
    for (std::int32_t y = cy - r; y <= cy + r; ++y) {
      for (std::int32_t x = cx - r; x <= cx + r; ++x) {
        // Skips the inside of the ring, which smaller rings have covered; without this, objects
        // would be listed repeatedly. For r = 2, the 16 border tiles of the 5 by 5 square remain.
        if (cy - r < y && y < cy + r && cx - r < x && x < cx + r) continue;
        if (!isValidAbsPoint(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y))) continue;
        const std::int32_t index = x + y * w;
        if (world.GetTiles(index).GetObject() == object) out.push_back(index);
      }
    }
  }
  return !out.empty();
}

std::uint16_t GetDirectionsToGround(std::int32_t center, std::uint16_t ground) {
  if (!isValidAbsIndex(center) || ground == 0) return 0;
  std::uint16_t result = 0;
  for (std::uint16_t d = Heading::TOP_LEFT; d < Heading::CENTER; d <<= 1) {
    // Directions off the map count as a match, so tile 0 in the corner has at least five bits set,
    // whatever the ground. The argument may combine several ground bits.
    if (!isValidDirection(center, d) || (world.GetTiles(GetDirectionIndex(center, d)).GetGround() & ground))
      result |= d;
  }
  return result;
}

std::uint8_t CountDirectionsToGround(std::int32_t center, std::uint16_t ground) {
  return static_cast<std::uint8_t>(std::popcount(GetDirectionsToGround(center, ground)));
}

std::uint16_t GetMostCommonGround(std::int32_t center) {
  if (!isValidAbsIndex(center)) return 0;
  // One counter per ground bit, from DESERT at bit 0 to WATER at bit 8.
  std::array<std::uint8_t, 9> counts{};
  const std::uint16_t own = world.GetTiles(center).GetGround();
  for (std::uint16_t d = Heading::TOP_LEFT; d < Heading::CENTER; d <<= 1) {
    // A neighbour off the map counts as the centre's own ground, so eight votes are cast at an
    // edge as well.
    const std::uint16_t ground =
        isValidDirection(center, d) ? world.GetTiles(GetDirectionIndex(center, d)).GetGround() : own;
    for (int bit = 0; bit < 9; ++bit)
      if (ground & (1u << bit)) ++counts[bit];
  }
  const std::uint8_t most = *std::max_element(counts.begin(), counts.end());
  std::uint16_t result = 0;
  // All grounds that share the highest count are returned: four neighbours of grass and four of
  // dirt give 0x80 | 0x40 = 0xC0.
  for (int bit = 0; bit < 9; ++bit)
    if (counts[bit] == most) result |= static_cast<std::uint16_t>(1u << bit);
  return result;
}

void ClearFog(std::int32_t index, std::uint8_t radius, std::uint32_t color) {
  // A radius of 0 ends here, before the computer's bonus, so it clears nothing for any kingdom.
  if (radius == 0 || !isValidAbsIndex(index)) return;
  if (world.GetKingdom(color).GetControl() & Game::CONTROL_AI) {
    static constexpr std::array<std::uint8_t, 5> kByDifficulty = {0, 2, 3, 4, 6};
    const std::uint8_t difficulty = Settings::Get().GameDifficulty();
    // A radius of 4 at difficulty 3 becomes 8 for a computer kingdom; a difficulty beyond the
    // table adds nothing.
    if (difficulty < kByDifficulty.size()) radius = static_cast<std::uint8_t>(radius + kByDifficulty[difficulty]);
  }
  const std::int32_t w = world.w();
  const std::int32_t cx = index % w;
  const std::int32_t cy = index / w;
  const std::int32_t r = radius;
  for (std::int32_t y = cy - r; y <= cy + r; ++y) {
    for (std::int32_t x = cx - r; x <= cx + r; ++x) {
      if (!isValidAbsPoint(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y))) continue;
      // Cuts the corners off the square. For r = 4 the limit is 6, so the tile 4 across and 2 down
      // is cleared, but 4 across and 3 down is not. For r = 1 only the straight neighbours and the
      // centre are.
      if (std::abs(x - cx) + std::abs(y - cy) <= r + r / 2) world.GetTiles(x + y * w).ClearFog(color);
    }
  }
}

const char* GetMineName(std::uint8_t resource) {
  switch (resource) {
    case Resource::ORE:
      return _("Ore Mine");
    case Resource::SULFUR:
      return _("Sulfur Mine");
    case Resource::CRYSTAL:
      return _("Crystal Mine");
    case Resource::GEMS:
      return _("Gems Mine");
    case Resource::GOLD:
      return _("Gold Mine");
    default:
      return _("Mine");
  }
}

const char* SizeString(std::uint16_t width) {
  switch (width) {
    case 36:
      return _("maps|Small");
    case 72:
      return _("maps|Medium");
    case 108:
      return _("maps|Large");
    case 144:
      return _("maps|Extra Large");
    case 252:
      return "size256";
    case 324:
      return "size320";
    default:
      return "Unknown";
  }
}

std::uint32_t AnimationTick() { return animation_tick; }

void IncreaseAnimationTick() { ++animation_tick; }

std::int32_t Position::GetIndex() const {
  // Both coordinates negative is the unset state of SetIndex; answering here avoids the error
  // message that GetIndexFromAbsPoint prints.
  if (center_.x < 0 && center_.y < 0) return -1;
  return GetIndexFromAbsPoint(center_);
}

void Position::SetIndex(std::int32_t index) {
  // On a width of 36, index 77 becomes x = 5, y = 2, and GetIndex turns that back into 77. An
  // invalid index is stored as -1, -1 and comes back as -1.
  if (isValidAbsIndex(index)) {
    center_.x = static_cast<std::int16_t>(index % world.w());
    center_.y = static_cast<std::int16_t>(index / world.w());
  } else {
    center_.x = -1;
    center_.y = -1;
  }
}
}  // namespace Maps
