/*
 * Keeps track of which of the 48 puzzle pieces are open. Four zones of 24, 16, 4 and 4 pieces
 * cover each piece once and are shuffled separately at construction; Update then turns the share
 * of visited obelisks into a number of pieces and opens them zone by zone, so a later zone starts
 * only when the earlier ones are fully open.
 */
#include "world/puzzle.h"

#include <cstdlib>
#include <utility>

namespace {

// clang-format off
constexpr std::array<std::uint8_t, 24> kZone1 = {0,  1,  2,  3,  4,  5,  6,  11, 12, 17, 18, 23,
                                                 24, 29, 30, 35, 36, 41, 42, 43, 44, 45, 46, 47};
constexpr std::array<std::uint8_t, 16> kZone2 = {7, 8, 9, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 38, 39, 40};
constexpr std::array<std::uint8_t, 4>  kZone3 = {14, 15, 32, 33};
constexpr std::array<std::uint8_t, 4>  kZone4 = {20, 21, 26, 27};
// clang-format on

template <std::size_t N>
std::array<std::uint8_t, N> Shuffled(std::array<std::uint8_t, N> zone) {
  // The index may be i itself, so a piece can also keep its place.
  for (std::size_t i = 1; i < N; ++i) std::swap(zone[i], zone[static_cast<std::size_t>(std::rand()) % (i + 1)]);
  return zone;
}

}  // namespace

ObeliskPuzzle::ObeliskPuzzle()
    : zone1_(Shuffled(kZone1)), zone2_(Shuffled(kZone2)), zone3_(Shuffled(kZone3)), zone4_(Shuffled(kZone4)) {}

bool ObeliskPuzzle::ZoneHasClosed(std::span<const std::uint8_t> zone) const {
  for (std::uint8_t piece : zone)
    if (!pieces_.test(piece)) return true;
  return false;
}

void ObeliskPuzzle::OpenInZone(std::uint8_t& count, std::span<const std::uint8_t> zone) {
  for (std::uint8_t piece : zone) {
    if (count == 0) return;
    if (pieces_.test(piece)) continue;
    pieces_.set(piece);
    --count;
  }
}

void ObeliskPuzzle::Update(std::uint16_t visited, std::uint16_t total) {
  if (total == 0) return;
  // Deliberately cut to 8 bits: more visits than obelisks can open fewer pieces.
  const auto target = static_cast<std::uint8_t>(static_cast<std::uint32_t>(visited) * kPieces / total);
  const std::size_t open = pieces_.count();
  if (target <= open) return;
  // The check above keeps this positive. With 18 pieces open and 5 of 8 obelisks visited, the
  // target is 30: of the 12 new pieces, 6 finish the first zone and 6 come from the second.
  auto count = static_cast<std::uint8_t>(target - open);
  for (std::span<const std::uint8_t> zone :
       {std::span<const std::uint8_t>(zone1_), std::span<const std::uint8_t>(zone2_),
        std::span<const std::uint8_t>(zone3_), std::span<const std::uint8_t>(zone4_)}) {
    if (count == 0) break;
    if (ZoneHasClosed(zone)) OpenInZone(count, zone);
  }
}

void ObeliskPuzzle::SetFromString(const char* text) {
  if (text == nullptr || *text == '\0') return;
  for (; *text != '\0'; ++text) {
    // Bits shifted past piece 47 are lost, so only the last 48 characters count.
    pieces_ <<= 1;
    if (*text == '1') pieces_.set(0);
  }
}
