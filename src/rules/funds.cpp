/*
 * Implements the lookups for resource kinds and the arithmetic of Funds. Names and sprite frames
 * come from kResources, while CounterOf turns a kind into a member pointer through which one
 * counter is read or written. Arithmetic and the ordering comparisons go through ForEach and All,
 * which pair the same counter of both operands. A further kind would therefore have to be added to
 * the table, CounterOf, both helpers and the member lists written out by hand.
 */
#include "rules/funds.h"

#include <array>

#include "engine/rand.h"
#include "engine/translation.h"

namespace {
struct ResourceRow {
  Resource::resource_t kind;
  const char* name;
  std::uint8_t sprite;
  std::uint8_t map_sprite;
};

// clang-format off
constexpr std::array<ResourceRow, 7> kResources{{
  // kind                name       sprite  map sprite
  {Resource::WOOD,     "Wood",      0,      1},
  {Resource::MERCURY,  "Mercury",   1,      3},
  {Resource::ORE,      "Ore",       2,      5},
  {Resource::SULFUR,   "Sulfur",    3,      7},
  {Resource::CRYSTAL,  "Crystal",   4,      9},
  {Resource::GEMS,     "Gems",      5,      11},
  {Resource::GOLD,     "Gold",      6,      13},
}};
// clang-format on

const ResourceRow* Find(std::uint32_t kind) {
  // The match is exact: 0 or a combination such as WOOD | ORE finds no row, and the callers
  // replace the null result with their own fallback.
  for (const auto& row : kResources)
    if (row.kind == kind) return &row;
  return nullptr;
}

// The counters in storage order, for the operations that treat them alike.
template <typename F>
void ForEach(Funds& a, const Funds& b, F f) {
  // Each counter of a is handed over as an lvalue, so f can change it in place, while b is only
  // read.
  f(a.wood, b.wood);
  f(a.mercury, b.mercury);
  f(a.ore, b.ore);
  f(a.sulfur, b.sulfur);
  f(a.crystal, b.crystal);
  f(a.gems, b.gems);
  f(a.gold, b.gold);
}

// Stops at the first counter for which f fails: with <=, a price of 5 wood against 4 wood is
// refused however much gold there is.
template <typename F>
bool All(const Funds& a, const Funds& b, F f) {
  return f(a.wood, b.wood) && f(a.mercury, b.mercury) && f(a.ore, b.ore) && f(a.sulfur, b.sulfur) &&
         f(a.crystal, b.crystal) && f(a.gems, b.gems) && f(a.gold, b.gold);
}
}  // namespace

const char* Resource::String(std::uint32_t kind) {
  const ResourceRow* row = Find(kind);
  return row ? _(row->name) : "Unknown";
}

std::uint8_t Resource::GetIndexSprite(std::uint32_t kind) {
  const ResourceRow* row = Find(kind);
  return row ? row->sprite : 0;
}

std::uint8_t Resource::GetIndexSpriteMap(std::uint32_t kind) {
  const ResourceRow* row = Find(kind);
  return row ? row->map_sprite : 0;
}

Resource::resource_t Resource::FromIndexSpriteMap(std::uint32_t frame) {
  for (const auto& row : kResources)
    if (row.map_sprite == frame) return row.kind;
  return UNKNOWN;
}

Resource::resource_t Resource::Rand() {
  // A roll of 1 has no case of its own and reaches the default, which gives WOOD its equal share.
  switch (::Rand::Get(1, 6)) {
    case 2:
      return MERCURY;
    case 3:
      return ORE;
    case 4:
      return SULFUR;
    case 5:
      return CRYSTAL;
    case 6:
      return GEMS;
    default:
      return WOOD;
  }
}

