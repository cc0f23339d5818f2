#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <span>

class Surface;

// The 48 pieces that cover the picture around the buried ultimate artifact. A kingdom opens them
// by visiting obelisks, zone by zone in its own shuffled order.
class ObeliskPuzzle {
 public:
  static constexpr std::size_t kPieces = 48;

  // All pieces closed, each zone shuffled with the system's rand.
  ObeliskPuzzle();

  // Opens pieces until visited x 48 / total of them are open; never closes one.
  void Update(std::uint16_t visited, std::uint16_t total);
  // A text of '0' and '1', the last character giving piece 0.
  void SetFromString(const char* text);
  // The puzzle screen.
  void ShowDialog() const;

  const std::bitset<kPieces>& GetPieces() const { return pieces_; }
  std::bitset<kPieces>& GetPieces() { return pieces_; }
  std::span<std::uint8_t> GetZone1() { return zone1_; }
  std::span<std::uint8_t> GetZone2() { return zone2_; }
  std::span<std::uint8_t> GetZone3() { return zone3_; }
  std::span<std::uint8_t> GetZone4() { return zone4_; }

  bool ZoneHasClosed(std::span<const std::uint8_t> zone) const;
  // Opens the zone's closed pieces in order while count is above 0, counting down.
  void OpenInZone(std::uint8_t& count, std::span<const std::uint8_t> zone);

  // The screen's parts, drawn over the world's puzzle picture.
  void FadeOpenPieces(const Surface& picture, std::int16_t x, std::int16_t y) const;
  void ShowFramed(const Surface& picture) const;
  void ShowOnPanel(const Surface& picture) const;

 private:
  std::bitset<kPieces> pieces_;
  std::array<std::uint8_t, 24> zone1_;
  std::array<std::uint8_t, 16> zone2_;
  std::array<std::uint8_t, 4> zone3_;
  std::array<std::uint8_t, 4> zone4_;
};