// The result is a pointer to member, bound to no object until it is applied with this->*. It is
// null for a value that is not exactly one kind, so it must be tested before use.
std::int32_t Funds::*Funds::CounterOf(std::uint32_t kind) {
  switch (kind) {
    case Resource::WOOD:
      return &Funds::wood;
    case Resource::MERCURY:
      return &Funds::mercury;
    case Resource::ORE:
      return &Funds::ore;
    case Resource::SULFUR:
      return &Funds::sulfur;
    case Resource::CRYSTAL:
      return &Funds::crystal;
    case Resource::GEMS:
      return &Funds::gems;
    case Resource::GOLD:
      return &Funds::gold;
    default:
      return nullptr;
  }
}

Funds::Funds(std::uint32_t kind, std::int32_t count) {
  // When the kind has no counter nothing is written, and the default member initializers leave all
  // seven at 0.
  if (const auto counter = CounterOf(kind)) this->*counter = count;
}

std::int32_t Funds::Get(std::uint32_t kind) const {
  const auto counter = CounterOf(kind);
  return counter ? this->*counter : 0;
}

// The parameters start with ore but the members with wood, so Funds(5, 10, 0, 0, 0, 0, 0) holds 5
// ore and 10 wood.
Funds::Funds(std::int32_t ore_count, std::int32_t wood_count, std::int32_t mercury_count, std::int32_t sulfur_count,
             std::int32_t crystal_count, std::int32_t gems_count, std::int32_t gold_count)
    : wood(wood_count),
      mercury(mercury_count),
      ore(ore_count),
      sulfur(sulfur_count),
      crystal(crystal_count),
      gems(gems_count),
      gold(gold_count) {}

Funds::Funds(const price_t& price)
    : wood(price.wood),
      mercury(price.mercury),
      ore(price.ore),
      sulfur(price.sulfur),
      crystal(price.crystal),
      gems(price.gems),
      gold(price.gold) {}

Funds Funds::operator+(const Funds& other) const { return Funds(*this) += other; }

Funds& Funds::operator+=(const Funds& other) {
  ForEach(*this, other, [](std::int32_t& a, std::int32_t b) { a += b; });
  return *this;
}

Funds Funds::operator-(const Funds& other) const { return Funds(*this) -= other; }

// Nothing stops at 0: 3 wood minus 5 leaves -2, so a caller that must not overdraw has to compare
// first.
Funds& Funds::operator-=(const Funds& other) {
  ForEach(*this, other, [](std::int32_t& a, std::int32_t b) { a -= b; });
  return *this;
}

Funds Funds::operator*(std::uint32_t n) const { return Funds(*this) *= n; }

Funds& Funds::operator*=(std::uint32_t n) {
  const auto factor = static_cast<std::int32_t>(n);
  // ForEach needs a second operand; *this merely fills the place and the lambda ignores it.
  ForEach(*this, *this, [factor](std::int32_t& a, std::int32_t) { a *= factor; });
  return *this;
}

// One equal counter is enough to make this false, so two funds that both hold 0 gems are never <
// one another.
bool Funds::operator<(const Funds& other) const {
  return All(*this, other, [](std::int32_t a, std::int32_t b) { return a < b; });
}

bool Funds::operator<=(const Funds& other) const {
  return All(*this, other, [](std::int32_t a, std::int32_t b) { return a <= b; });
}

bool Funds::operator>(const Funds& other) const {
  return All(*this, other, [](std::int32_t a, std::int32_t b) { return a > b; });
}

bool Funds::operator>=(const Funds& other) const {
  return All(*this, other, [](std::int32_t a, std::int32_t b) { return a >= b; });
}

std::uint8_t Funds::GetValidItems() const {
  std::uint8_t count = 0;
  for (std::int32_t value : {wood, mercury, ore, sulfur, crystal, gems, gold})
    if (value != 0) ++count;
  return count;
}

std::string Funds::String() const {
  std::string text = "ore: " + std::to_string(ore);
  text += ", wood: " + std::to_string(wood);
  text += ", mercury: " + std::to_string(mercury);
  text += ", sulfur: " + std::to_string(sulfur);
  text += ", crystal: " + std::to_string(crystal);
  text += ", gems: " + std::to_string(gems);
  text += ", gold: " + std::to_string(gold);
  return text;
}
